/* Helpers shared by the double-precision cores: 64-bit shifts on pairs
 * of halves, rounding to nearest even and packing, unpacking, NaNs. */
#include "dbl_core.h"

int DBL_FN __dbl_clz32(dbl_u32 x)
{
  int n = 0;
  if (x == 0) return 32;
  if ((x & 0xFFFF0000UL) == 0) { n += 16; x <<= 16; }
  if ((x & 0xFF000000UL) == 0) { n += 8; x <<= 8; }
  if ((x & 0xF0000000UL) == 0) { n += 4; x <<= 4; }
  if ((x & 0xC0000000UL) == 0) { n += 2; x <<= 2; }
  if ((x & 0x80000000UL) == 0) { n += 1; }
  return n;
}

/* n in 0..63. */
void DBL_FN __dbl_shl(dbl_u64 *v, int n)
{
  if (n <= 0) return;
  if (n >= 32) {
    v->h = v->l << (n - 32);
    v->l = 0;
    return;
  }
  v->h = (v->h << n) | (v->l >> (32 - n));
  v->l <<= n;
}

/* Shifts right by n >= 0; the bits shifted out leave a one in bit 0. */
void DBL_FN __dbl_shr_jam(dbl_u64 *v, int n)
{
  dbl_u32 lost;
  if (n <= 0) return;
  if (n >= 64) {
    lost = v->h | v->l;
    v->h = 0;
    v->l = lost != 0;
    return;
  }
  if (n >= 32) {
    lost = n == 32 ? v->l : (v->l | (v->h << (64 - n)));
    v->l = n == 32 ? v->h : v->h >> (n - 32);
    v->h = 0;
  } else {
    lost = v->l << (32 - n);
    v->l = (v->l >> n) | (v->h << (32 - n));
    v->h >>= n;
  }
  if (lost != 0) v->l |= 1;
}

void DBL_FN __dbl_store(dbl_u16 DBL_FAR *r, dbl_u32 h, dbl_u32 l)
{
  r[0] = (dbl_u16)l;
  r[1] = (dbl_u16)(l >> 16);
  r[2] = (dbl_u16)h;
  r[3] = (dbl_u16)(h >> 16);
}

void DBL_FN __dbl_round_pack(dbl_u16 DBL_FAR *r, int sign, int e, dbl_u64 *sig)
{
  dbl_u32 round_bits, h, l;
  dbl_u32 s = sign ? 0x80000000UL : 0;
  if (e >= 0x7FD) {
    /* 0x7FD with a significand that rounds up to bit 63 overflows too. */
    if (e > 0x7FD || (sig->h >= 0x7FFFFFFFUL && sig->l >= 0xFFFFFE00UL)) {
      __dbl_store(r, s | 0x7FF00000UL, 0);
      return;
    }
  }
  if (e < 0) {
    __dbl_shr_jam(sig, -e);
    e = 0;
  }
  round_bits = sig->l & 0x3FF;
  l = sig->l + 0x200;
  h = sig->h + (l < sig->l);
  /* Shift right by 10. */
  l = (l >> 10) | (h << 22);
  h >>= 10;
  if (round_bits == 0x200) l &= ~1UL;
  if (h == 0 && l == 0) e = 0;
  /* The exponent is added: a carry out of the significand raises it. */
  h += (dbl_u32)e << 20;
  __dbl_store(r, s | h, l);
}

void DBL_FN __dbl_norm_round_pack(dbl_u16 DBL_FAR *r, int sign, int e, dbl_u64 *sig)
{
  int shift;
  dbl_u32 s = sign ? 0x80000000UL : 0;
  if (sig->h == 0 && sig->l == 0) {
    __dbl_store(r, s, 0);
    return;
  }
  shift = sig->h != 0 ? __dbl_clz32(sig->h) : 32 + __dbl_clz32(sig->l);
  shift -= 1;
  if (shift < 0) __dbl_shr_jam(sig, 1);
  else __dbl_shl(sig, shift);
  __dbl_round_pack(r, sign, e - shift, sig);
}

int DBL_FN __dbl_unpack(const dbl_u16 DBL_FAR *x, dbl_u64 *sig)
{
  int e = (int)((x[3] >> 4) & 0x7FF);
  int shift;
  sig->h = ((dbl_u32)(x[3] & 0xF) << 16) | x[2];
  sig->l = ((dbl_u32)x[1] << 16) | x[0];
  if (e != 0) {
    sig->h |= 0x100000UL;
    return e;
  }
  /* Subnormal: bring the leading one to bit 52. */
  shift = sig->h != 0 ? __dbl_clz32(sig->h) : 32 + __dbl_clz32(sig->l);
  shift -= 11;
  __dbl_shl(sig, shift);
  return 1 - shift;
}

void DBL_FN __dbl_nan(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b)
{
  const dbl_u16 DBL_FAR *n = 0;
  if ((a[3] & 0x7FF0) == 0x7FF0 && ((a[3] & 0xF) | a[2] | a[1] | a[0]) != 0) n = a;
  else if (b && (b[3] & 0x7FF0) == 0x7FF0 && ((b[3] & 0xF) | b[2] | b[1] | b[0]) != 0) n = b;
  if (n) {
    dbl_u16 w0 = n[0], w1 = n[1], w2 = n[2], w3 = n[3];
    r[0] = w0;
    r[1] = w1;
    r[2] = w2;
    r[3] = (dbl_u16)(w3 | 0x8);
    return;
  }
  __dbl_store(r, 0x7FF80000UL, 0);
}

void DBL_FN __dbl_from_u32(dbl_u16 DBL_FAR *r, dbl_u32 m, int sign)
{
  int shift;
  dbl_u32 s = sign ? 0x80000000UL : 0;
  if (m == 0) {
    __dbl_store(r, s, 0);
    return;
  }
  shift = __dbl_clz32(m);
  m <<= shift;
  /* The leading one at bit 31 is dropped; 20 fraction bits go high. */
  __dbl_store(r, s | ((dbl_u32)(1023 + 31 - shift) << 20) | ((m & 0x7FFFFFFFUL) >> 11), m << 21);
}

dbl_u32 DBL_FN __dbl_trunc_u32(const dbl_u16 DBL_FAR *x, int *big)
{
  int e = (int)((x[3] >> 4) & 0x7FF);
  int n;
  dbl_u32 h, l;
  *big = 0;
  if (e == 0x7FF && ((x[3] & 0xF) | x[2] | x[1] | x[0]) != 0) {
    *big = 2;
    return 0;
  }
  if (e < 1023) return 0;
  if (e - 1023 >= 32) {
    *big = 1;
    return 0xFFFFFFFFUL;
  }
  h = ((dbl_u32)(x[3] & 0xF) << 16) | x[2] | 0x100000UL;
  l = ((dbl_u32)x[1] << 16) | x[0];
  /* The leading one lands at bit e - 1023; the fraction bits go. */
  n = 52 - (e - 1023);
  if (n >= 32) return h >> (n - 32);
  return (l >> n) | (h << (32 - n));
}
