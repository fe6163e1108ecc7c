// The double cores against the host's IEEE arithmetic: every operation
// on a table of special values, then many drawn operands that stress
// rounding (near ties, carries into the exponent, subnormal results).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "dbl_core.h"

namespace {

// Feeds host doubles to the cores as four 16-bit units and compares what comes back with the
// host's own result. An operand goes through words() into a core, and the result returns through
// bits() into same(), which decides whether it matches. The pairwise and drawn tests share
// check_arithmetic, while division patterns, zero tests and conversions have loops of their own.
// The loops over drawn operands stop once a test has failed, so one fault does not flood the log.
struct W {
  dbl_u16 w[4];
};

W words(double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  W r;
  // Shifting, rather than copying memory, puts the least significant unit in w[0] whatever the
  // host's byte order: 1.0 becomes 0, 0, 0, 0x3FF0.
  for (int i = 0; i < 4; ++i) r.w[i] = static_cast<dbl_u16>(u >> (16 * i));
  return r;
}

uint64_t bits(const W& x) {
  uint64_t u = 0;
  // The unit is widened before the shift, since as a promoted int it could not be shifted by 48.
  for (int i = 0; i < 4; ++i) u |= uint64_t{x.w[i]} << (16 * i);
  return u;
}

uint64_t bits(double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  return u;
}

// Any NaN stands for any other; everything else bit for bit.
bool same(const W& got, double want) {
  const uint64_t g = bits(got);
  // The fraction must be nonzero as well, or an infinity would pass for a NaN.
  if (std::isnan(want)) return (g & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL && (g & 0xFFFFFFFFFFFFFULL);
  // Comparing bits instead of values makes a zero of the wrong sign fail.
  return g == bits(want);
}

// Several entries sit on float's rounding points: 0x1.ffffffp127 is a tie that goes to infinity,
// 0x1p-150 a tie that goes to zero, and 0x1.8p-150 rounds up to the smallest subnormal.
const double kSpecial[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN,
                           0x1p-1074, -0x1p-1074, 0x1.ffffffffffffep-1023, 1, -1, 2, 0.5, 3, 0.1,
                           0x1.fffffffffffffp-1, 0x1.0000000000001p0, 0x1p1023, 1e300, 1e-300,
                           0x1.fffffep127, 0x1.ffffffp127, 0x1p-149, 0x1p-150, 0x1.8p-150, 0x1p-126,
                           0x1.fffffcp-127, 4294967295.0, 2147483648.0, -2147483648.5, 65535.9, -32768.9};

class Draw {
 public:
  uint64_t next() {
    // The state must not be zero, because these shifts and xors would then give zero for ever.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  // Operands biased toward the hard cases: subnormals, narrow exponents,
  // fractions of all ones or nearly none.
  double operand() {
    uint64_t u = next();
    switch (next() % 8) {
      case 0: u &= 0x800FFFFFFFFFFFFFULL; break;
      case 1: u = (u & 0x800FFFFFFFFFFFFFULL) | (uint64_t(1003 + next() % 40) << 52); break;
      // The exponent field stops at 2046, so this case stays finite; the next one reaches 2047 and
      // can give infinities and NaNs.
      case 2: u = (u & 0x80000000000000FFULL) | (uint64_t(next() % 2047) << 52); break;
      case 3: u = (u & 0x8000000000000000ULL) | (uint64_t(next() % 2048) << 52) | (next() % 4); break;
      case 4: u |= 0x000FFFFFFFFFFF00ULL; break;
      default: break;
    }
    double d;
    std::memcpy(&d, &u, 8);
    return d;
  }

 private:
  uint64_t s_ = 88172645463325252ULL;
};

void check_arithmetic(double a, double b) {
  W x = words(a), y = words(b), r;
  __dbl_add(r.w, x.w, y.w);
  EXPECT_TRUE(same(r, a + b)) << std::hexfloat << a << " + " << b << " gave " << std::hex << bits(r);
  // There is no separate subtraction call: a difference is the sum with b negated.
  __dbl_add(r.w, x.w, words(-b).w);
  EXPECT_TRUE(same(r, a - b)) << std::hexfloat << a << " - " << b << " gave " << std::hex << bits(r);
  __dbl_mul(r.w, x.w, y.w);
  EXPECT_TRUE(same(r, a * b)) << std::hexfloat << a << " * " << b << " gave " << std::hex << bits(r);
  __dbl_div(r.w, x.w, y.w);
  EXPECT_TRUE(same(r, a / b)) << std::hexfloat << a << " / " << b << " gave " << std::hex << bits(r);
  // The entries let the result overwrite the first operand.
  r = x;
  // r is a copy of x here, so overwriting it leaves x intact for the comparison below.
  __dbl_mul(r.w, r.w, y.w);
  EXPECT_TRUE(same(r, a * b)) << "in place " << std::hexfloat << a << " * " << b;
  // NaN is tested first because both a < b and a == b are false for it, and the chain would end at
  // 1.
  const int want = std::isnan(a) || std::isnan(b) ? 2 : a < b ? -1 : a == b ? 0 : 1;
  EXPECT_EQ(__dbl_cmp(x.w, y.w), want) << std::hexfloat << a << " <> " << b;
}

TEST(DoubleCores, SpecialValuesPairwise) {
  for (double a : kSpecial)
    for (double b : kSpecial) check_arithmetic(a, b);
}

TEST(DoubleCores, DrawnOperands) {
  Draw d;
  for (int i = 0; i < 200000 && !HasFailure(); ++i) {
    const double a = d.operand();
    // About one round in four replaces this b with a times 1 + k * 2^-52, k running from -2 to 2.
    double b = d.operand();
    // Close operands: cancellation in the difference, ties in the sum.
    if (d.next() % 4 == 0) b = a * (1 + double(int(d.next() % 5) - 2) * 0x1p-52);
    check_arithmetic(a, b);
  }
}

// Significands built from the 16-bit digits that make a long division's
// estimates go wrong (0, 1, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF): every
// correction of a quotient digit, the clamped estimate and the add-back.
TEST(DoubleCores, QuotientsOfDigitPatterns) {
  const uint16_t digit[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
  // Reads k as four base-6 digits, lowest unit first, so 0 to 1295 covers all 6^4 combinations.
  auto build = [&](int k) {
    uint64_t u = 0;
    for (int i = 0; i < 4; ++i, k /= 6) u |= uint64_t{digit[k % 6]} << (16 * i);
    // Forcing the exponent to 1023 puts the value in [1, 2) and keeps just the low four bits of
    // the top digit. With k = 1 the result is 1 + 2^-52.
    u = (u & 0x000FFFFFFFFFFFFFULL) | 0x3FF0000000000000ULL;
    double d;
    std::memcpy(&d, &u, 8);
    return d;
  };
  for (int i = 0; i < 1296 && !HasFailure(); ++i) {
    const double a = build(i);
    for (int j = 0; j < 1296; ++j) {
      const double b = build(j);
      W r;
      __dbl_div(r.w, words(a).w, words(b).w);
      EXPECT_TRUE(same(r, a / b)) << std::hexfloat << a << " / " << b;
    }
  }
}

TEST(DoubleCores, CompareWithZero) {
  for (double a : kSpecial) {
    const int want = std::isnan(a) ? 2 : a < 0 ? -1 : a == 0 ? 0 : 1;
    EXPECT_EQ(__dbl_test(words(a).w), want) << std::hexfloat << a;
  }
}

TEST(DoubleCores, FloatConversions) {
  for (double a : kSpecial) {
    const float f = static_cast<float>(a);
    uint32_t fb;
    std::memcpy(&fb, &f, 4);
    const uint32_t got = __dbl_to_float(words(a).w);
    if (std::isnan(f)) {
      EXPECT_TRUE((got & 0x7F800000) == 0x7F800000 && (got & 0x7FFFFF)) << std::hex << got;
    } else {
      EXPECT_EQ(got, fb) << std::hexfloat << a;
    }
  }
  Draw d;
  for (int i = 0; i < 100000 && !HasFailure(); ++i) {
    // Doubles around float's range and rounding points; floats of every kind.
    double a = d.operand();
    // A 53-bit integer converts to double exactly; scaling it by 2^-30 to 2^-259 then reaches
    // float's normal range, its subnormals and values that round to zero.
    if (i % 2) a = std::ldexp(double(int64_t(d.next() >> 11)), -int(d.next() % 230) - 30);
    const float f = static_cast<float>(a);
    uint32_t fb;
    std::memcpy(&fb, &f, 4);
    if (!std::isnan(f)) {
      EXPECT_EQ(__dbl_to_float(words(a).w), fb) << std::hexfloat << a;
    }
    const uint32_t raw = static_cast<uint32_t>(d.next());
    float g;
    std::memcpy(&g, &raw, 4);
    W r;
    __dbl_from_float(r.w, raw);
    // Each float is exact as a double, so widening involves no rounding.
    EXPECT_TRUE(same(r, double(g))) << std::hex << raw;
  }
}

TEST(DoubleCores, IntegerConversions) {
  const int32_t longs[] = {0, 1, -1, 2, 32767, -32768, 65535, 65536, 0x7FFFFFFF, INT32_MIN, 0x40000001, 0x7FFFFFC0,
                           0x7FFFFFFE, -0x7FFFFFFF, 12345678};
  for (int32_t v : longs) {
    W r;
    __dbl_from_s32(r.w, v);
    EXPECT_TRUE(same(r, double(v))) << v;
    __dbl_from_ul32(r.w, uint32_t(v));
    EXPECT_TRUE(same(r, double(uint32_t(v)))) << uint32_t(v);
    // The casts reuse the table for the narrow types: 65535 is tested as -1 here and as 65535 in
    // the unsigned call.
    __dbl_from_s16(r.w, int16_t(v));
    EXPECT_TRUE(same(r, double(int16_t(v)))) << int16_t(v);
    __dbl_from_u16(r.w, uint16_t(v));
    EXPECT_TRUE(same(r, double(uint16_t(v)))) << uint16_t(v);
  }
  // Truncation toward zero at the edges of each range.
  struct Case {
    double x;
    int32_t s32;
    uint32_t u32;
    int16_t s16;
    uint16_t u16;
  };
  // A negative input to an unsigned type expects the signed result's bits, so -1.5 wants
  // 0xFFFFFFFF and 0xFFFF. The fraction goes before the range check: -32768.99 is simply -32768.
  const Case cases[] = {
      {0.0, 0, 0, 0, 0},
      {-0.0, 0, 0, 0, 0},
      {0.99999, 0, 0, 0, 0},
      {-0.99999, 0, 0, 0, 0},
      {1.5, 1, 1, 1, 1},
      {-1.5, -1, 0xFFFFFFFF, -1, 0xFFFF},
      {32767.99, 32767, 32767, 32767, 32767},
      {-32768.99, -32768, uint32_t(-32768), -32768, 0x8000},
      {65535.99, 65535, 65535, 32767, 65535},
      {2147483647.99, 0x7FFFFFFF, 0x7FFFFFFF, 32767, 0xFFFF},
      {-2147483648.99, INT32_MIN, 0x80000000, -32768, 0x8000},
      {4294967295.99, 0x7FFFFFFF, 0xFFFFFFFF, 32767, 0xFFFF},
      // Out of range: saturated; NaN: 0.
      {1e300, 0x7FFFFFFF, 0xFFFFFFFF, 32767, 0xFFFF},
      {-1e300, INT32_MIN, 0x80000000, -32768, 0x8000},
      {INFINITY, 0x7FFFFFFF, 0xFFFFFFFF, 32767, 0xFFFF},
      {NAN, 0, 0, 0, 0},
      {0x1p-1074, 0, 0, 0, 0},
      {123456789.75, 123456789, 123456789, 32767, 0xFFFF},
  };
  for (const Case& c : cases) {
    const W x = words(c.x);
    EXPECT_EQ(__dbl_to_s32(x.w), c.s32) << c.x;
    EXPECT_EQ(__dbl_to_u32(x.w), c.u32) << c.x;
    EXPECT_EQ(int16_t(__dbl_to_s16(x.w)), c.s16) << c.x;
    EXPECT_EQ(__dbl_to_u16(x.w), c.u16) << c.x;
  }
}

}  // namespace
