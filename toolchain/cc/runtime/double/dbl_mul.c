/* The product of two doubles (FMULL). */
#include "dbl_core.h"

static int DBL_FN is_nan(const dbl_u16 DBL_FAR *x)
{
  return (x[3] & 0x7FF0) == 0x7FF0 && ((x[3] & 0xF) | x[2] | x[1] | x[0]) != 0;
}

static int DBL_FN is_zero(const dbl_u16 DBL_FAR *x)
{
  /* The mask drops the sign, so -0 counts as zero too. */
  return ((x[3] & 0x7FFF) | x[2] | x[1] | x[0]) == 0;
}

void DBL_FN __dbl_mul(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b)
{
  int ea = (int)((a[3] >> 4) & 0x7FF), eb = (int)((b[3] >> 4) & 0x7FF);
  int sign = ((a[3] ^ b[3]) & 0x8000) != 0;
  dbl_u32 s = sign ? 0x80000000UL : 0;
  dbl_u16 p[8], x[4], y[4];
  dbl_u64 m, n;
  dbl_u32 t, sticky, x0, x1, x2;
  int i, j, e;
  if (is_nan(a) || is_nan(b)) {
    __dbl_nan(r, a, b);
    return;
  }
  /* NaNs are gone by now, so a full exponent means infinity. */
  if (ea == DBL_EXP_MAX || eb == DBL_EXP_MAX) {
    /* Infinity times zero has no value. */
    if (is_zero(a) || is_zero(b)) __dbl_nan(r, a, b);
    else __dbl_store(r, s | 0x7FF00000UL, 0);
    return;
  }
  /* Zeros must leave here because __dbl_unpack takes only nonzero values; the result keeps the
     combined sign. */
  if (is_zero(a) || is_zero(b)) {
    __dbl_store(r, s, 0);
    return;
  }
  ea = __dbl_unpack(a, &m);
  eb = __dbl_unpack(b, &n);
  x[0] = (dbl_u16)m.l; x[1] = (dbl_u16)(m.l >> 16); x[2] = (dbl_u16)m.h; x[3] = (dbl_u16)(m.h >> 16);
  y[0] = (dbl_u16)n.l; y[1] = (dbl_u16)(n.l >> 16); y[2] = (dbl_u16)n.h; y[3] = (dbl_u16)(n.h >> 16);
  for (i = 0; i < 8; i++) p[i] = 0;
  /* Rows of 16-bit products: a row's running sum never passes 32 bits. */
  for (i = 0; i < 4; i++) {
    t = 0;
    for (j = 0; j < 4; j++) {
      /* The largest case just fits: 0xFFFF * 0xFFFF + 0xFFFF + 0xFFFF = 0xFFFFFFFF. */
      t = DBL_MUL16(x[i], y[j]) + p[i + j] + (t >> 16);
      p[i + j] = (dbl_u16)t;
    }
    p[i + 4] = (dbl_u16)(t >> 16);
  }
  /* The product has 105 or 106 bits: keep bits 42 up, the rest sticky. */
  x2 = ((dbl_u32)p[7] << 16) | p[6];
  x1 = ((dbl_u32)p[5] << 16) | p[4];
  x0 = ((dbl_u32)p[3] << 16) | p[2];
  /* The 42 dropped bits are p[0], p[1] and the low 10 of x0. */
  sticky = (x0 & 0x3FF) | p[1] | p[0];
  m.h = (x2 << 22) | (x1 >> 10);
  m.l = (x1 << 22) | (x0 >> 10);
  if (sticky) m.l |= 1;
  /* For 1.0 * 1.0 both exponents are 1023, so e is 1022; the significand is 2^62, and 2^62 *
     2^(1022 - 1084) is 1. */
  e = ea + eb - 1024;
  /* A 106-bit product, as from 1.5 * 1.5, has its leading one at bit 63; __dbl_round_pack expects
     it at bit 62, so one shift right is paid for in the exponent. */
  if (m.h & 0x80000000UL) {
    __dbl_shr_jam(&m, 1);
    e++;
  }
  __dbl_round_pack(r, sign, e, &m);
}
