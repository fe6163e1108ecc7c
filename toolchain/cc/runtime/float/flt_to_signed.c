/* A single as a signed integer of 16 or 32 bits, truncated toward
   zero. Out of range: the nearest end of the range; NaN: 0. */
#include "flt_core.h"

flt_s32 FLT_FAR __flt_to_signed(flt_u32 x, int width) {
  int e = FLT_EXPONENT(x) - 127;
  flt_u32 m, limit;
  if (FLT_IS_NAN(x)) return 0;
  /* |x| < 1, zeros and subnormals included. */
  if (e < 0) return 0;
  limit = 1UL << (width - 1);
  if (e >= width - 1) {
    /* Only -2^(width-1) itself fits. */
    if (x & FLT_SIGN) return (flt_s32)(0 - limit);
    return (flt_s32)(limit - 1);
  }
  m = (x & FLT_FRAC_MASK) | FLT_HIDDEN;
  if (e >= 23) m <<= e - 23;
  else m >>= 23 - e;
  if (x & FLT_SIGN) return (flt_s32)(0 - m);
  return (flt_s32)m;
}
