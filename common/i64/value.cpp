// Makers, readers, bitwise operations, shifts and comparisons.
#include "common/i64/bits.h"

using namespace i64_bits;

namespace {

// Counts arrive widened to 64 bits, so the negation of -2^31 is simply a
// count of 64 or more the other way.
uint64_t shift_left(uint64_t b, int64_t n);

uint64_t shift_right(uint64_t b, int64_t n) {
  if (n < 0) return shift_left(b, -n);
  return n >= 64 ? 0 : b >> n;
}

uint64_t shift_left(uint64_t b, int64_t n) {
  if (n < 0) return shift_right(b, -n);
  return n >= 64 ? 0 : b << n;
}

uint64_t shift_arith(uint64_t b, int64_t n) {
  if (n < 0) return shift_left(b, -n);
  const int64_t s = static_cast<int64_t>(b);
  return static_cast<uint64_t>(n >= 64 ? (s < 0 ? -1 : 0) : s >> n);
}

int three_way(auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

extern "C" {

i64_value i64_from_uint(uint32_t u) { return {kI64Ok, u, 0}; }
i64_value i64_from_int(int32_t i) { return {kI64Ok, static_cast<uint32_t>(i), i < 0 ? -1 : 0}; }
i64_value i64_make(int32_t high, uint32_t low) { return {kI64Ok, low, high}; }
i64_value i64_set_status_hl(i64_value v, uint32_t low) { return {v.status, low, v.high}; }
i64_value i64_set_status_lh(i64_value v, int32_t high) { return {v.status, v.low, high}; }

uint32_t i64_low(i64_value v) { return v.low; }
int32_t i64_high(i64_value v) { return v.high; }
int32_t i64_status(i64_value v) { return v.status; }

int i64_is_zero(i64_value v) { return bits(v) == 0; }
int i64_fits_u32(i64_value v) { return v.high == 0; }

// Only a high word that repeats the low word's bit 31 keeps the value in
// range; any other non-zero high word makes it a 64-bit quantity.
int i64_fits_i32(i64_value v) { return signed_bits(v) == static_cast<int32_t>(v.low); }

const char* i64_version(void) { return "QPL_I64 V01L02"; }

i64_value i64_and(i64_value v, i64_value w) { return value(kI64Ok, bits(v) & bits(w)); }
i64_value i64_or(i64_value v, i64_value w) { return value(kI64Ok, bits(v) | bits(w)); }
i64_value i64_xor(i64_value v, i64_value w) { return value(kI64Ok, bits(v) ^ bits(w)); }
i64_value i64_not(i64_value v) { return value(kI64Ok, ~bits(v)); }
i64_value i64_and_u(i64_value v, uint32_t u) { return {kI64Ok, v.low & u, 0}; }
i64_value i64_or_u(i64_value v, uint32_t u) { return {kI64Ok, v.low | u, v.high}; }
i64_value i64_xor_u(i64_value v, uint32_t u) { return {kI64Ok, v.low ^ u, v.high}; }

i64_value i64_shl(i64_value v, int32_t n) { return value(v.status, shift_left(bits(v), n)); }
i64_value i64_shr(i64_value v, int32_t n) { return value(v.status, shift_right(bits(v), n)); }
i64_value i64_sar(i64_value v, int32_t n) { return value(v.status, shift_arith(bits(v), n)); }

int i64_ucmp(i64_value v, i64_value w) { return three_way(bits(v), bits(w)); }
int i64_scmp(i64_value v, i64_value w) { return three_way(signed_bits(v), signed_bits(w)); }
int i64_ucmp_u(i64_value v, uint32_t u) { return i64_ucmp(v, i64_from_uint(u)); }
int i64_scmp_i(i64_value v, int32_t i) { return i64_scmp(v, i64_from_int(i)); }

}  // extern "C"
