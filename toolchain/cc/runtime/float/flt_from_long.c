/* A signed 32-bit integer as a single (16-bit ones are widened by the
   entry first). */
#include "flt_core.h"

flt_u32 FLT_FAR __flt_from_long(flt_s32 v) {
  flt_u32 sign = 0, m = (flt_u32)v;
  int e = 157;
  if (!v) return 0;
  if (v < 0) {
    sign = FLT_SIGN;
    m = 0 - m;
  }
  if (m & FLT_SIGN) {
    /* Only -2^31 has bit 31 as magnitude: nothing is lost. */
    m >>= 1;
    ++e;
  }
  while (!(m & FLT_LEAD)) {
    m <<= 1;
    --e;
  }
  return __flt_round_pack(sign, e, m);
}
