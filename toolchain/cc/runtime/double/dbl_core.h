/* The C cores of the double-precision routines: shared types and helpers.
 *
 * A double is four 16-bit words, least significant first (the target is
 * little-endian): w[3] holds the sign (bit 15), the biased exponent (bits
 * 14-4) and the top four fraction bits.  The cores have no 64-bit integer
 * type: a 64-bit quantity is a pair of 32-bit halves.
 *
 * The same source compiles on the build host (for the host test of the
 * cores against the host's own IEEE arithmetic) and on the target, where
 * every core is a far function taking far pointers, so that one assembly
 * entry serves all four memory models.
 */
#ifndef DBL_CORE_H
#define DBL_CORE_H

#ifdef __COMPILER_QCC513__
typedef unsigned int dbl_u16;
typedef unsigned long dbl_u32;
typedef long dbl_s32;
#define DBL_FAR __far
#define DBL_FN __far
/* The compiler expands __mulu into one MULUW: a 16 by 16 bit product. */
unsigned long __mulu(unsigned int, unsigned int);
#define DBL_MUL16(x, y) __mulu((x), (y))
/* And __divu into one DIVUW: a 32 by 16 bit quotient that must fit in 16
 * bits. */
unsigned int __divu(unsigned long, unsigned int);
#define DBL_DIV16(x, y) __divu((x), (y))
#else
#include <stdint.h>
typedef uint16_t dbl_u16;
typedef uint32_t dbl_u32;
typedef int32_t dbl_s32;
#define DBL_FAR
#define DBL_FN
#define DBL_MUL16(x, y) ((dbl_u32)(x) * (y))
#define DBL_DIV16(x, y) ((dbl_u16)((x) / (y)))
#endif

/* A 64-bit unsigned value as two halves. */
typedef struct dbl_u64 {
  dbl_u32 h;
  dbl_u32 l;
} dbl_u64;

#define DBL_EXP_MAX 0x7FF

/* Shared helpers (dbl_support.c). */
int DBL_FN __dbl_clz32(dbl_u32 x);
void DBL_FN __dbl_shl(dbl_u64 *v, int n);
void DBL_FN __dbl_shr_jam(dbl_u64 *v, int n);
/* Rounds to nearest even and stores: value = sig * 2^(e - 1084), where
 * sig may have its leading one anywhere (or be zero). */
void DBL_FN __dbl_norm_round_pack(dbl_u16 DBL_FAR *r, int sign, int e, dbl_u64 *sig);
/* The same with the leading one already at bit 62 (or lower for a tiny
 * result whose e is 0 or below). */
void DBL_FN __dbl_round_pack(dbl_u16 DBL_FAR *r, int sign, int e, dbl_u64 *sig);
/* Loads the significand of x with its leading one at bit 52 (subnormals
 * normalised) and returns the exponent to go with it; x is finite and
 * not zero. */
int DBL_FN __dbl_unpack(const dbl_u16 DBL_FAR *x, dbl_u64 *sig);
void DBL_FN __dbl_store(dbl_u16 DBL_FAR *r, dbl_u32 h, dbl_u32 l);
/* Stores the quiet NaN of the operation: a NaN operand made quiet, or
 * the default NaN. */
void DBL_FN __dbl_nan(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b);
/* The double of the magnitude m with the given sign (exact). */
void DBL_FN __dbl_from_u32(dbl_u16 DBL_FAR *r, dbl_u32 m, int sign);
/* Truncated magnitude of x: 0 when below 1, and *big set when it does
 * not fit in 32 bits (or x is NaN, then *big is 2). */
dbl_u32 DBL_FN __dbl_trunc_u32(const dbl_u16 DBL_FAR *x, int *big);

/* The cores behind the routines. */
void DBL_FN __dbl_add(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b);
void DBL_FN __dbl_mul(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b);
void DBL_FN __dbl_div(dbl_u16 DBL_FAR *r, const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b);
/* -1, 0 or 1 for a < b, a == b, a > b; 2 when unordered. */
int DBL_FN __dbl_cmp(const dbl_u16 DBL_FAR *a, const dbl_u16 DBL_FAR *b);
int DBL_FN __dbl_test(const dbl_u16 DBL_FAR *a);
void DBL_FN __dbl_from_s16(dbl_u16 DBL_FAR *r, int x);
void DBL_FN __dbl_from_u16(dbl_u16 DBL_FAR *r, dbl_u16 x);
void DBL_FN __dbl_from_s32(dbl_u16 DBL_FAR *r, dbl_s32 x);
void DBL_FN __dbl_from_ul32(dbl_u16 DBL_FAR *r, dbl_u32 x);
void DBL_FN __dbl_from_float(dbl_u16 DBL_FAR *r, dbl_u32 f);
int DBL_FN __dbl_to_s16(const dbl_u16 DBL_FAR *x);
dbl_u16 DBL_FN __dbl_to_u16(const dbl_u16 DBL_FAR *x);
dbl_s32 DBL_FN __dbl_to_s32(const dbl_u16 DBL_FAR *x);
dbl_u32 DBL_FN __dbl_to_u32(const dbl_u16 DBL_FAR *x);
dbl_u32 DBL_FN __dbl_to_float(const dbl_u16 DBL_FAR *x);

#endif
