/* The quotient of two singles. */
#include "flt_core.h"

flt_u32 FLT_FAR __flt_div(flt_u32 a, flt_u32 b) {
  flt_u32 sign = (a ^ b) & FLT_SIGN;
  flt_u32 ma, mb, q;
  int ea, eb, i;
  if (FLT_IS_NAN(a) || FLT_IS_NAN(b)) return __flt_nan(a, b);
  if ((a & ~FLT_SIGN) == FLT_INF) {
    if ((b & ~FLT_SIGN) == FLT_INF) return FLT_DEFAULT_NAN;
    return sign | FLT_INF;
  }
  if ((b & ~FLT_SIGN) == FLT_INF) return sign;
  if (!(b & ~FLT_SIGN)) {
    if (!(a & ~FLT_SIGN)) return FLT_DEFAULT_NAN;
    return sign | FLT_INF;
  }
  if (!(a & ~FLT_SIGN)) return sign;
  FLT_UNPACK(a, ea, ma);
  FLT_UNPACK(b, eb, mb);
  ma >>= 7;
  mb >>= 7;
  ea = ea - eb + 127;
  /* A dividend below the divisor is doubled, so that the quotient lies
     in [1, 2). */
  if (ma < mb) {
    ma <<= 1;
    --ea;
  }
  /* 31 quotient bits by restoring division; the remainder left over
     becomes the sticky bit. */
  q = 0;
  for (i = 0; i < 31; ++i) {
    q <<= 1;
    if (ma >= mb) {
      ma -= mb;
      q |= 1;
    }
    ma <<= 1;
  }
  if (ma) q |= 1;
  return __flt_round_pack(sign, ea, q);
}
