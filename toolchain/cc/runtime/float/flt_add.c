/* The sum of two singles; a difference is a sum with the second
   operand's sign flipped by the caller. */
#include "flt_core.h"

flt_u32 FLT_FAR __flt_add(flt_u32 a, flt_u32 b) {
  flt_u32 sa = a & FLT_SIGN, sb = b & FLT_SIGN;
  flt_u32 ma, mb, t;
  int ea, eb, d;
  if (FLT_IS_NAN(a) || FLT_IS_NAN(b)) return __flt_nan(a, b);
  if ((a & ~FLT_SIGN) == FLT_INF) {
    /* Infinities of opposite signs have no sum. */
    if ((b & ~FLT_SIGN) == FLT_INF && sa != sb) return FLT_DEFAULT_NAN;
    return a;
  }
  if ((b & ~FLT_SIGN) == FLT_INF) return b;
  if (!(a & ~FLT_SIGN)) {
    /* -0 + -0 is -0; +0 + -0 is +0 when rounding to nearest. */
    if (!(b & ~FLT_SIGN)) return sa & sb;
    return b;
  }
  if (!(b & ~FLT_SIGN)) return a;
  FLT_UNPACK(a, ea, ma);
  FLT_UNPACK(b, eb, mb);
  if (ea < eb || (ea == eb && ma < mb)) {
    /* The larger magnitude first: its sign is the result's. */
    t = ma; ma = mb; mb = t;
    t = sa; sa = sb; sb = t;
    d = ea; ea = eb; eb = d;
  }
  d = ea - eb;
  if (d >= 31) {
    mb = 1;
  } else if (d > 0) {
    t = mb & ((1UL << d) - 1);
    mb >>= d;
    if (t) mb |= 1;
  }
  if (sa == sb) {
    ma += mb;
    if (ma & FLT_SIGN) {
      ma = (ma >> 1) | (ma & 1);
      ++ea;
    }
  } else {
    ma -= mb;
    /* An exact cancellation is +0 when rounding to nearest. */
    if (!ma) return 0;
    while (!(ma & FLT_LEAD)) {
      ma <<= 1;
      --ea;
    }
  }
  return __flt_round_pack(sa, ea, ma);
}
