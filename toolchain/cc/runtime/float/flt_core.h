/* The single-precision cores: IEEE 754 binary32 values held in 32-bit
   unsigned integers, rounded to nearest, ties to even.

   The cores are plain C for the target's compiler (int of 16 bits) and
   for the host's, where the same text is checked against the host's own
   arithmetic. Each is a far function, so that the assembly entries call
   it the same way in every memory model. */
#ifndef FLT_CORE_H
#define FLT_CORE_H

#ifdef __COMPILER_QCC513__
typedef unsigned long flt_u32;
typedef long flt_s32;
typedef unsigned int flt_u16;
#define FLT_FAR __far
/* 16 x 16 -> 32 bits in one instruction rather than a 32-bit multiply. */
#define FLT_MUL16(x, y) __mulu((x), (y))
#else
#include <stdint.h>
typedef uint32_t flt_u32;
typedef int32_t flt_s32;
typedef uint16_t flt_u16;
#define FLT_FAR
#define FLT_MUL16(x, y) ((flt_u32)(flt_u16)(x) * (flt_u16)(y))
#endif

#define FLT_SIGN 0x80000000UL
#define FLT_EXP_MASK 0x7F800000UL
#define FLT_FRAC_MASK 0x007FFFFFUL
#define FLT_HIDDEN 0x00800000UL
#define FLT_INF 0x7F800000UL
#define FLT_QUIET 0x00400000UL
/* The NaN an invalid operation gives. */
#define FLT_DEFAULT_NAN 0x7FC00000UL

#define FLT_IS_NAN(x) (((x) & ~FLT_SIGN) > FLT_INF)
#define FLT_EXPONENT(x) ((int)(((x) >> 23) & 0xFF))

/* The working form of a finite nonzero value: a significand with its
   leading one at bit 30 (seven bits below the last fraction bit for
   rounding) and a biased exponent, the value being m * 2^(e - 157). */
#define FLT_LEAD 0x40000000UL

/* The working form of a finite nonzero x into the int e and the flt_u32
   m; a subnormal is normalised. A macro: no core takes the address of a
   local. */
#define FLT_UNPACK(x, e, m)                   \
  do {                                        \
    (e) = FLT_EXPONENT(x);                    \
    (m) = (x) & FLT_FRAC_MASK;                \
    if ((e) == 0) {                           \
      (e) = 1;                                \
      while (!((m) & FLT_HIDDEN)) {           \
        (m) <<= 1;                            \
        --(e);                                \
      }                                       \
    } else {                                  \
      (m) |= FLT_HIDDEN;                      \
    }                                         \
    (m) <<= 7;                                \
  } while (0)

#ifdef __cplusplus
extern "C" {
#endif

/* Rounds m * 2^(e - 157) to the nearest single (ties to even) with the
   sign given: subnormal results, overflow to infinity. m has its leading
   one at bit 30 (bit 0 holds every lower bit that was dropped, as a
   sticky bit); e may be far out of range either way. */
flt_u32 FLT_FAR __flt_round_pack(flt_u32 sign, int e, flt_u32 m);
/* The quiet NaN an operation on a NaN gives: the first NaN operand's,
   quietened. */
flt_u32 FLT_FAR __flt_nan(flt_u32 a, flt_u32 b);

flt_u32 FLT_FAR __flt_add(flt_u32 a, flt_u32 b);
flt_u32 FLT_FAR __flt_mul(flt_u32 a, flt_u32 b);
flt_u32 FLT_FAR __flt_div(flt_u32 a, flt_u32 b);
/* -1 less, 0 equal, 1 greater, 2 unordered. */
int FLT_FAR __flt_cmp(flt_u32 a, flt_u32 b);
flt_u32 FLT_FAR __flt_from_long(flt_s32 v);
flt_u32 FLT_FAR __flt_from_ulong(flt_u32 v);
/* Toward zero; beyond the range of a signed integer of the width given
   (16 or 32 bits) the nearest end of the range; NaN gives 0. */
flt_s32 FLT_FAR __flt_to_signed(flt_u32 x, int width);
/* Toward zero; negative values give 0 and values beyond 2^width - 1
   give 2^width - 1; NaN gives 0. */
flt_u32 FLT_FAR __flt_to_unsigned(flt_u32 x, int width);

#ifdef __cplusplus
}
#endif

#endif
