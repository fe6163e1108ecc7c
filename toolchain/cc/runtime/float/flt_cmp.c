/* The order of two singles. */
#include "flt_core.h"

int FLT_FAR __flt_cmp(flt_u32 a, flt_u32 b) {
  if (FLT_IS_NAN(a) || FLT_IS_NAN(b)) return 2;
  /* +0 and -0 are equal. */
  if (!((a | b) & ~FLT_SIGN)) return 0;
  if (a == b) return 0;
  if ((a ^ b) & FLT_SIGN) return (a & FLT_SIGN) ? -1 : 1;
  /* Same sign: the magnitudes order as integers, reversed when
     negative. */
  if (a & FLT_SIGN) return a > b ? -1 : 1;
  return a < b ? -1 : 1;
}
