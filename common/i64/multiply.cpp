// Products.
#include "common/i64/bits.h"

using namespace i64_bits;

extern "C" {

i64_value i64_umul(i64_value v, i64_value w) {
  uint64_t product;
  // The builtin stores the product wrapped to 64 bits even when it reports overflow, so 2^32 *
  // 2^32 returns 0 with status 2.
  const bool overflow = __builtin_mul_overflow(bits(v), bits(w), &product);
  return value(status_if(overflow), product);
}

i64_value i64_smul(i64_value v, i64_value w) {
  int64_t product;
  const bool overflow = __builtin_mul_overflow(signed_bits(v), signed_bits(w), &product);
  return value(status_if(overflow), product);
}

i64_value i64_umul_u(i64_value v, uint32_t u) { return i64_umul(v, i64_from_uint(u)); }
i64_value i64_u_umul(uint32_t u, i64_value v) { return i64_umul(i64_from_uint(u), v); }
i64_value i64_smul_i(i64_value v, int32_t i) { return i64_smul(v, i64_from_int(i)); }
i64_value i64_i_smul(int32_t i, i64_value v) { return i64_smul(i64_from_int(i), v); }

// Widening u1 makes the multiplication 64-bit; the largest product, (2^32 - 1)^2, still fits, so
// the status is constant.
i64_value i64_umul32(uint32_t u1, uint32_t u2) { return value(kI64Ok, uint64_t{u1} * u2); }
// The magnitude peaks at 2^62, from -2^31 squared, so i64_smul reports no overflow here.
i64_value i64_smul32(int32_t i1, int32_t i2) { return i64_smul(i64_from_int(i1), i64_from_int(i2)); }

}  // extern "C"
