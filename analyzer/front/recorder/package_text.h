// The package text of xcall.q: its entries and the numbered type
// descriptions they carry.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "analyzer/front/database/db_buffer.h"

namespace cc {
struct TypeState;
}

namespace ana {

inline void append_text(DbBuffer& text, std::string_view s) { text.append(s.data(), s.size()); }

// Texts and decimal numbers appended in turn.
inline void put_one(std::string& out, std::string_view s) { out += s; }
inline void put_one(std::string& out, const char* s) { out += s; }
inline void put_one(std::string& out, const std::string& s) { out += s; }
template <class N>
  requires std::is_integral_v<N>
void put_one(std::string& out, N n) {
  out += std::to_string(n);
}
template <class... T>
void put(std::string& out, const T&... parts) {
  (put_one(out, parts), ...);
}

// The 19 basic-type entries that open the text.
void write_basic_type_entries(DbBuffer& text, const cc::TypeState& ts);

}  // namespace ana
