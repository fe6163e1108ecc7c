/*
 * Checks how constant records are made, shared, folded and converted. The fixture gives each test
 * fresh pools and a fresh IR state, so record counts and cached values do not depend on other
 * tests. Equal kind and value yield the same record, which is why many checks compare pointers
 * instead of numbers. Folding returns its result as a record and reports trouble through the
 * shared arith_status, which has to be read before the next fold. Internal errors end the process
 * with code 3, so they are tested with EXPECT_EXIT.
 */
#include "toolchain/cc/common/ir/ir_constants.h"

#include <gtest/gtest.h>

#include <cstring>

#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/common/pools.h"

namespace cc {
namespace {

class IrConstants : public ::testing::Test {
 protected:
  // The order matters: the state is bound to pools that are already set up, and consts_init then
  // works on the bound state.
  void SetUp() override {
    pools_init(pools);
    phase.name = kParserPhase.name;
    ir_state_bind(ir, pools, phase, "ccores");
    consts_init(ir);
  }
  void TearDown() override { pools_destroy(pools); }
  // Splits a signed value into the high and low words that int_const takes. The shift is done on
  // the unsigned form, so -1 gives 0xFFFFFFFF twice, and int_const cuts that to the width of the
  // kind.
  CntRec* i(unsigned k, int64_t v) {
    return int_const(ir, k, static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32), static_cast<uint32_t>(v));
  }
  Pools pools;
  PhaseState phase;
  IrState ir;
};

TEST_F(IrConstants, OneRecordPerKindAndValue) {
  CntRec* a = int_const(ir, kDkI1, 0, 255);
  // Only the low byte counts for this kind. 255 and 0xFFFFFFFF both end in 0xFF, so both are the
  // record of -1.
  EXPECT_EQ(a, int_const(ir, kDkI1, 0, 0xFFFFFFFF));
  EXPECT_EQ(const_int_value(a), -1);
  EXPECT_EQ(int_const(ir, kDkU2, 0, 0x12345)->w[0], 0x2345u);
  EXPECT_NE(int_const(ir, kDkU2, 0, 7), int_const(ir, kDkI2, 0, 7));
  // The high word comes first: (1, 0) is 4294967296 and (0, 1) is 1.
  EXPECT_NE(int_const(ir, kDkI8, 1, 0), int_const(ir, kDkI8, 0, 1));
  EXPECT_EQ(int_const(ir, kDkI8, 1, 0), int_const(ir, kDkI8, 1, 0));
  // The embedded null shows that strings are compared over the given length, not up to a
  // terminator.
  const char s[] = "ab\0c";
  EXPECT_EQ(char_const(ir, s, 4), char_const(ir, s, 4));
  EXPECT_NE(char_const(ir, s, 4), char_const(ir, s, 3));
  // char_const_new makes a separate record even though an equal string is already known.
  EXPECT_NE(char_const_new(ir, s, 4), char_const(ir, s, 4));
  EXPECT_EQ(real_const_r8(ir, 2.5), real_const_r8(ir, 2.5));
  EXPECT_NE(real_const_r8(ir, 2.5), real_const_r16(ir, 2.5));
  // The two zeros compare equal as doubles, so the lookup must tell them apart by their bits.
  EXPECT_NE(real_const_r8(ir, 0.0), real_const_r8(ir, -0.0));
}

TEST_F(IrConstants, SmallValuesComeFromTheCache) {
  CntRec* five = int_const(ir, kDkI4, 0, 5);
  const uint64_t lookups = ir.const_lookups;
  EXPECT_EQ(int_const(ir, kDkI4, 0, 5), five);
  // An unchanged counter proves that the second request was answered without a table lookup.
  EXPECT_EQ(ir.const_lookups, lookups);
  EXPECT_EQ(zero_const(ir, kDkI4), ir.i4_cached[0]);
  EXPECT_EQ(one_const(ir, kDkR8), ir.real_one[1]);
  EXPECT_EQ(const_real_value(one_const(ir, kDkR4)), 1.0);
}

// Many values in few buckets: every record stays findable and the list
// holds each once, bucket by bucket.
TEST_F(IrConstants, BucketWindowsStayAdjacent) {
  std::vector<CntRec*> made;
  // The values are multiples of 7 up to 1995, 286 in all. The next loop asks for them again, after
  // all insertions, to show that later records did not hide earlier ones.
  for (uint32_t v = 0; v < 2000; v += 7) made.push_back(int_const(ir, kDkI2, 0, v));
  for (uint32_t v = 0, n = 0; v < 2000; v += 7, ++n) EXPECT_EQ(int_const(ir, kDkI2, 0, v), made[n]);
  const ConstTable& t = ir.consts[kCt2];
  size_t count = 0;
  unsigned prev_bucket = 1000;
  std::vector<bool> seen(kConstBuckets);
  for (CntRec* c = t.head; c; c = reinterpret_cast<CntRec*>(c->h.link), ++count) {
    // Must follow the same hash as the table, kind plus low word modulo the bucket count. With
    // another formula, adjacent records would look scattered.
    const unsigned b = (c->h.data_kind + c->w[0]) % kConstBuckets;
    if (b != prev_bucket) {
      // A bucket is marked when its run begins. Meeting it again after a different bucket means
      // that its records are not adjacent.
      EXPECT_FALSE(seen[b]) << "bucket " << b << " split";
      seen[b] = true;
      prev_bucket = b;
    }
    if (!c->h.link) {
      EXPECT_EQ(c, t.tail);
    }
  }
  // The value 1 is no multiple of 7, so its cached record adds one to the count.
  EXPECT_EQ(count, made.size() + 1);  // and the cached i2 1
}

// One fold with both operands of the same kind. For unary operators b is 0 and does not matter;
// status is what arith_status must hold afterwards.
struct FoldCase {
  const char* what;
  unsigned op;
  unsigned kind;
  int64_t a, b;
  unsigned result_kind;
  int64_t result;
  int status;
};

TEST_F(IrConstants, IntegerFolding) {
  // Division by zero returns the left operand with status 1. Status 2 marks results such as min /
  // -1, which is clamped to the maximum, and shifts by too many bits: 1 << 33 in i4 shifts by 33 -
  // 32 = 1 and gives 2. Plain add, subtract and multiply wrap with status 0, so 300 * 300 in i2 is
  // 90000 - 65536 = 24464. Comparisons yield an i2, except for i4 operands, which yield an i4.
  const FoldCase cases[] = {
      {"i2 7/0", kFoldDiv, kDkI2, 7, 0, kDkI2, 7, 1},
      {"i2 7%0", kFoldRem, kDkI2, 7, 0, kDkI2, 7, 1},
      {"i4 3<5", kFoldLt, kDkI4, 3, 5, kDkI4, 1, 0},
      {"u4 3<5", kFoldLt, kDkU4, 3, 5, kDkI2, 1, 0},
      {"u2 0xFFFF>1", kFoldGt, kDkU2, 0xFFFF, 1, kDkI2, 1, 0},
      {"i2 -1>1", kFoldGt, kDkI2, -1, 1, kDkI2, 0, 0},
      {"i2 1<<16", kFoldShl, kDkI2, 1, 16, kDkI2, 0, 2},
      {"i2 1<<15", kFoldShl, kDkI2, 1, 15, kDkI2, -32768, 0},
      {"i4 1<<33", kFoldShl, kDkI4, 1, 33, kDkI4, 2, 2},
      {"i1 -128>>1", kFoldShr, kDkI1, -128, 1, kDkI1, -64, 0},
      {"i1 -128>>>1", kFoldShrLogical, kDkI1, -128, 1, kDkI1, 64, 0},
      {"u1 0x80>>1", kFoldShr, kDkU1, 0x80, 1, kDkU1, 0x40, 0},
      {"i1 127+1", kFoldAdd, kDkI1, 127, 1, kDkI1, -128, 0},
      {"u2 0-1", kFoldSub, kDkU2, 0, 1, kDkU2, 0xFFFF, 0},
      {"i2 300*300", kFoldMul, kDkI2, 300, 300, kDkI2, static_cast<int16_t>(90000), 0},
      {"i2 -7/2", kFoldDiv, kDkI2, -7, 2, kDkI2, -3, 0},
      {"i2 -7%2", kFoldRem, kDkI2, -7, 2, kDkI2, -1, 0},
      {"u4 big/3", kFoldDiv, kDkU4, 0xFFFFFFFF, 3, kDkU4, 0x55555555, 0},
      {"i4 min/-1", kFoldDiv, kDkI4, INT32_MIN, -1, kDkI4, INT32_MAX, 2},
      {"i4 min%-1", kFoldRem, kDkI4, INT32_MIN, -1, kDkI4, 0, 2},
      {"i4 -min", kFoldNeg, kDkI4, INT32_MIN, 0, kDkI4, INT32_MIN, 2},
      {"u2 ~0", kFoldBitNot, kDkU2, 0, 0, kDkU2, 0xFFFF, 0},
      {"i2 !0", kFoldLogNot, kDkI2, 0, 0, kDkI2, 1, 0},
      {"i2 op 10", 10, kDkI2, 5, 3, kDkI2, 0, 0},
      // The optimiser's code 24 computes nothing, in every kind.
      {"i4 op 24", kFoldNothing, kDkI4, 5, 3, kDkI4, 0, 2},
      {"u1 op 24", kFoldNothing, kDkU1, 5, 3, kDkU1, 0, 2},
      {"i8 op 24", kFoldNothing, kDkI8, 5, 3, kDkI8, 0, 2},
      {"i8 max+1", kFoldAdd, kDkI8, INT64_MAX, 1, kDkI8, INT64_MIN, 0},
      {"i8 -1<0", kFoldLt, kDkI8, -1, 0, kDkI2, 1, 0},
      {"u8 -1<0", kFoldLt, kDkU8, -1, 0, kDkI2, 0, 0},
      {"i8 -8>>1", kFoldShr, kDkI8, -8, 1, kDkI8, -4, 0},
      {"u8 1<<40", kFoldShl, kDkU8, 1, 40, kDkU8, int64_t{1} << 40, 0},
      {"i8 5/0", kFoldDiv, kDkI8, 5, 0, kDkI8, 5, 1},
      {"i8 min/-1", kFoldDiv, kDkI8, INT64_MIN, -1, kDkI8, INT64_MAX, 2},
  };
  for (const FoldCase& c : cases) {
    // No case expects 9, so a fold that forgets to set the status is noticed.
    arith_status = 9;
    CntRec* r = fold_const(ir, c.op, i(c.kind, c.a), i(c.kind, c.b));
    EXPECT_EQ(r->h.data_kind, c.result_kind) << c.what;
    EXPECT_EQ(const_int_value(r), c.result) << c.what;
    // The folded result must be the shared record itself, not a private copy with the same value.
    EXPECT_EQ(r, i(c.result_kind, c.result)) << c.what;
    EXPECT_EQ(arith_status, c.status) << c.what;
  }
}

TEST_F(IrConstants, RealFolding) {
  CntRec* one = real_const_r8(ir, 1.0);
  CntRec* three = real_const_r8(ir, 3.0);
  EXPECT_EQ(const_real_value(fold_const(ir, kFoldDiv, one, three)), 1.0 / 3.0);
  EXPECT_EQ(arith_status, 0);
  fold_const(ir, kFoldDiv, one, zero_const(ir, kDkR8));
  EXPECT_EQ(arith_status, 5);
  CntRec* nan = real_const_r8(ir, __builtin_nan(""));
  // An unordered comparison behaves as if NaN were less than the other operand: < and <= give 1, >
  // gives 0. This differs from IEEE comparison in C++, where all three are false.
  EXPECT_EQ(const_int_value(fold_const(ir, kFoldLt, nan, one)), 1);
  EXPECT_EQ(const_int_value(fold_const(ir, kFoldLe, nan, one)), 1);
  EXPECT_EQ(const_int_value(fold_const(ir, kFoldGt, nan, one)), 0);
  EXPECT_EQ(fold_const(ir, kFoldEq, one, one)->h.data_kind, kDkI2);
  CntRec* big = real_const_r4(ir, 0x7F7FFFFF);  // FLT_MAX
  fold_const(ir, kFoldMul, big, big);
  // The square of FLT_MAX overflows the format, which has its own status, distinct from the 5 for
  // division by zero.
  EXPECT_EQ(arith_status, 6);
  // Logical not keeps the real kind and returns 1.0, unlike the comparison above, which returns an
  // i2. A unary operator accepts null as its second operand.
  EXPECT_EQ(fold_const(ir, kFoldLogNot, zero_const(ir, kDkR4), nullptr), one_const(ir, kDkR4));
  EXPECT_EQ(fold_const(ir, kFoldNothing, one, three), zero_const(ir, kDkR8));
  EXPECT_EQ(arith_status, 2);
  EXPECT_EXIT(fold_const(ir, kFoldOr, one, one), ::testing::ExitedWithCode(3), "");
}

TEST_F(IrConstants, InternalErrors) {
  // Code 10 is fatal for i4, although the folding table above expects a quiet 0 for i2.
  EXPECT_EXIT(fold_const(ir, 10, i(kDkI4, 1), i(kDkI4, 2)), ::testing::ExitedWithCode(3), "abnormal");
  EXPECT_EXIT(int_const(ir, kDkR4, 0, 1), ::testing::ExitedWithCode(3), "abnormal");
  // The bits are those of 1.0f; const_is_one still rejects them because it does not take this real
  // kind.
  EXPECT_EXIT(const_is_one(ir, real_const_r4(ir, 0x3F800000)), ::testing::ExitedWithCode(3), "abnormal");
  EXPECT_EXIT(convert_const(ir, kDkL4, i(kDkI4, 1)), ::testing::ExitedWithCode(3), "abnormal");
  EXPECT_EXIT(fold_const(ir, kFoldAdd, i(kDkL4, 1), i(kDkL4, 1)), ::testing::ExitedWithCode(3), "abnormal");
}

TEST_F(IrConstants, ZeroAndOne) {
  // Both words have to be examined: the low word here is 0, but the value is 4294967296.
  EXPECT_FALSE(const_is_zero(int_const(ir, kDkI8, 1, 0)));
  EXPECT_TRUE(const_is_zero(int_const(ir, kDkU8, 0, 0)));
  EXPECT_TRUE(const_is_one(ir, int_const(ir, kDkI8, 0, 1)));
  EXPECT_FALSE(const_is_one(ir, int_const(ir, kDkI8, 1, 1)));
  EXPECT_TRUE(const_is_one(ir, int_const(ir, kDkL1, 0, 1)));
  EXPECT_TRUE(const_is_zero(zero_const(ir, kDkR16)));
}

TEST_F(IrConstants, Conversion) {
  bool lossy = false;
  // 0x1FF keeps its low byte 0xFF, which is -1 as i1, and the lost bit sets the flag.
  EXPECT_EQ(convert_const(ir, kDkI1, i(kDkI4, 0x1FF), &lossy), i(kDkI1, -1));
  EXPECT_TRUE(lossy);
  EXPECT_EQ(convert_const(ir, kDkU2, i(kDkI2, 5), &lossy), i(kDkU2, 5));
  EXPECT_FALSE(lossy);
  // No bits are dropped here, yet the flag is set because -1 turns into 4294967295.
  EXPECT_EQ(convert_const(ir, kDkU4, i(kDkI2, -1), &lossy), i(kDkU4, 0xFFFFFFFF));
  EXPECT_TRUE(lossy);
  // Conversion to an integer truncates toward zero, so -2.75 gives -2 and not -3.
  EXPECT_EQ(convert_const(ir, kDkI4, real_const_r8(ir, -2.75), &lossy), i(kDkI4, -2));
  EXPECT_TRUE(lossy);
  // A real outside the range gives the minimum value. The flag argument may be left out.
  EXPECT_EQ(convert_const(ir, kDkI4, real_const_r8(ir, 1e30)), i(kDkI4, INT32_MIN));
  EXPECT_EQ(convert_const(ir, kDkI2, i(kDkI8, (int64_t{1} << 32) | 7)), i(kDkI2, 7));
  EXPECT_EQ(const_real_value(convert_const(ir, kDkR8, i(kDkU4, 0xFFFFFFFF))), 4294967295.0);
  EXPECT_EQ(const_real_value(convert_const(ir, kDkR8, i(kDkI4, -1))), -1.0);
  CntRec* r4 = convert_const(ir, kDkR4, real_const_r8(ir, 0.1), &lossy);
  EXPECT_EQ(const_real_value(r4), static_cast<double>(0.1f));
  EXPECT_TRUE(lossy);
  EXPECT_EQ(const_real_value(real_quotient_r4(ir, 1, 3)), static_cast<double>(1.0f / 3.0f));
  // A tie rounds up, not to the even neighbour.
  EXPECT_EQ(const_real_value(real_quotient_r4(ir, 16777217, 1)), 16777218.0);
  // Ties round away from zero on the negative side too: -16777217 lies halfway between -16777216
  // and -16777218.
  EXPECT_EQ(const_real_value(real_quotient_r4(ir, -16777217, 1)), -16777218.0);
  // The exact quotient is 16777217.5. Floats are 2 apart here, so 16777218 is simply the nearest
  // one.
  EXPECT_EQ(const_real_value(real_quotient_r4(ir, 33554435, 2)), 16777218.0);
  // A shift count for a 16-bit kind must lie in 0 to 15; a negative count is out of range as well.
  EXPECT_TRUE(shift_in_range(i(kDkI2, 15), kDkI2));
  EXPECT_FALSE(shift_in_range(i(kDkI2, 16), kDkI2));
  EXPECT_FALSE(shift_in_range(i(kDkI2, -1), kDkI2));
}

}  // namespace
}  // namespace cc
