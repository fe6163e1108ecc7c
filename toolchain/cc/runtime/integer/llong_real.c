/* Between long long and the floating types (LLTOD, ULLTOD, DTOLL,
 * DTOULL, LLTOF, ULLTOF, FTOLL, FTOULL). The roundings are those of the
 * double and float cores, which these conversions call. */
#include "llong_core.h"

/* Of the double and float cores: sig * 2^(e - 1084) rounded to nearest
 * even and stored (the halves in the order of ll_pair), and an unsigned
 * long rounded to a float. */
void LL_FN __dbl_norm_round_pack(ll_u16 LL_FAR *r, int sign, int e, ll_pair *sig);
ll_u32 LL_FN __flt_from_ulong(ll_u32 v);

static void LL_FN to_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x, int is_signed)
{
  ll_pair v;
  int sign = 0;
  __ll_load(&v, x);
  if (is_signed && (v.h & 0x80000000UL)) {
    __ll_negate(&v);
    sign = 1;
  }
  __dbl_norm_round_pack(r, sign, 1084, &v);
}

void LL_FN __ll_to_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x) { to_double(r, x, 1); }

void LL_FN __ull_to_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x) { to_double(r, x, 0); }

/* The magnitude's float: shifted down to 32 bits with the lost bits kept
 * as a sticky bit, rounded there, and scaled back by the exponent. */
static ll_u32 LL_FN to_float(const ll_u16 LL_FAR *x, int is_signed)
{
  ll_pair v;
  ll_u32 sign = 0, f, m;
  int k = 0;
  __ll_load(&v, x);
  if (is_signed && (v.h & 0x80000000UL)) {
    __ll_negate(&v);
    sign = 0x80000000UL;
  }
  m = v.l;
  if (v.h != 0) {
    ll_u32 h = v.h;
    int sticky;
    while (h != 0) {
      h >>= 1;
      ++k;
    }
    if (k == 32) {
      m = v.h;
      sticky = v.l != 0;
    } else {
      m = (v.l >> k) | (v.h << (32 - k));
      sticky = (v.l << (32 - k)) != 0;
    }
    if (sticky) m |= 1;
  }
  f = __flt_from_ulong(m);
  if (f != 0) f += (ll_u32)k << 23;
  return sign | f;
}

ll_u32 LL_FN __ll_to_float(const ll_u16 LL_FAR *x) { return to_float(x, 1); }

ll_u32 LL_FN __ull_to_float(const ll_u16 LL_FAR *x) { return to_float(x, 0); }

/* The truncated magnitude of sig * 2^shift, sig below 2^53; *big set
 * when it needs more than 64 bits. */
static void LL_FN scale(ll_pair *v, int shift, int *big)
{
  *big = 0;
  if (shift >= 12) {
    /* The leading one at bit 52 would pass bit 63. */
    *big = 1;
    return;
  }
  if (shift > 0) {
    v->h = (v->h << shift) | (v->l >> (32 - shift));
    v->l <<= shift;
  } else if (shift < 0) {
    int n = -shift;
    if (n >= 64) {
      v->h = 0;
      v->l = 0;
    } else if (n >= 32) {
      v->l = n == 32 ? v->h : v->h >> (n - 32);
      v->h = 0;
    } else {
      v->l = (v->l >> n) | (v->h << (32 - n));
      v->h >>= n;
    }
  }
}

/* The value of the double's bits truncated: 0 below one, *big 1 when the
 * magnitude needs more than 64 bits and 2 for a NaN. */
static void LL_FN double_magnitude(ll_pair *v, const ll_u16 LL_FAR *x, int *big)
{
  int e = (int)((x[3] >> 4) & 0x7FF);
  v->h = ((ll_u32)(x[3] & 0xF) << 16) | x[2];
  v->l = ((ll_u32)x[1] << 16) | x[0];
  *big = 0;
  if (e == 0x7FF && (v->h | v->l) != 0) {
    *big = 2;
    return;
  }
  if (e < 1023) {
    v->h = 0;
    v->l = 0;
    return;
  }
  v->h |= 0x100000UL;
  scale(v, e - 1075, big);
}

static void LL_FN saturate(ll_u16 LL_FAR *r, ll_pair *v, int negative, int big, int is_signed)
{
  if (big == 2) {
    v->h = 0;
    v->l = 0;
  } else if (is_signed || negative) {
    /* The magnitude limit of the sign: 2^63 below, 2^63 - 1 above. */
    if (negative) {
      if (big || v->h > 0x80000000UL || (v->h == 0x80000000UL && v->l != 0)) {
        v->h = 0x80000000UL;
        v->l = 0;
      }
      __ll_negate(v);
    } else if (big || (v->h & 0x80000000UL)) {
      v->h = 0x7FFFFFFFUL;
      v->l = 0xFFFFFFFFUL;
    }
  } else if (big) {
    v->h = 0xFFFFFFFFUL;
    v->l = 0xFFFFFFFFUL;
  }
  __ll_store(r, v);
}

void LL_FN __ll_from_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x)
{
  ll_pair v;
  int big, negative = (x[3] & 0x8000) != 0;
  double_magnitude(&v, x, &big);
  saturate(r, &v, negative, big, 1);
}

void LL_FN __ull_from_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x)
{
  ll_pair v;
  int big, negative = (x[3] & 0x8000) != 0;
  double_magnitude(&v, x, &big);
  saturate(r, &v, negative, big, 0);
}

static void LL_FN float_magnitude(ll_pair *v, ll_u32 f, int *big)
{
  int e = (int)((f >> 23) & 0xFF);
  ll_u32 m = f & 0x7FFFFFUL;
  *big = 0;
  v->h = 0;
  v->l = 0;
  if (e == 0xFF && m != 0) {
    *big = 2;
    return;
  }
  if (e < 127) return;
  /* The float's 24 bits as a double's 53: the leading one at bit 52. */
  v->h = (m | 0x800000UL) >> 3;
  v->l = m << 29;
  scale(v, e - 127 - 52, big);
}

void LL_FN __ll_from_float(ll_u16 LL_FAR *r, ll_u32 f)
{
  ll_pair v;
  int big;
  float_magnitude(&v, f, &big);
  saturate(r, &v, (f & 0x80000000UL) != 0, big, 1);
}

void LL_FN __ull_from_float(ll_u16 LL_FAR *r, ll_u32 f)
{
  ll_pair v;
  int big;
  float_magnitude(&v, f, &big);
  saturate(r, &v, (f & 0x80000000UL) != 0, big, 0);
}
