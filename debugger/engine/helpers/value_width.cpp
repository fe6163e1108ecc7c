/*
 * Tries the unsigned reading first, then the negative range: at 8 bits, 255 and -128 fit, 256 and
 * -129 do not.
 */
#include "debugger/engine/helpers/value_width.h"

#include <cstdint>

bool value_fits_width(i64_value v, int bits) {
  if (bits >= 64) return true;
  if (bits <= 0) return false;
  const uint64_t u = (uint64_t{static_cast<uint32_t>(v.high)} << 32) | v.low;
  if ((u >> bits) == 0) return true;
  const auto s = static_cast<int64_t>(u);
  return s < 0 && s >= -(int64_t{1} << (bits - 1));
}
