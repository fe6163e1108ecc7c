/* The quotient of two doubles (FDIVL). */
#include "dbl_core.h"

static int DBL_FN is_nan(const dbl_u16 DBL_FAR *x)
{
  return (x[3] & 0x7FF0) == 0x7FF0 && ((x[3] & 0xF) | x[2] | x[1] | x[0]) != 0;
}

static int DBL_FN is_zero(const dbl_u16 DBL_FAR *x)
{
  return ((x[3] & 0x7FFF) | x[2] | x[1] | x[0]) == 0;
}

void DBL_FN __dbl_div(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b)
{
  int ea = (int)((a[3] >> 4) & 0x7FF), eb = (int)((b[3] >> 4) & 0x7FF);
  int sign = ((a[3] ^ b[3]) & 0x8000) != 0;
  dbl_u32 s = sign ? 0x80000000UL : 0;
  dbl_u64 m, n, q;
  dbl_u32 rh, rl;
  int i;
  if (is_nan(a) || is_nan(b)) {
    __dbl_nan(r, a, b);
    return;
  }
  if (ea == DBL_EXP_MAX) {
    if (eb == DBL_EXP_MAX) __dbl_nan(r, a, b);
    else __dbl_store(r, s | 0x7FF00000UL, 0);
    return;
  }
  if (eb == DBL_EXP_MAX) {
    __dbl_store(r, s, 0);
    return;
  }
  if (is_zero(b)) {
    if (is_zero(a)) __dbl_nan(r, a, b);
    else __dbl_store(r, s | 0x7FF00000UL, 0);
    return;
  }
  if (is_zero(a)) {
    __dbl_store(r, s, 0);
    return;
  }
  ea = __dbl_unpack(a, &m);
  eb = __dbl_unpack(b, &n);
  /* Make 1 <= m / n < 2, so that the first quotient bit is a one. */
  if (m.h < n.h || (m.h == n.h && m.l < n.l)) {
    __dbl_shl(&m, 1);
    ea--;
  }
  /* 63 quotient bits by restoring division: the leading one at bit 62. */
  q.h = 0;
  q.l = 0;
  rh = m.h;
  rl = m.l;
  for (i = 0; i < 63; i++) {
    q.h = (q.h << 1) | (q.l >> 31);
    q.l <<= 1;
    if (rh > n.h || (rh == n.h && rl >= n.l)) {
      rh = rh - n.h - (rl < n.l);
      rl -= n.l;
      q.l |= 1;
    }
    rh = (rh << 1) | (rl >> 31);
    rl <<= 1;
  }
  if (rh != 0 || rl != 0) q.l |= 1;
  __dbl_round_pack(r, sign, ea - eb + 1022, &q);
}
