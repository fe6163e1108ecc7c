// Whole modules through the load and the report: the header checks, the
// images built from the body records, the debug part's grammar and the
// source line beside each warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/stbycheck/tests/run_check.h"

namespace stby_test {
namespace {

using stby::CheckMode;

const std::string kFetch =
    "*** W1378L: The standby mode transition instructions which is not suitable was found by fetch unit check";
const std::string kByte =
    "*** W1379L: The standby mode transition instructions which is not suitable was found by byte check";
std::string total(int n) { return "*** I0312L: Total warning message of S.C.F check : " + std::to_string(n) + "\n"; }

FxSection code_at(uint32_t offset, std::vector<uint8_t> data, uint32_t size = 0x100) {
  FxSection s;
  s.offset = offset;
  s.size = size;
  s.data = std::move(data);
  return s;
}

FxImage one_module(std::vector<FxSection> sections) {
  FxImage image;
  FxModule m;
  m.sections = std::move(sections);
  image.modules = {m};
  return image;
}

TEST(Module, WarningsWithTheirSourceLines) {
  const CheckResult r = run_check(absolute_module(rich_image()));
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, kFetch + " (mov  io, #imm8, 00001000 src/a.asm:12)\n" +
                          kFetch + " (clrb  io:bp, 0000100B src/a.asm:20)\n" +
                          kFetch + " (movw  addr16,#imm16, 00010006 src/a.asm:7)\n" +
                          kByte + " (mov  io, #imm8, 00010001 src/a.asm:7)\n" + total(4));
}

TEST(Module, FetchUnitCheckAlone) {
  const CheckResult r = run_check(absolute_module(rich_image()), CheckMode::kFetchUnitOnly);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.output.find("W1379L"), std::string::npos);
  EXPECT_NE(r.output.find(total(3)), std::string::npos);
}

TEST(Module, WithoutDebugPartTheAddressAlone) {
  FxImage image = rich_image();
  for (FxModule& m : image.modules) m.debug = false;
  const CheckResult r = run_check(absolute_module(image));
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.output.find(kFetch + " (mov  io, #imm8, 00001000)\n"), std::string::npos) << r.output;
}

struct HeaderCase {
  const char* name;
  uint8_t module_kind;
  const char* minor;
  const char* family;
  int code;
};

class Header : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(Header, IsCheckedBeforeAnythingElse) {
  const HeaderCase& c = GetParam();
  FxImage image = one_module({code_at(0x1000, {0x54, 0xA0, 0x10})});
  image.module_kind = c.module_kind;
  image.minor = c.minor;
  image.family = c.family;
  const CheckResult r = run_check(absolute_module(image));
  EXPECT_EQ(r.code, c.code);
  if (c.code != 0) {
    EXPECT_EQ(r.output, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Header,
    ::testing::Values(HeaderCase{"LinkerOutput", 0, "03", "V3QN-16LX", 0},
                      HeaderCase{"Version12", 0, "02", "V3QN-16LX", 0},
                      HeaderCase{"Version11", 0, "01", "V3QN-16LX", 1},
                      HeaderCase{"Relocatable", 1, "03", "V3QN-16LX", 1},
                      HeaderCase{"ObjectKind2", 2, "03", "V3QN-16LX", 1},
                      HeaderCase{"AbiTwoFamily", 0, "03", "V3QN-16FX_ABI2", 0},
                      HeaderCase{"OtherSuffix", 0, "03", "V3QN-16FX_ABI3", 1},
                      HeaderCase{"LowerCase", 0, "03", "v3qn-16fx", 1},
                      HeaderCase{"UnknownFamily", 0, "03", "V3QN-32", 1}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST(Module, NoCodeSectionsOnlyTheTotal) {
  FxImage image = one_module({code_at(0x200, {0x54, 0xA0, 0x10})});
  image.modules[0].sections[0].type = 1;
  const CheckResult r = run_check(absolute_module(image));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.output, total(0));
}

// A gap between two data records of a section reads as the fill, which
// no transition may be followed by.
TEST(Module, GapBetweenDataRecordsIsFill) {
  FxImage gapped = one_module({code_at(0x1000, {0x54, 0xA0, 0x10}), code_at(0x1000, {0x01})});
  gapped.modules[0].sections.pop_back();
  FxSection& s = gapped.modules[0].sections[0];
  s.data = {0x54, 0xA0, 0x10, 0x0D, 0x01};
  EXPECT_EQ(run_check(absolute_module(gapped)).output, kFetch + " (mov  io, #imm8, 00001000)\n" + total(1));
  s.data = {0x54, 0xA0, 0x10, 0x01};
  EXPECT_EQ(run_check(absolute_module(gapped)).output, total(0));
}

// Body records of one section with a hole between them.
TEST(Module, TwoDataRecordsWithAGap) {
  FxImage image = one_module({code_at(0x1000, {0x54, 0xA0, 0x10})});
  Body pos;
  pos.u16(0).u16(0).u16(0);
  omf_builder::Module extra;
  extra.rec1(0x20, pos).rec1(0x22, Body().u16(4).u8(1).u8(0x01));
  image.before_debug = extra.bytes;
  EXPECT_EQ(run_check(absolute_module(image)).output, kFetch + " (mov  io, #imm8, 00001000)\n" + total(1));
}

TEST(Module, SectionLongerThan64KIsReportedAndScanned) {
  FxImage image = one_module({code_at(0x0, {0x00})});
  image.modules[0].sections[0].size = 0x10000;
  omf_builder::Module extra;
  Body data;
  data.u16(0xFFFD).u8(6).raw({0x54, 0xA0, 0x10, 0x00, 0x00, 0x00});
  extra.rec1(0x20, Body().u16(0).u16(0).u16(0)).rec1(0x22, data);
  image.before_debug = extra.bytes;
  const CheckResult r = run_check(absolute_module(image));
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.output, std::string(stby::kSectionOver64K) + "\n" + kFetch + " (mov  io, #imm8, 0000FFFD)\n" + total(1));
}

// With 4-byte addresses a record can name bytes far outside the image:
// they are dropped, with the internal error, and nothing is written there.
TEST(Module, DataOutsideTheImageIsDropped) {
  FxImage image = one_module({});
  image.address_size = 4;
  FxSection s = code_at(0x100, {0x01});
  s.size = 0x100000;
  image.modules[0].sections = {s};
  omf_builder::Module extra;
  auto data = [&](uint32_t offset, std::vector<uint8_t> bytes) {
    Body b;
    b.u32(offset).u8(static_cast<uint32_t>(bytes.size()));
    for (uint8_t x : bytes) b.u8(x);
    extra.rec1(0x20, Body().u16(0).u16(0).u16(0)).rec1(0x22, b);
  };
  data(0x1FFFE, {0x54, 0xA0, 0x10, 0x01});   // straddles the end
  // Far beyond; an offset is counted from the section's start without
  // wrapping, so it cannot come back below the base.
  data(0xFFFFFF00, {0x54, 0xA0, 0x10});
  data(0x0, {0x54, 0xA0, 0x10});             // over the first record
  image.before_debug = extra.bytes;
  image.modules[0].debug = false;
  const CheckResult r = run_check(absolute_module(image));
  ASSERT_EQ(r.code, 0) << r.output;
  const std::string over = std::string(stby::kSectionOver64K) + "\n";
  EXPECT_EQ(r.output, over + over + over + kFetch + " (mov  io, #imm8, 00000100)\n" + total(1));
}

struct LineCase {
  const char* name;
  std::vector<uint8_t> code;     // at 0x1000
  std::vector<FxLine> lines;
  std::vector<FxFunction> functions;
  const char* where;             // what follows the address in the first warning
};

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, GiveTheWarningItsPosition) {
  const LineCase& c = GetParam();
  FxImage image = one_module({code_at(0x1000, c.code)});
  image.modules[0].lines = c.lines;
  image.modules[0].functions = c.functions;
  const CheckResult r = run_check(absolute_module(image), CheckMode::kFetchUnitOnly);
  ASSERT_EQ(r.code, 0) << r.output;
  const size_t at = r.output.find(", 0000");
  ASSERT_NE(at, std::string::npos) << r.output;
  EXPECT_EQ(r.output.substr(at + 10, r.output.find('\n') - at - 10), c.where);
}

const std::vector<uint8_t> kAfterTwo = {0x01, 0x01, 0x54, 0xA0, 0x10};   // warning at 0x1002

INSTANTIATE_TEST_SUITE_P(
    Table, Lines,
    ::testing::Values(
        LineCase{"HighestLineAtTheAddress", kAfterTwo, {{0, 12, 0, 2}, {0, 10, 0, 2}}, {}, " src/a.asm:12)"},
        LineCase{"EntryBeforeTheAddress", kAfterTwo, {{0, 5, 0, 0}, {0, 9, 0, 4}}, {}, " src/a.asm:5)"},
        LineCase{"InsideTheFunctionAfterTheLastEntry", kAfterTwo, {{0, 5, 0, 0}}, {{0, 0, 0x10}}, " src/a.asm:5)"},
        LineCase{"PastTheFunctionsEnd", kAfterTwo, {{0, 5, 0, 0}}, {{0, 0, 2}}, ")"},
        LineCase{"BeforeTheFirstEntry", kAfterTwo, {{0, 5, 0, 3}}, {}, ")"},
        // Entries naming a file or a section the module lacks are dropped.
        LineCase{"FileOutOfRange", kAfterTwo, {{0, 5, 0, 0}, {7, 6, 0, 1}}, {}, " src/a.asm:5)"},
        LineCase{"SectionOutOfRange", kAfterTwo, {{0, 5, 0, 0}, {0, 6, 9, 1}}, {}, " src/a.asm:5)"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Several warnings asking one table given out of order: each gets the
// highest line at the last address at or below it, of equal entries the
// later one, whatever entries lie between or beyond the warnings.
TEST(Module, EachWarningItsLineFromAnUnsortedTable) {
  const std::vector<uint8_t> unsafe = {0x54, 0xA0, 0x10, 0x00, 0x01};
  std::vector<uint8_t> code;
  for (int i = 0; i < 3; ++i) code.insert(code.end(), unsafe.begin(), unsafe.end());   // warnings at 0, 5, 10
  FxImage image = one_module({code_at(0x1000, code)});
  image.modules[0].files = {"src/a.asm", "src/b.asm"};
  image.modules[0].lines = {{0, 30, 0, 12}, {0, 7, 0, 5}, {1, 7, 0, 5}, {0, 3, 0, 5},
                            {0, 2, 0, 0},   {0, 9, 0, 8}, {0, 1, 0, 4}};
  const CheckResult r = run_check(absolute_module(image), CheckMode::kFetchUnitOnly);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, kFetch + " (mov  io, #imm8, 00001000 src/a.asm:2)\n" +
                          kFetch + " (mov  io, #imm8, 00001005 src/b.asm:7)\n" +
                          kFetch + " (mov  io, #imm8, 0000100A src/a.asm:9)\n" + total(3));
}

// Two modules whose code sections share one range with sub-kind 2: the
// lower module index supplies the line.
TEST(Module, SharedRangeTakesTheLowerModule) {
  FxImage image;
  for (int i = 0; i < 3; ++i) {
    FxModule m;
    m.name = "m" + std::to_string(i);
    m.files = {"f" + std::to_string(i) + ".asm"};
    FxSection s = code_at(0x1000, {}, 0x10);
    s.sub_kind = 2;
    m.sections = {s};
    m.lines = {{0, static_cast<uint16_t>(100 + i), 0, 0}};
    image.modules.push_back(m);
  }
  image.modules[2].sections[0].data = {0x54, 0xA0, 0x10};
  const CheckResult r = run_check(absolute_module(image), CheckMode::kFetchUnitOnly);
  EXPECT_EQ(r.output, kFetch + " (mov  io, #imm8, 00001000 f0.asm:100)\n" + total(1));
}

// A fill over the code puts the linker's generated module (first, without
// debug information) over the code's range; the search can land on its
// section, yet the code's own line is wanted. A first module of another
// name keeps the plain search, which lands on it and finds no line.
struct OverlayCase {
  const char* name;
  const char* first_module;
  const char* where;
};

class Overlay : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(Overlay, OfTheCodeSectionUnderAFill) {
  FxModule fill;
  fill.name = GetParam().first_module;
  fill.language = "L_V3QN-16";
  fill.files = {};
  fill.debug = false;
  FxSection low = code_at(0x100, {}, 0x10), over = code_at(0x1000, {}, 0x1000);
  low.type = over.type = 3;
  fill.sections = {low, over};
  FxModule code;
  code.name = "c";
  code.sections = {code_at(0x1010, {0x54, 0xA0, 0x10}, 0x10)};
  code.lines = {{0, 42, 0, 0}};
  FxImage image;
  image.modules = {fill, code};
  const CheckResult r = run_check(absolute_module(image), CheckMode::kFetchUnitOnly);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, kFetch + " (mov  io, #imm8, 00001010" + GetParam().where + ")\n" + total(1));
}

INSTANTIATE_TEST_SUITE_P(Table, Overlay,
                         ::testing::Values(OverlayCase{"Generated", "__LINKER_GENERATED__", " src/a.asm:42"},
                                           OverlayCase{"Other", "m0", ""}),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

// Records of the debug part that break its order or its values.
struct GrammarCase {
  const char* name;
  std::vector<std::pair<int, Bytes>> records;   // after the module's 0x32
  int code;
};

class Grammar : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(Grammar, IsStrict) {
  const GrammarCase& c = GetParam();
  FxImage image = one_module({code_at(0x1000, {0x54, 0xA0, 0x10})});
  image.modules[0].debug = false;
  omf_builder::Module extra;
  extra.rec1(0x30).rec1(0x32, Body().u16(0));
  for (const auto& [kind, body] : c.records) extra.rec1(kind, Body{body});
  image.before_debug = extra.bytes;
  EXPECT_EQ(run_check(absolute_module(image)).code, c.code);
}

Bytes label(uint8_t cls, uint8_t storage, uint16_t type = 0) {
  Body b;
  b.u8(cls).u16(type).str("X").u8(storage);
  if (storage == 2 || storage == 4) b.u16(0).u16(0);
  if (storage >= 1 && storage <= 3) b.str("X");
  if (storage == 6) b.u16(0);
  return b.b;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Grammar,
    ::testing::Values(
        GrammarCase{"Empty", {}, 0},
        GrammarCase{"ScopeMarks", {{0x42, Body().u8(17).u8(1).b}, {0x34, label(2, 4)}}, 0},
        GrammarCase{"ScopeMarkBeyond17", {{0x42, Body().u8(18).u8(1).b}}, 1},
        GrammarCase{"ScopeMarkAfterItems", {{0x34, label(2, 4)}, {0x42, Body().u8(1).u8(1).b}}, 1},
        GrammarCase{"ClassTen", {{0x34, Body().u8(10).u16(0).str("X").b}}, 1},
        // Every storage code a compiler's symbol can carry.
        GrammarCase{"LabelRegister", {{0x34, label(2, 1)}}, 0},
        GrammarCase{"LabelExpression", {{0x34, label(2, 6)}}, 0},
        GrammarCase{"ProcedureStatic", {{0x34, label(7, 4)}}, 0},
        GrammarCase{"ProcedureStorage5", {{0x34, label(7, 5)}}, 1},
        GrammarCase{"LabelStorage0", {{0x34, label(2, 0)}}, 1},
        // References between items.
        GrammarCase{"ReferenceToAnItem", {{0x34, label(2, 4)}, {0x34, label(2, 4, 17)}}, 0},
        GrammarCase{"ReferenceToNoItem", {{0x34, label(2, 4, 40)}}, 1},
        GrammarCase{"FlagByteOutOfRange", {{0x34, label(2, 4)}, {0x4A, Body().u8(6).b}}, 1},
        GrammarCase{"FlagByteInRange", {{0x34, label(2, 4)}, {0x4A, Body().u8(5).b}}, 0},
        GrammarCase{"NestedModeBlocks",
                    {{0x34, label(2, 4)}, {0x50, Body().u8(0).u8(0).u8(0).b}, {0x50, Body().u8(0).u8(0).u8(0).b},
                     {0x50, Body().u8(1).b}, {0x50, Body().u8(1).b}},
                    0},
        GrammarCase{"UnclosedModeBlock", {{0x34, label(2, 4)}, {0x50, Body().u8(0).u8(0).u8(0).b}}, 1},
        GrammarCase{"FunctionWithoutParameters", {{0x34, Body().u8(0).u16(0).str("f").u8(0).u8(0).b}}, 1},
        GrammarCase{"EmptyBlock", {{0x43, Body().u8(0).u16(0).u16(0).u8(0).b}, {0x43, Body().u8(1).b}}, 0},
        GrammarCase{"BlockOpenedTwice",
                    {{0x43, Body().u8(0).u16(0).u16(0).u8(0).b}, {0x43, Body().u8(0).u16(0).u16(0).u8(0).b}}, 1},
        GrammarCase{"ModuleIndexOutOfRange", {{0x32, Body().u16(5).b}}, 1},
        GrammarCase{"StrayRecord", {{0x22, Body().u16(0).u8(0).b}}, 1}),
    [](const ::testing::TestParamInfo<GrammarCase>& info) { return std::string(info.param.name); });

// A function record whose size is 0 ends below its start.
TEST(Module, FunctionOfSizeZeroFails) {
  FxImage image = one_module({code_at(0x1000, {0x01})});
  image.modules[0].functions = {{0, 0, 0}};
  EXPECT_EQ(run_check(absolute_module(image)).code, 1);
  image.modules[0].functions = {{0, 0, 1}};
  EXPECT_EQ(run_check(absolute_module(image)).code, 0);
}

// Deeply nested blocks are refused, not read on an ever deeper stack.
TEST(Module, DeepNestingIsRefused) {
  FxImage image = one_module({code_at(0x1000, {0x01})});
  image.modules[0].debug = false;
  omf_builder::Module extra;
  extra.rec1(0x30).rec1(0x32, Body().u16(0));
  for (int i = 0; i < 10000; ++i) {
    extra.rec1(0x34, Body().u8(0).u16(0).str("f").u8(0).u8(0));
    extra.rec1(0x50, Body().u8(0).u8(1).u8(0));
  }
  image.before_debug = extra.bytes;
  EXPECT_EQ(run_check(absolute_module(image)).code, 1);
}

TEST(Module, JapaneseTextsInShiftJisAndEuc) {
  const Bytes m = absolute_module(one_module({code_at(0x1000, {0x54, 0xA0, 0x10})}));
  const CheckResult sjis = run_check(m, CheckMode::kBoth, plat::kSjis);
  const CheckResult euc = run_check(m, CheckMode::kBoth, plat::kEuc);
  // "フェッチ" in Shift_JIS and in EUC.
  EXPECT_NE(sjis.output.find("\x83\x74\x83\x46\x83\x62\x83\x60"), std::string::npos);
  EXPECT_NE(euc.output.find("\xA5\xD5\xA5\xA7\xA5\xC3\xA5\xC1"), std::string::npos);
  EXPECT_NE(euc.output.find("(mov  io, #imm8, 00001000)"), std::string::npos);
}

}  // namespace
}  // namespace stby_test

namespace stby_test {
namespace {

class Assembled : public ::testing::TestWithParam<const char*> {};

TEST_P(Assembled, DebugPartsAreReadToTheEnd) {
  const Bytes m = as_linked(std::string(STBY_OBJECT_DATA) + "/" + GetParam());
  ASSERT_FALSE(m.empty());
  const CheckResult r = run_check(m);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("Total warning message"), std::string::npos);
}

// The compiler's function with its first instruction made a write of the
// standby register and its last a follower without the flag: the warning
// gets the compiler's file and line.
TEST(Assembled, CompilerLineBesideTheWarning) {
  const Bytes m = as_linked(std::string(STBY_OBJECT_DATA) + "/compiler_debug.obj", [](int kind, Bytes& body) {
    if (kind != 0x22 || body.size() != 5) return;
    if (body[3] == 0x42) body[3] = 0x51, body[4] = 0xA0;   // MOV A,#1 -> mov io,A
    if (body[4] == 0x67) body[4] = 0x01;                   // RET -> a byte without the after-NOPs flag
  });
  const CheckResult r = run_check(m);
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(r.output, kFetch + " (mov  io,A, 00001000 main.c:11)\n" + total(1));
}

INSTANTIATE_TEST_SUITE_P(Objects, Assembled, ::testing::Values("compiler_debug.obj", "assembler_debug.obj"));

}  // namespace
}  // namespace stby_test

namespace stby_test {
namespace {

// Format 2, which no tool of the suite writes: names by string-table
// offset, 4-byte counts, the 0x97 list of version 3.1 after each module's
// sections.
Bytes format2_module(const char* versions) {
  const bool v3 = versions[1] == '3';
  omf::StringTableBuilder st;
  Body head;
  head.u8(0).u8(0).text("00000000000000").u32(1).raw({0, 0, 0, 0}).raw({0, 0, 0, 0}).u8(0);
  head.raw({8, 1, 2, 16, 8, 16, 0, 0, 1}).u8(0).u8(0).u32(st.intern("out")).u32(st.intern("V3QN-16FX"));
  Body sum;
  sum.u8(0).u32(1).u32(0).u32(0).u32(st.intern("m")).u32(st.intern("A_V3QN-16")).text("00000000000000");
  sum.raw({0, 0x7F, 0xFF, 0, 0, 0, 0}).u32(1).u32(st.intern("f2.asm"));
  Body sec;
  sec.u8(0).u16(0).u16(0x2000).u8(0).u16(0x100).u16(1).u8(0x00).u8(0x54).u32(st.intern("C"));
  Body refs = Body().u32(1).u32(st.intern("s")).u8(1).u8(2);
  Body lines;
  lines.u32(1).u32(0).u32(1).u32(33).u32(0).u16(0).u8(0);
  if (v3) lines.u32(0);
  omf_builder::Module m;
  m.rec2(0x81, Body().text(versions).raw({3, 2, 3, 7, 0, 0xFF})).rec2(0x82, Body{st.body()});
  m.rec2(0x84, head).rec2(0x90, sum).rec2(0x92, sec);
  if (v3) m.rec2(0x97, refs);
  m.rec2(0xA0, Body().u32(0).u32(0).u32(0)).rec2(0xA2, Body().u16(0).u32(3).raw({0x54, 0xA0, 0x10}));
  m.rec2(0xB0);
  Body dh = Body().u32(0);
  if (v3) dh.u32(0);
  m.rec2(0xB2, dh).rec2(0xD8, lines).rec2(0xFF);
  return m.bytes;
}

TEST(Format2, ModulesOfBothVersionsAreChecked) {
  for (const char* v : {"020100", "030100"}) {
    const CheckResult r = run_check(format2_module(v));
    ASSERT_EQ(r.code, 0) << v;
    EXPECT_EQ(r.output, kFetch + " (mov  io, #imm8, 00002000 f2.asm:33)\n" + total(1)) << v;
  }
  EXPECT_EQ(run_check(format2_module("020300")).code, 1);
}

}  // namespace
}  // namespace stby_test
