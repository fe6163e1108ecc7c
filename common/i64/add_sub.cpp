// Additions, subtractions and negation.
#include "common/i64/bits.h"

using namespace i64_bits;

extern "C" {

// The counter gathers the carry out of bit 63 plus the extension word, so
// with sign extensions chosen by the caller it ends as bits 64-95 of the
// exact sum. Unsigned arithmetic keeps a wild counter from being undefined.
void i64_add_carry(int* carry, i64_value* acc, int extension, i64_value addend) {
  if (carry == nullptr || acc == nullptr) return;
  const uint64_t before = bits(*acc);
  const uint64_t sum = before + bits(addend);
  const uint32_t count = static_cast<uint32_t>(*carry) + (sum < before ? 1u : 0u) + static_cast<uint32_t>(extension);
  acc->low = static_cast<uint32_t>(sum);
  acc->high = static_cast<int32_t>(static_cast<uint32_t>(sum >> 32));
  *carry = static_cast<int>(count);
}

i64_value i64_neg(i64_value v) {
  const uint64_t b = bits(v);
  return value(status_if(b == kSignBit), uint64_t{0} - b);
}

i64_value i64_uadd(i64_value v, i64_value w) {
  uint64_t sum;
  const bool carry = __builtin_add_overflow(bits(v), bits(w), &sum);
  return value(status_if(carry), sum);
}

i64_value i64_sadd(i64_value v, i64_value w) {
  int64_t sum;
  const bool overflow = __builtin_add_overflow(signed_bits(v), signed_bits(w), &sum);
  return value(status_if(overflow), sum);
}

i64_value i64_usub(i64_value v, i64_value w) {
  uint64_t difference;
  const bool borrow = __builtin_sub_overflow(bits(v), bits(w), &difference);
  return value(status_if(borrow), difference);
}

i64_value i64_ssub(i64_value v, i64_value w) {
  int64_t difference;
  const bool overflow = __builtin_sub_overflow(signed_bits(v), signed_bits(w), &difference);
  return value(status_if(overflow), difference);
}

i64_value i64_uadd_u(i64_value v, uint32_t u) { return i64_uadd(v, i64_from_uint(u)); }
i64_value i64_u_uadd(uint32_t u, i64_value v) { return i64_uadd(i64_from_uint(u), v); }
i64_value i64_sadd_i(i64_value v, int32_t i) { return i64_sadd(v, i64_from_int(i)); }
i64_value i64_i_sadd(int32_t i, i64_value v) { return i64_sadd(i64_from_int(i), v); }
i64_value i64_usub_u(i64_value v, uint32_t u) { return i64_usub(v, i64_from_uint(u)); }
i64_value i64_u_usub(uint32_t u, i64_value v) { return i64_usub(i64_from_uint(u), v); }
i64_value i64_ssub_i(i64_value v, int32_t i) { return i64_ssub(v, i64_from_int(i)); }
i64_value i64_i_ssub(int32_t i, i64_value v) { return i64_ssub(i64_from_int(i), v); }

i64_value i64_uadd32(uint32_t u1, uint32_t u2) { return value(kI64Ok, uint64_t{u1} + u2); }

i64_value i64_usub32(uint32_t u1, uint32_t u2) {
  return value(status_if(u1 < u2), uint64_t{u1} - u2);
}

// The sum of two 32-bit operands always fits in 64 bits, so the status is
// no overflow flag: it marks a negative sum reached with a negative second
// operand, as callers have always been given it.
i64_value i64_sadd32(int32_t i1, int32_t i2) {
  const int64_t sum = int64_t{i1} + i2;
  return value(status_if(i2 < 0 && sum < 0), sum);
}

// -2^31 has no 32-bit negation; subtracting it always gives a
// non-negative 33-bit difference.
i64_value i64_ssub32(int32_t i1, int32_t i2) {
  if (i2 == INT32_MIN) return value(kI64Ok, int64_t{i1} - i2);
  return i64_sadd32(i1, -i2);
}

}  // extern "C"
