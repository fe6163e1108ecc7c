/* Between long long and the shorter integers (ITOLL, UITOLL, LTOLL,
 * ULTOLL, LLTOL): widening by the source's sign, narrowing to the low 32
 * bits, which the caller cuts further for a shorter type. */
#include "llong_core.h"

void LL_FN __ll_from_s16(ll_u16 LL_FAR *r, int x)
{
  ll_u16 fill = x < 0 ? 0xFFFF : 0;
  r[0] = (ll_u16)x;
  r[1] = fill;
  r[2] = fill;
  r[3] = fill;
}

void LL_FN __ll_from_u16(ll_u16 LL_FAR *r, ll_u16 x)
{
  r[0] = x;
  r[1] = 0;
  r[2] = 0;
  r[3] = 0;
}

void LL_FN __ll_from_s32(ll_u16 LL_FAR *r, ll_s32 x)
{
  ll_u16 fill = x < 0 ? 0xFFFF : 0;
  r[0] = (ll_u16)x;
  r[1] = (ll_u16)((ll_u32)x >> 16);
  r[2] = fill;
  r[3] = fill;
}

void LL_FN __ll_from_u32(ll_u16 LL_FAR *r, ll_u32 x)
{
  r[0] = (ll_u16)x;
  r[1] = (ll_u16)(x >> 16);
  r[2] = 0;
  r[3] = 0;
}

ll_u32 LL_FN __ll_to_u32(const ll_u16 LL_FAR *x)
{
  return ((ll_u32)x[1] << 16) | x[0];
}
