/* The product of two singles. */
#include "flt_core.h"

flt_u32 FLT_FAR __flt_mul(flt_u32 a, flt_u32 b) {
  flt_u32 sign = (a ^ b) & FLT_SIGN;
  flt_u32 ma, mb, mid, lo, hi, m;
  flt_u16 ah, al, bh, bl;
  int ea, eb;
  if (FLT_IS_NAN(a) || FLT_IS_NAN(b)) return __flt_nan(a, b);
  if ((a & ~FLT_SIGN) == FLT_INF || (b & ~FLT_SIGN) == FLT_INF) {
    /* Infinity times zero has no value. */
    if (!(a & ~FLT_SIGN) || !(b & ~FLT_SIGN)) return FLT_DEFAULT_NAN;
    return sign | FLT_INF;
  }
  if (!(a & ~FLT_SIGN) || !(b & ~FLT_SIGN)) return sign;
  FLT_UNPACK(a, ea, ma);
  FLT_UNPACK(b, eb, mb);
  /* The 24-bit significands, multiplied in 16-bit halves into a 48-bit
     product hi:lo. */
  ma >>= 7;
  mb >>= 7;
  ah = (flt_u16)(ma >> 16);
  al = (flt_u16)ma;
  bh = (flt_u16)(mb >> 16);
  bl = (flt_u16)mb;
  lo = FLT_MUL16(al, bl);
  mid = FLT_MUL16(ah, bl) + FLT_MUL16(al, bh);
  hi = FLT_MUL16(ah, bh) + (mid >> 16);
  mid <<= 16;
  lo += mid;
  if (lo < mid) ++hi;
  /* The product lies in [2^46, 2^48): its top 32 bits have the leading
     one at bit 30 or 31, the lower 16 go into the sticky bit. */
  m = (hi << 16) | (lo >> 16);
  if (lo & 0xFFFF) m |= 1;
  ea = ea + eb - 127;
  if (m & FLT_SIGN) {
    m = (m >> 1) | (m & 1);
    ++ea;
  }
  return __flt_round_pack(sign, ea, m);
}
