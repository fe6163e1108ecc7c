// The driver's option table, for the option analyser: 101 options, then
// the row that ends the table.
#pragma once

#include "common/frame/option_row.h"

namespace qcc {

inline constexpr int kOptionCount = 101;
extern const cap::Row kOptionTable[kOptionCount + 1];

}  // namespace qcc
