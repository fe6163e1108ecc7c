/* Quotients and remainders of long long (DIVLL, DIVULL, MODLL, MODULL):
 * the quotient rounded toward zero, the remainder with the dividend's
 * sign. A zero divisor gives the quotient of all ones and the dividend as
 * remainder, as the shift-and-subtract leaves them. */
#include "llong_core.h"

static void LL_FN signed_divmod(ll_pair *q, ll_pair *rem, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_pair x, y;
  int neg_a, neg_b;
  __ll_load(&x, a);
  __ll_load(&y, b);
  neg_a = (x.h & 0x80000000UL) != 0;
  neg_b = (y.h & 0x80000000UL) != 0;
  if (neg_a) __ll_negate(&x);
  if (neg_b) __ll_negate(&y);
  __ll_divmod(q, rem, &x, &y);
  if (neg_a != neg_b) __ll_negate(q);
  if (neg_a) __ll_negate(rem);
}

void LL_FN __ll_div(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_pair q, rem;
  signed_divmod(&q, &rem, a, b);
  __ll_store(r, &q);
}

void LL_FN __ll_mod(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_pair q, rem;
  signed_divmod(&q, &rem, a, b);
  __ll_store(r, &rem);
}

void LL_FN __ll_divu(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_pair x, y, q, rem;
  __ll_load(&x, a);
  __ll_load(&y, b);
  __ll_divmod(&q, &rem, &x, &y);
  __ll_store(r, &q);
}

void LL_FN __ll_modu(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_pair x, y, q, rem;
  __ll_load(&x, a);
  __ll_load(&y, b);
  __ll_divmod(&q, &rem, &x, &y);
  __ll_store(r, &rem);
}
