/* The C cores of the long long routines: shared types and helpers.
 *
 * A long long is four 16-bit words, least significant first (the target
 * is little-endian).  The library itself is compiled without 64-bit
 * integers, so the cores work on pairs of 32-bit halves.  Every core is a
 * far function taking far pointers, so that one assembly entry serves
 * all four memory models; the entries (llong_entry.inc) hand the cores
 * the operands where the caller pushed them, and a result may be written
 * over an operand: each core reads all it needs first.
 */
#ifndef LLONG_CORE_H
#define LLONG_CORE_H

typedef unsigned int ll_u16;
typedef unsigned long ll_u32;
typedef long ll_s32;
#define LL_FAR __far
#define LL_FN __far

/* A 64-bit value as two halves. */
typedef struct ll_pair {
  ll_u32 h;
  ll_u32 l;
} ll_pair;

/* Shared helpers (llong_support.c). */
void LL_FN __ll_load(ll_pair *v, const ll_u16 LL_FAR *x);
void LL_FN __ll_store(ll_u16 LL_FAR *r, const ll_pair *v);
void LL_FN __ll_negate(ll_pair *v);
/* The unsigned quotient and remainder of a by b (b not zero). */
void LL_FN __ll_divmod(ll_pair *q, ll_pair *rem, const ll_pair *a, const ll_pair *b);

/* The cores behind the routines. */
void LL_FN __ll_add(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_sub(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_and(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_or(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_xor(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_neg(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a);
void LL_FN __ll_not(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a);
void LL_FN __ll_mul(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_div(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_divu(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_mod(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
void LL_FN __ll_modu(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
/* Shifts by count & 63. */
void LL_FN __ll_shl(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, int count);
void LL_FN __ll_shr(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, int count);
void LL_FN __ll_shru(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *a, int count);
/* -1, 0 or 1 for a < b, a == b, a > b. */
int LL_FN __ll_cmp(const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
int LL_FN __ll_cmpu(const ll_u16 LL_FAR *a, const ll_u16 LL_FAR *b);
/* Widening and narrowing. */
void LL_FN __ll_from_s16(ll_u16 LL_FAR *r, int x);
void LL_FN __ll_from_u16(ll_u16 LL_FAR *r, ll_u16 x);
void LL_FN __ll_from_s32(ll_u16 LL_FAR *r, ll_s32 x);
void LL_FN __ll_from_u32(ll_u16 LL_FAR *r, ll_u32 x);
ll_u32 LL_FN __ll_to_u32(const ll_u16 LL_FAR *x);
/* Floating conversions (llong_real.c): a float is its 32 bits in an
 * unsigned long; to an integer truncates toward zero, saturates out of
 * range, gives 0 for NaN and, to unsigned, the signed conversion's bits
 * for a negative value. */
void LL_FN __ll_to_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x);
void LL_FN __ull_to_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x);
void LL_FN __ll_from_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x);
void LL_FN __ull_from_double(ll_u16 LL_FAR *r, const ll_u16 LL_FAR *x);
ll_u32 LL_FN __ll_to_float(const ll_u16 LL_FAR *x);
ll_u32 LL_FN __ull_to_float(const ll_u16 LL_FAR *x);
void LL_FN __ll_from_float(ll_u16 LL_FAR *r, ll_u32 f);
void LL_FN __ull_from_float(ll_u16 LL_FAR *r, ll_u32 f);

#endif
