// Multi-word integers: 64-bit arithmetic on a value that carries its own
// status word. The debugger and every target module link this library in,
// and both speak to each other in i64_value records, so the interface is
// plain C: records by value, no state, no failure but the status word.
//
// The unsigned families read the 64 bits as 0 .. 2^64-1, the signed ones
// as two's complement; the record itself does not say which. Operations
// ignore their operands' status words and write a fresh one, except the
// three shifts and the two word replacements, which keep the status of
// their value operand.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Status words.
enum {
  kI64Ok = 0,
  kI64DivideByZero = 1,
  kI64Overflow = 2,  // carry, borrow or overflow
};

// The three words in this order: peers exchange the record as it stands.
typedef struct i64_value {
  int32_t status;
  uint32_t low;  // bits 0-31
  int32_t high;  // bits 32-63
} i64_value;

// Makers, readers and tests.
i64_value i64_from_uint(uint32_t u);
i64_value i64_from_int(int32_t i);
i64_value i64_make(int32_t high, uint32_t low);
i64_value i64_set_status_hl(i64_value v, uint32_t low);
i64_value i64_set_status_lh(i64_value v, int32_t high);
uint32_t i64_low(i64_value v);
int32_t i64_high(i64_value v);
int32_t i64_status(i64_value v);
int i64_is_zero(i64_value v);
int i64_fits_u32(i64_value v);
int i64_fits_i32(i64_value v);
const char* i64_version(void);

// Bitwise operations and shifts. A negative count shifts the other way.
i64_value i64_and(i64_value v, i64_value w);
i64_value i64_or(i64_value v, i64_value w);
i64_value i64_xor(i64_value v, i64_value w);
i64_value i64_not(i64_value v);
i64_value i64_and_u(i64_value v, uint32_t u);
i64_value i64_or_u(i64_value v, uint32_t u);
i64_value i64_xor_u(i64_value v, uint32_t u);
i64_value i64_shl(i64_value v, int32_t n);
i64_value i64_shr(i64_value v, int32_t n);
i64_value i64_sar(i64_value v, int32_t n);

// Comparisons: 1 when the first operand is greater, -1 when less, 0.
int i64_ucmp(i64_value v, i64_value w);
int i64_scmp(i64_value v, i64_value w);
int i64_ucmp_u(i64_value v, uint32_t u);
int i64_scmp_i(i64_value v, int32_t i);

// Arithmetic families: two values; a value and a 32-bit operand; a 32-bit
// operand and a value. The low 64 bits of the exact result come back
// whatever the status.
i64_value i64_uadd(i64_value v, i64_value w);
i64_value i64_uadd_u(i64_value v, uint32_t u);
i64_value i64_u_uadd(uint32_t u, i64_value v);
i64_value i64_sadd(i64_value v, i64_value w);
i64_value i64_sadd_i(i64_value v, int32_t i);
i64_value i64_i_sadd(int32_t i, i64_value v);
i64_value i64_usub(i64_value v, i64_value w);
i64_value i64_usub_u(i64_value v, uint32_t u);
i64_value i64_u_usub(uint32_t u, i64_value v);
i64_value i64_ssub(i64_value v, i64_value w);
i64_value i64_ssub_i(i64_value v, int32_t i);
i64_value i64_i_ssub(int32_t i, i64_value v);
i64_value i64_umul(i64_value v, i64_value w);
i64_value i64_umul_u(i64_value v, uint32_t u);
i64_value i64_u_umul(uint32_t u, i64_value v);
i64_value i64_smul(i64_value v, i64_value w);
i64_value i64_smul_i(i64_value v, int32_t i);
i64_value i64_i_smul(int32_t i, i64_value v);
i64_value i64_udiv(i64_value v, i64_value w);
i64_value i64_udiv_u(i64_value v, uint32_t u);
i64_value i64_u_udiv(uint32_t u, i64_value v);
i64_value i64_sdiv(i64_value v, i64_value w);
i64_value i64_sdiv_i(i64_value v, int32_t i);
i64_value i64_i_sdiv(int32_t i, i64_value v);
i64_value i64_umod(i64_value v, i64_value w);
i64_value i64_umod_u(i64_value v, uint32_t u);
i64_value i64_u_umod(uint32_t u, i64_value v);
i64_value i64_smod(i64_value v, i64_value w);
i64_value i64_smod_i(i64_value v, int32_t i);
i64_value i64_i_smod(int32_t i, i64_value v);

// Two 32-bit operands, a 64-bit result.
i64_value i64_uadd32(uint32_t u1, uint32_t u2);
i64_value i64_usub32(uint32_t u1, uint32_t u2);
i64_value i64_umul32(uint32_t u1, uint32_t u2);
i64_value i64_sadd32(int32_t i1, int32_t i2);
i64_value i64_ssub32(int32_t i1, int32_t i2);
i64_value i64_smul32(int32_t i1, int32_t i2);

// Core routines. A null pointer argument is ignored: nothing is written
// through it.
i64_value i64_neg(i64_value v);
void i64_add_carry(int* carry, i64_value* acc, int extension, i64_value addend);
int i64_top_bit(i64_value v);
int i64_bitscan32(i64_value v, int start);
void i64_set_bit(i64_value* v, int n);
int32_t i64_udivmod(i64_value v, i64_value w, i64_value* quotient, i64_value* remainder);
int32_t i64_sdivmod(i64_value v, i64_value w, i64_value* quotient, i64_value* remainder);

#ifdef __cplusplus
}
#endif
