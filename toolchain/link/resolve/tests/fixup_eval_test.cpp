// The fixup evaluator against a fake link model: fields patched into a
// saved text record, every operand and operator, and the messages that
// bad items give.
#include "toolchain/link/resolve/fixup_eval.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/omf/part_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;
using lnk::BitRange;
using lnk::StackEntry;

// A message as the fake model received it, with the line in force at that moment. Equality over
// all four members lets a test compare whole lists.
struct Report {
  uint16_t number;
  std::string text;
  uint32_t value;
  uint16_t line;
  bool operator==(const Report&) const = default;
};
// GoogleTest finds PrintTo through the type's namespace and uses it in failure output in place of
// a dump of raw bytes.
void PrintTo(const Report& r, std::ostream* os) {
  *os << r.number << " \"" << r.text << "\" " << r.value << " line " << r.line;
}

// A module of four pieces, the current one CODE in bank 0:
//   0 CODE  0x001000, 0x20 bytes, in a section at 0x001000 of 0x40
//   1 DATA  0x020310, 0x10 bytes, in a section at 0x020300 of 0x30
//   2 LOOSE 0x000500, 4 bytes, in no section
//   3 FAR   0xFF0010, 8 bytes, in a section at 0xFF0000 of 0x18
// a group of 0x80 bytes whose first member is at 0x000800, and three
// externals (the third with bit part 3).
class FakeModel : public lnk::FixupModel {
 public:
  std::vector<lnk::PieceFacts> pieces = {
      {true, 0x001000, 0x20, "CODE", true, 0x001000, 0x40},
      {true, 0x020310, 0x10, "DATA", true, 0x020300, 0x30},
      {true, 0x000500, 4, "LOOSE", false, 0, 0},
      {true, 0xFF0010, 8, "FAR", true, 0xFF0000, 0x18},
  };
  // Index of the piece being patched; its bank is the one the bank check compares with.
  size_t current = 0;
  lnk::GroupFacts group{true, 0x80, 0x000800};
  // Each entry is value, bit part and sign flag.
  std::vector<StackEntry> externals = {{0x1234, 0, false}, {0xFFFFFFFF, 0, true}, {0x0345, 3, false}};
  struct ExternalCall {
    uint16_t index;
    bool bank_check;
    uint8_t bank;
    bool operator==(const ExternalCall&) const = default;
  };
  // Every request is kept, so a test can check which bank and which flag the evaluator passed.
  std::vector<ExternalCall> external_calls;
  std::vector<Report> reports;
  uint16_t line = 0;

  // An index past the end gives facts that say the piece does not exist, as the linker's own model
  // does.
  lnk::PieceFacts piece(uint16_t index) override { return index < pieces.size() ? pieces[index] : lnk::PieceFacts{}; }
  lnk::PieceFacts current_piece() override { return pieces[current]; }
  lnk::GroupFacts current_group() override { return group; }
  // The fake makes no bank check of its own. It records the arguments and returns the entry
  // whatever the bank.
  StackEntry external(uint16_t index, bool bank_check, uint8_t bank) override {
    external_calls.push_back({index, bank_check, bank});
    return index < externals.size() ? externals[index] : StackEntry{};
  }
  void report(uint16_t number, std::string_view text, uint32_t value) override {
    // The text is copied because the view need not outlive the call, and the line is the last one
    // set_line gave.
    reports.push_back({number, std::string(text), value, line});
  }
  void set_line(uint16_t l) override { line = l; }

  // Just the message numbers in order, for tests where text and value do not matter.
  std::vector<uint16_t> numbers() const {
    std::vector<uint16_t> n;
    for (const Report& r : reports) n.push_back(r.number);
    return n;
  }
};

// Expression pieces.
Bytes k(uint32_t v, bool is_signed = false) {
  // A constant is code 3, a sign flag, a byte count and the bytes, highest first: k(0x1234) gives
  // 3, 0, 4, 0, 0, 0x12, 0x34.
  return {3, static_cast<uint8_t>(is_signed), 4, static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}
// With the sign flag set: ks(-7) carries 0xFFFFFFF9, which makes signed division possible.
Bytes ks(int32_t v) { return k(static_cast<uint32_t>(v), true); }
// An operand with a 16-bit index, high byte first: ref(2, 1) is 2, 0, 1 and asks for external 1.
Bytes ref(uint8_t code, uint16_t n) { return {code, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)}; }
Bytes expr(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  // The end byte is added here, so cases built with expr are always terminated; cases that need a
  // missing one spell out their bytes.
  out.push_back(0xFF);
  return out;
}

// These bits share an item's first byte with the range count, so they must stay within the low
// four bits. The signed bit affects both the range check and right shifts.
constexpr uint8_t kSigned = 0x01;
constexpr uint8_t kBankCheck = 0x08;
// Locations in items are offsets on the same scale as this start, so kStart itself means the first
// data byte.
constexpr uint16_t kStart = 0x10;  // the text record's start offset

// A range is a bit position and a width. Positions count from the top bit of the byte at the
// location, so {4, 4} is that byte's low nibble.
const std::vector<BitRange> kByte = {{0, 8}};
const std::vector<BitRange> kWord = {{0, 16}};
const std::vector<BitRange> kThreeBytes = {{0, 24}};
// The value's high part goes to the first range, here the second byte, so 0x1234 is stored as
// 0x34, 0x12.
const std::vector<BitRange> kWordAsBytes = {{8, 8}, {0, 8}};
const std::vector<BitRange> kThreeAsBytes = {{16, 8}, {8, 8}, {0, 8}};
// Four single bytes instead of one range of 32 bits; the result is again stored lowest byte first.
const std::vector<BitRange> kLongAsBytes = {{24, 8}, {16, 8}, {8, 8}, {0, 8}};

// Builds one fixup item: mode byte, location, ranges, line, expression length and expression. Two
// ranges with no mode bits give a first byte of 0x10. The ranges must not be empty, since the
// count is stored less one, and the expression must fit a one-byte length.
Bytes item(uint8_t mode_bits, const std::vector<BitRange>& ranges, const Bytes& expression,
           uint16_t location = kStart, uint16_t line = 7) {
  Bytes out = {static_cast<uint8_t>(((ranges.size() - 1) << 4) | mode_bits), static_cast<uint8_t>(location >> 8),
               static_cast<uint8_t>(location)};
  for (const BitRange& r : ranges) {
    out.push_back(r.position);
    out.push_back(r.width);
  }
  out.push_back(static_cast<uint8_t>(line >> 8));
  out.push_back(static_cast<uint8_t>(line));
  out.push_back(static_cast<uint8_t>(expression.size()));
  out.insert(out.end(), expression.begin(), expression.end());
  return out;
}

// The header is the start offset, high byte first, and a one-byte data length, so the data must
// stay below 256 bytes.
Bytes text_record(const Bytes& data, uint16_t start = kStart) {
  Bytes t = {static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start), static_cast<uint8_t>(data.size())};
  t.insert(t.end(), data.begin(), data.end());
  return t;
}

// The data after the fixup body is applied to it.
Bytes applied(FakeModel& m, const Bytes& fixup_body, const Bytes& data, bool* ok = nullptr) {
  // The evaluator patches the record in place, so it works on a copy built here and the caller's
  // data stays as it was.
  Bytes text = text_record(data);
  const bool result = lnk::apply_relocation_record(m, fixup_body, text);
  if (ok) *ok = result;
  // The three header bytes are dropped, leaving only data for the comparison.
  return Bytes(text.begin() + 3, text.end());
}

// ---- Fields ---------------------------------------------------------------

struct FieldCase {
  const char* name;
  uint8_t mode_bits;
  std::vector<BitRange> ranges;
  Bytes expression;
  Bytes data;  // before
  Bytes want;  // after
  // Compared exactly and in order, so an empty list also asserts that no message was given.
  std::vector<Report> reports;
};
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class Fields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Fields, PatchTheSavedText) {
  const FieldCase& c = GetParam();
  FakeModel m;
  bool ok = false;
  EXPECT_EQ(applied(m, item(c.mode_bits, c.ranges, c.expression), c.data, &ok), c.want);
  // True is expected even for cases that report an overflow or a division by zero; such an item
  // does not make the record malformed.
  EXPECT_TRUE(ok);
  EXPECT_EQ(m.reports, c.reports);
}

// In WordFromItsBytesWithAnAddend the bytes 0x01, 0x02 are read as 0x0102, plus 0x10 is 0x0112,
// written back as 0x12, 0x01. An overflowing value is reported and its low bits are still stored:
// 0xF0 plus the addend 0x10 is 0x100, so the byte becomes 0. A division by zero leaves the field
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Fixups, Fields,
    ::testing::Values(
        // The current piece's address + 4, plus what the word held; 16 bits
        // are never range-checked, so 0x1_0004 just loses its carry.
        FieldCase{"WordWithoutRangeCheck", 0, kWord, expr({{7}, k(4), {0x20}}), {0x10, 0xF0}, {0x14, 0x00}, {}},
        FieldCase{"WordFromItsBytes", 0, kWordAsBytes, expr({{7}, k(0x34), {0x20}}), {0, 0, 0xEE}, {0x34, 0x10, 0xEE}, {}},
        // The addend is read the first range lowest, the value written the
        // first range highest.
        FieldCase{"WordFromItsBytesWithAnAddend", 0, kWordAsBytes, expr({k(0x10)}), {0x01, 0x02}, {0x12, 0x01}, {}},
        FieldCase{"ByteOverflows", 0, kByte, expr({k(0xFF), k(1), {0x20}}), {0}, {0}, {{122, "", 0x100, 7}}},
        FieldCase{"ByteAddendOverflows", 0, kByte, expr({k(0xF0)}), {0x10}, {0}, {{122, "", 0x100, 7}}},
        FieldCase{"SignedByteBelowRange", kSigned, kByte, expr({k(0), k(129), {0x21}}), {0}, {0x7F},
                  {{122, "", 0xFFFFFF7F, 7}}},
        FieldCase{"SignedByteAtItsLowEnd", kSigned, kByte, expr({k(0), k(128), {0x21}}), {0}, {0x80}, {}},
        FieldCase{"UnsignedMinusOneInAByte", 0, kByte, expr({k(0), k(1), {0x21}}), {0}, {0xFF},
                  {{122, "", 0xFFFFFFFF, 7}}},
        FieldCase{"ThreeBytesLeastSignificantFirst", 0, kThreeBytes, expr({k(0x123456)}), {0, 0, 0}, {0x56, 0x34, 0x12},
                  {}},
        FieldCase{"ThreeBytesAsTheAssemblerWritesThem", 0, kThreeAsBytes, expr({k(0x123456)}), {0, 0, 0},
                  {0x56, 0x34, 0x12}, {}},
        FieldCase{"ThreeBytesTooBig", 0, kThreeBytes, expr({k(0x1000000)}), {0, 0, 0}, {0, 0, 0},
                  {{122, "", 0x1000000, 7}}},
        FieldCase{"LowNibbleKeepsTheHighOne", 0, {{4, 4}}, expr({k(5)}), {0xA3}, {0xA8}, {}},
        FieldCase{"LowThreeBits", 0, {{5, 3}}, expr({k(6)}), {0xF8}, {0xFE}, {}},
        FieldCase{"NibbleOverflows", 0, {{4, 4}}, expr({k(0x10)}), {0x5F}, {0x5F}, {{122, "", 0x1F, 7}}},
        // Ranges across bytes: the value's top bits go to the first range.
        FieldCase{"SplitField", 0, {{4, 4}, {8, 4}}, expr({k(0xAB)}), {0x70, 0x0F}, {0x7A, 0xBF}, {}},
        FieldCase{"DivisionByZero", 0, kWord, expr({k(9), k(0), {0x23}}), {0x05, 0}, {0x05, 0}, {{250, "", 0, 7}}},
        FieldCase{"ModuloByZero", 0, kWord, expr({k(9), k(0), {0x24}}), {0x05, 0}, {0x05, 0}, {{250, "", 0, 7}}},
        // Under the bank check an address of another bank gives 0 plus the
        // addend.
        FieldCase{"OtherBankUnderTheCheck", kBankCheck, kWord, expr({ref(0, 3), k(2), {0x20}}), {0x05, 0},
                  {0x07, 0}, {{4368, "FAR", 0, 7}}},
        FieldCase{"OtherSectionsBankUnderTheCheck", kBankCheck, kThreeBytes, expr({ref(5, 3)}), {0, 0, 0},
                  {0, 0, 0}, {{4368, "FAR", 0, 7}}},
        FieldCase{"SameBankUnderTheCheck", kBankCheck, kWord, expr({ref(0, 2)}), {0, 0}, {0x00, 0x05}, {}},
        FieldCase{"OtherBankWithoutTheCheck", 0, kThreeBytes, expr({ref(0, 3)}), {0, 0, 0}, {0x10, 0x00, 0xFF},
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The evaluator passes the current piece's bank with every request, and the flag alone says
// whether it is to be checked.
TEST(Fields, TheBankCheckReachesTheExternals) {
  FakeModel m;
  // Bits 16 to 23 of this address make bank 3, which tells the passed bank apart from a default of
  // 0.
  m.pieces[0].address = 0x030000;
  applied(m, item(kBankCheck, kWord, expr({ref(2, 1)})), {0, 0});
  applied(m, item(0, kWord, expr({ref(2, 0)})), {0, 0});
  const std::vector<FakeModel::ExternalCall> want = {{1, true, 3}, {0, false, 3}};
  EXPECT_EQ(m.external_calls, want);
}

TEST(Fields, EveryItemPatchesItsOwnFieldAtItsLine) {
  FakeModel m;
  Bytes body = item(0, kWord, expr({k(0x1234)}), kStart + 2, 11);
  const Bytes second = item(0, kByte, expr({k(0x100)}), kStart, 12);
  body.insert(body.end(), second.begin(), second.end());
  EXPECT_EQ(applied(m, body, {0, 0, 0, 0}), (Bytes{0, 0, 0x34, 0x12}));
  EXPECT_EQ(m.reports, (std::vector<Report>{{122, "", 0x100, 12}}));
}

// ---- Operands and operators -----------------------------------------------

struct OpCase {
  // An expression with the 32-bit result and message numbers it should give.
  const char* name;
  uint8_t mode_bits;
  Bytes expression;
  uint32_t want;
  std::vector<uint16_t> messages;
};
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class Operations : public ::testing::TestWithParam<OpCase> {};

// Each expression patched into a 32-bit field, which is never checked.
TEST_P(Operations, GiveTheirValue) {
  const OpCase& c = GetParam();
  FakeModel m;
  // The field starts as zeros, so no addend disturbs the result.
  const Bytes d = applied(m, item(c.mode_bits, kLongAsBytes, c.expression), {0, 0, 0, 0});
  // The bytes are put together lowest first. The cast on the top byte avoids shifting a set bit
  // into the sign of an int.
  EXPECT_EQ(static_cast<uint32_t>(d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24), c.want);
  EXPECT_EQ(m.numbers(), c.messages);
}

// A hundred times operand 7, the current piece's address. One more push must be dropped: if
// operand 6 were taken, the result would be the piece's size, 0x20, and not 0x001000.
const Bytes kHundredAddresses(100, 7);

// A bit address normalises its bit number: byte 0x20 with bit 13 is byte 0x21, bit 5. An operand
// that cannot be evaluated counts as 0 after its message and the expression goes on, which is why
// several cases add 1 and expect 1.
INSTANTIATE_TEST_SUITE_P(
    Operands, Operations,
    ::testing::Values(
        OpCase{"PieceAddress", 0, expr({ref(0, 1)}), 0x020310, {}},
        OpCase{"Location", 0, expr({{1}}), kStart, {}},
        OpCase{"External", 0, expr({ref(2, 0)}), 0x1234, {}},
        OpCase{"ExternalsBitPart", 0, expr({ref(2, 2), {0x51}}), 3, {}},
        OpCase{"SignedByteConstantExtends", 0, expr({{3, 1, 1, 0xFE}}), 0xFFFFFFFE, {}},
        OpCase{"UnsignedByteConstantDoesNot", 0, expr({{3, 0, 1, 0xFE}}), 0xFE, {}},
        OpCase{"ThreeByteSignedConstant", 0, expr({{3, 1, 3, 0x80, 0, 0}}), 0xFF800000, {}},
        OpCase{"EmptyConstant", 0, expr({{3, 0, 0}}), 0, {}},
        OpCase{"SectionSize", 0, expr({ref(4, 1)}), 0x30, {}},
        OpCase{"SizeOfAPieceInNoSection", 0, expr({ref(4, 2)}), 0, {}},
        OpCase{"SectionAddress", 0, expr({ref(5, 1)}), 0x020300, {}},
        OpCase{"CurrentPiece", 0, expr({{6}, {7}, {0x20}}), 0x001020, {}},
        OpCase{"Group", 0, expr({{8}, {9}, {0x20}}), 0x000880, {}},
        OpCase{"BitAddress", 0, expr({{0x0A, 1, 0x20, 1, 13}}), 0x21, {}},
        OpCase{"BitAddressesBitPart", 0, expr({{0x0A, 1, 0x20, 1, 13}, {0x51}}), 5, {}},
        OpCase{"PieceBeyondTheModule", 0, expr({ref(0, 9), k(1), {0x20}}), 1, {999}},
        OpCase{"SizeBeyondTheModule", 0, expr({ref(4, 9)}), 0, {999}},
        OpCase{"SectionBeyondTheModule", 0, expr({ref(5, 9)}), 0, {999}},
        OpCase{"SectionOfAPieceInNone", 0, expr({ref(5, 2), k(1), {0x20}}), 1, {214}},
        OpCase{"UndefinedOperand", 0, expr({{0x0B}, k(1), {0x20}}), 1, {214}},
        OpCase{"AHundredAndFirstPushIsDropped", 0, [] {
                 Bytes e = kHundredAddresses;
                 e.push_back(6);
                 e.push_back(0xFF);
                 return e;
               }(), 0x001000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Code 0x51 brings the bit part into the value, which makes it visible in the field. Adding 0x10
// bit 6 and bit 3 is nine bits, so byte 0x11, bit 1; taking bit 3 from 0x10 bit 1 borrows and
// leaves bit 6. Code 0x40 takes bits from the top of the low 16-bit word, so four bits of
// 0x12345678 give 5. A negative shift count shifts the other way.
INSTANTIATE_TEST_SUITE_P(
    Operators, Operations,
    ::testing::Values(
        OpCase{"Add", 0, expr({k(0x1000), k(0x234), {0x20}}), 0x1234, {}},
        OpCase{"AddCarriesTheBits", 0, expr({{0x0A, 1, 0x10, 1, 6}, {0x0A, 1, 0, 1, 3}, {0x20}}), 0x11, {}},
        OpCase{"AddsBitPart", 0, expr({{0x0A, 1, 0x10, 1, 6}, {0x0A, 1, 0, 1, 3}, {0x20}, {0x51}}), 1, {}},
        OpCase{"Subtract", 0, expr({k(1), k(2), {0x21}}), 0xFFFFFFFF, {}},
        OpCase{"SubtractBorrowsABit", 0, expr({{0x0A, 1, 0x10, 1, 1}, {0x0A, 1, 0, 1, 3}, {0x21}, {0x51}}), 6, {}},
        OpCase{"MultiplyWraps", 0, expr({k(0x10000), k(0x10001), {0x22}}), 0x10000, {}},
        OpCase{"DivideUnsigned", 0, expr({k(0xFFFFFFFE), k(2), {0x23}}), 0x7FFFFFFF, {}},
        OpCase{"DivideSigned", 0, expr({ks(-7), k(2), {0x23}}), static_cast<uint32_t>(-3), {}},
        OpCase{"MostNegativeOverMinusOneWraps", 0, expr({ks(INT32_MIN), ks(-1), {0x23}}), 0x80000000, {}},
        OpCase{"ModuloIsUnsigned", 0, expr({ks(-7), k(4), {0x24}}), 1, {}},
        OpCase{"MostNegativeModuloMinusOne", 0, expr({ks(INT32_MIN), ks(-1), {0x24}}), 0x80000000, {}},
        OpCase{"Negate", 0, expr({k(5), {0x25}}), static_cast<uint32_t>(-5), {}},
        OpCase{"NotOfZero", 0, expr({k(0), {0x26}}), 1, {}},
        OpCase{"NotOfSeven", 0, expr({k(7), {0x26}}), 0, {}},
        OpCase{"Complement", 0, expr({k(0x0F0F0F0F), {0x27}}), 0xF0F0F0F0, {}},
        OpCase{"ComplementOfTheBitPart", 0, expr({{0x0A, 1, 0, 1, 2}, {0x27}, {0x51}}), 5, {}},
        OpCase{"ShiftLeft", 0, expr({k(1), k(4), {0x28}}), 0x10, {}},
        OpCase{"ShiftLeftByThirtyTwo", 0, expr({k(1), k(32), {0x28}}), 0, {}},
        OpCase{"ShiftLeftByFourHundred", 0, expr({k(1), k(400), {0x28}}), 0, {}},
        OpCase{"ShiftLeftByANegativeCount", 0, expr({k(0x100), ks(-4), {0x28}}), 0x10, {}},
        OpCase{"ShiftRight", 0, expr({k(0x80000000), k(4), {0x29}}), 0x08000000, {}},
        OpCase{"ShiftRightByZero", 0, expr({k(0x1234), k(0), {0x29}}), 0x1234, {}},
        OpCase{"LogicalShiftRightFromSixteenIsZero", 0, expr({k(0x80000000), k(16), {0x29}}), 0, {}},
        OpCase{"ArithmeticShiftRight", kSigned, expr({k(0x80000000), k(4), {0x29}}), 0xF8000000, {}},
        OpCase{"ArithmeticShiftRightBeyondTheWord", kSigned, expr({k(0x80000000), k(40), {0x29}}), 0xFFFFFFFF, {}},
        OpCase{"ArithmeticShiftOfAPositiveValue", kSigned, expr({k(0x40000000), k(40), {0x29}}), 0, {}},
        OpCase{"ShiftRightByANegativeCount", 0, expr({k(1), ks(-3), {0x29}}), 8, {}},
        OpCase{"ShiftRightByTheMostNegativeCount", 0, expr({k(1), ks(INT32_MIN), {0x29}}), 0, {}},
        OpCase{"Equal", 0, expr({k(3), k(3), {0x2A}}), 1, {}},
        OpCase{"NotEqual", 0, expr({k(3), k(3), {0x2B}}), 0, {}},
        OpCase{"And", 0, expr({k(0xF0F0), k(0xFF00), {0x2C}}), 0xF000, {}},
        OpCase{"Or", 0, expr({k(0xF0F0), k(0xFF00), {0x2D}}), 0xFFF0, {}},
        OpCase{"ExclusiveOr", 0, expr({k(0xF0F0), k(0xFF00), {0x2E}}), 0x0FF0, {}},
        OpCase{"LogicalAnd", 0, expr({k(2), k(0), {0x2F}}), 0, {}},
        OpCase{"LogicalOr", 0, expr({k(0), k(5), {0x30}}), 1, {}},
        OpCase{"LessIsUnsigned", 0, expr({ks(-1), k(1), {0x31}}), 0, {}},
        OpCase{"LessOrEqual", 0, expr({k(1), k(1), {0x32}}), 1, {}},
        OpCase{"Greater", 0, expr({k(2), k(1), {0x33}}), 1, {}},
        OpCase{"GreaterOrEqual", 0, expr({k(1), k(2), {0x34}}), 0, {}},
        OpCase{"HiFour", 0, expr({k(0x12345678), {0x40, 4}}), 5, {}},
        OpCase{"HiSixteen", 0, expr({k(0x12345678), {0x40, 16}}), 0x5678, {}},
        OpCase{"HiAboveSixteenIsSixteen", 0, expr({k(0x12345678), {0x40, 20}}), 0x5678, {}},
        OpCase{"HiZero", 0, expr({k(0x12345678), {0x40, 0}}), 0, {}},
        OpCase{"LoFour", 0, expr({k(0x12345678), {0x41, 4}}), 8, {}},
        OpCase{"LoZero", 0, expr({k(0x12345678), {0x41, 0}}), 0, {}},
        OpCase{"LoBeyondTheWord", 0, expr({k(0x12345678), {0x41, 40}}), 0x12345678, {}},
        OpCase{"Bitadr", 0, expr({{0x0A, 1, 0x20, 1, 5}, {0x50}}), 0x20, {}},
        OpCase{"BitadrDropsTheBitPart", 0, expr({{0x0A, 1, 0x20, 1, 5}, {0x50}, {0x51}}), 0, {}},
        OpCase{"Page", 0, expr({k(0x123456), {0x52}}), 0x34, {}},
        OpCase{"Bnksec", 0, expr({k(0x123456), {0x53}}), 0x12, {}},
        OpCase{"Bnksym", 0, expr({k(0xAB123456), {0x54}}), 0x12, {}},
        OpCase{"UndefinedOperator", 0, expr({k(7), {0x35}}), 7, {214}},
        OpCase{"TooFewValues", 0, expr({k(5), {0x20}}), 5, {138}},
        OpCase{"NoValueAtAll", 0, expr({}), 0, {138}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both group operands are used, yet just one message is expected, so the missing size passes
// silently as 0.
TEST(Operations, WithoutAGroup) {
  FakeModel m;
  m.group = {};
  const Bytes d = applied(m, item(0, kWord, expr({{8}, {9}, {0x20}})), {0, 0});
  EXPECT_EQ(d, (Bytes{0, 0}));
  EXPECT_EQ(m.reports, (std::vector<Report>{{214, "", 0, 7}})) << "the size is 0, the start 214";
}

TEST(Operations, PieceBeyondTheModuleNamesTheFault) {
  FakeModel m;
  // The fake has pieces 0 to 3, so 4 is the first index beyond them and tests the exact limit.
  applied(m, item(0, kWord, expr({ref(0, 4)})), {0, 0});
  EXPECT_EQ(m.reports, (std::vector<Report>{{999, "ILLSECNO", 0, 7}}));
}

// ---- Fields outside the text ----------------------------------------------

struct PlaceCase {
  // A field that does not fit the record, given by its location and ranges.
  const char* name;
  uint16_t location;
  std::vector<BitRange> ranges;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class OutsideTheText : public ::testing::TestWithParam<PlaceCase> {};

// Calls patch_field directly with all bits set, so a write to any of the bytes 1, 2, 3, 4 would
// show. The expected line is 0 because no item has set one.
TEST_P(OutsideTheText, IsNotPatched) {
  const PlaceCase& c = GetParam();
  FakeModel m;
  Bytes text = text_record({1, 2, 3, 4});
  const Bytes before = text;
  EXPECT_FALSE(lnk::patch_field(m, text, c.location, c.ranges, {0xFFFFFFFF, 0, false}));
  EXPECT_EQ(text, before);
  EXPECT_EQ(m.reports, (std::vector<Report>{{999, "ILLRLADR", 0, 0}}));
}

// The data covers kStart to kStart + 3. In LaterRangeAfterTheData the first range fits and the
// second does not, so all ranges must be checked before the first write. WiderThanThirtyTwoBits
// adds up to 33 bits.
INSTANTIATE_TEST_SUITE_P(
    Fixups, OutsideTheText,
    ::testing::Values(PlaceCase{"BeforeTheStart", kStart - 1, kByte}, PlaceCase{"AfterTheData", kStart + 4, kByte},
                      PlaceCase{"LastByteAfterTheData", kStart + 3, kWord},
                      PlaceCase{"LaterRangeAfterTheData", kStart + 2, {{0, 8}, {16, 8}}},
                      PlaceCase{"FarLocation", 0xFFFF, kByte},
                      PlaceCase{"WiderThanThirtyTwoBits", kStart, {{0, 8}, {8, 8}, {16, 8}, {24, 8}, {0, 1}}},
                      PlaceCase{"NoRangeAtAll", kStart + 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The bodies are empty, cut inside the header, without data, and with a length of 4 but only one
// byte present. The last shows that the bytes present count, not just the stated length.
TEST(OutsideTheTextRecord, ShortBodiesHoldNoData) {
  for (const Bytes& body : {Bytes{}, Bytes{0, 0x10}, Bytes{0, 0x10, 0}, Bytes{0, 0x10, 4, 0xAA}}) {
    FakeModel m;
    Bytes text = body;
    EXPECT_FALSE(lnk::patch_field(m, text, kStart + 1, kByte, {1, 0, false})) << body.size();
    EXPECT_EQ(text, body);
  }
}

// ---- Malformed items ------------------------------------------------------

// Every cut of a good item inside its bytes runs out of the part: 138,
// nothing patched, and the item after the cut is not read.
TEST(Malformed, EveryCutOfAnItemIs138) {
  const Bytes good = item(0, kWordAsBytes, expr({k(0x1234)}));
  // Starts at 1 because an empty part holds no item at all, and stops before the full size, which
  // is tested separately below.
  for (size_t cut = 1; cut < good.size(); ++cut) {
    FakeModel m;
    const Bytes body(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    bool ok = true;
    EXPECT_EQ(applied(m, body, {0, 0}, &ok), (Bytes{0, 0})) << cut;
    EXPECT_FALSE(ok) << cut;
    // Exactly one message is expected, so reading must stop at the cut.
    EXPECT_EQ(m.numbers(), std::vector<uint16_t>{138}) << cut;
  }
  // The uncut item is the control: it shows that the failures above come from the cut and not from
  // the item itself.
  FakeModel m;
  bool ok = false;
  EXPECT_EQ(applied(m, good, {0, 0}, &ok), (Bytes{0x34, 0x12}));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(m.reports.empty());
}

TEST(Malformed, AnExpressionCutInsideItsLengthSpoilsOnlyItsItem) {
  // This item follows each spoiled one and patches the first byte, which proves that reading went
  // on.
  const Bytes first_good = item(0, kByte, expr({k(1)}), kStart);
  struct {
    const char* name;
    Bytes expression;
  } cases[] = {
      {"ConstantCutOff", {3, 0, 4, 0x12, 0x34}},
      {"ReferenceCutOff", {0, 0}},
      {"HiWithoutItsCount", {3, 0, 1, 5, 0x40}},
      {"WidthAboveFour", {3, 0, 5, 1, 2, 3, 4, 5, 0xFF}},
      {"NoEndByte", {3, 0, 1, 5}},
  };
  for (const auto& c : cases) {
    FakeModel m;
    // The length byte matches the shortened expression, so the evaluator still knows where the
    // next item begins. That is the difference from the cuts above, where the part itself ends.
    Bytes body = item(0, kByte, c.expression, kStart + 1);
    body.insert(body.end(), first_good.begin(), first_good.end());
    bool ok = false;
    // The spoiled item's byte at kStart + 1 stays 0 and the good item writes 1.
    EXPECT_EQ(applied(m, body, {0, 0}, &ok), (Bytes{1, 0})) << c.name;
    EXPECT_TRUE(ok) << c.name;
    EXPECT_EQ(m.numbers(), std::vector<uint16_t>{138}) << c.name;
  }
}

// The length covers the two bytes after 0xFF, so this shows that evaluation ends at the end byte
// and not at the length.
TEST(Malformed, BytesAfterTheEndByteAreNotRead) {
  FakeModel m;
  EXPECT_EQ(applied(m, item(0, kByte, {3, 0, 1, 5, 0xFF, 0x99, 0x20}), {0}), (Bytes{5}));
  EXPECT_TRUE(m.reports.empty());
}

// Any bytes at all end with messages, never with a fault of the host
// (run under the sanitizer build).
TEST(Malformed, RandomBytesAreSafe) {
  // The fixed seed gives the same sequence in each run, so a failing round can be repeated.
  std::mt19937 rng(513);
  for (int round = 0; round < 3000; ++round) {
    Bytes body(rng() % 64);
    for (uint8_t& b : body) b = static_cast<uint8_t>(rng());
    // The upper four bits hold the range count less one; the mask leaves at most 3 there, thus
    // four ranges, in every odd round.
    if (!body.empty() && round % 2) body[0] &= 0x3F;  // fewer ranges, so expressions are reached
    Bytes text(rng() % 12);
    // Small values keep the start offset and the data length low, so the stated length often fits
    // the few bytes present.
    for (uint8_t& b : text) b = static_cast<uint8_t>(rng() % 4);
    FakeModel m;
    // Nothing is asserted about the result; the test passes if every round returns.
    lnk::apply_relocation_record(m, body, text);
  }
}

}  // namespace
