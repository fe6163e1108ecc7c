// The package text of xcall.q: its entries and the numbered type
// descriptions they carry.
#pragma once

#include <string_view>

#include "analyzer/front/database/db_buffer.h"

namespace cc {
struct TypeState;
}

namespace ana {

inline void append_text(DbBuffer& text, std::string_view s) { text.append(s.data(), s.size()); }

// The 19 basic-type entries that open the text.
void write_basic_type_entries(DbBuffer& text, const cc::TypeState& ts);

}  // namespace ana
