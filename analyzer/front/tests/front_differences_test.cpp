// Where the analyser's front end builds other records than the
// compiler's: each source goes through both profiles.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analyzer/front/anacom_run.h"
#include "analyzer/front/profile.h"
#include "toolchain/cc/common/ir/ir_arrays.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_units.h"
#include "toolchain/cc/parser/front_end.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/phase_frame.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/parser/declarations/types.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/lexer/lexer.h"

namespace ana {
namespace {

using namespace cc;

// The source through the front end, the analyser's profile or the
// compiler's; the records stay for the test.
struct Parsed {
  Parsed(bool analyser, const std::string& text, const std::vector<std::string>& args = {}) {
    out = std::tmpfile();
    start_front_run(run, {"t"});
    if (analyser) apply_analyzer_profile(run);
    run.out = out;
    run.sink.set_stream(out);
    parse_command_options(run, args);
    std::FILE* source = std::tmpfile();
    std::fputs(text.c_str(), source);
    std::rewind(source);
    result = front_end_phase(run, source, "t.c");
    std::fclose(source);
  }
  ~Parsed() { std::fclose(out); }
  AnacomRun run;
  std::FILE* out = nullptr;
  int result = -1;
};

bool named(const CntRec* name, const char* text) {
  return name && name->w[0] == std::strlen(text) && std::memcmp(name->chars(), text, name->w[0]) == 0;
}

const VarRec* find_var(const IrRecord* list, const char* name) {
  for (const IrRecord* r = list; r; r = r->link)
    if (named(reinterpret_cast<const VarRec*>(r)->name, name)) return reinterpret_cast<const VarRec*>(r);
  return nullptr;
}

std::vector<std::string> type_names(const FrontRun& run) {
  std::vector<std::string> names;
  for (const TypeName* n = typedef_tag_list(run); n; n = n->next) names.push_back(n->name ? n->name : "");
  return names;
}

// The operation codes of a procedure, markers left out.
std::vector<unsigned> operation_codes(FrontRun& run, const char* name) {
  std::vector<unsigned> codes;
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p)) {
    if (!named(p->name, name)) continue;
    for (IrRecord* b = p->first_block; b; b = b->link)
      for (IrRecord* o = reinterpret_cast<OudRec*>(b)->first_op; o; o = o->link)
        if (o->code != kOpSid && o->code != 177) codes.push_back(o->code);
  }
  return codes;
}

bool has(const std::vector<unsigned>& codes, unsigned code) {
  for (unsigned c : codes)
    if (c == code) return true;
  return false;
}

TEST(FrontDifferences, ABlocksArrayOfUnknownBoundHasItsDescriptorInTheAnalyserOnly) {
  const char* text = "void f(void) { extern int b[]; extern int c[][3]; }";
  for (bool analyser : {false, true}) {
    Parsed p(analyser, text);
    ASSERT_EQ(p.result, 0);
    for (const char* name : {"b", "c"}) {
      const VarRec* v = find_var(p.run.unit->vars, name);
      ASSERT_NE(v, nullptr) << name;
      EXPECT_EQ(v->ard != nullptr, analyser) << name;
      if (!analyser) continue;
      const auto* ard = reinterpret_cast<const ArdRec*>(v->ard);
      EXPECT_EQ(ard->dimensions, name[0] == 'b' ? 1u : 2u);
      EXPECT_EQ(ard->bounds->pairs()[0].upper, nullptr);  // the unknown bound's marker
      EXPECT_NE(v->vflags & kVarA, 0);
    }
  }
}

TEST(FrontDifferences, TypeNamesOfAParameterListStayOffTheAnalysersList) {
  const char* text = "typedef int T; struct S { int a; }; int f(struct P *p); int g(enum E { e } x);";
  EXPECT_EQ(type_names(Parsed(false, text).run), (std::vector<std::string>{"T", "S", "P", "E"}));
  EXPECT_EQ(type_names(Parsed(true, text).run), (std::vector<std::string>{"T", "S"}));
}

// p->b with p far, the pointer written through a conversion: the
// compiler adds in far space to p itself, the analyser in the default
// (near) space to the conversion as written.
TEST(FrontDifferences, ArrowAddsInTheDefaultSpaceToTheOperandAsWritten) {
  const char* text = "struct S { int a; int b; }; struct S __far *p;";
  for (bool analyser : {false, true}) {
    Parsed p(analyser, text);
    ASSERT_EQ(p.result, 0);
    FrontRun& run = p.run;
    SymbolRec* sym = ident_enter(run.scopes, run.scopes.ordinary, "p", 1)->global_sym;
    ASSERT_NE(sym, nullptr);
    TreeNode* symbol = node_make1(run.trees, kNodeSymbol, sym->type, sym);
    TreeNode* converted = node_make1(run.trees, kNodeTypeconv, sym->type, symbol);
    TreeNode* r = member_through_pointer(run, converted, ident_enter(run.scopes, run.scopes.ordinary, "b", 1));
    ASSERT_EQ(r->node_kind, kNodeUnaryStar);
    const auto* address = static_cast<const TreeNode*>(r->first);
    ASSERT_EQ(address->node_kind, kNodeAdd);
    EXPECT_EQ(address->type->bits, analyser ? 16 : 32);
    EXPECT_EQ(address->first, analyser ? converted : symbol);
  }
}

// The lowering of a condition: a bit-field narrowed to a signed type
// and compared with a constant is tested as a field by the analyser
// only (the compiler keeps to conversions that keep the field's values).
TEST(FrontDifferences, BitFieldTestedThroughANarrowingConversion) {
  constexpr unsigned kBitTestEq = 77, kBitTestNe = 78;
  const char* text = "struct F { unsigned u : 3; } f; int g(void) { if ((signed char)f.u == 3) return 1; return 0; }";
  for (bool analyser : {false, true}) {
    Parsed p(analyser, text, {"-O"});
    ASSERT_EQ(p.result, 0);
    const std::vector<unsigned> codes = operation_codes(p.run, "g");
    EXPECT_EQ(has(codes, kBitTestEq) || has(codes, kBitTestNe), analyser);
  }
}

// p + 0x8000: the compiler turns it into a subtraction of the negated
// constant, the analyser keeps the addition.
TEST(FrontDifferences, PointerPlusATopBitConstantStaysAnAddition) {
  constexpr unsigned kAdd = 9, kSub = 10;
  const char* text = "char *p, *q; void g(void) { q = p + 0x8000u; }";
  for (bool analyser : {false, true}) {
    Parsed p(analyser, text, {"-O"});
    ASSERT_EQ(p.result, 0);
    const std::vector<unsigned> codes = operation_codes(p.run, "g");
    EXPECT_EQ(has(codes, kAdd), analyser);
    EXPECT_EQ(has(codes, kSub), !analyser);
  }
}

// Under -K4 the compiler binds a call of memcpy to its own record of the
// library routine; the analyser records the call of the function the
// program declared.
TEST(FrontDifferences, ACallOfAKnownLibraryFunctionKeepsItsExternal) {
  constexpr unsigned kCallpe = 96;
  const char* text = "void *memcpy(void *, const void *, unsigned int); char a[4], b[4];"
                     " void g(void) { memcpy(a, b, 4); }";
  for (bool analyser : {false, true}) {
    Parsed p(analyser, text, {"-O", "-K4"});
    ASSERT_EQ(p.result, 0);
    const IrRecord* callee = nullptr;
    for (PudRec* q = next_procedure(p.run.unit, 0, nullptr); q; q = next_procedure(p.run.unit, 0, q))
      for (IrRecord* b = q->first_block; b; b = b->link)
        for (IrRecord* o = reinterpret_cast<OudRec*>(b)->first_op; o; o = o->link)
          if (o->code == kCallpe) callee = reinterpret_cast<GenRec*>(o)->operands()[1];
    ASSERT_NE(callee, nullptr);
    EXPECT_EQ(callee->kind, analyser ? unsigned{kKindErd} : unsigned{kKindLbd});
  }
}

// (int *)0 and (int *)4: the compiler folds them into pointer constants,
// the analyser keeps the conversion of the integer constant.
TEST(FrontDifferences, AConstantConvertedToAPointerStaysAConversion) {
  for (bool analyser : {false, true}) {
    Parsed p(analyser, "int x;");
    FrontRun& run = p.run;
    TypeRec* pointer = type_pointer_to(run.types, run.types.t_int, 0);
    for (int64_t value : {0, 4}) {
      TreeNode* r = make_conversion(run, kNodeTypeconv, pointer, int_constant_node(run, run.types.t_int, value));
      EXPECT_EQ(r->node_kind, analyser ? unsigned{kNodeTypeconv} : unsigned{kNodeIntConst}) << value;
      EXPECT_EQ(r->type, pointer);
    }
    // Other scalar targets still fold.
    TreeNode* l = make_conversion(run, kNodeTypeconv, run.types.integer[kTyLong], int_constant_node(run, run.types.t_int, 4));
    EXPECT_EQ(l->node_kind, kNodeIntConst);
  }
}

TEST(FrontDifferences, MultibyteCharacterToItsWideBytes) {
  struct Case {
    const char* what;
    std::vector<uint8_t> source;
    size_t count;
    int result;
    uint8_t first, second;
  };
  const Case cases[] = {
      {"two-byte character, lead first", {0x82, 0xa0}, 2, 2, 0x82, 0xa0},
      {"the letter A after a zero byte", {'A', 'B'}, 2, 1, 0x00, 'A'},
      {"a lead byte alone", {0x82, 0xa0}, 1, -1, 0xee, 0xee},
      {"a lead byte before a non-trail byte is one byte", {0x82, 0x20}, 2, 1, 0x00, 0x82},
      {"a zero byte", {0x00, 'A'}, 2, 0, 0x00, 0x00},
      {"no bytes", {'A'}, 0, 0, 0x00, 0x00},
  };
  for (const Case& c : cases) {
    uint8_t out[2] = {0xee, 0xee};
    EXPECT_EQ(mb_to_wide(out, c.source.data(), c.count, true), c.result) << c.what;
    EXPECT_EQ(out[0], c.first) << c.what;
    EXPECT_EQ(out[1], c.second) << c.what;
  }
  uint8_t out[2] = {0xee, 0xee};
  EXPECT_EQ(mb_to_wide(out, nullptr, 2, true), 0);
  EXPECT_EQ(out[0], 0xee);  // nothing written for no source
  const uint8_t euc[] = {0xa4, 0xa2};
  EXPECT_EQ(mb_to_wide(nullptr, euc, 2, false), 2);
  EXPECT_EQ(mb_to_wide(nullptr, euc, 2, true), 1);  // 0xa4 leads no Shift-JIS pair
}

// L"<two-byte>A": the compiler stores native 16-bit values, the analyser
// each character's lead byte first.
TEST(FrontDifferences, AWideLiteralKeepsItsCharactersLeadByteFirst) {
  for (bool analyser : {false, true}) {
    Parsed p(analyser, "int x;");
    FrontRun& run = p.run;
    std::FILE* source = std::tmpfile();
    std::fputs("L\"\x82\xa0" "A\\x4142\"", source);
    std::rewind(source);
    lexer_init(run, source, "w.c");
    next_token(run);
    const auto* literal = run.lex.value.node;
    ASSERT_NE(literal, nullptr);
    const auto* text = static_cast<const CntRec*>(literal->first);
    ASSERT_GE(text->w[0], 8u);
    const std::vector<uint8_t> bytes(text->chars(), text->chars() + 8);
    // An escape keeps its native value in both.
    const std::vector<uint8_t> expected = analyser ? std::vector<uint8_t>{0x82, 0xa0, 0x00, 'A', 0x42, 0x41, 0, 0}
                                                   : std::vector<uint8_t>{0xa0, 0x82, 'A', 0x00, 0x42, 0x41, 0, 0};
    EXPECT_EQ(bytes, expected) << analyser;
    std::fclose(source);
  }
}

// A source file's name in the IR is counted, with no zero byte of its
// own: what follows its characters in memory (here "XX") is not part of
// it, and the accesses the scan records name the file as the
// declarations do, under one file number.
TEST(RecorderPositions, AccessesNameTheFileByItsCountedCharacters) {
  Parsed p(true, "int v;\nint f(void) { return v; }\n");
  ASSERT_EQ(p.result, 0);
  SourceFileRec* file = p.run.unit ? p.run.unit->files : nullptr;
  ASSERT_TRUE(file && file->name);
  const CntRec& name = *file->name;
  std::vector<unsigned char> after(sizeof(CntRec) + name.w[0] + 8, 'X');
  std::memcpy(after.data(), &name, sizeof(CntRec));
  std::memcpy(after.data() + sizeof(CntRec), name.chars(), name.w[0]);
  after.back() = 0;
  file->name = reinterpret_cast<CntRec*>(after.data());
  const uint32_t before = p.run.db.file_id("/probe/a.c");
  p.run.rec.unit_parsed(p.run);
  EXPECT_EQ(p.run.db.file_id("/probe/b.c"), before + 1) << "the accesses named another file";
}

// A tag whose type is no tag type cannot be recorded: the run ends as
// an abort ends it, before any file is written.
TEST(RecorderFaults, ATagOfAnotherTypeEndsTheRunWithThree) {
  Parsed p(true, "int x;");
  SymbolRec tag{};
  tag.type = p.run.types.t_int;
  EXPECT_EXIT(p.run.rec.tag_declared(p.run, &tag), ::testing::ExitedWithCode(3), "abnormal program termination");
}

}  // namespace
}  // namespace ana
