#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/frame/abort.h"
#include "common/omf/omf.h"
#include "common/omf/record_reader.h"
#include "tests/run_end.h"
#include "tests/scratch.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/fe/expression.h"
#include "toolchain/asm/fe/sections.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"
#include "toolchain/asm/obj/body_part.h"
#include "toolchain/asm/obj/obj_state.h"
#include "toolchain/asm/obj/obj_writer.h"
#include "toolchain/asm/run_state.h"

namespace qasm::obj {
namespace {

using Bytes = std::vector<uint8_t>;

// Symbols and sections for the evaluated copies the tests build.
struct Names {
  Names() {
    data.number = 1;
    data.relocatable = 1;
    data_name.kind = fe::kSymSection;
    data_name.section = &data;
    label.kind = fe::kSymRelLabel;
    label.section = &data;
    label.value = 0x10;
    ext.kind = fe::kSymImported;
    ext.flags = fe::kSymFlagImported;
    ext.value = 2;
    undefined.kind = fe::kSymUndefined;
    undefined.flags = fe::kSymFlagImported;
    undefined.value = 7;
    group_member.symbol = &data_name;
    group.kind = fe::kSymGroup;
    group.members = &group_member;
  }
  fe::SectionRecord data;
  fe::SymbolEntry data_name, label, ext, undefined, group;
  fe::GroupMember group_member;
};

fe::PostfixItem constant(uint32_t v, bool is_signed = false, uint32_t bits = 0) {
  fe::PostfixItem i;
  i.type = fe::kItemConstant;
  i.value = v;
  i.is_signed = is_signed;
  i.bit_offset = bits;
  return i;
}
fe::PostfixItem symbol(fe::SymbolEntry& s, uint32_t bits = 0) {
  fe::PostfixItem i;
  i.type = fe::kItemSymbol;
  i.symbol = &s;
  i.bit_offset = bits;
  return i;
}
fe::PostfixItem location() {
  fe::PostfixItem i;
  i.type = fe::kItemLocation;
  return i;
}
fe::PostfixItem op(int32_t code) {
  fe::PostfixItem i;
  i.type = fe::kItemOperator;
  i.value = static_cast<uint32_t>(code);
  return i;
}

fe::Expression evaluated(std::vector<fe::PostfixItem> items, uint16_t flags = 0, uint8_t outer = 0) {
  fe::Expression e;
  items.back().last = 1;
  e.evaluated = items;
  e.evaluated_count = static_cast<uint8_t>(items.size());
  e.flags = flags;
  e.outer = outer;
  return e;
}

Bytes encode(const fe::Expression& e, ExprSite site = {3, 0x20}) {
  EncodedExpression r = encode_fixup_expression(e, site);
  EXPECT_EQ(r.fault, ExprFault::None);
  return r.bytes;
}

// A label, alone or plus or minus a number, perhaps under an operator with
// a number, is written without the general encoder; it and the values near
// it give the general encoder's bytes, with the low-byte mask and an outer
// operator too.
TEST(FixupExpression, LabelsAndLabelSumsGiveTheEncodersBytes) {
  Names n;
  fe::SymbolEntry bit_label = n.label;
  bit_label.flags = fe::kSymFlagBit;
  bit_label.bit_value = 3;
  fe::SymbolEntry no_section = n.label;
  no_section.section = nullptr;
  fe::SymbolEntry far_label = n.label;
  far_label.value = 0x12345;
  fe::Expression trailing = evaluated({symbol(n.label)});
  trailing.evaluated.push_back(constant(9));
  fe::Expression sum_trailing = evaluated({symbol(n.label), constant(4), op(fe::kOpAdd)});
  sum_trailing.evaluated.push_back(constant(9));
  fe::Expression unended = evaluated({symbol(n.label), constant(4), op(fe::kOpSub)});
  unended.evaluated.back().last = 0;
  const std::vector<fe::Expression> values = {
      evaluated({symbol(n.label)}),
      evaluated({symbol(no_section)}),
      evaluated({symbol(far_label)}),
      evaluated({symbol(n.label)}, fe::kExprLowByte),
      evaluated({symbol(n.label)}, 0, fe::kOpBitadrW),
      evaluated({symbol(n.label)}, fe::kExprLowByte, fe::kOpBitposW),
      evaluated({symbol(n.label, 11)}),
      evaluated({symbol(bit_label)}),
      evaluated({symbol(n.ext)}),
      evaluated({symbol(n.data_name)}),
      trailing,
      // Sums: numbers of every width and sign, either operator, a suffix.
      evaluated({symbol(n.label), constant(4), op(fe::kOpAdd)}),
      evaluated({symbol(n.label), constant(4), op(fe::kOpSub)}),
      evaluated({symbol(far_label), constant(0x1234), op(fe::kOpAdd)}),
      evaluated({symbol(n.label), constant(0x123456), op(fe::kOpSub)}),
      evaluated({symbol(n.label), constant(0xFFFFFFFF, true), op(fe::kOpAdd)}),
      evaluated({symbol(n.label), constant(0xFFFF8000, true), op(fe::kOpSub)}),
      evaluated({symbol(n.label), constant(0x80, true), op(fe::kOpAdd)}),
      evaluated({symbol(n.label), constant(4), op(fe::kOpAdd)}, fe::kExprLowByte, fe::kOpBitposW),
      sum_trailing,
      unended,
      // Under an operator with a number: shifts at the limits of their
      // counts, others of the format's codes.
      evaluated({symbol(n.label), constant(6), op(fe::kOpAdd), constant(1), op(fe::kOpShr)}),
      evaluated({symbol(n.label), constant(6), op(fe::kOpSub), constant(15), op(fe::kOpShr)}),
      evaluated({symbol(n.label), constant(16), op(fe::kOpShr)}),
      evaluated({symbol(n.label), constant(31), op(fe::kOpShl)}),
      evaluated({symbol(n.label), constant(32), op(fe::kOpShl)}),
      evaluated({symbol(n.label), constant(4), op(fe::kOpAdd), constant(40), op(fe::kOpShr)}),
      evaluated({symbol(far_label), constant(0xFFFF, true), op(fe::kOpAnd)}),
      evaluated({symbol(n.label), constant(4), op(fe::kOpAdd), constant(3), op(fe::kOpMul)}),
      evaluated({symbol(n.label), constant(0x10000), op(fe::kOpDiv)}),
      evaluated({symbol(n.label), constant(2), op(fe::kOpNe)}),
      evaluated({symbol(n.label), constant(1), op(fe::kOpShr)}, fe::kExprLowByte),
      // Near shapes the general encoder writes otherwise.
      evaluated({symbol(n.label), constant(2), op(fe::kOpDot)}),
      evaluated({symbol(n.label), constant(2, false, 5), op(fe::kOpShr)}),
      evaluated({symbol(n.label), constant(1), op(fe::kOpShr), constant(4), op(fe::kOpAdd)}),
      evaluated({symbol(n.label), constant(1), op(fe::kOpMul), constant(4), op(fe::kOpMul)}),
      evaluated({symbol(n.label), constant(4), op(fe::kOpAdd), symbol(n.label), op(fe::kOpAnd)}),
      evaluated({symbol(n.label), constant(4), op(fe::kOpAdd), constant(4), op(fe::kOpAdd)}),
      evaluated({constant(4), symbol(n.label), op(fe::kOpAdd)}),
      evaluated({symbol(n.label), constant(4, false, 3), op(fe::kOpAdd)}),
      evaluated({symbol(n.label, 11), constant(4), op(fe::kOpAdd)}),
      evaluated({symbol(bit_label), constant(4), op(fe::kOpSub)}),
      evaluated({symbol(n.ext), constant(4), op(fe::kOpAdd)}),
      evaluated({symbol(n.label), location(), op(fe::kOpSub)}),
      evaluated({symbol(n.label), constant(4), op(fe::kOpMul)}),
      evaluated({symbol(n.label), op(fe::kOpMinus), constant(4), op(fe::kOpAdd)}),
  };
  for (size_t k = 0; k < values.size(); ++k) {
    std::vector<uint8_t> quick, general;
    const ExprFault a = encode_fixup_expression(values[k], {3, 0x20}, quick);
    const ExprFault b = encode_fixup_expression(values[k], {3, 0x20}, general, false);
    EXPECT_EQ(a, b) << "value " << k;
    EXPECT_EQ(quick, general) << "value " << k;
  }
}

TEST(FixupExpression, TermsOfEachKind) {
  Names n;
  struct Case {
    const char* what;
    std::vector<fe::PostfixItem> items;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"unsigned constant", {constant(0x1234)}, {0x03, 0, 2, 0x12, 0x34, 0xFF}},
      {"signed -1", {constant(0xFFFFFFFF, true)}, {0x03, 1, 1, 0xFF, 0xFF}},
      {"unsigned -1", {constant(0xFFFFFFFF)}, {0x03, 0, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"bit address constant", {constant(0x20, false, 11)}, {0x0A, 1, 0x21, 1, 3, 0xFF}},
      {"label", {symbol(n.label)}, {0x00, 0, 1, 0x03, 0, 1, 0x10, 0x20, 0xFF}},
      {"label with bit offset", {symbol(n.label, 11)}, {0x00, 0, 1, 0x0A, 1, 0x11, 1, 3, 0x20, 0xFF}},
      {"external", {symbol(n.ext)}, {0x02, 0, 2, 0xFF}},
      {"undefined external", {symbol(n.undefined)}, {0x02, 0, 7, 0xFF}},
      {"external with bit", {symbol(n.ext, 5)}, {0x02, 0, 2, 0x0A, 1, 0, 1, 5, 0x20, 0xFF}},
      {"section name", {symbol(n.data_name)}, {0x05, 0, 1, 0xFF}},
      {"group name", {symbol(n.group)}, {0x05, 0, 1, 0xFF}},
      {"sizeof", {symbol(n.data_name), op(fe::kOpSizeofW)}, {0x04, 0, 1, 0xFF}},
      {"location", {location()}, {0x00, 0, 3, 0x03, 0, 1, 0x20, 0x20, 0xFF}},
      {"unary plus", {symbol(n.ext), op(fe::kOpPlus)}, {0x02, 0, 2, 0xFF}},
      {"unary minus", {symbol(n.ext), op(fe::kOpMinus)}, {0x02, 0, 2, 0x25, 0xFF}},
      {"dot keeps its left operand", {symbol(n.ext), constant(9), op(fe::kOpDot)}, {0x02, 0, 2, 0xFF}},
      {"bit offset on an external",
       {symbol(n.ext), constant(10), op(fe::kOpBitOffset)},
       {0x02, 0, 2, 0x0A, 1, 1, 1, 2, 0x20, 0xFF}},
      {"label minus constant",
       {symbol(n.label), constant(3), op(fe::kOpSub)},
       {0x00, 0, 1, 0x03, 0, 1, 0x10, 0x20, 0x03, 0, 1, 3, 0x21, 0xFF}},
      // The evaluated copy holds "5 - ext" as "-ext + 5": written as a
      // subtraction, since the linker takes a negated value as signed.
      {"constant minus external",
       {symbol(n.ext), op(fe::kOpMinus), constant(5), op(fe::kOpAdd)},
       {0x03, 0, 1, 5, 0x02, 0, 2, 0x21, 0xFF}},
      {"negated external minus constant",
       {symbol(n.ext), op(fe::kOpMinus), constant(5), op(fe::kOpSub)},
       {0x02, 0, 2, 0x25, 0x03, 0, 1, 5, 0x21, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(encode(evaluated(c.items)), c.bytes) << c.what;
}

TEST(FixupExpression, OperatorCodes) {
  Names n;
  const std::vector<std::pair<int32_t, uint8_t>> binary = {
      {fe::kOpMul, 0x22}, {fe::kOpDiv, 0x23}, {fe::kOpMod, 0x24}, {fe::kOpAdd, 0x20},
      {fe::kOpSub, 0x21}, {fe::kOpShl, 0x28}, {fe::kOpShr, 0x29}, {fe::kOpLt, 0x31},
      {fe::kOpLe, 0x32}, {fe::kOpGt, 0x33}, {fe::kOpGe, 0x34}, {fe::kOpEq, 0x2A},
      {fe::kOpNe, 0x2B}, {fe::kOpAnd, 0x2C}, {fe::kOpXor, 0x2E}, {fe::kOpOr, 0x2D},
      {fe::kOpLogAnd, 0x2F}, {fe::kOpLogOr, 0x30},
  };
  for (auto [cls, code] : binary) {
    const Bytes want = {0x02, 0, 2, 0x02, 0, 7, code, 0xFF};
    EXPECT_EQ(encode(evaluated({symbol(n.ext), symbol(n.undefined), op(cls)})), want) << "class " << cls;
  }
  const std::vector<std::pair<int32_t, uint8_t>> unary = {
      {fe::kOpNot, 0x26}, {fe::kOpMinus, 0x25}, {fe::kOpBitadrW, 0x50},
      {fe::kOpBitposW, 0x51}, {fe::kOpPageW, 0x52}, {fe::kOpBnksecW, 0x53}, {fe::kOpBnksymW, 0x54},
  };
  for (auto [cls, code] : unary) {
    const Bytes want = {0x02, 0, 2, code, 0xFF};
    EXPECT_EQ(encode(evaluated({symbol(n.ext), op(cls)})), want) << "class " << cls;
  }
}

// A constant added to or subtracted from $ goes into its offset, with the
// sign flag of what was folded.
TEST(FixupExpression, LocationFolding) {
  Names n;
  struct Case {
    const char* what;
    std::vector<fe::PostfixItem> items;
    ExprSite site;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"$ + 5", {location(), constant(5), op(fe::kOpAdd)}, {3, 0x20}, {0x00, 0, 3, 0x03, 0, 1, 0x25, 0x20, 0xFF}},
      {"5 + $", {constant(5), location(), op(fe::kOpAdd)}, {3, 0x20}, {0x00, 0, 3, 0x03, 0, 1, 0x25, 0x20, 0xFF}},
      {"$ + signed 5",
       {location(), constant(5, true), op(fe::kOpAdd)},
       {3, 0x20},
       {0x00, 0, 3, 0x03, 1, 1, 0x25, 0x20, 0xFF}},
      {"$ - 0x10", {location(), constant(0x10), op(fe::kOpSub)}, {3, 0x20}, {0x00, 0, 3, 0x03, 1, 1, 0x10, 0x20, 0xFF}},
      {"$ - 1 at 0", {location(), constant(1), op(fe::kOpSub)}, {0, 0}, {0x00, 0, 0, 0x03, 1, 1, 0xFF, 0x20, 0xFF}},
      {"$ + 0x1000", {location(), constant(0x1000), op(fe::kOpAdd)}, {2, 0x20},
       {0x00, 0, 2, 0x03, 0, 2, 0x10, 0x20, 0x20, 0xFF}},
      // "$ + 3 - ext" as the evaluated copy holds it: "$ ext - 3 +".
      {"$ - ext + 3",
       {location(), symbol(n.ext), op(fe::kOpSub), constant(3), op(fe::kOpAdd)},
       {3, 0x20},
       {0x00, 0, 3, 0x03, 0, 1, 0x23, 0x20, 0x02, 0, 2, 0x21, 0xFF}},
      // A constant taken from $ is not folded the other way round.
      {"5 - $",
       {constant(5), location(), op(fe::kOpSub)},
       {3, 0x20},
       {0x03, 0, 1, 5, 0x00, 0, 3, 0x03, 0, 1, 0x20, 0x20, 0x21, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(encode(evaluated(c.items), c.site), c.bytes) << c.what;
}

// Forms the linker's evaluation rules would get wrong are written so that
// they give the assembler's value: its complement also makes the bit
// position 7 (which a sum carries into the address), its right shift
// gives 0 from 16 bits on, and a shift by 32 or more is 0 here.
TEST(FixupExpression, FormsWrittenForTheLinkersRules) {
  Names n;
  const Bytes ext = {0x02, 0, 2};
  auto bytes = [&](std::initializer_list<uint8_t> tail) {
    Bytes b = ext;
    b.insert(b.end(), tail);
    b.push_back(0xFF);
    return b;
  };
  struct Case {
    const char* what;
    std::vector<fe::PostfixItem> items;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"~ext + 1",
       {symbol(n.ext), op(fe::kOpCompl), constant(1), op(fe::kOpAdd)},
       bytes({0x27, 0x50, 0x03, 0, 1, 1, 0x20})},
      {"ext >> 15", {symbol(n.ext), constant(15), op(fe::kOpShr)}, bytes({0x03, 0, 1, 15, 0x29})},
      {"ext >> 16", {symbol(n.ext), constant(16), op(fe::kOpShr)}, bytes({0x03, 0, 1, 15, 0x29, 0x03, 0, 1, 1, 0x29})},
      {"ext >> 31",
       {symbol(n.ext), constant(31), op(fe::kOpShr)},
       bytes({0x03, 0, 1, 15, 0x29, 0x03, 0, 1, 15, 0x29, 0x03, 0, 1, 1, 0x29})},
      {"ext << 16", {symbol(n.ext), constant(16), op(fe::kOpShl)}, bytes({0x03, 0, 1, 16, 0x28})},
      {"ext >> 32", {symbol(n.ext), constant(32), op(fe::kOpShr)}, {0x03, 0, 1, 0, 0xFF}},
      {"ext << -1", {symbol(n.ext), constant(0xFFFFFFFF, true), op(fe::kOpShl)}, {0x03, 0, 1, 0, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(encode(evaluated(c.items)), c.bytes) << c.what;
}

// A bit number of a value the linker completes (":ext") has no form in the
// object format: the item becomes 0 and the writer reports it.
TEST(FixupExpression, BitNumberOfARelocatableValueIsInexpressible) {
  Names n;
  const EncodedExpression e = encode_fixup_expression(evaluated({symbol(n.ext), op(fe::kOpBitNumber)}), {});
  EXPECT_EQ(e.fault, ExprFault::Inexpressible);
  EXPECT_EQ(e.bytes, (Bytes{0x03, 0, 1, 0, 0xFF}));
}

TEST(FixupExpression, OuterOperatorAndLowByteMask) {
  Names n;
  const Bytes label = {0x00, 0, 1, 0x03, 0, 1, 0x10, 0x20};
  const Bytes mask = {0x03, 0, 1, 0xFF, 0x2C};
  auto with = [&](std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    b.push_back(0xFF);
    return b;
  };
  EXPECT_EQ(encode(evaluated({symbol(n.label)}, fe::kExprLowByte)), with({label, mask}));
  EXPECT_EQ(encode(evaluated({symbol(n.label)}, 0, fe::kOpBitadrW)), with({label, {0x50}}));
  EXPECT_EQ(encode(evaluated({symbol(n.label)}, fe::kExprLowByte, fe::kOpBitadrW)), with({label, mask, {0x50}}));
  EXPECT_EQ(encode(evaluated({symbol(n.label)}, fe::kExprLowByte, fe::kOpBitposW)), with({label, {0x51}}));
}

// 62 externals added up, a 2-byte constant added and a unary minus: 254
// bytes before the end byte; a further unary operator makes 255.
std::vector<fe::PostfixItem> long_items(Names& n, bool one_more) {
  std::vector<fe::PostfixItem> items{symbol(n.ext)};
  for (int i = 1; i < 62; ++i) {
    items.push_back(symbol(n.ext));
    items.push_back(op(fe::kOpAdd));
  }
  items.push_back(constant(0x1234));
  items.push_back(op(fe::kOpAdd));
  items.push_back(op(fe::kOpMinus));
  if (one_more) items.push_back(op(fe::kOpNot));
  return items;
}

TEST(FixupExpression, LengthLimit) {
  Names n;
  EncodedExpression fits = encode_fixup_expression(evaluated(long_items(n, false)), {});
  EXPECT_EQ(fits.fault, ExprFault::None);
  EXPECT_EQ(fits.bytes.size(), 255u);
  EXPECT_EQ(fits.bytes.back(), 0xFF);

  EncodedExpression over = encode_fixup_expression(evaluated(long_items(n, true)), {});
  EXPECT_EQ(over.fault, ExprFault::TooLong);
  EXPECT_EQ(over.bytes, (Bytes{0x03, 0, 1, 0, 0xFF}));

  // The outer operator and the mask count towards the limit and are
  // written after the replacement.
  EncodedExpression masked =
      encode_fixup_expression(evaluated(long_items(n, false), fe::kExprLowByte, fe::kOpBitadrW), {});
  EXPECT_EQ(masked.fault, ExprFault::TooLong);
  EXPECT_EQ(masked.bytes, (Bytes{0x03, 0, 1, 0, 0x03, 0, 1, 0xFF, 0x2C, 0x50, 0xFF}));
}

TEST(FixupExpression, SourceItemsWithoutEvaluatedCopy) {
  Names n;
  fe::Expression e;
  e.items = {symbol(n.ext)};
  e.items.back().last = 1;
  EXPECT_EQ(encode(e), (Bytes{0x02, 0, 2, 0xFF}));
}

TEST(FixupExpression, ItemsThatFormNoExpressionAreMalformed) {
  Names n;
  EXPECT_EQ(encode_fixup_expression(evaluated({op(fe::kOpAdd)}), {}).fault, ExprFault::Malformed);
  EXPECT_EQ(encode_fixup_expression(evaluated({symbol(n.ext), symbol(n.ext)}), {}).fault, ExprFault::Malformed);
  EXPECT_EQ(encode_fixup_expression(evaluated({constant(1), op(fe::kOpSizeofW)}), {}).fault,
            ExprFault::Malformed);
}

// The program body's parts frame as the general part buffer does: the
// same appends give the same bytes, last part or continued, after a
// fresh start, and with a unit that goes past the limit.
TEST(BodyPart, FramesAsThePartBufferDoes) {
  constexpr size_t kLimit = 12;
  omf::PartBuffer general(kLimit);
  general.start(omf::kFixup);
  BodyPart part(omf::kFixup, kLimit);
  const uint8_t unit[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  const auto append = [&](size_t n) {
    general.put_bytes(unit, n);
    part.put_bytes(unit, n);
  };
  const auto same_frame = [&](bool continued) {
    const std::vector<uint8_t> expected = general.frame(continued);
    const std::span<const uint8_t> got = part.frame(continued);
    EXPECT_EQ(Bytes(got.begin(), got.end()), expected);
    EXPECT_TRUE(part.empty());
  };
  general.put1(0x1FF);
  part.put1(0x1FF);
  general.put2(0x12345);
  part.put2(0x12345);
  append(3);
  EXPECT_EQ(part.body_size(), general.body_size());
  EXPECT_EQ(part.fits(6), general.fits(6));
  EXPECT_EQ(part.fits(7), general.fits(7));
  general.patch1(omf::kPartHeader + 3, 0x77);
  part.patch1(omf::kPartHeader + 3, 0x77);
  same_frame(true);
  append(2);
  same_frame(false);
  same_frame(false);   // an empty part
  append(sizeof unit);
  same_frame(false);
}

TEST(ModuleRecords, DateDigits) {
  EXPECT_EQ(date_digits("1970-01-01 09:00:00"), "19700101090000");
  EXPECT_EQ(date_digits("2024-**-05 23:59:58"), "2024**05235958");
}

class ObjFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = m513_test::unique_dir("qasm_obj_");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string file(const std::string& name, const Bytes& content) {
    std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                static_cast<std::streamsize>(content.size()));
    return path;
  }
  static Bytes read(std::FILE* f) {
    std::rewind(f);
    Bytes b;
    for (int c; (c = std::fgetc(f)) != EOF;) b.push_back(static_cast<uint8_t>(c));
    return b;
  }

  be::BeRun run;
  std::filesystem::path dir;
};

// The compiler's debug records are copied unchanged, also past one
// 2000-byte chunk, and the work files are closed again.
TEST_F(ObjFiles, DebugWorkFilesAreAppendedWhole) {
  Bytes debug(4100);
  for (size_t i = 0; i < debug.size(); ++i) debug[i] = static_cast<uint8_t>(i * 7);
  const Bytes lines = {0xD8, 0x00, 0x0A, 1, 2, 3, 4, 5, 6, 0x11};
  run.slots[kSlotDebug].name = file("d.dbg", debug);
  run.slots[kSlotLineInfo].name = file("d.dln", lines);
  ObjWriter w(run);
  w.out = std::tmpfile();
  append_work_file(w, kSlotDebug);
  append_work_file(w, kSlotLineInfo);
  flush_object(w);
  Bytes want = debug;
  want.insert(want.end(), lines.begin(), lines.end());
  EXPECT_EQ(read(w.out), want);
  EXPECT_EQ(run.slots[kSlotDebug].stream, nullptr);
  EXPECT_EQ(run.slots[kSlotLineInfo].stream, nullptr);
  std::fclose(w.out);
}

// An abort while the module is written leaves nothing under the object's
// name and no partial file beside it.
TEST_F(ObjFiles, AbortLeavesNoObject) {
  const std::string target = (dir / "m.obj").string();
  run.slots[kSlotObject].name = target;
  run.options[kOptObject].value = 1;
  run.phase = Phase::OBJ;
  frame::request_abort();
  EXPECT_EQ(m513_test::run_end_code([&] { write_object(run); }), 3);
  EXPECT_TRUE(std::filesystem::is_empty(dir));

  // Without the abort the same module gets the object's name at the end
  // of the run (after the listing), and only it is there then.
  frame::reset_abort();
  write_object(run);
  EXPECT_FALSE(std::filesystem::exists(target));
  commit_outputs(run);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"m.obj"});
  EXPECT_EQ(run.slots[kSlotObject].name, target);
}

// A public symbol that stayed undefined (only in a module written despite
// errors) is followed by its name alone, as the linker and the object
// reader read any kind above 5: the entries after it are read right.
TEST_F(ObjFiles, UndefinedExportIsFollowedByItsNameAlone) {
  fe::SymbolEntry& lost = *fe::make_symbol(run, "LOST").entry;
  lost.flags = fe::kSymFlagExported;
  fe::SymbolEntry& kept = *fe::make_symbol(run, "KEPT").entry;
  kept.kind = fe::kSymAbsolute;
  kept.flags = fe::kSymFlagExported;
  kept.value = 5;
  ObjWriter w(run);
  w.out = std::tmpfile();
  write_symbol_records(w);
  flush_object(w);
  const Bytes file = read(w.out);
  std::fclose(w.out);

  omf::RecordReader reader(file);
  Bytes publics;
  for (omf::Record r; reader.next(r);)
    if (r.kind == omf::kPublics) publics = r.body;
  ASSERT_FALSE(reader.failed()) << reader.error();
  omf::BodyCursor c(publics);
  std::vector<std::string> names;
  while (!c.done() && !c.failed) {
    const uint32_t kind = c.get1();
    if (kind == 3) {
      c.get1();
      c.sized(false);
    } else if (kind <= 5) {
      ADD_FAILURE() << "kind " << kind;
      break;
    }
    names.push_back(c.counted());
  }
  EXPECT_FALSE(c.failed);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"KEPT", "LOST"}));
}

// A program body from records made by hand: the instruction encoders
// that make relocation items do not exist yet, and the compiler's line
// directives reach the records only through the debug directives.
class ProgramBody : public ::testing::Test {
 protected:
  void SetUp() override {
    run.phase = Phase::OBJ;
    section.type = fe::kSecCode;
    section.relocatable = 1;
    section.number = 0;
    run.fe.sections.records.push_back(section);
    fe::SectionRecord& s = run.fe.sections.records.back();
    run.fe.sections.first = run.fe.sections.last = &s;
    fe::DirectiveRecord& d = directives.emplace_back();
    d.kind = fe::kDirKSection;
    d.location_class = fe::kLocSelects;
    d.section = &s;
    add(fe::kStmtDirective).directive = &d;
  }

  fe::StatementRecord& add(uint32_t kind, uint16_t file = 0) {
    fe::StatementRecord& r = records.emplace_back();
    r.kind = kind;
    r.file = file;
    r.set_lines(1);
    fe::StatementList& list = run.fe.statements;
    if (list.tail) {
      list.tail->next = &r;
      r.previous = list.tail;
    } else {
      list.head = &r;
    }
    list.tail = &r;
    list.highest_file = std::max(list.highest_file, file);
    return r;
  }

  fe::StatementRecord& instruction(Bytes code, be::RelocItem* relocs = nullptr) {
    fe::MachineRecord& m = machines.emplace_back();
    codes.push_back(std::move(code));
    m.code = codes.back().data();
    m.code_length = static_cast<uint8_t>(codes.back().size());
    m.relocations = relocs;
    fe::StatementRecord& r = add(fe::kStmtInstruction);
    r.machine = &m;
    return r;
  }

  std::vector<omf::Record> body(bool with_debug = false) {
    ObjWriter w(run);
    w.compiler = run.fe.compiler_source;
    w.out = std::tmpfile();
    write_program_body(w);
    if (with_debug) write_debug_records(w);
    flush_object(w);
    std::rewind(w.out);
    data.clear();
    for (int c; (c = std::fgetc(w.out)) != EOF;) data.push_back(static_cast<char>(c));
    std::fclose(w.out);
    std::vector<omf::Record> out;
    omf::RecordReader reader({reinterpret_cast<const uint8_t*>(data.data()), data.size()});
    for (omf::Record r; reader.next(r);) out.push_back(r);
    EXPECT_FALSE(reader.failed()) << reader.error();
    return out;
  }

  be::BeRun run;
  fe::SectionRecord section;
  Names names;
  std::deque<fe::StatementRecord> records;
  std::deque<fe::DirectiveRecord> directives;
  std::deque<fe::MachineRecord> machines;
  std::deque<Bytes> codes;
  std::deque<be::RelocItem> relocs;
  std::deque<fe::Expression> exprs;
  std::deque<fe::DebugRecord> debugs;
  std::string data;
};

// The item of a 16-bit field at instruction offset 1 of the second
// instruction: field offset 3 + 1, its two parts, the same-bank flag.
TEST_F(ProgramBody, InstructionRelocationItems) {
  instruction({0x01, 0x02, 0x03});
  fe::Expression& e = exprs.emplace_back(evaluated({symbol(names.ext)}));
  be::RelocItem& r = relocs.emplace_back();
  r.expr = &e;
  r.position = 1;
  r.bit_offset = 8;
  r.bit_width = 8;
  r.extra_parts = 1;
  r.parts[0] = {0, 8};
  r.flags = be::kRelocCodeBank;
  fe::Expression& nibble = exprs.emplace_back(evaluated({symbol(names.undefined)}));
  be::RelocItem& n = relocs.emplace_back();
  n.expr = &nibble;
  n.bit_offset = 4;
  n.bit_width = 4;
  r.next = &n;
  instruction({0xAA, 0x00, 0x00}, &r);

  const auto recs = body();
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].kind, omf::kBlockHeader);
  EXPECT_EQ(recs[1].body, (Bytes{0, 0, 6, 0x01, 0x02, 0x03, 0xAA, 0x00, 0x00}));
  EXPECT_EQ(recs[2].kind, omf::kFixup);
  const Bytes items = {
      0x18, 0x00, 0x04, 8, 8, 0, 8, 0x00, 0x03, 4, 0x02, 0x00, 0x02, 0xFF,   // line 3
      0x00, 0x00, 0x03, 4, 4, 0x00, 0x03, 4, 0x02, 0x00, 0x07, 0xFF,
  };
  EXPECT_EQ(recs[2].body, items);
}

// For the compiler's output the block's file and the items' line come
// from the last ._LINE.
TEST_F(ProgramBody, CompilerSourceTakesTheLineDirective) {
  run.fe.compiler_source = true;
  fe::DebugRecord& line = debugs.emplace_back();
  line.kind = fe::kDbgLine;
  line.word = {5, 321, 0};
  add(fe::kStmtDebug).debug = &line;
  fe::Expression& e = exprs.emplace_back(evaluated({symbol(names.ext)}));
  be::RelocItem& r = relocs.emplace_back();
  r.expr = &e;
  r.bit_width = 8;
  instruction({0x00}, &r);

  const auto recs = body();
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].body, (Bytes{0, 0, 0, 0, 0, 5}));
  EXPECT_EQ(recs[2].body, (Bytes{0x00, 0x00, 0x00, 0, 8, 0x01, 0x41, 4, 0x02, 0x00, 0x02, 0xFF}));
}

// The line record counts in words: entries past 65535 are left out, so
// the total and the group counts stay true.
TEST_F(ProgramBody, LineEntriesStopAt65535) {
  run.options[kOpt_g].set = true;
  for (int i = 0; i < 65537; ++i) instruction({0x00});
  const auto recs = body(true);
  ASSERT_FALSE(recs.empty());
  const omf::Record& lines = recs[recs.size() - 1];
  ASSERT_EQ(lines.kind, omf::kLines);
  omf::BodyCursor c(lines.body);
  EXPECT_EQ(c.get2(), 65535u);
  EXPECT_EQ(c.get2(), 0u);
  EXPECT_EQ(c.get2(), 65535u);
  EXPECT_EQ(c.left(), 65535u * 6);
  EXPECT_GT(lines.parts, 1);
}

}  // namespace
}  // namespace qasm::obj
