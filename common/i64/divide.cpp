// Quotients, remainders and the bit scans.
#include "common/i64/bits.h"

using namespace i64_bits;

namespace {

constexpr i64_value kDivideByZero = {kI64DivideByZero, 0, 0};

void store(i64_value* to, i64_value v) {
  if (to != nullptr) *to = v;
}

}  // namespace

extern "C" {

int i64_top_bit(i64_value v) {
  const uint64_t b = bits(v);
  return b == 0 ? -1 : 63 - __builtin_clzll(b);
}

// A start above bit 63 scans the whole value; one below bit 0 finds nothing.
int i64_bitscan32(i64_value v, int start) {
  if (start < 0) return -1;
  if (start >= 63) return i64_top_bit(v);
  const uint64_t below = (uint64_t{1} << (start + 1)) - 1;
  return i64_top_bit(value(kI64Ok, bits(v) & below));
}

// A bit number outside 0-63 names no bit of the value and changes nothing.
void i64_set_bit(i64_value* v, int n) {
  if (v == nullptr || n < 0 || n > 63) return;
  const i64_value set = value(v->status, bits(*v) | (uint64_t{1} << n));
  *v = set;
}

int32_t i64_udivmod(i64_value v, i64_value w, i64_value* quotient, i64_value* remainder) {
  const uint64_t divisor = bits(w);
  if (divisor == 0) {
    store(quotient, kDivideByZero);
    store(remainder, kDivideByZero);
    return kI64DivideByZero;
  }
  const uint64_t dividend = bits(v);
  store(quotient, value(kI64Ok, dividend / divisor));
  store(remainder, value(kI64Ok, dividend % divisor));
  return kI64Ok;
}

// The quotient is truncated toward zero and the remainder takes the sign
// of the dividend. Only -2^63 / -1 leaves the signed range: its quotient
// is 2^63, of which the low 64 bits are -2^63 again.
int32_t i64_sdivmod(i64_value v, i64_value w, i64_value* quotient, i64_value* remainder) {
  const int64_t divisor = signed_bits(w);
  if (divisor == 0) {
    store(quotient, kDivideByZero);
    store(remainder, kDivideByZero);
    return kI64DivideByZero;
  }
  const int64_t dividend = signed_bits(v);
  if (dividend == INT64_MIN && divisor == -1) {
    store(quotient, value(kI64Overflow, dividend));
    store(remainder, value(kI64Ok, int64_t{0}));
    return kI64Overflow;
  }
  store(quotient, value(kI64Ok, dividend / divisor));
  store(remainder, value(kI64Ok, dividend % divisor));
  return kI64Ok;
}

i64_value i64_udiv(i64_value v, i64_value w) {
  i64_value q;
  i64_udivmod(v, w, &q, nullptr);
  return q;
}

i64_value i64_umod(i64_value v, i64_value w) {
  i64_value r;
  i64_udivmod(v, w, nullptr, &r);
  return r;
}

i64_value i64_sdiv(i64_value v, i64_value w) {
  i64_value q;
  i64_sdivmod(v, w, &q, nullptr);
  return q;
}

i64_value i64_smod(i64_value v, i64_value w) {
  i64_value r;
  i64_sdivmod(v, w, nullptr, &r);
  return r;
}

i64_value i64_udiv_u(i64_value v, uint32_t u) { return i64_udiv(v, i64_from_uint(u)); }
i64_value i64_u_udiv(uint32_t u, i64_value v) { return i64_udiv(i64_from_uint(u), v); }
i64_value i64_sdiv_i(i64_value v, int32_t i) { return i64_sdiv(v, i64_from_int(i)); }
i64_value i64_i_sdiv(int32_t i, i64_value v) { return i64_sdiv(i64_from_int(i), v); }
i64_value i64_umod_u(i64_value v, uint32_t u) { return i64_umod(v, i64_from_uint(u)); }
i64_value i64_u_umod(uint32_t u, i64_value v) { return i64_umod(i64_from_uint(u), v); }
i64_value i64_smod_i(i64_value v, int32_t i) { return i64_smod(v, i64_from_int(i)); }
i64_value i64_i_smod(int32_t i, i64_value v) { return i64_smod(i64_from_int(i), v); }

}  // extern "C"
