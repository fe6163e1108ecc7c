/* Shared helpers of the long long cores: the halves of a value, the
 * negation and the unsigned division they all build on. */
#include "llong_core.h"

void LL_FN __ll_load(ll_pair *v, const ll_u16 LL_FAR *x)
{
  v->l = ((ll_u32)x[1] << 16) | x[0];
  v->h = ((ll_u32)x[3] << 16) | x[2];
}

void LL_FN __ll_store(ll_u16 LL_FAR *r, const ll_pair *v)
{
  r[0] = (ll_u16)v->l;
  r[1] = (ll_u16)(v->l >> 16);
  r[2] = (ll_u16)v->h;
  r[3] = (ll_u16)(v->h >> 16);
}

void LL_FN __ll_negate(ll_pair *v)
{
  v->h = ~v->h;
  v->l = ~v->l;
  if (++v->l == 0) ++v->h;
}

void LL_FN __ll_divmod(ll_pair *q, ll_pair *rem, const ll_pair *a, const ll_pair *b)
{
  ll_u32 qh = a->h, ql = a->l, rh = 0, rl = 0;
  int i;
  /* Shift and subtract: the dividend's bits move through the remainder,
   * the quotient's bits take their places. */
  for (i = 0; i < 64; ++i) {
    int carry = (rh & 0x80000000UL) != 0;
    rh = (rh << 1) | (rl >> 31);
    rl = (rl << 1) | (qh >> 31);
    qh = (qh << 1) | (ql >> 31);
    ql <<= 1;
    if (carry || rh > b->h || (rh == b->h && rl >= b->l)) {
      rh = rh - b->h - (rl < b->l);
      rl -= b->l;
      ql |= 1;
    }
  }
  q->h = qh;
  q->l = ql;
  rem->h = rh;
  rem->l = rl;
}
