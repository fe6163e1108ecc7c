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
  dbl_u16 u[8], v[4], qd[4];
  dbl_u32 num, qhat, rhat, t, carry, borrow;
  int i, j;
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
  /* q = floor(m * 2^62 / n), its leading one at bit 62: long division in
   * 16-bit digits (Knuth's algorithm D), the divisor n * 2^11 with its top
   * bit set, the dividend m * 2^73; each quotient digit is estimated from
   * the top digits by one 32 by 16 bit division and corrected. */
  v[0] = (dbl_u16)(n.l << 11);
  v[1] = (dbl_u16)(n.l >> 5);
  v[2] = (dbl_u16)((n.l >> 21) | (n.h << 11));
  v[3] = (dbl_u16)(n.h >> 5);
  u[0] = u[1] = u[2] = u[3] = 0;
  u[4] = (dbl_u16)(m.l << 9);
  u[5] = (dbl_u16)(m.l >> 7);
  u[6] = (dbl_u16)((m.l >> 23) | (m.h << 9));
  u[7] = (dbl_u16)(m.h >> 7);
  for (j = 3; j >= 0; j--) {
    num = ((dbl_u32)u[j + 4] << 16) | u[j + 3];
    if (u[j + 4] >= v[3]) {
      qhat = 0xFFFF;
      rhat = num - DBL_MUL16(0xFFFFU, v[3]);
    } else {
      /* u[j + 4] < v[3]: the estimate fits in 16 bits. */
      qhat = DBL_DIV16(num, v[3]);
      rhat = num - DBL_MUL16((dbl_u16)qhat, v[3]);
    }
    while (rhat < 0x10000UL && DBL_MUL16((dbl_u16)qhat, v[2]) > ((rhat << 16) | u[j + 2])) {
      qhat--;
      rhat += v[3];
    }
    /* u[j..j+4] -= qhat * v; one add-back when the estimate was one high. */
    carry = 0;
    borrow = 0;
    for (i = 0; i < 4; i++) {
      t = DBL_MUL16((dbl_u16)qhat, v[i]) + carry;
      carry = t >> 16;
      t = (dbl_u32)u[i + j] - (t & 0xFFFF) - borrow;
      u[i + j] = (dbl_u16)t;
      borrow = (t >> 31) & 1;
    }
    t = (dbl_u32)u[j + 4] - carry - borrow;
    u[j + 4] = (dbl_u16)t;
    if ((t >> 31) & 1) {
      qhat--;
      carry = 0;
      for (i = 0; i < 4; i++) {
        t = (dbl_u32)u[i + j] + v[i] + carry;
        u[i + j] = (dbl_u16)t;
        carry = t >> 16;
      }
      u[j + 4] = (dbl_u16)(u[j + 4] + carry);
    }
    qd[j] = (dbl_u16)qhat;
  }
  q.h = ((dbl_u32)qd[3] << 16) | qd[2];
  q.l = ((dbl_u32)qd[1] << 16) | qd[0];
  /* What is left below the quotient makes it inexact. */
  if ((u[0] | u[1] | u[2] | u[3]) != 0) q.l |= 1;
  __dbl_round_pack(r, sign, ea - eb + 1022, &q);
}
