/*
 * Pins i64 results and status words to hand-worked records at the points where carries, signs,
 * zero divisors, shift counts and bit numbers change the outcome. Most tests list their calls in a
 * table of cases; the calls run while the table is being built, and expect_all then compares each
 * result with its expected record. Routines that return plain integers or write through pointers
 * are mostly checked directly. The tests share no mutable state, so their order does not matter,
 * but the pointer tests reuse their variables from one step to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "common/i64/i64.h"
#include "common/i64/tests/support.h"

namespace {

using namespace i64_test;

// One finished call and the record it must equal, status word included. The label is what
// identifies the row when it fails.
struct Case {
  const char* what;
  i64_value got;
  i64_value want;
};

// EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after a mismatch, so one run reports
// all failing rows.
void expect_all(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The signed rows sit on either side of the limit: 0 - min is 2^63, one too large, and wraps to
// min with status 2, while -1 - min is 2^63 - 1 and fits with status 0.
TEST(I64Edge, AdditionAndSubtractionAtTheLimits) {
  // The operand arrives with status 2, so subtracting 0 must leave the bits alone and still write
  // a fresh 0 status.
  const i64_value some = v64(0x123456789ABCDEF0, 2);
  expect_all({
      {"uadd all ones + 1", i64_uadd(v64(kOnes), v64(1)), v64(0, 2)},
      {"usub 0 - 1", i64_usub(v64(0), v64(1)), v64(kOnes, 2)},
      {"usub x - 0 clears the status", i64_usub(some, v64(0)), v64(0x123456789ABCDEF0)},
      {"sadd max + 1", i64_sadd(v64(kMax), v64(1)), v64(kMin, 2)},
      {"ssub 0 - min", i64_ssub(v64(0), v64(kMin)), v64(kMin, 2)},
      {"ssub -1 - min", i64_ssub(s64(-1), v64(kMin)), v64(kMax)},
      {"ssub min - 0", i64_ssub(v64(kMin, 1), v64(0)), v64(kMin)},
      {"neg min", i64_neg(v64(kMin)), v64(kMin, 2)},
      {"neg 0", i64_neg(v64(0, 2)), v64(0)},
      {"sadd_i carries into the high word", i64_sadd_i(v64(0xFFFFFFFF), 1), v64(0x100000000)},
      {"uadd_u carries into the high word", i64_uadd_u(v64(0xFFFFFFFF), 1), v64(0x100000000)},
  });
}

// Reaching min is not in itself an overflow: 2^32 * -2^31 is exactly -2^63 and has status 0, while
// min * -1 is 2^63 and wraps to the same bits with status 2.
TEST(I64Edge, ProductsAtTheLimits) {
  expect_all({
      {"umul 2^32 * 2^32", i64_umul(v64(1ull << 32), v64(1ull << 32)), v64(0, 2)},
      {"umul 32-bit ones", i64_umul(v64(0xFFFFFFFF), v64(0xFFFFFFFF)), v64(0xFFFFFFFE00000001)},
      {"smul min * 1", i64_smul(v64(kMin), v64(1)), v64(kMin)},
      {"smul min * -1", i64_smul(v64(kMin), s64(-1)), v64(kMin, 2)},
      {"smul 2^32 * -2^31", i64_smul(v64(1ull << 32), s64(-(1ll << 31))), v64(kMin)},
      {"smul by 0 after overflowed operands", i64_smul(v64(kMin, 2), v64(0, 2)), v64(0)},
      {"umul32 ones", i64_umul32(0xFFFFFFFF, 0xFFFFFFFF), v64(0xFFFFFFFE00000001)},
      {"smul32 min * min", i64_smul32(INT32_MIN, INT32_MIN), v64(1ull << 62)},
  });
}

// Each mixed-sign pair must satisfy quotient * divisor + remainder = dividend: -3 * 2 + -1 = -7,
// and -3 * -2 + 1 = 7. Rounding down instead would give -4 and 1 for -7 by 2.
TEST(I64Edge, QuotientsAndRemainders) {
  // A zero divisor yields this record from quotient and remainder alike, signed or unsigned; the
  // dividend does not survive in it.
  const i64_value div0 = {1, 0, 0};
  expect_all({
      {"udiv by 0", i64_udiv(v64(77), v64(0)), div0},
      {"umod by 0", i64_umod(v64(77), v64(0)), div0},
      {"sdiv by 0", i64_sdiv(s64(-77), v64(0)), div0},
      {"smod by 0", i64_smod(s64(-77), v64(0)), div0},
      {"udiv by 1", i64_udiv(v64(kOnes, 2), v64(1)), v64(kOnes)},
      {"umod by 1", i64_umod(v64(kOnes), v64(1)), v64(0)},
      {"udiv smaller dividend", i64_udiv(v64(5), v64(6)), v64(0)},
      {"umod smaller dividend", i64_umod(v64(5), v64(6)), v64(5)},
      {"sdiv -7 / 2", i64_sdiv(s64(-7), v64(2)), s64(-3)},
      {"smod -7 % 2", i64_smod(s64(-7), v64(2)), s64(-1)},
      {"sdiv 7 / -2", i64_sdiv(s64(7), s64(-2)), s64(-3)},
      {"smod 7 % -2", i64_smod(s64(7), s64(-2)), s64(1)},
      {"sdiv min / -1", i64_sdiv(v64(kMin), s64(-1)), v64(kMin, 2)},
      {"smod min % -1", i64_smod(v64(kMin), s64(-1)), v64(0)},
      {"sdiv min / 1", i64_sdiv(v64(kMin), v64(1)), v64(kMin)},
      {"sdiv 0 / -5", i64_sdiv(v64(0), s64(-5)), v64(0)},
  });
}

TEST(I64Edge, DivisionRoutinesFillBothResultsOrOnlyThoseAsked) {
  // 99 is not an expected result below, so an output that the first call failed to write would
  // show.
  i64_value q = v64(99), r = v64(99);
  EXPECT_EQ(i64_udivmod(v64(100), v64(7), &q, &r), 0);
  EXPECT_EQ(q, v64(14));
  EXPECT_EQ(r, v64(2));
  // The overflow belongs to the quotient alone: the return value and q carry 2, while r is an
  // ordinary 0 with status 0.
  EXPECT_EQ(i64_sdivmod(v64(kMin), s64(-1), &q, &r), 2);
  EXPECT_EQ(q, v64(kMin, 2));
  EXPECT_EQ(r, v64(0));
  EXPECT_EQ(i64_udivmod(v64(1), v64(0), &q, &r), 1);
  EXPECT_EQ(q, (i64_value{1, 0, 0}));
  EXPECT_EQ(r, (i64_value{1, 0, 0}));
  // A caller that wants one result passes a null pointer for the other.
  EXPECT_EQ(i64_udivmod(v64(100), v64(7), nullptr, &r), 0);
  // r still held the divide-by-zero record, so reading 2 here proves that the call wrote it
  // although the quotient pointer was null.
  EXPECT_EQ(r, v64(2));
  EXPECT_EQ(i64_sdivmod(s64(-100), v64(7), &q, nullptr), 0);
  EXPECT_EQ(q, s64(-14));
  // With no place to store a result, the status must still come back as the return value.
  EXPECT_EQ(i64_sdivmod(v64(1), v64(0), nullptr, nullptr), 1);
}

TEST(I64Edge, ShiftCountsAndKeptStatus) {
  // The top bit is set, so the arithmetic right shift fills with ones where the logical one fills
  // with zeros. The lowest bit is set too, which is why a left shift by 63 leaves kMin. Status 2
  // has to survive each shift of v.
  const i64_value v = v64(0x8123456789ABCDEF, 2);
  expect_all({
      {"shl 0", i64_shl(v, 0), v},
      {"shl 32", i64_shl(v, 32), v64(0x89ABCDEF00000000, 2)},
      {"shl 63", i64_shl(v, 63), v64(kMin, 2)},
      {"shl 64", i64_shl(v, 64), v64(0, 2)},
      {"shl 200", i64_shl(v, 200), v64(0, 2)},
      {"shr 32", i64_shr(v, 32), v64(0x81234567, 2)},
      {"shr 63", i64_shr(v, 63), v64(1, 2)},
      {"shr 64", i64_shr(v, 64), v64(0, 2)},
      {"sar 4", i64_sar(v, 4), v64(0xF8123456789ABCDE, 2)},
      {"sar 32", i64_sar(v, 32), v64(0xFFFFFFFF81234567, 2)},
      {"sar 63", i64_sar(v, 63), v64(kOnes, 2)},
      {"sar 64 of a negative", i64_sar(v, 64), v64(kOnes, 2)},
      {"sar 200 of a negative", i64_sar(v, 200), v64(kOnes, 2)},
      {"sar 200 of a positive", i64_sar(v64(kMax, 1), 200), v64(0, 1)},
      {"shl -4 is shr 4", i64_shl(v, -4), i64_shr(v, 4)},
      {"shr -4 is shl 4", i64_shr(v, -4), i64_shl(v, 4)},
      {"sar -4 is shl 4", i64_sar(v, -4), i64_shl(v, 4)},
      {"shl 12 across the words", i64_shl(v64(0x00000000FFF00001), 12), v64(0x00000FFF00001000)},
      // -2^31 has no opposite count: it acts as a count of 64 or more the
      // other way.
      {"shl -2^31", i64_shl(v, INT32_MIN), v64(0, 2)},
      {"shr -2^31", i64_shr(v, INT32_MIN), v64(0, 2)},
      {"sar -2^31", i64_sar(v, INT32_MIN), v64(0, 2)},
      {"shl -(2^31 - 1)", i64_shl(v, -INT32_MAX), v64(0, 2)},
  });
}

// The 32-bit operand of the bitwise functions is extended with zeros. That clears the high word
// for and_u but leaves it as it was for or_u and xor_u.
TEST(I64Edge, MakersReadersAndTests) {
  expect_all({
      {"make 1, 2", i64_make(1, 2), v64(0x0000000100000002)},
      {"from_int -1", i64_from_int(-1), v64(kOnes)},
      {"from_uint ones", i64_from_uint(0xFFFFFFFF), v64(0xFFFFFFFF)},
      {"set low keeps status", i64_set_status_hl(v64(0x1111111122222222, 2), 7), v64(0x1111111100000007, 2)},
      {"set high keeps status", i64_set_status_lh(v64(0x1111111122222222, 1), -1), v64(0xFFFFFFFF22222222, 1)},
      {"and_u drops the high word", i64_and_u(v64(0x12345678FFFF0000, 2), 0x0FF00FF0), v64(0x0FF00000)},
      {"or_u keeps the high word", i64_or_u(v64(0x1234567800000001, 2), 0x10), v64(0x1234567800000011)},
      {"xor_u keeps the high word", i64_xor_u(v64(0x1234567800000011, 2), 0x11), v64(0x1234567800000000)},
  });
  // The same bits order both ways: all ones is -1 to the signed comparison and 2^64 - 1 to the
  // unsigned one.
  EXPECT_EQ(i64_scmp(s64(-1), v64(0)), -1);
  EXPECT_EQ(i64_ucmp(s64(-1), v64(0)), 1);
  EXPECT_EQ(i64_scmp_i(s64(-2), -1), -1);
  EXPECT_EQ(i64_ucmp_u(v64(0x100000000), 0xFFFFFFFF), 1);
  EXPECT_EQ(i64_low(v64(0x1111111122222222)), 0x22222222u);
  EXPECT_EQ(i64_high(v64(0xFFFFFFFF22222222)), -1);
  EXPECT_EQ(i64_status(v64(0, 2)), 2);
  EXPECT_TRUE(std::strstr(i64_version(), "QPL_I64") != nullptr);
  EXPECT_TRUE(std::strstr(i64_version(), "V01L02") != nullptr);
}

// The value must equal its own low word read as a signed 32-bit number: a
// high word that merely has some bit set does not make it fit.
TEST(I64Edge, FitsI32OnlyWhenTheHighWordExtendsTheSign) {
  // Expected answers for one bit pattern; they are compared as integers, so the functions must
  // return exactly 1 and not just some nonzero value.
  struct Fit {
    uint64_t v;
    int u32;
    int i32;
  };
  // The two ranges overlap only in 0 to 0x7FFFFFFF. 0x80000000 is +2^31, too large for signed;
  // 0xFFFFFFFF80000000 is -2^31 and fits signed only; 0xFFFFFFFF7FFFFFFF is one less and fits
  // neither.
  const Fit fits[] = {
      {0, 1, 1},
      {0x7FFFFFFF, 1, 1},
      {0x80000000, 1, 0},
      {0xFFFFFFFF, 1, 0},
      {0xFFFFFFFF80000000, 0, 1},
      {0xFFFFFFFFFFFFFFFF, 0, 1},
      {0xFFFFFFFF7FFFFFFF, 0, 0},
      {0x0000000580000000, 0, 0},
      {0x0000000100000000, 0, 0},
      {0x8000000000000000, 0, 0},
  };
  for (const Fit& f : fits) {
    EXPECT_EQ(i64_fits_u32(v64(f.v, 2)), f.u32) << std::hex << f.v;
    EXPECT_EQ(i64_fits_i32(v64(f.v, 2)), f.i32) << std::hex << f.v;
  }
}

// The status rule of the 32-bit signed sum is not an overflow test: it is
// set for a negative sum with a negative second operand.
TEST(I64Edge, SignedThirtyTwoBitSumKeepsItsStatusRule) {
  // The difference follows the same rule with the second operand negated: 5 - 7 adds -7 and gives
  // -2 with status 2, while -5 - -3 adds 3 and gives -2 with status 0.
  expect_all({
      {"sadd32 -1 + -1", i64_sadd32(-1, -1), s64(-2, 2)},
      {"sadd32 -5 + 3", i64_sadd32(-5, 3), s64(-2)},
      {"sadd32 5 + -3", i64_sadd32(5, -3), s64(2)},
      {"sadd32 min + min", i64_sadd32(INT32_MIN, INT32_MIN), s64(-(1ll << 32), 2)},
      {"sadd32 max + max", i64_sadd32(INT32_MAX, INT32_MAX), s64((1ll << 32) - 2)},
      {"ssub32 5 - 7", i64_ssub32(5, 7), s64(-2, 2)},
      {"ssub32 -5 - -3", i64_ssub32(-5, -3), s64(-2)},
      {"ssub32 x - min", i64_ssub32(INT32_MAX, INT32_MIN), v64(0xFFFFFFFF)},
      {"ssub32 min - min", i64_ssub32(INT32_MIN, INT32_MIN), v64(0)},
      {"uadd32 carry", i64_uadd32(0xFFFFFFFF, 2), v64(0x100000001)},
      {"usub32 borrow", i64_usub32(1, 2), v64(kOnes, 2)},
  });
}

TEST(I64Edge, BitRoutinesRefuseNumbersOutsideTheValue) {
  EXPECT_EQ(i64_top_bit(v64(0)), -1);
  EXPECT_EQ(i64_top_bit(v64(kMin)), 63);
  // Bits 63 and 4 are set. A start of 62 excludes bit 63 and finds 4, and a start of 3 lies below
  // both.
  EXPECT_EQ(i64_bitscan32(v64(0x8000000000000010), 62), 4);
  EXPECT_EQ(i64_bitscan32(v64(0x8000000000000010), 63), 63);
  EXPECT_EQ(i64_bitscan32(v64(0x8000000000000010), 3), -1);
  EXPECT_EQ(i64_bitscan32(v64(0x8000000000000010), 200), 63);
  EXPECT_EQ(i64_bitscan32(v64(kOnes), -1), -1);
  EXPECT_EQ(i64_bitscan32(v64(kOnes), INT_MIN), -1);

  i64_value v = v64(0, 2);
  i64_set_bit(&v, 63);
  i64_set_bit(&v, 0);
  EXPECT_EQ(v, v64(0x8000000000000001, 2));
  // None of these three calls may touch v; the one comparison after them covers them all.
  i64_set_bit(&v, 64);
  i64_set_bit(&v, -1);
  i64_set_bit(nullptr, 5);
  EXPECT_EQ(v, v64(0x8000000000000001, 2));

  // v plus itself would change v and carry out of bit 63. So if either call did half its work
  // despite the null pointer, v or carry would show it.
  int carry = 0;
  i64_add_carry(nullptr, &v, 0, v);
  i64_add_carry(&carry, nullptr, 0, v);
  EXPECT_EQ(carry, 0);
  EXPECT_EQ(v, v64(0x8000000000000001, 2));
}

}  // namespace
