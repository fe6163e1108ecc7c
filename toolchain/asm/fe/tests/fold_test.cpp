/*
 * Checks constant folding through tables of operands and expected results, with no run or source
 * text behind them. A constant is a 32-bit pattern, a signed flag and a bit offset, and the tests
 * compare all three along with the result code and message text. Rows go through fold_binary or
 * fold_unary; two plain tests at the end cover the lookups from codes to messages and from
 * operators to their names.
 */
#include "toolchain/asm/fe/fold.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qasm::fe {
namespace {

constexpr Constant U(uint32_t v, uint32_t bits = 0) { return Constant{v, false, bits}; }
// Stores the two's complement pattern, so S(-1) and U(0xFFFFFFFF) hold the same value and differ
// only in the flag. That is why the tests check is_signed separately.
constexpr Constant S(int32_t v, uint32_t bits = 0) {
  return Constant{static_cast<uint32_t>(v), true, bits};
}

// The name also becomes the gtest case name, so it must be unique and hold only letters, digits
// and underscores. Rows that fold without trouble leave code and text at their defaults; the
// others give the operator or phrase that the message will quote.
struct BinaryCase {
  const char* name;
  int op;
  Constant left, right;
  Constant want;
  int code = kExprOk;
  const char* text = "";
};

void PrintTo(const BinaryCase& c, std::ostream* os) { *os << c.name; }

class FoldBinary : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(FoldBinary, Folds) {
  const BinaryCase& c = GetParam();
  FoldResult r = fold_binary(c.op, c.left, c.right);
  EXPECT_EQ(r.code, c.code);
  EXPECT_EQ(r.text, c.text);
  // Division by zero still yields a usable result, a zero with the usual signedness, so it is
  // compared too. For other failures the row's expected constant is just a filler and is not
  // looked at.
  if (c.code == kExprOk || c.code == kExprDivZero) {
    EXPECT_EQ(r.result.value, c.want.value);
    EXPECT_EQ(r.result.is_signed, c.want.is_signed);
    EXPECT_EQ(r.result.bit_offset, c.want.bit_offset);
  }
}

// Worked rows: bits_add_carry adds 5 and 6 bits to get 11, which is one byte and 3 bits, so 0x10 +
// 0x01 + 1 gives 0x12 bit 3. In count_minus_bit 0x90 is 144 bits and 0x11 bit 1 is 137, leaving
// bit 7 of byte 0. Shift counts of 32 or more, and negative ones, give 0 even for a signed -1.
// Dividing INT32_MIN by -1 has its own rows because plain C++ signed division overflows there,
// which is undefined.
INSTANTIATE_TEST_SUITE_P(
    Table, FoldBinary,
    ::testing::Values(
        // arithmetic wraps in 32 bits; signed when either operand is
        BinaryCase{"mul_wraps", kOpMul, U(0x10000), U(0x10000), U(0)},
        BinaryCase{"signed_spreads", kOpAdd, S(-1), U(2), S(1)},
        BinaryCase{"div_unsigned", kOpDiv, U(0xFFFFFFF9), U(2), U(0x7FFFFFFC)},
        BinaryCase{"div_signed_truncates", kOpDiv, S(-7), U(2), S(-3)},
        BinaryCase{"mod_signed_keeps_dividend_sign", kOpMod, S(-7), S(2), S(-1)},
        BinaryCase{"div_min_by_minus_one", kOpDiv, S(INT32_MIN), S(-1), S(INT32_MIN)},
        BinaryCase{"mod_min_by_minus_one", kOpMod, S(INT32_MIN), S(-1), S(0)},
        BinaryCase{"div_by_zero", kOpDiv, U(10), U(0), U(0), kExprDivZero, "/"},
        BinaryCase{"mod_by_zero", kOpMod, S(10), U(0), S(0), kExprDivZero, "%"},
        // shifts
        BinaryCase{"shl_31", kOpShl, U(1), U(31), U(0x80000000)},
        BinaryCase{"shl_32_is_zero", kOpShl, U(1), U(32), U(0)},
        BinaryCase{"shr_unsigned_is_logical", kOpShr, U(0xFFFFFFF8), U(1), U(0x7FFFFFFC)},
        BinaryCase{"shr_signed_is_arithmetic", kOpShr, S(-8), U(1), S(-4)},
        BinaryCase{"shr_signed_by_40_is_zero", kOpShr, S(-1), U(40), S(0)},
        BinaryCase{"shl_by_negative_count_is_zero", kOpShl, U(1), S(-1), S(0)},
        // comparisons and logical operators give unsigned 0 or 1
        BinaryCase{"lt_signed", kOpLt, S(-1), U(1), U(1)},
        BinaryCase{"lt_unsigned", kOpLt, U(0xFFFFFFFF), U(1), U(0)},
        BinaryCase{"ge_signed", kOpGe, S(-5), S(-5), U(1)},
        BinaryCase{"gt_unsigned", kOpGt, U(0x80000000), U(1), U(1)},
        BinaryCase{"le_signed", kOpLe, S(1), S(-1), U(0)},
        BinaryCase{"eq", kOpEq, S(-1), U(0xFFFFFFFF), U(1)},
        BinaryCase{"ne", kOpNe, U(3), U(3), U(0)},
        BinaryCase{"logand", kOpLogAnd, S(-2), U(3), U(1)},
        BinaryCase{"logand_zero", kOpLogAnd, U(2), U(0), U(0)},
        BinaryCase{"logor", kOpLogOr, U(0), U(4), U(1)},
        BinaryCase{"and", kOpAnd, U(0xF0F0), U(0xFF00), U(0xF000)},
        BinaryCase{"xor", kOpXor, U(0xF0F0), U(0xFF00), U(0x0FF0)},
        BinaryCase{"or", kOpOr, U(0xF0), S(0x0F), S(0xFF)},
        // bit values: two of them add byte to byte with a carry from the
        // bits; a plain number beside one counts bits
        BinaryCase{"bits_add_carry", kOpAdd, U(0x10, 5), U(0x01, 6), U(0x12, 3)},
        BinaryCase{"bits_sub_borrow", kOpSub, U(0x11, 1), U(0x10, 5), U(0, 4)},
        BinaryCase{"bit_plus_count", kOpAdd, U(0x10, 5), U(4), U(0x11, 1)},
        BinaryCase{"count_plus_bit", kOpAdd, U(4), U(0x10, 5), U(0x11, 1)},
        BinaryCase{"bit_minus_count", kOpSub, U(0x11, 1), U(4), U(0x10, 5)},
        BinaryCase{"count_minus_bit", kOpSub, U(0x90), U(0x11, 1), U(0, 7)},
        BinaryCase{"bit_minus_negative", kOpAdd, U(0x10, 1), S(-2), S(0x0F, 7)},
        BinaryCase{"dot_keeps_left", kOpDot, S(3, 2), U(9), S(3, 2)},
        BinaryCase{"bits_refused_by_mul", kOpMul, U(1, 1), U(2), U(0), kExprSyntax, "*"},
        BinaryCase{"bits_refused_on_right", kOpShl, U(1), U(2, 3), U(0), kExprSyntax, "<<"},
        BinaryCase{"bits_refused_by_eq", kOpEq, U(1, 1), U(1, 1), U(0), kExprSyntax, "=="},
        // ":" after an operand
        BinaryCase{"colon_sets_bit", kOpBitOffset, U(0x20), U(3), U(0x20, 3)},
        BinaryCase{"colon_carries", kOpBitOffset, U(0x20, 6), U(11), U(0x22, 1)},
        BinaryCase{"colon_negative", kOpBitOffset, U(0x20), S(-1), U(0), kExprSyntax,
                   "bit position value"},
        BinaryCase{"colon_large_unsigned", kOpBitOffset, U(0), U(0xFFFFFFFF),
                   U(0x1FFFFFFF, 7)}),
    [](const ::testing::TestParamInfo<BinaryCase>& info) { return std::string(info.param.name); });

// Has the same layout and defaults as BinaryCase, with a single operand.
struct UnaryCase {
  const char* name;
  int op;
  Constant operand;
  Constant want;
  int code = kExprOk;
  const char* text = "";
};

void PrintTo(const UnaryCase& c, std::ostream* os) { *os << c.name; }

class FoldUnary : public ::testing::TestWithParam<UnaryCase> {};

TEST_P(FoldUnary, Folds) {
  const UnaryCase& c = GetParam();
  FoldResult r = fold_unary(c.op, c.operand);
  EXPECT_EQ(r.code, c.code);
  EXPECT_EQ(r.text, c.text);
  // No unary row has a failure that still carries a result, so the constant is compared on success
  // alone.
  if (c.code == kExprOk) {
    EXPECT_EQ(r.result.value, c.want.value);
    EXPECT_EQ(r.result.is_signed, c.want.is_signed);
    EXPECT_EQ(r.result.bit_offset, c.want.bit_offset);
  }
}

// The bit number operator splits a count into bytes and bits: 0x8B is 139, or 17 bytes and 3 bits,
// giving 0x11 bit 3. It rounds down for negative counts, so -3 becomes byte -1 bit 5, since -8 + 5
// is -3, and the offset stays within 0 to 7. Minus gives a signed result even for an unsigned
// operand, while "~" keeps the operand's sign. A bare constant is refused by sizeof, BITADR and
// BNKSYM, and sizeof has a code of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, FoldUnary,
    ::testing::Values(
        UnaryCase{"not_zero", kOpNot, S(0), U(1)},
        UnaryCase{"not_nonzero", kOpNot, S(-4), U(0)},
        UnaryCase{"compl_zero_unsigned", kOpCompl, U(0), U(0xFFFFFFFF)},
        UnaryCase{"compl_keeps_sign", kOpCompl, S(0), S(-1)},
        UnaryCase{"plus_keeps", kOpPlus, U(7), U(7)},
        UnaryCase{"minus_is_signed", kOpMinus, U(3), S(-3)},
        UnaryCase{"minus_minus", kOpMinus, S(-3), S(3)},
        UnaryCase{"bit_number", kOpBitNumber, U(0x8B), U(0x11, 3)},
        UnaryCase{"bit_number_negative", kOpBitNumber, S(-3), S(-1, 5)},
        UnaryCase{"minus_refuses_bits", kOpMinus, U(2, 1), U(0), kExprSyntax, "-"},
        UnaryCase{"sizeof_constant", kOpSizeofW, U(5), U(0), kExprSizeofOperand, "absolute value"},
        UnaryCase{"bitadr_constant", kOpBitadrW, U(5, 2), U(0), kExprSyntax, "absolute value"},
        UnaryCase{"bnksym_constant", kOpBnksymW, U(5), U(0), kExprSyntax, "absolute value"}),
    [](const ::testing::TestParamInfo<UnaryCase>& info) { return std::string(info.param.name); });

TEST(ExprMessage, CodesMapToTheirMessages) {
  // Entry i belongs to code -1 - i: the first is code -1 with message 513, the last is code -15
  // with message 622. The order therefore has to follow the codes, and the loop bound has to match
  // the number of entries.
  const int want[] = {513, 501, 512, 515, 517, 516, 528, 529, 514, 519, 539, 750, 751, 752, 622};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(static_cast<int>(expr_message(-1 - i)), want[i]) << "code " << -1 - i;
  // Code 0 is success and -16 lies just past the table; both give the empty message value.
  EXPECT_EQ(expr_message(0), Msg{});
  EXPECT_EQ(expr_message(-16), Msg{});
}

TEST(OperatorName, TextsOfMessages) {
  EXPECT_STREQ(operator_name(kOpSizeofW), "sizeof");
  EXPECT_STREQ(operator_name(kOpBnksymW), "BNKSYM");
  EXPECT_STREQ(operator_name(kOpAdd), "+");
  EXPECT_STREQ(operator_name(kOpMinus), "-");
  EXPECT_STREQ(operator_name(kOpOr), "|");
  EXPECT_STREQ(operator_name(kOpLogOr), "||");
  EXPECT_STREQ(operator_name(kOpLocation), "$");
  // A number without an operator gives an empty string and not a null pointer, two results that
  // EXPECT_STREQ tells apart.
  EXPECT_STREQ(operator_name(10), "");
}

}  // namespace
}  // namespace qasm::fe
