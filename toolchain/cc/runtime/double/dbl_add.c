/* The sum of two doubles (FADDL; the difference is the sum with the
 * second operand negated by the caller). */
#include "dbl_core.h"

static int DBL_FN is_nan(const dbl_u16 DBL_FAR *x)
{
  return (x[3] & 0x7FF0) == 0x7FF0 && ((x[3] & 0xF) | x[2] | x[1] | x[0]) != 0;
}

void DBL_FN __dbl_add(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b)
{
  int ea = (int)((a[3] >> 4) & 0x7FF), eb = (int)((b[3] >> 4) & 0x7FF);
  int sa = (a[3] & 0x8000) != 0, sb = (b[3] & 0x8000) != 0;
  int t, sign;
  dbl_u64 x, y, z;
  dbl_u32 l;
  if (ea == DBL_EXP_MAX || eb == DBL_EXP_MAX) {
    const dbl_u16 DBL_FAR *inf = a;
    dbl_u16 w0, w1, w2, w3;
    if (is_nan(a) || is_nan(b) || (ea == eb && sa != sb)) {
      /* A NaN goes on; infinities of opposite signs give the default. */
      __dbl_nan(r, a, b);
      return;
    }
    if (ea != DBL_EXP_MAX) inf = b;
    w0 = inf[0];
    w1 = inf[1];
    w2 = inf[2];
    w3 = inf[3];
    r[0] = w0;
    r[1] = w1;
    r[2] = w2;
    r[3] = w3;
    return;
  }
  /* Significands with the leading one at bit 61; a subnormal has none
   * and counts with exponent 1. */
  x.h = ((dbl_u32)(a[3] & 0xF) << 16) | a[2];
  x.l = ((dbl_u32)a[1] << 16) | a[0];
  y.h = ((dbl_u32)(b[3] & 0xF) << 16) | b[2];
  y.l = ((dbl_u32)b[1] << 16) | b[0];
  if (ea) x.h |= 0x100000UL; else ea = 1;
  if (eb) y.h |= 0x100000UL; else eb = 1;
  __dbl_shl(&x, 9);
  __dbl_shl(&y, 9);
  /* The larger magnitude first. */
  if (ea < eb || (ea == eb && (x.h < y.h || (x.h == y.h && x.l < y.l)))) {
    dbl_u32 th = x.h, tl = x.l;
    x.h = y.h; x.l = y.l;
    y.h = th; y.l = tl;
    t = ea; ea = eb; eb = t;
    t = sa; sa = sb; sb = t;
  }
  __dbl_shr_jam(&y, ea - eb);
  sign = sa;
  if (sa == sb) {
    l = x.l + y.l;
    z.h = x.h + y.h + (l < x.l);
    z.l = l;
  } else {
    z.l = x.l - y.l;
    z.h = x.h - y.h - (x.l < y.l);
    /* An exact zero difference is +0 when rounding to nearest. */
    if (z.h == 0 && z.l == 0) sign = 0;
  }
  __dbl_norm_round_pack(r, sign, ea, &z);
}
