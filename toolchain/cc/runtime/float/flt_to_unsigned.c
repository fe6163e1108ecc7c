/* A single as an unsigned integer of 16 or 32 bits, truncated toward
   zero. Negative values (below -1; above it truncation gives 0 anyway)
   give 0, values beyond the range its largest value, NaN 0. */
#include "flt_core.h"

flt_u32 FLT_FAR __flt_to_unsigned(flt_u32 x, int width) {
  int e = FLT_EXPONENT(x) - 127;
  flt_u32 m;
  if (FLT_IS_NAN(x) || (x & FLT_SIGN) || e < 0) return 0;
  if (e >= width) return width >= 32 ? 0xFFFFFFFFUL : (1UL << width) - 1;
  m = (x & FLT_FRAC_MASK) | FLT_HIDDEN;
  if (e >= 23) m <<= e - 23;
  else m >>= 23 - e;
  return m;
}
