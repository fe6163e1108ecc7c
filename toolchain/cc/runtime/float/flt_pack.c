/* Rounding and packing of a working value, and the NaN of an operation
   on NaNs: shared by every single-precision core. */
#include "flt_core.h"

flt_u32 FLT_FAR __flt_round_pack(flt_u32 sign, int e, flt_u32 m) {
  flt_u32 rest;
  if (e >= 0xFF) return sign | FLT_INF;
  if (e <= 0) {
    /* Subnormal: the bits shifted out stay as the sticky bit, so that
       the rounding below sees them. */
    int shift = 1 - e;
    if (shift >= 31) {
      m = m != 0;
    } else {
      flt_u32 lost = m & ((1UL << shift) - 1);
      m >>= shift;
      if (lost) m |= 1;
    }
    e = 0;
  }
  rest = m & 0x7F;
  m >>= 7;
  if (rest > 0x40 || (rest == 0x40 && (m & 1))) ++m;
  /* A normal significand carries its hidden bit into the exponent field:
     one less is added, and a rounding carry to 2^24 raises the exponent
     (to infinity from the largest exponent). A subnormal that rounds up
     to 2^23 becomes the smallest normal the same way. */
  if (e == 0) return sign | m;
  return sign | (((flt_u32)(e - 1) << 23) + m);
}

flt_u32 FLT_FAR __flt_nan(flt_u32 a, flt_u32 b) {
  return (FLT_IS_NAN(a) ? a : b) | FLT_QUIET;
}
