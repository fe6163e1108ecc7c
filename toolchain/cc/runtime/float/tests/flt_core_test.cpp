// The single-precision cores, built for the host, against the host's own
// IEEE arithmetic (SSE: round to nearest even, subnormals kept): special
// values in every pairing and a few million random operands, bit for bit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "../flt_add.c"
#include "../flt_cmp.c"
#include "../flt_div.c"
#include "../flt_from_long.c"
#include "../flt_from_ulong.c"
#include "../flt_mul.c"
#include "../flt_pack.c"
#include "../flt_to_signed.c"
#include "../flt_to_unsigned.c"

namespace {

// Compares raw 32-bit patterns computed twice, once by host() with the machine's floats and once
// by core() with the routines under test. check_all drives both through expect_same for one
// operation, using special pairs first, then drawn operands, then operands chosen for tiny
// results. Comparisons and integer conversions follow the same scheme with reference functions of
// their own. The sweeps count mismatches, print at most ten, and finally require a count of zero.
// Each sweep creates its own Rng, which starts from the same seed.
float as_float(uint32_t u) {
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

uint32_t bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// With the sign removed, infinity is exactly 0x7F800000 and every larger pattern is a NaN.
bool is_nan(uint32_t u) { return (u & 0x7FFFFFFFu) > 0x7F800000u; }

// Values where the arithmetic changes its path: zeros, subnormals at both
// ends, the smallest normals, one and its neighbours, the largest
// finites, infinities and NaNs.
const std::vector<uint32_t> kSpecial = {
    0x00000000, 0x80000000, 0x00000001, 0x80000001, 0x00000002, 0x00000003, 0x007FFFFF, 0x807FFFFF,
    0x00400000, 0x00400001, 0x00800000, 0x80800000, 0x00800001, 0x00FFFFFF, 0x01000000, 0x3F800000,
    0xBF800000, 0x3F800001, 0x3F7FFFFF, 0x3F000000, 0xBF000000, 0x40000000, 0x40400000, 0x3FC00000,
    0x4B000000, 0x4B000001, 0x4B800000, 0x33800000, 0x34000000, 0x7F7FFFFF, 0xFF7FFFFF, 0x7F7FFFFE,
    0x7F000000, 0x7E800000, 0x00000000 + 0x0C000000, 0x72000000, 0x7F800000, 0xFF800000, 0x7FC00000,
    0xFFC00000, 0x7F800001, 0x7FA00000, 0x3DCCCCCD, 0x40490FDB, 0xC0490FDB, 0x2F800000, 0x0D800000,
};

struct Rng {
  // Must stay nonzero: the xorshift steps map zero to itself.
  uint64_t s = 0x9E3779B97F4A7C15ull;
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<uint32_t>(s >> 16);
  }
  // A random value whose exponent lies within `spread` of `near`'s, so
  // that sums cancel and products stay in range often.
  uint32_t near(uint32_t near_bits, int spread) {
    // The draw is made signed before spread is subtracted, so the sum can go below zero and be
    // clamped. For 1.0 (exponent 127) and a spread of 26 the result lies in 101 to 153.
    const int e = static_cast<int>((near_bits >> 23) & 0xFF) + static_cast<int>(next() % (2 * spread + 1)) - spread;
    // Stopping at 254 keeps the result finite, even when near_bits is an infinity or a NaN; 0
    // gives a subnormal or a zero.
    const uint32_t exp = static_cast<uint32_t>(e < 0 ? 0 : e > 254 ? 254 : e);
    return (next() & 0x807FFFFFu) | (exp << 23);
  }
};

enum class Op { kAdd, kSub, kMul, kDiv };

uint32_t host(Op op, uint32_t a, uint32_t b) {
  // volatile makes the compiler read the operands at run time instead of folding the operation.
  volatile float x = as_float(a), y = as_float(b);
  switch (op) {
    case Op::kAdd: return bits(x + y);
    case Op::kSub: return bits(x - y);
    case Op::kMul: return bits(x * y);
    case Op::kDiv: return bits(x / y);
  }
  return 0;
}

uint32_t core(Op op, uint32_t a, uint32_t b) {
  switch (op) {
    case Op::kAdd: return __flt_add(a, b);
    case Op::kSub: return __flt_add(a, b ^ 0x80000000u);  // as the code generator sets it up
    case Op::kMul: return __flt_mul(a, b);
    case Op::kDiv: return __flt_div(a, b);
  }
  return 0;
}

// Counts the mismatches and reports the first few.
void expect_same(Op op, uint32_t a, uint32_t b, int& failures) {
  const uint32_t want = host(op, a, b), got = core(op, a, b);
  // Any quiet NaN will do, since the host may choose another payload or sign. Other results must
  // match in every bit, including the sign of zero.
  const bool same = is_nan(want) ? is_nan(got) && (got & 0x00400000u) : got == want;
  // The count goes on past ten although the messages stop, so the final check shows the true
  // total.
  if (!same && ++failures <= 10)
    ADD_FAILURE() << "op " << static_cast<int>(op) << std::hex << " a=0x" << a << " b=0x" << b << " want 0x" << want
                  << " got 0x" << got;
}

void check_all(Op op) {
  int failures = 0;
  for (uint32_t a : kSpecial)
    for (uint32_t b : kSpecial) expect_same(op, a, b, failures);
  Rng r;
  for (int i = 0; i < 1000000; ++i) expect_same(op, r.next(), r.next(), failures);
  for (int i = 0; i < 1000000; ++i) {
    const uint32_t a = r.next();
    // For sums, 26 exceeds the 24 bits of a significand, so the smaller operand is sometimes
    // shifted wholly below the larger one's last bit.
    expect_same(op, a, r.near(a, op == Op::kAdd || op == Op::kSub ? 26 : 64), failures);
  }
  // Subnormal and tiny results: operands around the bottom of the range.
  for (int i = 0; i < 200000; ++i) {
    // The exponents centre on 24 and 102, and a product's is their sum less 127, here -1: right at
    // the border of the subnormals.
    const uint32_t a = r.near(0x0C000000u, 24), b = r.near(0x33000000u, 24);
    expect_same(op, a, b, failures);
    // Clearing the exponent field turns a into a subnormal or a zero of the same sign.
    expect_same(op, a & 0x807FFFFFu, b, failures);
  }
  EXPECT_EQ(failures, 0);
}

TEST(FltCore, AddAgreesWithTheHost) { check_all(Op::kAdd); }
TEST(FltCore, SubtractionAsNegatedAddAgreesWithTheHost) { check_all(Op::kSub); }
TEST(FltCore, MulAgreesWithTheHost) { check_all(Op::kMul); }
TEST(FltCore, DivAgreesWithTheHost) { check_all(Op::kDiv); }

TEST(FltCore, NanOperandIsPassedOnQuietened) {
  // Exact patterns are checked here, unlike in the sweeps: payload and sign survive, bit 22 is set
  // (0x7F800001 gives 0x7FC00001), and the first of two NaNs wins.
  EXPECT_EQ(__flt_add(0x7F800001u, 0x3F800000u), 0x7FC00001u);
  EXPECT_EQ(__flt_mul(0x3F800000u, 0xFFA00000u), 0xFFE00000u);
  EXPECT_EQ(__flt_div(0x7FC00005u, 0x7F800001u), 0x7FC00005u);
  // Invalid operations give the default NaN.
  EXPECT_EQ(__flt_add(0x7F800000u, 0xFF800000u), 0x7FC00000u);
  // The default NaN is positive whatever the signs of the operands.
  EXPECT_EQ(__flt_mul(0x00000000u, 0xFF800000u), 0x7FC00000u);
  EXPECT_EQ(__flt_div(0x80000000u, 0x00000000u), 0x7FC00000u);
}

int host_order(uint32_t a, uint32_t b) {
  const float x = as_float(a), y = as_float(b);
  if (x < y) return -1;
  if (x == y) return 0;
  if (x > y) return 1;
  // Reached just for NaN operands, for which all three comparisons are false.
  return 2;
}

TEST(FltCore, CompareAgreesWithTheHost) {
  int failures = 0;
  auto check = [&](uint32_t a, uint32_t b) {
    if (__flt_cmp(a, b) != host_order(a, b) && ++failures <= 10)
      ADD_FAILURE() << std::hex << "a=0x" << a << " b=0x" << b << " got " << __flt_cmp(a, b);
  };
  for (uint32_t a : kSpecial)
    for (uint32_t b : kSpecial) check(a, b);
  Rng r;
  for (int i = 0; i < 300000; ++i) {
    const uint32_t a = r.next();
    check(a, r.next());
    // Flips at most the sign and the two lowest bits, giving equal, opposite and neighbouring
    // values that independent draws would hardly ever produce.
    check(a, a ^ (r.next() & 0x80000003u));
  }
  EXPECT_EQ(failures, 0);
}

TEST(FltCore, IntegersToFloatAgreeWithTheHost) {
  // Includes ties: 0x01000001 rounds down to 2^24, 0x01000003 up to 0x01000004, and 0x7FFFFFC0 up
  // to 2^31, while 0x7FFFFFBF stays below.
  std::vector<uint32_t> v = {0, 1, 2, 3, 0x7FFF, 0x8000, 0xFFFF, 0x00FFFFFF, 0x01000000, 0x01000001, 0x01000002,
                             0x01000003, 0x7FFFFFBF, 0x7FFFFFC0, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFF7F,
                             0xFFFFFF80, 0xFFFFFFFF, 0xFF000001, 0xFEFFFFFF, 0x00FFFFFD};
  Rng r;
  for (int i = 0; i < 500000; ++i) {
    const uint32_t x = r.next();
    v.push_back(x);
    // Shifting by the value's own low five bits yields integers of many lengths; unshifted draws
    // are nearly all long.
    v.push_back(x >> (x & 31));
  }
  int failures = 0;
  for (uint32_t x : v) {
    const uint32_t s_want = bits(static_cast<float>(static_cast<int32_t>(x))), s_got = __flt_from_long(static_cast<int32_t>(x));
    const uint32_t u_want = bits(static_cast<float>(x)), u_got = __flt_from_ulong(x);
    if ((s_want != s_got || u_want != u_got) && ++failures <= 10)
      ADD_FAILURE() << std::hex << "x=0x" << x << " signed 0x" << s_got << "/0x" << s_want << " unsigned 0x" << u_got
                    << "/0x" << u_want;
  }
  EXPECT_EQ(failures, 0);
}

// The host's truncation where the value fits; the documented ends of the
// range where it does not.
int64_t expected_signed(uint32_t x, int width) {
  const float f = as_float(x);
  // The bounds are doubles because 2^31 - 1 has no exact float.
  const double lo = -std::ldexp(1.0, width - 1), hi = std::ldexp(1.0, width - 1) - 1;
  if (std::isnan(f)) return 0;
  const double t = std::trunc(static_cast<double>(f));
  // Clamping comes before the cast, which is undefined for infinities and values too large for the
  // integer type.
  return static_cast<int64_t>(t < lo ? lo : t > hi ? hi : t);
}

uint64_t expected_unsigned(uint32_t x, int width) {
  const float f = as_float(x);
  const double hi = std::ldexp(1.0, width) - 1;
  // Negative values give 0 here, not the bits of the signed result.
  if (std::isnan(f) || f < 0) return 0;
  const double t = std::trunc(static_cast<double>(f));
  return static_cast<uint64_t>(t > hi ? hi : t);
}

TEST(FltCore, FloatToIntegersTruncateAndSaturate) {
  std::vector<uint32_t> v = kSpecial;
  for (float f : {-0.5f, 0.5f, 0.99999994f, -0.99999994f, 1.5f, -1.5f, 32767.0f, 32767.5f, 32768.0f, -32768.0f,
                  -32768.5f, -32769.0f, 65535.0f, 65535.5f, 65536.0f, 2147483520.0f, 2147483648.0f, -2147483648.0f,
                  -2147483904.0f, 4294967040.0f, 4294967296.0f, 16777217.0f, -1.0f, -65536.0f})
    v.push_back(bits(f));
  Rng r;
  // 0x47000000 is 2^15, so these exponents run from 2^-9 to 2^39, from fractions that truncate to
  // zero to values beyond both widths.
  for (int i = 0; i < 300000; ++i) v.push_back(r.near(0x47000000u, 24));
  int failures = 0;
  for (uint32_t x : v) {
    for (int width : {16, 32}) {
      const int64_t s = __flt_to_signed(x, width);
      const uint64_t u = __flt_to_unsigned(x, width);
      if ((s != expected_signed(x, width) || u != expected_unsigned(x, width)) && ++failures <= 10)
        ADD_FAILURE() << std::hex << "x=0x" << x << std::dec << " width " << width << " signed " << s << " unsigned "
                      << u;
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
