// The data, storage and structure directives through the front end's
// pass: the records they leave (sizes, operands, converted bytes), their
// diagnostics, and what structure instances lay out.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "toolchain/asm/fe/fe_pass.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/tests/fe_fixture.h"

namespace qasm::fe {
namespace {

// Feeds assembler text to the front end and inspects the statement chain it leaves: directive
// records with sizes, value expressions, strings and converted floating-point bytes. Nothing later
// than the front end runs, so values are checked as expressions and not as emitted code. Helpers
// pick records by kind or by their place after another record, and reduce value lists to plain
// numbers for comparison. The later tests define a structure, then compare its template with the
// records each instance lays out. Tests that need options set them before assembling.
class DataDirectives : public test::FeFixture {
 protected:
  // The text goes in as given, without an .END added, so the line numbers in expected diagnostics
  // count straight from its first line.
  void assemble(const std::string& text) {
    intermediate(text);
    run_front_end(run);
  }

  // Follows the chain in statement order, so records laid out by a structure instance are found
  // along with those written in the source.
  std::vector<const DirectiveRecord*> directives(uint32_t kind) {
    std::vector<const DirectiveRecord*> found;
    for (const StatementRecord* r = run.fe.statements.head; r; r = r->next)
      if (r->kind == kStmtDirective && r->directive->kind == kind) found.push_back(r->directive);
    return found;
  }

  // The directive records after the first one of `kind`, up to the next
  // record that is not a directive or is another one of `kind`.
  std::vector<const StatementRecord*> after_first(uint32_t kind, int nth = 0) {
    std::vector<const StatementRecord*> v;
    const StatementRecord* r = run.fe.statements.head;
    // `seen` starts at -1, so the first match brings it to 0 and `nth` counts from 0. The break
    // leaves `r` on the matching record.
    for (int seen = -1; r; r = r->next) {
      if (r->kind == kStmtDirective && r->directive->kind == kind && ++seen == nth) break;
    }
    // Starts behind the matching record; when none was found `r` is null and the result is empty.
    for (r = r ? r->next : nullptr; r && r->kind == kStmtDirective && r->directive->kind != kind; r = r->next)
      v.push_back(r);
    return v;
  }

  // Counts statements that left a listing record marked as dropped, which is how the tests tell a
  // rejected statement from one kept with a substitute value.
  int dropped() {
    int n = 0;
    for (const StatementRecord* r = run.fe.statements.head; r; r = r->next)
      if (r->kind == kStmtListing && r->marks == kListDropped) ++n;
    return n;
  }

  bool reported(const std::string& what) { return printed().find(what) != std::string::npos; }

  // Exactly one item is required, so a sum such as L+1 does not pass even if it could be worked
  // out later.
  static bool constant(const Expression* e, uint32_t value) {
    return e && e->items.size() == 1 && e->items[0].type == kItemConstant && e->items[0].value == value;
  }

  // The constants of a value list, 0xDEAD for one that is not a constant,
  // 0xE for an empty value.
  static std::vector<uint32_t> constants(const std::vector<Expression*>& values) {
    // The markers share the number range with real values, so a test must not use 0xE or 0xDEAD as
    // a value of its own.
    std::vector<uint32_t> v;
    for (const Expression* e : values) {
      if (!e) v.push_back(0xE);
      else if (e->items.size() == 1 && e->items[0].type == kItemConstant) v.push_back(e->items[0].value);
      else v.push_back(0xDEAD);
    }
    return v;
  }

  // Must come before `assemble`, since the front end runs there.
  void set_option(OptId id, int32_t value) {
    run.options[id].set = true;
    run.options[id].value = value;
  }

  // Cuts the buffer to `byte_count`, so comparing two results checks the length of the constant as
  // well as its bytes.
  static std::vector<uint8_t> bytes(const FloatConstant& c) { return {c.bytes.begin(), c.bytes.begin() + c.byte_count}; }
};

TEST_F(DataDirectives, DataRecordsCarrySizeCodeUnitSizeAndValues) {
  struct Case {
    const char* line;
    uint32_t size, unit;
    std::vector<uint32_t> values;
  };
  // Word and half both have a two-byte unit and differ in the size code alone. Without a suffix
  // .DATA means word, and bit data has unit 0.
  const std::vector<Case> cases = {
      {" .DATA.B 1, 2, 3\n", kSizeByte, 1, {1, 2, 3}}, {" .DATA 1\n", kSizeWord, 2, {1}},
      {" .DATA.H 4\n", kSizeHalf, 2, {4}},            {" .DATA.E 5\n", kSizeExtended, 3, {5}},
      {" .LONG 6, 7\n", kSizeLong, 4, {6, 7}},         {" .BYTE 8\n", kSizeByte, 1, {8}},
      {" .HALF 9\n", kSizeHalf, 2, {9}},               {" .EXTEND 10\n", kSizeExtended, 3, {10}},
      {" .WORD 11\n", kSizeWord, 2, {11}},             {" .DATA.I 1, 0\n", kSizeBit, 0, {1, 0}},
  };
  std::string text = " .SECTION C, CODE\n";
  for (const Case& c : cases) text += c.line;
  assemble(text);
  auto data = directives(kDirKData);
  // The loop below pairs records with cases by position, so the counts have to agree first.
  ASSERT_EQ(data.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(data[i]->location_class, kLocMoves) << cases[i].line;
    EXPECT_EQ(data[i]->number[0], cases[i].size) << cases[i].line;
    EXPECT_EQ(data[i]->number[1], cases[i].unit) << cases[i].line;
    EXPECT_EQ(constants(data[i]->values), cases[i].values) << cases[i].line;
  }
  // Empty output means that not even a warning was given.
  EXPECT_EQ(printed(), "");
}

TEST_F(DataDirectives, AFailedValueCountsAsZeroAndTheOperandsGoOn) {
  assemble(" .SECTION C, CODE\n .DATA.B 1, (2, 3\n .DATA.B 4 5, 6\n .DATA.B L+1\n .BIT 1, , 0\n");
  auto data = directives(kDirKData);
  ASSERT_EQ(data.size(), 3u);
  // The unclosed parenthesis spoils the second operand alone: it counts as 0, and the scan goes on
  // after the comma to read 3.
  EXPECT_EQ(constants(data[0]->values), (std::vector<uint32_t>{1, 0, 3}));
  EXPECT_TRUE(reported("t.asm(2) E4517A: Unbalanced parentheses (in operand 2)"));
  // In "4 5, 6" the 5 is skipped with a warning, and 6 is still the second value.
  EXPECT_EQ(constants(data[1]->values), (std::vector<uint32_t>{4, 6}));
  EXPECT_TRUE(reported("t.asm(3) W1535A: Extra text ignored : 5"));
  // L+1 takes more than one item, so it shows up as the marker for a value that is not a constant.
  EXPECT_EQ(constants(data[2]->values), (std::vector<uint32_t>{0xDEAD}));
  auto bit = directives(kDirKBit);
  ASSERT_EQ(bit.size(), 1u);
  EXPECT_EQ(bit[0]->number[0], kSizeBit);
  // The empty middle operand is reported and stored as 0, not as a null value.
  EXPECT_EQ(constants(bit[0]->values), (std::vector<uint32_t>{1, 0, 0}));
  EXPECT_TRUE(reported("t.asm(5) E4501A"));
  // Operand errors in a value list do not cost the statement its record.
  EXPECT_EQ(dropped(), 0);
}

TEST_F(DataDirectives, RepeatAndReserveCounts) {
  assemble(" .SECTION C, CODE\n .DATAB.B 3, 7\n .DATAB 3\n .DATAB (3, 4\n .DATAB 2, 1, 9\n"
           " .RES.L 4\n .FRES.D 2\n .FRES 1\n .RES (\n .RES 1 2\n");
  auto datab = directives(kDirKDatab);
  ASSERT_EQ(datab.size(), 2u);
  EXPECT_EQ(datab[0]->number[0], kSizeByte);
  EXPECT_EQ(datab[0]->number[1], 1u);
  // The repeat count sits in `expr[2]` and the value in `expr[3]`; .RES and .FRES use `expr[2]`
  // for their count too.
  EXPECT_TRUE(constant(datab[0]->expr[2], 3));
  EXPECT_TRUE(constant(datab[0]->expr[3], 7));
  EXPECT_TRUE(reported("t.asm(3) E4567A"));
  EXPECT_TRUE(reported("t.asm(4) E4517A: Unbalanced parentheses (in operand 1)"));
  // The value is the last operand: what follows it is extra text.
  EXPECT_EQ(datab[1]->number[1], 2u);
  EXPECT_TRUE(constant(datab[1]->expr[3], 1));
  EXPECT_TRUE(reported("t.asm(5) W1535A: Extra text ignored : ,"));

  auto res = directives(kDirKRes);
  ASSERT_EQ(res.size(), 2u);
  EXPECT_EQ(res[0]->number[0], kSizeLong);
  EXPECT_EQ(res[0]->number[1], 4u);
  EXPECT_TRUE(constant(res[0]->expr[2], 4));
  EXPECT_TRUE(reported("t.asm(10) W1535A: Extra text ignored : 2"));
  auto fres = directives(kDirKFres);
  ASSERT_EQ(fres.size(), 2u);
  EXPECT_EQ(fres[0]->number[0], kSizeDouble);
  EXPECT_EQ(fres[0]->number[1], 8u);
  EXPECT_TRUE(constant(fres[0]->expr[2], 2));
  // .FRES without a suffix reserves single-precision items of four bytes.
  EXPECT_EQ(fres[1]->number[0], kSizeSingle);
  EXPECT_EQ(fres[1]->number[1], 4u);
  EXPECT_EQ(dropped(), 3);
}

TEST_F(DataDirectives, StringsHaveTheirEscapesApplied) {
  // The doubled backslashes are for C++; the assembler sees \n and \x41 and has to turn them into
  // a line feed and the letter A.
  assemble(" .SECTION C, CODE\n .SDATA \"AB\", \"C\\n\\x41\"\n .ASCII 5, \"X\" Y\n .SDATAB 3, \"AB\"\n"
           " .SDATAB 3, 4\n .SDATAB 2\n");
  auto sdata = directives(kDirKSdata);
  ASSERT_EQ(sdata.size(), 2u);
  EXPECT_EQ(sdata[0]->strings, (std::vector<std::string>{"AB", "C\nA"}));
  // .ASCII leaves the same kind of record as .SDATA. The number 5 is no string, so an empty one
  // takes its place and "X" stays second.
  EXPECT_EQ(sdata[1]->strings, (std::vector<std::string>{"", "X"}));
  EXPECT_TRUE(reported("t.asm(3) E4534A: Invalid operand : in operand 1"));
  EXPECT_TRUE(reported("t.asm(3) W1535A: Extra text ignored : Y"));
  auto sdatab = directives(kDirKSdatab);
  ASSERT_EQ(sdatab.size(), 2u);
  EXPECT_TRUE(constant(sdatab[0]->expr[0], 3));
  EXPECT_EQ(sdatab[0]->strings, (std::vector<std::string>{"AB"}));
  EXPECT_EQ(sdatab[1]->strings, (std::vector<std::string>{""}));
  EXPECT_TRUE(reported("t.asm(5) E4534A: Invalid operand : in operand 2"));
  EXPECT_TRUE(reported("t.asm(6) E4567A"));
  EXPECT_EQ(dropped(), 1);
}

TEST_F(DataDirectives, BitDataMakesTheLabelBeforeItABitLabel) {
  // L1 and L6 stand on lines of their own and take their nature from the directive that follows.
  // L7 is followed by NOP, so the bit data after that no longer reaches it.
  assemble(" .SECTION C, CODE\nL1:\n .DATA.I 1, 0, 1\nL2: .RES.I 3\nL3: .DATAB.I 2, 1\nL4: .BIT 1\n"
           "L5: .DATA.B 1\nL6:\n .RES 1\nL7:\n NOP\n .DATA.I 1\n");
  for (const char* name : {"L1", "L2", "L3", "L4"}) EXPECT_EQ(look_up(run, name)->flags & kSymFlagBit, kSymFlagBit) << name;
  for (const char* name : {"L5", "L6", "L7"}) EXPECT_EQ(look_up(run, name)->flags & kSymFlagBit, 0) << name;
}

TEST_F(DataDirectives, HexadecimalFloatingConstantsAreTheBytesThemselves) {
  assemble(" .SECTION C, CODE\n .FDATA.S H'3F800000, H'3F80, h'3f80000012\n .FDATA.D 0x3FF0000000000001\n"
           " .FDATA.X H'123456789ABCDEF0\n");
  auto fdata = directives(kDirKFdata);
  ASSERT_EQ(fdata.size(), 3u);
  ASSERT_EQ(fdata[0]->floats.size(), 3u);
  // 0x3F800000 is 1.0 in single precision, stored lowest byte first. H'3F80 is filled with zeros
  // on the right and h'3f80000012 is cut after eight digits, so the three constants give the same
  // bytes.
  const std::vector<uint8_t> one = {0x00, 0x00, 0x80, 0x3F};
  for (const FloatConstant& c : fdata[0]->floats) EXPECT_EQ(bytes(c), one);
  EXPECT_TRUE(reported("t.asm(2) E4651A: Too few hexadecimal digits (in operand 2)"));
  EXPECT_TRUE(reported("t.asm(2) E4652A: Too many hexadecimal digits (in operand 3)"));
  ASSERT_EQ(fdata[1]->floats.size(), 1u);
  EXPECT_EQ(bytes(fdata[1]->floats[0]), (std::vector<uint8_t>{0x01, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(fdata[2]->number[1], 12u);
  // An extended constant has 12 bytes, or 24 digits. The 16 given are filled up with eight zeros
  // on the right, and in lowest-byte-first order those zeros become the four leading bytes.
  EXPECT_EQ(bytes(fdata[2]->floats[0]), (std::vector<uint8_t>{0, 0, 0, 0, 0xF0, 0xDE, 0xBC, 0x9A, 0x78, 0x56, 0x34, 0x12}));
  EXPECT_EQ(count(651), 2);
  EXPECT_EQ(count(652), 1);
}

TEST_F(DataDirectives, TheExponentLetterMustFitTheSize) {
  assemble(" .SECTION C, CODE\n .FDATA.S 1.0D0\n .FDATA.D 1.0D0\n .DOUBLE 1.0S0, 1.0E0, 1\n .FLOAT -1.0S0, F'1\n"
           " .FDATA.X 1.0X0\n");
  auto fdata = directives(kDirKFdata);
  ASSERT_EQ(fdata.size(), 5u);
  EXPECT_TRUE(reported("t.asm(2) E4559A: Exponent letter does not match the data size (in operand 1)"));
  // A letter that does not fit is an error, but the number is still converted in the size of the
  // directive: 1.0D0 gives the four bytes of a single 1.0.
  EXPECT_EQ(bytes(fdata[0]->floats[0]), (std::vector<uint8_t>{0, 0, 0x80, 0x3F}));
  EXPECT_EQ(fdata[1]->number[0], kSizeDouble);
  EXPECT_EQ(bytes(fdata[1]->floats[0]), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_TRUE(reported("t.asm(4) E4559A: Exponent letter does not match the data size (in operand 1)"));
  ASSERT_EQ(fdata[2]->floats.size(), 3u);
  // A number without exponent or letter is accepted for any size; here 1 gives the same bytes as
  // 1.0D0.
  EXPECT_EQ(bytes(fdata[2]->floats[2]), bytes(fdata[1]->floats[0]));
  EXPECT_EQ(fdata[3]->number[0], kSizeSingle);
  EXPECT_EQ(bytes(fdata[3]->floats[0]), (std::vector<uint8_t>{0, 0, 0x80, 0xBF}));
  EXPECT_EQ(bytes(fdata[3]->floats[1]), (std::vector<uint8_t>{0, 0, 0x80, 0x3F}));
  // Extended 1.0 is an eight-byte mantissa with its top bit set, two zero bytes, then the exponent
  // 0x3FFF, each number lowest byte first.
  EXPECT_EQ(bytes(fdata[4]->floats[0]), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0, 0xFF, 0x3F}));
  EXPECT_EQ(count(559), 2);
}

TEST_F(DataDirectives, FloatingOperandErrors) {
  assemble(" .SECTION C, CODE\n .FDATA 1E39, 1E-40, ABC 1.0, 1.0 X, 12AB, 2.0\n .FDATAB.D 3, 1.0 Z\n .FDATAB 3\n");
  auto fdata = directives(kDirKFdata);
  ASSERT_EQ(fdata.size(), 1u);
  ASSERT_EQ(fdata[0]->floats.size(), 6u);
  EXPECT_TRUE(reported("t.asm(2) E4562A: Floating-point overflow (in operand 1)"));
  // 1E39 exceeds the largest single, about 3.4E38, and becomes infinity, 0x7F800000.
  EXPECT_EQ(bytes(fdata[0]->floats[0]), (std::vector<uint8_t>{0, 0, 0x80, 0x7F}));
  EXPECT_TRUE(reported("t.asm(2) E4561A: Floating-point underflow (in operand 2)"));
  // Anything but a constant is no value: zero bytes, the rest of the
  // operand skipped; a bad number counts as 0 without a word of its own.
  EXPECT_TRUE(reported("t.asm(2) E4534A: Invalid operand : in operand 3"));
  EXPECT_EQ(bytes(fdata[0]->floats[2]), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_TRUE(reported("t.asm(2) W1535A: Extra text ignored : X"));
  EXPECT_EQ(bytes(fdata[0]->floats[4]), (std::vector<uint8_t>{0, 0, 0, 0}));
  // 2.0 is 0x40000000; finding it at index 5 shows that the failures before it each kept their
  // place in the list.
  EXPECT_EQ(bytes(fdata[0]->floats[5]), (std::vector<uint8_t>{0, 0, 0, 0x40}));
  // Only ABC gives an invalid operand; 12AB also ends as zero but must not raise this message.
  EXPECT_EQ(count(534), 1);

  auto fdatab = directives(kDirKFdatab);
  ASSERT_EQ(fdatab.size(), 1u);
  EXPECT_EQ(fdatab[0]->number[0], kSizeDouble);
  EXPECT_EQ(fdatab[0]->number[1], 8u);
  EXPECT_TRUE(constant(fdatab[0]->expr[2], 3));
  ASSERT_EQ(fdatab[0]->floats.size(), 1u);
  EXPECT_EQ(bytes(fdatab[0]->floats[0]), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_TRUE(reported("t.asm(3) W1535A: Extra text ignored : Z"));
  EXPECT_TRUE(reported("t.asm(4) E4567A"));
  EXPECT_EQ(dropped(), 1);
}

TEST_F(DataDirectives, FixedPointConstantsUnderOptionFixed) {
  set_option(kOpt_FIXED, 8);
  assemble(" .SECTION C, CODE\n .FDATA.S 1.5\n .FDATA.D 1.5\n");
  auto fdata = directives(kDirKFdata);
  ASSERT_EQ(fdata.size(), 2u);
  // With 8 fraction bits 1.5 becomes 1.5 * 256 = 384 = 0x0180, stored lowest byte first in four
  // bytes.
  EXPECT_EQ(bytes(fdata[0]->floats[0]), (std::vector<uint8_t>{0x80, 0x01, 0, 0}));
  // Double size is refused under this option, yet the record keeps eight zero bytes so that its
  // length still holds.
  EXPECT_EQ(bytes(fdata[1]->floats[0]), (std::vector<uint8_t>(8, 0)));
  EXPECT_TRUE(reported("t.asm(3) E4803A"));
  EXPECT_TRUE(reported("(in operand 1)"));
}

TEST_F(DataDirectives, OptionFloatUndoesFixed) {
  set_option(kOpt_FIXED, 8);
  set_option(kOpt_FLOAT, 1);
  assemble(" .SECTION C, CODE\n .FDATA.S 1.5\n");
  // With both options set the result is the ordinary single 1.5, 0x3FC00000, and not the
  // fixed-point 0x0180.
  EXPECT_EQ(bytes(directives(kDirKFdata)[0]->floats[0]), (std::vector<uint8_t>{0, 0, 0xC0, 0x3F}));
}

// The structure of the examples: a byte field, two reserved bytes and a
// word field.
constexpr const char* kStructure = "S .STRUCT\nF1: .DATA.B 1\nF2: .RES.B 2\nF3: .DATA.W 5\nS .ENDS\n .SECTION C, CODE\n";

TEST_F(DataDirectives, AStructureBodyIsADummySectionWithATemplate) {
  // Section D is opened first so that .ENDS has a section to return to.
  assemble(std::string(" .SECTION D, DATA\n") + kStructure);
  SymbolEntry* name = look_up(run, "S");
  ASSERT_NE(name, nullptr);
  ASSERT_EQ(name->kind, kSymSection);
  const SectionRecord& body = *name->section;
  EXPECT_EQ(body.type, kSecDummy);
  EXPECT_EQ(body.structure, 1);
  EXPECT_EQ(body.relocatable, 0);
  EXPECT_EQ(body.kind_code, 0);
  for (const char* member : {"F1", "F2", "F3"}) {
    SymbolEntry* e = look_up(run, member);
    // Members are absolute symbols because the body is a dummy section, while `section` still
    // leads back to that body.
    EXPECT_EQ(e->kind, kSymAbsolute) << member;
    EXPECT_EQ(e->more & kSymInStructure, kSymInStructure) << member;
    EXPECT_EQ(e->section, &body) << member;
  }
  ASSERT_EQ(run.fe.structs.templates.size(), 1u);
  const StructTemplate& tpl = run.fe.structs.templates[0];
  EXPECT_EQ(tpl.section, &body);
  int fields = 0;
  for (const StructField* f = tpl.fields; f; f = f->next) ++fields;
  EXPECT_EQ(fields, 3);
  // The template holds copies: the body's own records stay as written.
  auto data = directives(kDirKData);
  ASSERT_EQ(data.size(), 2u);
  // Different pointers matter here: filling in an instance must not be able to change the records
  // of the body, nor the other way round.
  EXPECT_NE(tpl.fields->record, data[0]);
  EXPECT_NE(tpl.fields->default_value, data[0]->values[0]);
  EXPECT_TRUE(constant(tpl.fields->default_value, 1));
  // Slot -1 marks the reserved bytes of F2, a field that has no initial value to replace.
  EXPECT_EQ(tpl.fields->next->slot, -1);

  // .STRUCT selects the body, .ENDS the section before it, each with a
  // selection record; the word S is a structure name until the pass ends.
  auto selections = directives(kDirKSection);
  // The four selections are .SECTION D, .STRUCT, .ENDS and .SECTION C, in that order.
  ASSERT_EQ(selections.size(), 4u);
  EXPECT_EQ(selections[1]->section, &body);
  EXPECT_EQ(selections[2]->section, look_up(run, "D")->section);
  auto ends = after_first(kDirKEnds);
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends[0]->directive->kind, kDirKSection);
  EXPECT_EQ(printed(), "");
}

TEST_F(DataDirectives, InstancesLayOutTheTemplateWithTheirValues) {
  assemble(std::string(kStructure) + "I1: S <7>\n s <, , 9>\n S <1, 2, 3>\n S <1, , 3, 4>\n S <>\n S<8>\n");
  struct Want {
    std::vector<uint32_t> given;
    uint32_t first, last;
  };
  // Fields without a given value fall back to the defaults, 1 for F1 and 5 for F3: <7> lays out 7
  // and 5, <, , 9> lays out 1 and 9. In the third row the 2 meant for F2 is warned about and 3
  // still reaches F3; in the fourth row the 4 is one value too many.
  const std::vector<Want> wants = {{{7}, 7, 5},  {{0xE, 0xE, 9}, 1, 9}, {{1, 2, 3}, 1, 3},
                                   {{1, 0xE, 3, 4}, 1, 3}, {{}, 1, 5}, {{8}, 8, 5}};
  auto instances = directives(kDirKStructInstance);
  ASSERT_EQ(instances.size(), wants.size());
  const StructTemplate& tpl = run.fe.structs.templates[0];
  const DirectiveRecord* reserve = tpl.fields->next->record;
  for (size_t i = 0; i < wants.size(); ++i) {
    EXPECT_EQ(instances[i]->symbol, look_up(run, "S")) << i;
    // The instance record itself does not move the location; the space comes from the records laid
    // out after it.
    EXPECT_EQ(instances[i]->location_class, kLocNone) << i;
    EXPECT_EQ(constants(instances[i]->values), wants[i].given) << i;
    auto laid = after_first(kDirKStructInstance, static_cast<int>(i));
    ASSERT_EQ(laid.size(), 3u) << i;
    ASSERT_EQ(laid[0]->directive->kind, kDirKData) << i;
    EXPECT_EQ(laid[0]->directive->number[0], kSizeByte) << i;
    EXPECT_EQ(constants(laid[0]->directive->values), std::vector<uint32_t>{wants[i].first}) << i;
    // The reservation carries no value that could differ between instances, so the template's
    // record is shared, not copied.
    EXPECT_EQ(laid[1]->directive, reserve) << i;
    EXPECT_EQ(laid[2]->directive->number[0], kSizeWord) << i;
    EXPECT_EQ(constants(laid[2]->directive->values), std::vector<uint32_t>{wants[i].last}) << i;
    // A value of its own in every record, never the template's.
    EXPECT_NE(laid[0]->directive->values[0], tpl.fields->default_value) << i;
  }
  // After six instances the default must still be 1, or a value given to one would leak into the
  // next.
  EXPECT_TRUE(constant(tpl.fields->default_value, 1));
  EXPECT_TRUE(reported("t.asm(9) W1712A: Value given for a field without initial value (in operand 2)"));
  EXPECT_TRUE(reported("t.asm(10) W1713A: Too many initial values"));
  EXPECT_EQ(count(712), 1);
  EXPECT_EQ(count(713), 1);
  EXPECT_EQ(count(150), 0);

  SymbolEntry* label = look_up(run, "I1");
  // The label stands in relocatable section C and so is a relocatable label, unlike the absolute
  // members of the body.
  EXPECT_EQ(label->kind, kSymRelLabel);
  EXPECT_EQ(label->more & kSymInStructure, kSymInStructure);
}

TEST_F(DataDirectives, EveryValueOfARecordIsAFieldOfItsOwn) {
  // Three records make four fields, since .DATA.B 1, 2 counts as two. The list <, 5, 0> therefore
  // leaves 1, replaces 2 by 5 and the bit by 0, and the last field keeps 3.
  assemble("T .STRUCT\n .DATA.B 1, 2\n .BIT 1\n .DATA.B 3\nT .ENDS\n .SECTION C, CODE\n T <, 5, 0>\n");
  auto laid = after_first(kDirKStructInstance);
  ASSERT_EQ(laid.size(), 3u);
  EXPECT_EQ(constants(laid[0]->directive->values), (std::vector<uint32_t>{1, 5}));
  EXPECT_EQ(laid[1]->directive->kind, kDirKBit);
  EXPECT_EQ(constants(laid[1]->directive->values), std::vector<uint32_t>{0});
  EXPECT_EQ(constants(laid[2]->directive->values), std::vector<uint32_t>{3});
  EXPECT_EQ(printed(), "");
}

TEST_F(DataDirectives, LaidOutRecordsConsumeNoSourceLines) {
  assemble(std::string(kStructure) + " S <7>\n NOP\n");
  // Walks the chain itself, because `lines()` and the neighbours belong to the statement records,
  // which `directives` does not return.
  const StatementRecord* r = run.fe.statements.head;
  while (!(r->kind == kStmtDirective && r->directive->kind == kDirKStructInstance)) r = r->next;
  // The line's count goes with the last record of its group.
  EXPECT_EQ(r->lines(), 0);
  EXPECT_EQ(r->next->lines(), 0);
  EXPECT_EQ(r->next->next->lines(), 0);
  EXPECT_EQ(r->next->next->next->lines(), 1);
  // The instance is followed by three laid-out records, so the fourth step reaches the NOP.
  EXPECT_EQ(r->next->next->next->next->kind, kStmtInstruction);
}

TEST_F(DataDirectives, InstanceListErrors) {
  assemble(std::string(kStructure) + " S <7\n S 7>\n S.B <7>\n S <(1>\n S <1 > 2, 3>\n S <1 2>\n");
  EXPECT_TRUE(reported("t.asm(7) E4150A: '>' missing : 7"));
  EXPECT_TRUE(reported("t.asm(8) E4534A: Invalid operand : 7>"));
  EXPECT_TRUE(reported("t.asm(9) E4626A"));
  EXPECT_TRUE(reported("t.asm(10) E4517A: Unbalanced parentheses (in operand 1)"));
  EXPECT_TRUE(reported("t.asm(11) W1712A: Value given for a field without initial value (in operand 2)"));
  EXPECT_TRUE(reported("t.asm(12) W1535A: Extra text ignored : 2"));
  EXPECT_EQ(count(150), 1);
  auto instances = directives(kDirKStructInstance);
  // Each faulty statement still yields an instance, so the indexes below follow the source order.
  ASSERT_EQ(instances.size(), 6u);
  EXPECT_EQ(constants(instances[0]->values), std::vector<uint32_t>{7});
  EXPECT_EQ(constants(instances[1]->values), std::vector<uint32_t>{7});
  EXPECT_EQ(constants(instances[2]->values), std::vector<uint32_t>{7});
  // The operand that failed counts as a given 0, so the default of F1 does not come back.
  EXPECT_EQ(constants(instances[3]->values), std::vector<uint32_t>{0});
  // Only the ">" that ends the statement closes the list.
  EXPECT_EQ(constants(instances[4]->values), (std::vector<uint32_t>{0, 3}));
  // In "1 2" the first number is the value and the second is skipped as extra text.
  EXPECT_EQ(constants(instances[5]->values), std::vector<uint32_t>{1});
}

// A list continued over several lines: each report stands at the line of
// the token the scan stands at, although the whole statement was looked
// over first (a warning about a value comes once the value was read, at
// the token that ended it).
TEST_F(DataDirectives, ContinuedInstanceListsReportAtTheirOwnLines) {
  assemble(std::string(kStructure) +
           " S <1, 2, \\\n 3, 4>\n"          // 7-8
           " S <1, \\\n , 3 \\\n 9, 4>\n"    // 9-11
           " S <7, \\\n 8\n"                 // 12-13
           " S <1 2, 3 \\\n>\n"              // 14-15
           " .DATA.B (1\n");                    // 16
  // The whole output is compared, which checks the order of the reports and rules out any further
  // ones.
  const std::string want =
      "t.asm(7) W1712A: Value given for a field without initial value (in operand 2)\n"
      "t.asm(8) W1713A: Too many initial values\n"
      "t.asm(11) W1535A: Extra text ignored : 9\n"
      "t.asm(11) W1713A: Too many initial values\n"
      "t.asm(13) W1712A: Value given for a field without initial value (in operand 2)\n"
      "t.asm(13) E4150A: '>' missing : 8\n"
      "t.asm(14) W1535A: Extra text ignored : 2\n"
      "t.asm(15) W1712A: Value given for a field without initial value (in operand 2)\n"
      "t.asm(16) E4517A: Unbalanced parentheses (in operand 1)\n";
  std::string got = printed();
  // Strips the "*** " marks before comparing. The search resumes at the place of the last removal,
  // which is valid because the text has moved up.
  for (size_t at = 0; (at = got.find("*** ", at)) != std::string::npos;) got.erase(at, 4);
  EXPECT_EQ(got, want);
  auto instances = directives(kDirKStructInstance);
  ASSERT_EQ(instances.size(), 4u);
  EXPECT_EQ(constants(instances[1]->values), (std::vector<uint32_t>{1, 0xE, 3, 4}));
  EXPECT_EQ(constants(instances[3]->values), (std::vector<uint32_t>{1, 3}));
}

TEST_F(DataDirectives, AnInstanceWithoutASectionMakesTheDefaultOne) {
  assemble("S .STRUCT\n .DATA.B 1\nS .ENDS\n S <2>\n");
  EXPECT_TRUE(reported("t.asm(4) E4502A"));
  ASSERT_EQ(directives(kDirKStructInstance).size(), 1u);
  EXPECT_NE(look_up(run, "CODE"), nullptr);
}

TEST_F(DataDirectives, StructAndEndsErrors) {
  assemble(" .SECTION C, CODE\nC .STRUCT\n .ENDS\nT .STRUCT\n .STRUCT\n NOP\nU .ENDS\n .ENDS junk\n .DATA 1\n");
  EXPECT_TRUE(reported("t.asm(2) E4525A: Symbol already defined : C"));
  EXPECT_TRUE(reported("t.asm(3) W1556A"));
  EXPECT_TRUE(reported("t.asm(5) E4556A"));
  EXPECT_TRUE(reported("t.asm(6) E4522A"));
  EXPECT_TRUE(reported("t.asm(7) E4717A: .ENDS name does not match the section : U"));
  // .ENDS of an ordinary section leaves none current.
  EXPECT_TRUE(reported("t.asm(8) E4502A"));
  EXPECT_TRUE(reported("t.asm(9) E4502A"));
  EXPECT_EQ(count(535), 0);
  EXPECT_EQ(directives(kDirKEnds).size(), 2u);
}

TEST_F(DataDirectives, EndsWarnsAboutExtraText) {
  assemble("S .STRUCT\n .DATA 1\nS .ENDS X\n");
  EXPECT_TRUE(reported("t.asm(3) W1535A: Extra text ignored : X"));
  // No section was open before the structure, so none is current after it.
  EXPECT_EQ(run.fe.sections.current, nullptr);
}

TEST_F(DataDirectives, OtherAllocatingRecordsOfABodyGoToTheTemplateAsTheyAre) {
  // Without .ENDS the body is still the current section, so the records made by hand below belong
  // to it.
  assemble("S .STRUCT\n .DATA 1\n");
  ASSERT_NE(template_of_current_section(run), nullptr);
  const StructTemplate& tpl = *template_of_current_section(run);
  DirectiveRecord& skip = new_directive(run, kDirKSkip, kLocMoves);
  // Neither of these two may enter the template this way: a data record is not taken over as it
  // is, and .ENDS does not move the location.
  new_directive(run, kDirKData, kLocMoves);
  new_directive(run, kDirKEnds, kLocNone);
  ASSERT_NE(tpl.entries, nullptr);
  ASSERT_NE(tpl.entries->next, nullptr);
  // The first entry comes from the .DATA in the source, so the skip record is the second, held by
  // pointer and not copied.
  EXPECT_EQ(tpl.entries->next->record, &skip);
  EXPECT_EQ(tpl.entries->next->next, nullptr);
}

}  // namespace
}  // namespace qasm::fe
