/* An unsigned 32-bit integer as a single (16-bit ones are widened by
   the entry first). */
#include "flt_core.h"

flt_u32 FLT_FAR __flt_from_ulong(flt_u32 v) {
  flt_u32 m = v;
  int e = 157;
  if (!v) return 0;
  if (m & FLT_SIGN) {
    m = (m >> 1) | (m & 1);
    ++e;
  }
  while (!(m & FLT_LEAD)) {
    m <<= 1;
    --e;
  }
  return __flt_round_pack(0, e, m);
}
