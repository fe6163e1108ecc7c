// Directive lines and pragmas read from a source text, with the
// diagnostics they print and the state they leave.
#include "toolchain/cc/parser/directives.h"

#include <stdio.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lexer/lexer.h"
#include "toolchain/cc/parser/options.h"
#include "toolchain/cc/parser/switches.h"
#include "toolchain/cc/parser/expressions/trees.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

class Directives : public ::testing::Test {
 protected:
  void SetUp() override {
    out = std::tmpfile();
    run.sink.set_stream(out);
    run.out = out;
  }
  void TearDown() override {
    std::fclose(out);
    if (source) std::fclose(source);
    source = nullptr;
  }

  // Options as on the command line, then the front end's set-up.
  void options(std::vector<std::string> args) {
    if (ready) {  // a second set-up in one test
      scopes_release(run.scopes);
      pools_destroy(run.pools);
    }
    set_settings_defaults(run);
    args.push_back("t.c");
    parse_command_options(run, args);
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    run.unit = make_unit(run.ir);
    apply_front_end_settings(run);
    consts_init(run.ir);
    types_init(run.types, run.ir, run.sw, run.diag);
    trees_init(run.trees, run.pools, run.ir);
    scopes_init(run.scopes, run.pools, run.diag);
    run.diag.state().file = "t.c";
    run.diag.state().line = 1;
    ready = true;
  }
  // The lexer on the text; a later text goes on at the file and line
  // the one before left.
  void open(const std::string& text) {
    if (!ready) options({});
    const DiagState before = run.diag.state();
    if (source) std::fclose(source);
    held = text;
    source = fmemopen(held.data(), held.size(), "r");
    lexer_init(run, source, "t.c");
    if (opened) {
      run.diag.state().file = before.file;
      run.diag.state().line = before.line;
    }
    opened = true;
  }
  // Reads the text to its end; returns the characters that are not part
  // of a directive line.
  std::string read(const std::string& text) {
    open(text);
    std::string rest;
    for (int c; (c = next_char(run)) >= 0;) rest += static_cast<char>(c);
    return rest;
  }
  // What was printed, then forgotten.
  std::string printed() {
    std::fflush(out);
    std::rewind(out);
    std::string r;
    char buf[1024];
    while (std::fgets(buf, sizeof buf, out)) r += buf;
    std::fclose(out);
    out = std::tmpfile();
    run.sink.set_stream(out);
    run.out = out;
    return r;
  }
  SymbolRec* declare_function(const char* name, unsigned result, uint16_t quals) {
    TypeRec* type = type_make(run.types, kTyFunction, quals, nullptr);
    type->base = type_basic(run.types, result, nullptr);
    SymbolRec* sym = sym_new(run.scopes);
    sym->ident = ident_enter(run.scopes, run.scopes.ordinary, name, static_cast<uint32_t>(std::strlen(name)));
    sym->type = type;
    sym->sym_kind = kSymFunction;
    sym_declare_global(run.scopes, sym);
    return sym;
  }

  CcRun run;
  std::FILE* out = nullptr;
  bool ready = false;
  bool opened = false;
  std::string held;
  std::FILE* source = nullptr;
};

TEST_F(Directives, LineMarkersSetTheFileAndTheNextLine) {
  read("# 25 \"a.c\"\n");
  EXPECT_EQ(run.diag.state().file, "a.c");
  EXPECT_EQ(run.diag.state().line, 25);
  read("#line 7\nx\n");
  EXPECT_EQ(run.diag.state().file, "a.c");
  EXPECT_EQ(run.diag.state().line, 8);
  read("  #  line 3 \"b.c\" 2\n");
  EXPECT_EQ(run.diag.state().file, "b.c");
  EXPECT_EQ(run.pragmas.module_name, "a.c");  // the first name only
  EXPECT_EQ(printed(), "");
}

TEST_F(Directives, TheLastQuoteOnTheLineClosesTheName) {
  read("# 4 \"a\"b.c\"\n");
  EXPECT_EQ(run.diag.state().file, "a\"b.c");
  EXPECT_EQ(printed(), "");
}

// Each text read from t.c line 1; the lines it prints.
struct Case {
  const char* text;
  const char* printed;
};

class DirectiveCases : public Directives, public ::testing::WithParamInterface<Case> {};

TEST_P(DirectiveCases, Print) {
  read(GetParam().text);
  EXPECT_EQ(printed(), GetParam().printed) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DirectiveCases,
    ::testing::Values(
        // Markers: the diagnostics stand at the marker's own line.
        Case{"# 3 \"a.c\" 1 3\n", "*** t.c(1) W1342C: newline is expected\n"},
        Case{"# 3 1 x\n", "*** t.c(1) W1342C: newline is expected\n"},
        Case{"# 3 \"a.c\n", "*** t.c(1) W1171C: unterminated filename\n"},
        Case{"# 99999999999\n", "*** t.c(1) W1073C: decimal integer constant is too large\n"},
        Case{"#line x\n", "*** t.c(1) W1302C: #line: syntax error: digit required\n"},
        Case{"#linex 3\n", "*** t.c(1) W1030C: unknown # directive\n"},
        Case{"#include <a.h>\n", "*** t.c(1) W1030C: unknown # directive\n"},
        Case{"#!\n", "*** t.c(1) W1030C: unknown # directive\n"},
        Case{"#\n#error stop here\n", ""},
        Case{"#ident 1\n", "*** t.c(1) W1303C: #ident: syntax error: string constant expected\n"},
        Case{"#pragma\n", "*** t.c(1) W1312C: #pragma: unknown pragma\n"},
        Case{"#pragma 12\n", "*** t.c(1) W1312C: #pragma: unknown pragma\n"},
        Case{"#pragma nothing_known\n", ""},  // W4202 only from warning level 2
        Case{"#pragma nosave x\n", "*** t.c(1) W1292C: directive line syntax error: newline expected\n"},
        // The simple pragmas.
        Case{"#pragma weak\n", "*** t.c(1) W1305C: #pragma weak: syntax error: identifier is expected\n"},
        Case{"#pragma weak a b\n", "*** t.c(1) W1304C: #pragma weak: syntax error: `=' is expected\n"},
        Case{"#pragma weak a =\n", "*** t.c(1) W1305C: #pragma weak: syntax error: identifier is expected\n"},
        Case{"#pragma ident x\n", "*** t.c(1) W1301C: #pragma ident: syntax error: string constant is expected\n"},
        Case{"#pragma echo \"hi\"\n", "*** t.c(1) I0006C: #pragma echo is not available on your system\n"},
        Case{"#pragma echo\n", "*** t.c(1) W1306C: #pragma echo: syntax error: string constant is expected\n"},
        Case{"#pragma locale C\n", "*** t.c(1) W1309C: #pragma locale: syntax error: string constant is expected\n"},
        Case{"#pragma unknown_control_flow f\n", "*** t.c(1) W1313C: #pragma: syntax error: `(' expected\n"},
        Case{"#pragma unknown_control_flow (f g)\n",
             "*** t.c(1) W1314C: #pragma: syntax error: `)' or `,' expected\n"},
        Case{"#pragma unknown_control_flow (f,)\n", "*** t.c(1) W1315C: #pragma: identifier expected\n"},
        Case{"#pragma int_to_unsigned f\n", ""},  // only in the modes S and T
        Case{"#pragma asm x\n", "*** t.c(1) W1330C: #pragma asm: syntax error: unknown specifier\n"},
        Case{"#pragma asm\n nop\n", "*** t.c(3) W1332C: #pragma asm: syntax error: `#pragma endasm' is not specified\n"},
        // Sections and segments.
        Case{"#pragma section INTVECT,align=2\n",
             "*** t.c(1) E4245C: #pragma section: align cannot be specified for INTVECT section.\n"},
        Case{"#pragma segment INTVECT\n", "*** t.c(1) W1328C: #pragma segment: invalid sectionname specified\n"},
        Case{"#pragma section\n", "*** t.c(1) W1333C: #pragma section: syntax error: identifier is expected\n"},
        Case{"#pragma section =X\n", "*** t.c(1) W1315C: #pragma: identifier expected\n"},
        Case{"#pragma section CODE,attr=DSEG\n", "*** t.c(1) W1329C: #pragma section: invalid sectionattr specified\n"},
        Case{"#pragma section CSEG,attr=CODE\n", "*** t.c(1) W1329C: #pragma section: invalid sectionattr specified\n"},
        Case{"#pragma section DTRANS,attr=CSEG\n", "*** t.c(1) W1329C: #pragma section: invalid sectionattr specified\n"},
        Case{"#pragma section CODE,attr=CODE,attr=NONSENSE\n", ""},
        Case{"#pragma segment DATA,locate=x\n",
             "*** t.c(1) W1380C: #pragma segment: invalid constant for allocated address\n"},
        Case{"#pragma section DATA,locate=0x\n",
             "*** t.c(1) W1380C: #pragma section: invalid constant for allocated address\n"},
        Case{"#pragma section DATA,locate=0x10000000000\n",
             "*** t.c(1) W1380C: #pragma section: invalid constant for allocated address\n"},
        Case{"#pragma section DATA,locate=0x100,align=2\n",
             "*** t.c(1) E4246C: #pragma section: align and locate cannot be specified at the same time.\n"},
        Case{"#pragma section DATA,align=2,locate=0x100\n",
             "*** t.c(1) E4246C: #pragma section: align and locate cannot be specified at the same time.\n"},
        Case{"#pragma section DATA,align=3\n", "*** t.c(1) W1394C: #pragma section: specify 1 or 2 for align value\n"},
        Case{"#pragma segment DATA,align\n", "*** t.c(1) W1326C: #pragma segment: syntax error: `=' is expected\n"},
        Case{"#pragma section DATA,size=2\n", "*** t.c(1) W1335C: #pragma section: syntax error: unknown specifier\n"},
        Case{"#pragma section DATA=X Y\n", "*** t.c(1) W1292C: directive line syntax error: newline expected\n"},
        // Vectors.
        Case{"#pragma intvect f 10 2\n#pragma intvect f 10 3\n#pragma intvect g 10\n",
             "*** t.c(2) W1379C: #pragma intvect: difference mode number for existed same vector\n"
             "*** t.c(3) E4224C: #pragma intvect: the same vectornumber is expected\n"},
        Case{"#pragma intvect\n", "*** t.c(1) W1336C: #pragma intvect: syntax error: identifier is expected\n"},
        Case{"#pragma intvect 5\n", "*** t.c(1) W1315C: #pragma: identifier expected\n"},
        Case{"#pragma intvect f\n", "*** t.c(1) W1340C: #pragma intvect: syntax error: vectornumber is expected\n"},
        Case{"#pragma intvect f -1\n",
             "*** t.c(1) W1376C: #pragma intvect: vector number should be an integer value without sign\n"},
        Case{"#pragma intvect f 256\n", "*** t.c(1) W1389C: #pragma intvect: vector number is out of range\n"},
        Case{"#pragma intvect f 4294967306\n", "*** t.c(1) W1389C: #pragma intvect: vector number is out of range\n"},
        Case{"#pragma intvect f 0xff 0x\n", "*** t.c(1) W1377C: #pragma intvect: invalid constant for mode number\n"},
        Case{"#pragma intvect f 1 256\n", "*** t.c(1) W1378C: #pragma intvect: mode number is out of range\n"},
        Case{"#pragma defvect\n", "*** t.c(1) W1336C: #pragma defvect: syntax error: identifier is expected\n"},
        Case{"#pragma defvect f\n#pragma defvect f\n#pragma defvect g\n",
             "*** t.c(3) W1346C: #pragma defvect: duplicate defvect function\n"},
        // Function attributes.
        Case{"#pragma register(2)\n#pragma register(3)\n#pragma noregister\n#pragma noregister\n",
             "*** t.c(2) W1374C: #pragma register: already exist\n"
             "*** t.c(4) E4228C: #pragma noregister: `#pragma register' not exist\n"},
        Case{"#pragma register\n", "*** t.c(1) E4226C: #pragma register: syntax error: register bank value is expected\n"},
        Case{"#pragma register(-1)\n",
             "*** t.c(1) E4226C: #pragma register: syntax error: register bank value is expected\n"},
        Case{"#pragma register(2\n", "*** t.c(1) E4226C: #pragma register: syntax error: register bank value is expected\n"},
        Case{"#pragma register(32)\n", "*** t.c(1) E4227C: #pragma register: register bank number is out of range\n"},
        Case{"#pragma register(0x)\n", "*** t.c(1) E4236C: #pragma register: invalid constant for register bank number\n"},
        Case{"#pragma ilm(8)\n", "*** t.c(1) E4230C: #pragma ilm: interrupt level value is out of range\n"},
        Case{"#pragma ilm(-1)\n",
             "*** t.c(1) E4240C: #pragma ilm: interrupt level number should be an integer value without the sign\n"},
        Case{"#pragma ilm(09)\n", "*** t.c(1) E4237C: #pragma ilm: invalid constant for interrupt level value\n"},
        Case{"#pragma ilm()\n", "*** t.c(1) E4229C: #pragma ilm: syntax error: interrupt level value is expected\n"},
        Case{"#pragma noilm\n", "*** t.c(1) E4231C: #pragma noilm: `#pragma ilm' not exist\n"},
        Case{"#pragma except\n#pragma ssb\n#pragma noexcept\n#pragma ssb\n#pragma except\n#pragma nossb\n#pragma nossb\n",
             "*** t.c(2) E4234C: #pragma ssb: `#pragma except' exist\n"
             "*** t.c(5) E4232C: #pragma except: `#pragma ssb' exist\n"
             "*** t.c(7) E4235C: #pragma nossb: `#pragma ssb' not exist\n"},
        Case{"#pragma noexcept\n", "*** t.c(1) E4233C: #pragma noexcept: `#pragma except' not exist\n"}));

TEST_F(Directives, UnknownPragmaWordsFromWarningLevelTwo) {
  options({"-w2"});
  read("#pragma once\n");
  EXPECT_EQ(printed(), "*** t.c(1) W1293C: #pragma: unknown `once'\n");
}

TEST_F(Directives, IdentStringsAndTheirWarningInModeC) {
  read("#ident \"v1\\\"x\"\n#pragma ident \"v2\"\n");
  EXPECT_EQ(run.pragmas.idents, (std::vector<std::string>{"v1\\\"x", "v2"}));
  EXPECT_EQ(printed(), "");
  options({"-Xc"});
  read("#ident \"v\"\n");
  EXPECT_EQ(printed(), "*** t.c(1) W1311C: #ident directive used\n");
}

TEST_F(Directives, WeakPairsAndUnknownControlFlow) {
  read("#pragma weak a\n#pragma weak b = c\n#pragma unknown_control_flow ( f , g )\n#pragma locale \"ja\"\n");
  ASSERT_EQ(run.pragmas.weak.size(), 2u);
  EXPECT_EQ(run.pragmas.weak[0].name, "a");
  EXPECT_FALSE(run.pragmas.weak[0].alias);
  EXPECT_EQ(run.pragmas.weak[1].alias, "c");
  EXPECT_EQ(run.pragmas.unknown_control_flow, (std::vector<std::string>{"f", "g"}));
  EXPECT_EQ(run.pragmas.locale, "ja");
  EXPECT_EQ(printed(), "");
}

TEST_F(Directives, TheLaterSectionPragmaOfAKindTakesEveryField) {
  read("#pragma section CODE=MYCODE,attr=CODE,locate=0x1000\n#pragma section DATA=D\n#pragma section CODE=OTHER\n");
  const std::vector<SectionRequest>& list = run.pragmas.sections;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, 2);  // the newest kind first
  const SectionRequest& code = list[1];
  EXPECT_EQ(code.kind, 1);
  EXPECT_EQ(code.name, "OTHER");
  EXPECT_EQ(code.attribute, 0);
  EXPECT_FALSE(code.has_address);
  EXPECT_EQ(code.address, 0u);
  EXPECT_EQ(printed(), "");
}

TEST_F(Directives, SectionRequestFields) {
  read("#pragma section CSEG=C1,attr=CSEG,locate=010\n#pragma section FAR_DATA,align=2\n");
  const std::vector<SectionRequest>& list = run.pragmas.sections;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].kind, 1);
  EXPECT_EQ(list[1].name_index, 20);
  EXPECT_EQ(list[1].attribute, 1);
  EXPECT_TRUE(list[1].has_address);
  EXPECT_EQ(list[1].address, 8u);
  EXPECT_EQ(list[0].kind, 8);
  EXPECT_EQ(list[0].name, "");
  EXPECT_EQ(list[0].align, 2);
}

TEST_F(Directives, ALongSectionNameIsCut) {
  read("#pragma section DATA=" + std::string(300, 'n') + "\n");
  ASSERT_EQ(run.pragmas.sections.size(), 1u);
  EXPECT_EQ(run.pragmas.sections[0].name, std::string(255, 'n'));
  EXPECT_EQ(printed(), "*** t.c(1) W1331C: #pragma section: too long identifier is specified\n");
}

TEST_F(Directives, TheCommandLineSectionWinsAndStandsFirst) {
  options({"-sCODE=X"});
  read("#pragma section CODE=Y\n#pragma section DATA=Z\n");
  ASSERT_EQ(run.pragmas.sections.size(), 1u);
  end_of_unit_checks(run);
  const std::vector<SectionRequest>& list = run.pragmas.sections;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "X");
  EXPECT_EQ(list[1].name, "Z");
  EXPECT_EQ(printed(), "");
}

TEST_F(Directives, ASegmentPragmaLeavesEarlierListsAsTheyWere) {
  read("#pragma segment DATA=D1\n#pragma segment CODE=C1\n#pragma segment CONST=K1\n");
  const SegmentList before = run.pragmas.segments;
  read("#pragma segment CODE=C2\n");
  const SegmentList after = run.pragmas.segments;
  std::vector<std::string> old_names, new_names;
  for (const SegmentNode* n = before.get(); n; n = n->next.get()) old_names.push_back(n->request.name);
  for (const SegmentNode* n = after.get(); n; n = n->next.get()) new_names.push_back(n->request.name);
  EXPECT_EQ(old_names, (std::vector<std::string>{"K1", "C1", "D1"}));
  EXPECT_EQ(new_names, (std::vector<std::string>{"K1", "C2", "D1"}));
  EXPECT_EQ(after->next->next, before->next->next);  // the tail is shared
  read("#pragma segment IO=I1\n");
  EXPECT_EQ(run.pragmas.segments->next, after);
}

TEST_F(Directives, VectorRequestsTakeTheModeOnce) {
  read("#pragma intvect f 10\n#pragma intvect f 10 4\n#pragma intvect f 011\n#pragma defvect d\n");
  const std::vector<VectorRequest>& v = run.pragmas.vectors;
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].vector, -1);
  EXPECT_EQ(v[0].function, "d");
  EXPECT_EQ(v[1].vector, 9);
  EXPECT_FALSE(v[1].has_mode);
  EXPECT_EQ(v[2].vector, 10);
  EXPECT_TRUE(v[2].has_mode);
  EXPECT_EQ(v[2].mode, 4);
  EXPECT_EQ(printed(), "");
}

TEST_F(Directives, AFaultyModeKeepsTheRequestWithoutOne) {
  read("#pragma intvect f 10 999\n");
  ASSERT_EQ(run.pragmas.vectors.size(), 1u);
  EXPECT_FALSE(run.pragmas.vectors[0].has_mode);
}

TEST_F(Directives, EndOfUnitBindsVectorsToInterruptFunctions) {
  options({});
  SymbolRec* good = declare_function("handler", kTyVoid, kQualInterrupt);
  declare_function("plain", kTyVoid, 0);
  declare_function("valued", kTyInt, kQualInterrupt);
  read("#pragma intvect handler 1\n#pragma intvect plain 2\n#pragma intvect valued 3\n#pragma defvect missing\n");
  end_of_unit_checks(run);
  ASSERT_EQ(run.pragmas.vectors.size(), 1u);
  EXPECT_EQ(run.pragmas.vectors[0].target, good);
  EXPECT_EQ(printed(),
            "*** t.c(5) W1341C: #pragma defvect: interrupt function `missing' is not found\n"
            "*** t.c(5) W1338C: #pragma intvect: invalid type of interrupt function `valued'\n"
            "*** t.c(5) W1338C: #pragma intvect: invalid type of interrupt function `plain'\n");
}

TEST_F(Directives, OpenAttributesAreNamedAtTheEnd) {
  read("#pragma register(2)\n#pragma ilm(7)\n#pragma except\n");
  end_of_unit_checks(run);
  EXPECT_EQ(printed(),
            "*** t.c(4) W1375C: `#pragma noregister' expected\n"
            "*** t.c(4) W1375C: `#pragma noilm' expected\n"
            "*** t.c(4) W1375C: `#pragma noexcept' expected\n");
  read("#pragma noregister\n#pragma noilm\n#pragma noexcept\n#pragma ssb\n");
  end_of_unit_checks(run);
  EXPECT_EQ(printed(), "*** t.c(8) W1375C: `#pragma nossb' expected\n");
}

TEST_F(Directives, AttributesReachTheNextDefinitionsAndNosaveOnlyOne) {
  read("#pragma register ( 0x1f )\n#pragma ilm(3)\n#pragma nosave\n");
  FunctionAttributes first = take_function_attributes(run.pragmas);
  FunctionAttributes second = take_function_attributes(run.pragmas);
  EXPECT_TRUE(first.bank_active && first.level_active && first.no_save);
  EXPECT_EQ(first.bank, 31);
  EXPECT_EQ(first.level, 3);
  EXPECT_TRUE(second.bank_active);
  EXPECT_FALSE(second.no_save);
}

TEST_F(Directives, InlineNamesOnlyWhenOptimising) {
  read("#pragma inline f\n#pragma inline 3\n");
  EXPECT_TRUE(run.opt.inline_names.empty());
  EXPECT_EQ(printed(), "");
  options({"-O"});
  read("#pragma inline f, g\n#pragma inline\n#pragma inline h,\n");
  EXPECT_EQ(run.opt.inline_names, (std::vector<std::string>{"f", "g"}));
  EXPECT_EQ(run.opt.inline_names_given, 1);
  EXPECT_EQ(printed(),
            "*** t.c(2) W1334C: #pragma inline: syntax error: identifier is expected\n"
            "*** t.c(3) W1315C: #pragma: identifier expected\n");
  options({"-O", "-zfe=Fno-pragma-inline"});
  read("#pragma inline f\n");
  EXPECT_TRUE(run.opt.inline_names.empty());
}

TEST_F(Directives, IntToUnsignedInModeS) {
  options({"-Xs"});
  SymbolRec* f = declare_function("f", kTyUInt, 0);
  declare_function("g", kTyInt, 0);
  read("#pragma int_to_unsigned f\n#pragma int_to_unsigned g\n#pragma int_to_unsigned\n");
  EXPECT_EQ(run.pragmas.unsigned_results, (std::vector<SymbolRec*>{f}));
  EXPECT_EQ(printed(),
            "*** t.c(2) W1295C: #pragma int_to_unsigned: type of identifier have to be function type returning "
            "unsigned int\n"
            "*** t.c(3) W1294C: #pragma int_to_unsigned: syntax error: identifier is expected\n");
}

TEST_F(Directives, MarkersInAFunctionBodyBecomeNodes) {
  options({});
  read("# 9 \"a.c\" 1\n");  // outside a body: no node
  stmt_function_begin(run.trees);
  read("# 25 \"b.c\" 1\n# 30 \"a.c\" 2\n# 31 \"a.c\"\n");
  const TreeNode* n = stmt_first(run.trees);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->node_kind, 116);
  EXPECT_STREQ(stmt_file(n), "b.c");
  EXPECT_EQ(stmt_line(n), 25);
  ASSERT_NE(n->next, nullptr);
  EXPECT_EQ(n->next->node_kind, 117);
  EXPECT_STREQ(stmt_file(n->next), "a.c");
  EXPECT_EQ(n->next->next, nullptr);
}

TEST_F(Directives, AsmBlockLinesBecomeStatements) {
  options({});
  stmt_function_begin(run.trees);
  const std::string rest = read("a\n#pragma asm\n  mov a,#1\n#define X\n  # pragma   endasm  \nb\n#pragma endasm\n");
  EXPECT_EQ(rest, "a\n b\n ");  // a directive line reads as one blank
  std::vector<std::string> texts;
  std::vector<long> lines;
  for (const TreeNode* n = stmt_first(run.trees); n; n = n->next) {
    ASSERT_EQ(n->node_kind, 91);
    // The text is held as a string literal's constant is.
    const auto* text = static_cast<const CntRec*>(static_cast<const TreeNode*>(n->first)->first);
    texts.push_back(reinterpret_cast<const char*>(text->chars()));
    lines.push_back(stmt_line(n));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"  mov a,#1", "#define X"}));
  EXPECT_EQ(lines, (std::vector<long>{3, 4}));
  EXPECT_EQ(printed(), "");
}

TEST_F(Directives, ReadPragmaNumber) {
  const struct {
    const char* text;
    uint32_t value;
    bool valid;
  } cases[] = {{"0x1F", 31, true}, {"017", 15, true}, {"0", 0, true}, {"0x", 0, false},
               {"99999999999", UINT32_MAX, true}, {"x", 0, false}, {"4294967295", UINT32_MAX, true}};
  options({});
  for (const auto& c : cases) {
    open(std::string(c.text) + "\n");
    run.lex.at_line_start = false;
    run.pragmas.current = next_char(run);
    bool valid = !c.valid;
    EXPECT_EQ(read_pragma_number(run, valid), c.value) << c.text;
    EXPECT_EQ(valid, c.valid) << c.text;
  }
}

// Every directive word followed by scraps of its own syntax in random
// order: whatever the line holds, the handler ends at its line feed.
TEST_F(Directives, ScrambledOperandsNeverLeaveTheirLine) {
  const char* words[] = {"line", "ident", "error", "pragma weak", "pragma ident", "pragma unknown_control_flow",
                         "pragma echo", "pragma locale", "pragma int_to_unsigned", "pragma section",
                         "pragma segment", "pragma inline", "pragma intvect", "pragma defvect",
                         "pragma register", "pragma noregister", "pragma nosave", "pragma ilm", "pragma noilm",
                         "pragma except", "pragma noexcept", "pragma ssb", "pragma nossb", "7"};
  const char* scraps[] = {" ", "(", ")", ",", "=", "\"", "\\", "0x", "09", "255", "-", "CODE", "INTVECT",
                          "attr", "locate", "align", "f", "\x81", "\0", "\t", "4294967296"};
  options({"-O", "-Xs"});
  uint32_t seed = 12345;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::string text;
  long directives = 0;
  for (const char* w : words)
    for (int n = 0; n < 40; ++n) {
      text += std::string("#") + w;
      for (unsigned k = next() % 8; k > 0; --k) {
        const char* s = scraps[next() % (sizeof scraps / sizeof scraps[0])];
        text += *s ? std::string(s) : std::string(1, '\0');
      }
      text += "\nx\n";
      ++directives;
    }
  const std::string rest = read(text);
  EXPECT_EQ(rest.size(), static_cast<size_t>(directives) * 3);  // a blank for each directive line, then x and its line feed
  EXPECT_EQ(std::count(rest.begin(), rest.end(), 'x'), directives);
  printed();
}

TEST_F(Directives, BadBytesAndEndlessLinesEndInDiagnostics) {
  std::string text = "#pragma section DATA=";
  text += std::string(1 << 20, 'x');
  text += "\n# 5 \"a";
  text += '\0';
  text += "b\"\n#pragma \x01\xff\n#pragma asm\n";
  text += std::string(1 << 20, '\0');
  read(text);
  EXPECT_EQ(run.diag.state().line, 7);
  EXPECT_EQ(printed(),
            "*** t.c(1) W1331C: #pragma section: too long identifier is specified\n"
            "*** a(5) W1312C: #pragma: unknown pragma\n"
            "*** a(7) W1332C: #pragma asm: syntax error: `#pragma endasm' is not specified\n");
}

}  // namespace
}  // namespace cc
