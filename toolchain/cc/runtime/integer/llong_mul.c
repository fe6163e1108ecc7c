/* The low 64 bits of a product of two long longs (MULLL, MULULL: the
 * same bits for both signednesses). */
#include "llong_core.h"

/* The compiler expands __mulu into one MULUW: a 16 by 16 bit product. */
unsigned long __mulu(unsigned int, unsigned int);

void LL_FN __ll_mul(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_u16 x[4], y[4], z[4];
  int i, j;
  for (i = 0; i < 4; ++i) {
    x[i] = a[i];
    y[i] = b[i];
    z[i] = 0;
  }
  /* Schoolbook on 16-bit digits, the partial products above word 3
   * dropped. */
  for (i = 0; i < 4; ++i) {
    ll_u32 carry = 0;
    if (x[i] == 0) continue;
    for (j = 0; i + j < 4; ++j) {
      ll_u32 p = __mulu(x[i], y[j]);
      ll_u32 s = p + z[i + j];
      ll_u32 c = s < p;
      ll_u32 t = s + carry;
      c += t < s;
      z[i + j] = (ll_u16)t;
      carry = (t >> 16) | (c << 16);
    }
  }
  for (i = 0; i < 4; ++i) r[i] = z[i];
}
