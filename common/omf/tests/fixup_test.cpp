// Fixup items and expressions: the codec's bytes, and the linker's
// evaluation operator by operator.
#include "common/omf/fixup.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using omf::ExprElement;
using omf::StackValue;

// Taking int lets the enum-backed kConst stand beside plain byte literals; each value is cut to
// its low 8 bits and the order is kept, so a list reads as the bytes lie in the record.
std::vector<uint8_t> bytes_of(std::initializer_list<int> list) {
  std::vector<uint8_t> v;
  for (int b : list) v.push_back(static_cast<uint8_t>(b));
  return v;
}

TEST(FixupCodec, ElementsGiveTheAssemblersBytes) {
  // Section 1 gives 00 00 01, a code and a two-byte number with the high byte first. The constant
  // gives 03, sign flag 00, width 02 and then 12 34, since two bytes are enough for 0x1234. The
  // operator is the single byte 20, and FF ends the expression.
  const omf::FixupExpression label = {ExprElement::section(1), ExprElement::constant(0x1234, false),
                                      ExprElement::op(omf::kOpAdd)};
  EXPECT_EQ(omf::encode_expression(label), bytes_of({0x00, 0x00, 0x01, 0x03, 0x00, 0x02, 0x12, 0x34, 0x20, 0xFF}));
  // In place, what the buffer held before goes.
  std::vector<uint8_t> reused = bytes_of({0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55});
  // This overload writes into the caller's vector. The twelve old bytes are more than the ten new
  // ones, so a version that overwrote without shrinking would leave two 0x55 at the end and fail
  // the comparison.
  omf::encode_expression(label, reused);
  EXPECT_EQ(reused, bytes_of({0x00, 0x00, 0x01, 0x03, 0x00, 0x02, 0x12, 0x34, 0x20, 0xFF}));
  // A signed -1 takes one byte, an unsigned one four.
  EXPECT_EQ(omf::encode_expression(std::vector{ExprElement::constant(0xFFFFFFFF, true)}),
            bytes_of({0x03, 0x01, 0x01, 0xFF, 0xFF}));
  // The last of the five FF bytes is the end mark; the four before it are the value. Without the
  // sign flag a single FF would read back as 255, so the width cannot be shortened.
  EXPECT_EQ(omf::encode_expression(std::vector{ExprElement::constant(0xFFFFFFFF, false)}),
            bytes_of({0x03, 0x00, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // A bit address carries two numbers, each with its own width byte: 0A, then 01 00 for address 0,
  // then 01 05 for bit 5. Unlike a constant it has no sign flag.
  EXPECT_EQ(omf::encode_expression(std::vector{ExprElement::external(2), ExprElement::bit_address(0, 5),
                                               ExprElement::op(omf::kOpAdd)}),
            bytes_of({0x02, 0x00, 0x02, 0x0A, 0x01, 0x00, 0x01, 0x05, 0x20, 0xFF}));
  // encoded_size covers an element without the end mark, which belongs to the expression. Here
  // that is 3 + 5 + 1 = 9, and the FF makes it 10.
  size_t total = 0;
  for (const ExprElement& e : label) total += omf::encoded_size(e);
  EXPECT_EQ(total + 1, omf::encode_expression(label).size());
}

TEST(FixupCodec, WhatIsDecodedEncodesToTheSameBytes) {
  // The round trip has to give back the very bytes, so an element must remember what was written
  // and not just what it means. In the last case that is a sign flag of 7 with width 0, which a
  // plain true or false could not reproduce. 0x40 and 0x41 are operators that take one operand
  // byte after them.
  const std::vector<std::vector<uint8_t>> cases = {
      bytes_of({0x05, 0x00, 0x03, 0xFF}),
      bytes_of({0x04, 0x00, 0x00, 0x03, 0x00, 0x01, 0x02, 0x22, 0xFF}),
      // Widths no rule would choose stay as written.
      bytes_of({0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x07, 0x0A, 0x02, 0x00, 0x10, 0x04, 0, 0, 0, 3, 0x20, 0xFF}),
      bytes_of({0x03, 0x01, 0x02, 0xFF, 0xFE, 0x40, 0x08, 0x41, 0x04, 0x25, 0xFF}),
      // Codes the format does not define are single bytes, as the linker reads them.
      bytes_of({0x01, 0x06, 0x0B, 0x35, 0xFF}),
      bytes_of({0x03, 0x07, 0x00, 0xFF}),
  };
  for (const auto& bytes : cases) {
    omf::FixupExpression e;
    ASSERT_EQ(omf::decode_expression(bytes, e), omf::DecodeFault::kNone);
    EXPECT_EQ(omf::encode_expression(e), bytes);
  }
  // The loop above would also pass if the value were sign-extended on decoding and cut again on
  // encoding, so the stored element is looked at directly.
  omf::FixupExpression e;
  ASSERT_EQ(omf::decode_expression(bytes_of({0x03, 0x01, 0x02, 0xFF, 0xFE, 0xFF}), e), omf::DecodeFault::kNone);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].value, 0xFFFEu) << "kept as written; the evaluation extends its sign";
  EXPECT_EQ(e[0].width, 2);
}

// Bytes that stop inside an element are truncated, while bytes that stop between elements lack the
// end mark: 00 00 01 is a whole section term, so it gives kNoEnd, as does an empty input. A
// constant of width 5 counts as truncated although five bytes follow it. Whatever comes after FF
// is a fault of its own.
TEST(FixupCodec, FaultsOfTheBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    omf::DecodeFault fault;
  } cases[] = {
      {bytes_of({0x00, 0x00}), omf::DecodeFault::kTruncated},
      {bytes_of({0x03, 0x00, 0x02, 0x01}), omf::DecodeFault::kTruncated},
      {bytes_of({0x03, 0x00, 0x05, 1, 2, 3, 4, 5, 0xFF}), omf::DecodeFault::kTruncated},
      {bytes_of({0x40}), omf::DecodeFault::kTruncated},
      {bytes_of({0x00, 0x00, 0x01}), omf::DecodeFault::kNoEnd},
      {{}, omf::DecodeFault::kNoEnd},
      {bytes_of({0xFF, 0x20}), omf::DecodeFault::kBytesAfterEnd},
  };
  for (const Case& c : cases) {
    omf::FixupExpression e;
    EXPECT_EQ(omf::decode_expression(c.bytes, e), c.fault) << testing::PrintToString(c.bytes);
  }
}

TEST(FixupItem, PutAndReadAgain) {
  omf::FixupItem item;
  item.ranges = {{8, 8}, {0, 8}};
  // The high nibble of the flag holds the number of ranges less one, so two ranges give 0x1_ and
  // the two true arguments add the 9. An item therefore cannot state zero ranges, and sixteen is
  // the most it can state.
  item.flag = omf::fixup_flag(item.ranges.size(), true, true);
  item.offset = 0x1234;
  item.line = 77;
  item.expression = bytes_of({0x02, 0x00, 0x00, 0xFF});
  EXPECT_EQ(item.flag, 0x19);
  EXPECT_EQ(omf::fixup_range_count(item.flag), 2u);
  EXPECT_TRUE(omf::fixup_same_bank(item.flag));
  EXPECT_EQ(omf::fixup_mode(item.flag), 1);
  omf::PartBuffer part;
  part.start(omf::kFixup);
  omf::put_fixup_item(part, item);
  EXPECT_EQ(std::vector<uint8_t>(part.body(), part.body() + part.body_size()),
            bytes_of({0x19, 0x12, 0x34, 8, 8, 0, 8, 0, 77, 4, 0x02, 0x00, 0x00, 0xFF}));
  omf::BodyCursor in(std::span<const uint8_t>(part.body(), part.body_size()));
  omf::FixupItem back;
  ASSERT_TRUE(omf::read_fixup_item(in, back));
  EXPECT_TRUE(in.done());
  EXPECT_EQ(back.flag, item.flag);
  EXPECT_EQ(back.offset, item.offset);
  EXPECT_EQ(back.ranges, item.ranges);
  EXPECT_EQ(back.line, item.line);
  EXPECT_EQ(back.expression, item.expression);
  // With the last byte gone the length still says 4 but three bytes remain, so the read must fail.
  // What it leaves in back is not looked at.
  omf::BodyCursor short_body(std::span<const uint8_t>(part.body(), part.body_size() - 1));
  EXPECT_FALSE(omf::read_fixup_item(short_body, back));
}

// The reader that leaves the item where it lies agrees with the one that
// copies it, on the whole body and on every cut of it, for one range and
// for the most a flag byte can count.
TEST(FixupItem, ReadInPlaceAgreesWithCopy) {
  for (size_t ranges : {size_t{1}, size_t{16}}) {
    omf::FixupItem item;
    // The last of sixteen starts is 8 * 15 = 120, so the cast to a byte loses nothing and the
    // starts all differ, which would show up ranges read in the wrong order.
    for (size_t i = 0; i < ranges; ++i) item.ranges.push_back({static_cast<uint8_t>(8 * i), 8});
    item.flag = omf::fixup_flag(ranges, false, false);
    item.offset = 0xBEEF;
    item.line = 513;
    item.expression = bytes_of({0x00, 0x00, 0x03, 0x02, 0x00, 0x01, 0x20, 0xFF});
    omf::PartBuffer part;
    part.start(omf::kFixup);
    omf::put_fixup_item(part, item);
    // The bound is inclusive so that the last pass sees the whole body, the one length at which
    // both readers must succeed. For one range that is 1 + 2 + 2 + 2 + 1 + 8 = 16 bytes, for
    // sixteen ranges 46.
    for (size_t cut = 0; cut <= part.body_size(); ++cut) {
      // Reading moves a cursor on, so each reader gets its own over the same bytes. The view
      // refers to those bytes, so part has to stay alive and unchanged while the view is compared.
      omf::BodyCursor a(std::span<const uint8_t>(part.body(), cut));
      omf::BodyCursor b(std::span<const uint8_t>(part.body(), cut));
      omf::FixupItem copy;
      omf::FixupItemView view;
      const bool read = omf::read_fixup_item(a, copy);
      ASSERT_EQ(omf::read_fixup_item(b, view), read) << ranges << " ranges, cut at " << cut;
      EXPECT_EQ(read, cut == part.body_size());
      if (!read) continue;
      EXPECT_EQ(view.flag, copy.flag);
      EXPECT_EQ(view.offset, copy.offset);
      EXPECT_EQ(std::vector<omf::BitRange>(view.ranges().begin(), view.ranges().end()), copy.ranges);
      EXPECT_EQ(view.line, copy.line);
      EXPECT_EQ(std::vector<uint8_t>(view.expression.begin(), view.expression.end()), copy.expression);
    }
  }
}

// A module placed at bank 0x12: each section n starts at 0x120000 + n *
// 0x100 and is 0x40 long; external n is 0x300 + n, signed for odd n.
class Placed : public omf::TermValues {
 public:
  // The three parts of a StackValue are the 32-bit word, the bit part and whether it is signed.
  // Section 1 is {0x120100, 0, false}, for example.
  StackValue section_start(uint16_t n) override { return {0x120000u + n * 0x100u, 0, false}; }
  StackValue location() override { return {0x120010, 0, false}; }
  StackValue external(uint16_t n) override { return {0x300u + n, 0, (n & 1) != 0}; }
  StackValue section_size(uint16_t) override { return {0x40, 0, false}; }
  // Merged and plain section starts are the same here, so a case that expects one of them cannot
  // tell which of the two was asked for.
  StackValue merged_section_start(uint16_t n) override { return section_start(n); }
  StackValue piece_size() override { return {0x20, 0, false}; }
  StackValue piece_start() override { return {0x120080, 0, false}; }
  StackValue group_size() override { return {0x80, 0, false}; }
  StackValue group_start() override { return {0x120000, 0, false}; }
  // Faults are gathered in the order they are reported and are not cleared, so a case that checks
  // them needs a Placed of its own.
  void fault(omf::EvalFault f) override { faults.push_back(f); }
  std::vector<omf::EvalFault> faults;
};

// The bytes include the end mark, and mode is handed to evaluate as the item's mode. Both want and
// faults are compared whole, so an empty fault list demands that nothing was reported.
struct EvalCase {
  const char* name;
  std::vector<uint8_t> bytes;
  bool mode;
  StackValue want;
  std::vector<omf::EvalFault> faults;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of EvalCase.
// Failures then show the case's name and not a dump of the object.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.name; }

class Evaluate : public ::testing::TestWithParam<EvalCase> {};

TEST_P(Evaluate, AsTheLinkerDoes) {
  const EvalCase& c = GetParam();
  omf::FixupExpression e;
  ASSERT_EQ(omf::decode_expression(c.bytes, e), omf::DecodeFault::kNone);
  Placed placed;
  // A fault does not stop the evaluation, so value and faults are checked side by side.
  // TooFewValues adds with just 5 on the stack: the missing operand counts as 0, the result is 5
  // and kStackEmpty is reported.
  EXPECT_EQ(omf::evaluate(e, c.mode, placed), c.want);
  EXPECT_EQ(placed.faults, c.faults);
}

using F = omf::EvalFault;
constexpr int kConst = omf::kTermConstant;

// Bit parts carry in eighths: 0x10 bit 6 plus bit 3 is nine bits past 0x10, so 0x11 bit 1, and
// 0x10 bit 1 less bit 3 borrows to 0x0F bit 6. Hi with 4 takes the top four bits of the low word,
// 0x5678 >> 12 = 5. A shift by -2 to the left turns 0x10 into 4. BitPositionAndPage adds page 0x12
// and bit 5, what is left of 13 after a whole byte. With mode set, even two unsigned operands give
// a signed sum.
INSTANTIATE_TEST_SUITE_P(
    Operators, Evaluate,
    ::testing::Values(
        EvalCase{"SectionPlusOffset", bytes_of({0, 0, 1, kConst, 0, 1, 4, 0x20, 0xFF}), false, {0x120104, 0, false}, {}},
        EvalCase{"AddInTheItemsMode", bytes_of({kConst, 0, 1, 0xFF, kConst, 0, 1, 1, 0x20, 0xFF}), true,
                 {0x100, 0, true}, {}},
        EvalCase{"SignedOperandMakesTheSumSigned", bytes_of({kConst, 1, 1, 0xFF, kConst, 0, 1, 1, 0x20, 0xFF}), false,
                 {0, 0, true}, {}},
        EvalCase{"BitAddressesAddTheirBits", bytes_of({0x0A, 1, 0x10, 1, 6, 0x0A, 1, 0, 1, 3, 0x20, 0xFF}), false,
                 {0x11, 1, false}, {}},
        EvalCase{"BitSubtractionBorrows", bytes_of({0x0A, 1, 0x10, 1, 1, 0x0A, 1, 0, 1, 3, 0x21, 0xFF}), false,
                 {0x0F, 6, false}, {}},
        EvalCase{"UnsignedDifferenceWraps", bytes_of({kConst, 0, 1, 1, kConst, 0, 1, 2, 0x21, 0xFF}), false,
                 {0xFFFFFFFF, 0, false}, {}},
        EvalCase{"ExternalsAndSizes", bytes_of({2, 0, 3, 4, 0, 0, 0x20, 0xFF}), false, {0x343, 0, true}, {}},
        EvalCase{"PieceAndGroupTerms", bytes_of({6, 7, 0x20, 8, 0x20, 9, 0x20, 1, 0x21, 0xFF}), false,
                 {0x120110, 0, false}, {}},
        EvalCase{"SignedDivision", bytes_of({kConst, 1, 1, 0xF9, kConst, 0, 1, 2, 0x23, 0xFF}), false,
                 {static_cast<uint32_t>(-3), 0, true}, {}},
        EvalCase{"MostNegativeOverMinusOneWraps",
                 bytes_of({kConst, 1, 4, 0x80, 0, 0, 0, kConst, 1, 1, 0xFF, 0x23, 0xFF}), false,
                 {0x80000000u, 0, true}, {}},
        EvalCase{"DivisionByZeroGivesZero", bytes_of({kConst, 0, 1, 7, kConst, 0, 1, 0, 0x23, 0xFF}), false,
                 {0, 0, false}, {F::kDivisionByZero}},
        EvalCase{"ModuloByZeroGivesZero", bytes_of({kConst, 0, 1, 7, kConst, 0, 1, 0, 0x24, 0xFF}), false,
                 {0, 0, false}, {F::kDivisionByZero}},
        EvalCase{"ModuloTakesTheRightsSign", bytes_of({kConst, 0, 1, 7, kConst, 1, 1, 4, 0x24, 0xFF}), false,
                 {3, 0, true}, {}},
        EvalCase{"ComplementTurnsTheBitPart", bytes_of({0x0A, 1, 0, 1, 2, 0x27, 0xFF}), false,
                 {0xFFFFFFFF, 5, false}, {}},
        EvalCase{"NegativeCountShiftsTheOtherWay", bytes_of({kConst, 0, 1, 0x10, kConst, 1, 1, 0xFE, 0x28, 0xFF}),
                 false, {4, 0, false}, {}},
        EvalCase{"LogicalRightShiftFromSixteenIsZero",
                 bytes_of({kConst, 0, 4, 0x12, 0x34, 0, 0, kConst, 0, 1, 16, 0x29, 0xFF}), false, {0, 0, false}, {}},
        EvalCase{"ArithmeticRightShiftInSignedMode", bytes_of({kConst, 1, 1, 0x80, kConst, 0, 1, 20, 0x29, 0xFF}), true,
                 {0xFFFFFFFF, 0, true}, {}},
        EvalCase{"LeftShiftPastTheWordIsZero", bytes_of({kConst, 0, 1, 1, kConst, 0, 1, 40, 0x28, 0xFF}), false,
                 {0, 0, false}, {}},
        EvalCase{"ComparisonsAreUnsigned", bytes_of({kConst, 1, 1, 0xFF, kConst, 0, 1, 1, 0x31, 0xFF}), false,
                 {0, 0, false}, {}},
        EvalCase{"HiKeepsTheUpperBitsOfTheLowWord", bytes_of({kConst, 0, 4, 0x12, 0x34, 0x56, 0x78, 0x40, 4, 0xFF}),
                 false, {5, 0, false}, {}},
        EvalCase{"HiAboveSixteenKeepsTheLowWord",
                 bytes_of({kConst, 0, 4, 0x12, 0x34, 0x56, 0x78, 0x40, 24, 0xFF}), false, {0x5678, 0, false}, {}},
        EvalCase{"NothingLeftForTheField", bytes_of({0xFF}), false, {0, 0, false}, {F::kStackEmpty}},
        EvalCase{"LoOfNoBitsIsZero", bytes_of({kConst, 0, 1, 0x7F, 0x41, 0, 0xFF}), false, {0, 0, false}, {}},
        EvalCase{"BitPositionAndPage", bytes_of({0x0A, 2, 0x12, 0x34, 1, 13, 0x51, 0x0A, 2, 0x12, 0x34, 1, 13, 0x52,
                                                 0x20, 0xFF}),
                 false, {0x17, 0, false}, {}},
        EvalCase{"BankOfASection", bytes_of({5, 0, 2, 0x53, 0xFF}), false, {0x12, 0, false}, {}},
        EvalCase{"TooFewValues", bytes_of({kConst, 0, 1, 5, 0x20, 0xFF}), false, {5, 0, false}, {F::kStackEmpty}},
        EvalCase{"UndefinedCodes", bytes_of({0x0B, 0x35, 0xFF}), false, {0, 0, false},
                 {F::kUndefinedCode, F::kUndefinedCode}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Evaluate, TheStackHoldsAHundredValues) {
  omf::FixupExpression e;
  // Each constant equals its own position, so the value left on top tells which push was the last
  // to be kept: 99 is the hundredth, and 100 is the one dropped. The elements are built directly,
  // without the codec.
  for (int i = 0; i < 101; ++i) e.push_back(ExprElement::constant(static_cast<uint32_t>(i), false));
  Placed placed;
  EXPECT_EQ(omf::evaluate(e, false, placed).value, 99u) << "the 101st push is dropped";
  e.clear();
  // An expression without elements still gives a value, the default one, just as the lone end mark
  // does in NothingLeftForTheField.
  EXPECT_EQ(omf::evaluate(e, false, placed), StackValue{});
}

}  // namespace
