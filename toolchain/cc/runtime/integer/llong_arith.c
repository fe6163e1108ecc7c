/* Sum, difference, negation and the bitwise operations of long long
 * (ADDLL, SUBLL, NEGLL, ANDLL, ORLL, XORLL, NOTLL). */
#include "llong_core.h"

/* Computes 64-bit results from operands held as four 16-bit words. Sum, difference and negation
   load them into 32-bit halves, because a carry or borrow has to cross between the halves; the
   bitwise operations have none and work word by word. Each routine finishes reading its operands
   before it writes r, so r may be the same object as a or b. */
void LL_FN __ll_add(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_pair x, y;
  __ll_load(&x, a);
  __ll_load(&y, b);
  x.l += y.l;
  /* An unsigned sum that wrapped is smaller than either addend, so the comparison yields the
     carry: 0xFFFFFFFF + 1 leaves 0, and 0 < 1 adds 1 to the high half. */
  x.h += y.h + (x.l < y.l);
  __ll_store(r, &x);
}

void LL_FN __ll_sub(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_pair x, y;
  __ll_load(&x, a);
  __ll_load(&y, b);
  /* The high half comes first because the borrow test needs the low half before it is reduced. For
     0x100000000 - 1 the borrow makes x.h 0, then x.l becomes 0xFFFFFFFF. */
  x.h = x.h - y.h - (x.l < y.l);
  x.l -= y.l;
  __ll_store(r, &x);
}

void LL_FN __ll_and(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_u16 w0 = a[0] & b[0], w1 = a[1] & b[1], w2 = a[2] & b[2], w3 = a[3] & b[3];
  r[0] = w0;
  r[1] = w1;
  r[2] = w2;
  r[3] = w3;
}

void LL_FN __ll_or(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_u16 w0 = a[0] | b[0], w1 = a[1] | b[1], w2 = a[2] | b[2], w3 = a[3] | b[3];
  r[0] = w0;
  r[1] = w1;
  r[2] = w2;
  r[3] = w3;
}

void LL_FN __ll_xor(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  ll_u16 w0 = a[0] ^ b[0], w1 = a[1] ^ b[1], w2 = a[2] ^ b[2], w3 = a[3] ^ b[3];
  r[0] = w0;
  r[1] = w1;
  r[2] = w2;
  r[3] = w3;
}

void LL_FN __ll_neg(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a)
{
  ll_pair x;
  __ll_load(&x, a);
  __ll_negate(&x);
  __ll_store(r, &x);
}

void LL_FN __ll_not(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a)
{
  ll_u16 w0 = ~a[0], w1 = ~a[1], w2 = ~a[2], w3 = ~a[3];
  r[0] = w0;
  r[1] = w1;
  r[2] = w2;
  r[3] = w3;
}
