// The assembler's option table: the usage row, five headings and 120
// options, in help order.
#pragma once

#include <cstddef>

#include "common/frame/option_row.h"

namespace qasm {

extern const cap::Row kOptionTable[];
inline constexpr size_t kOptionRows = 126;  // without the end row

// The row of an option word, or nullptr.
const cap::Row* find_option_row(const char* name);

}  // namespace qasm
