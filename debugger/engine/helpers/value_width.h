// Whether a value fits the register or memory unit it is written to.
#pragma once

#include "common/i64/i64.h"

// True when an integer fits a unit of bits bits (1-64), read as unsigned
// (0 to 2^bits - 1) or as signed (-2^(bits-1) to -1): a value that does
// not fit is refused, never cut to the unit's width.
bool value_fits_width(i64_value v, int bits);
