/* Shifts of long long (SHLLL, SHRLL arithmetic, SHRULL logical) by the
 * count's low six bits. */
#include "llong_core.h"

/* Shifts a 64-bit value as two 32-bit halves, moving the bits that leave one half into the other.
   Counts of 32 and up are handled apart, and a count of 0 skips both branches, because C leaves a
   32-bit shift by 32 or more undefined. Both right shifts share one helper and differ in the fill
   for the vacated bits. */
void LL_FN __ll_shl(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, int count)
{
  ll_pair x;
  int n = count & 63;
  __ll_load(&x, a);
  if (n >= 32) {
    x.h = x.l << (n - 32);
    x.l = 0;
  } else if (n > 0) {
    x.h = (x.h << n) | (x.l >> (32 - n));
    x.l <<= n;
  }
  __ll_store(r, &x);
}

static void LL_FN shift_right(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, int count, ll_u32 fill)
{
  ll_pair x;
  int n = count & 63;
  __ll_load(&x, a);
  if (n >= 32) {
    /* At n == 32 the fill would be shifted by 32, so that case copies the half. For n = 40, x.h >>
       8 empties the top 8 bits and fill << 24 supplies them. */
    x.l = n == 32 ? x.h : (x.h >> (n - 32)) | (fill << (64 - n));
    x.h = fill;
  } else if (n > 0) {
    /* The low half goes first, since it takes bits from the high half before that is shifted. */
    x.l = (x.l >> n) | (x.h << (32 - n));
    x.h = (x.h >> n) | (fill << (32 - n));
  }
  __ll_store(r, &x);
}

void LL_FN __ll_shr(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, int count)
{
  /* The fill repeats the sign bit, so negative values round toward minus infinity: -3 shifted by 1
     gives -2. */
  shift_right(r, a, count, (a[3] & 0x8000) ? 0xFFFFFFFFUL : 0);
}

void LL_FN __ll_shru(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, int count)
{
  shift_right(r, a, count, 0);
}
