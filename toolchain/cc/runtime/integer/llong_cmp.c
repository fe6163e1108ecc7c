/* Compares of long long (CMPLL signed, CMPULL unsigned). */
#include "llong_core.h"

int LL_FN __ll_cmpu(const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  int i;
  for (i = 3; i >= 0; --i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

int LL_FN __ll_cmp(const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b)
{
  /* The sign bits flipped, the order is the unsigned one. */
  ll_u16 x = a[3] ^ 0x8000, y = b[3] ^ 0x8000;
  if (x != y) return x < y ? -1 : 1;
  return __ll_cmpu(a, b);
}
