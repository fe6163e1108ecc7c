// The parser driver over scripted tokens: acceptance, the syntax-error
// report and its limit, recovery, stack growth and overflow, the grammar's
// own messages and the typedef-name switch of the markers.
#include "toolchain/cc/parser/grammar/parse_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/msg/run_end.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/lexer/tokens.h"
#include "toolchain/cc/parser/declarations/types.h"
#include "toolchain/cc/run_state.h"
#include "toolchain/cc/tests/file_text.h"

namespace cc {
namespace {

struct Word {
  const char* text;
  int token;
  intptr_t value;
};

// The words a script is written in, blank-separated; a number is an
// integer constant, a word in double quotes a string, any other word an
// identifier.
constexpr Word kWords[] = {
    {"int", kTokTypeSpec, kSpecInt},     {"void", kTokTypeSpec, kSpecVoid},   {"char", kTokTypeSpec, kSpecChar},
    {"static", kTokStorageClass, 4},     {"typedef", kTokStorageClass, 5},    {"const", kTokQualifier, kQualConst},
    {"__far", kTokQualifier, kQualFar},  {"restrict", kTokQualifier, kQualRestrict},
    {"struct", kTokStructUnion, 0x100},  {"enum", kTokEnum, 0},               {"asm", kTokAsm, 0},
    {"__asm", kTokAsm, 0},               {"return", kTokReturn, 0},           {"if", kTokIf, 0},
    {"else", kTokElse, 0},               {"while", kTokWhile, 0},             {"switch", kTokSwitch, 0},
    {"case", kTokCase, 0},               {"break", kTokBreak, 0},             {"continue", kTokContinue, 0},
    {"sizeof", kTokSizeof, 0},           {"(", kTokLParen, 0},
    {")", kTokRParen, 0},                {"{", kTokLBrace, 0},                {"}", kTokRBrace, 0},
    {"[", kTokLBracket, 0},              {"]", kTokRBracket, 0},              {";", kTokSemicolon, 0},
    {",", kTokComma, 0},                 {":", kTokColon, 0},                 {"*", kTokStar, 0},
    {".", kTokDot, 0},                   {"...", kTokEllipsis, 0},            {"=", kTokAssignOp, 9},
    {"+=", kTokAssignOp, 18},            {"+", kTokAddOp, kValuePlus},        {"-", kTokAddOp, kValueMinus},
    {"==", kTokEqOp, 22},                {"<", kTokRelOp, 24},
};

struct Scripted {
  std::vector<std::string> words;
  size_t next = 0;
  std::vector<bool> typedef_flags;  // the typedef-name switch at each read
};
Scripted* g_script = nullptr;
IdentRec* script_ident = nullptr;  // the entry of T

int scripted_next(FrontRun& run) {
  Scripted& s = *g_script;
  s.typedef_flags.push_back(run.lex.typedef_check);
  if (s.next == s.words.size()) {
    run.lex.text = "<end of input>";
    return kTokEnd;
  }
  const std::string& w = s.words[s.next++];
  run.lex.text = w;
  run.lex.value.number = 0;
  // T is a typedef name, seen as one only while they are recognised.
  if (w == "T") {
    run.lex.value.ident = script_ident;
    return run.lex.typedef_check ? kTokTypedefName : kTokIdent;
  }
  for (const Word& word : kWords)
    if (w == word.text) {
      run.lex.value.number = word.value;
      return word.token;
    }
  if (w[0] >= '0' && w[0] <= '9') return kTokIntConst;
  if (w[0] == '"') return kTokString;
  return kTokIdent;
}
const std::string& scripted_text(const FrontRun& run) { return run.lex.text; }

class ParseDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    pools_init(run.pools);
    ir_state_bind(run.ir, run.pools, run.phase, run.program);
    consts_init(run.ir);
    types_init(run.types, run.ir, run.sw, run.diag);
    trees_init(run.trees, run.pools, run.ir);
    scopes_init(run.scopes, run.pools, run.diag);
    declarations_init(run);
    run.opt.language = 'A';
    run.diag.state().file = "t.c";
    run.diag.state().line = 1;
    run.lex.typedef_check = true;
    out = std::tmpfile();
    run.sink.set_stream(out);
  }
  void TearDown() override { std::fclose(out); }

  // The parse's result; messages() then holds what it printed.
  int parse(const std::string& text, size_t stack_limit = 0) {
    script = Scripted{};
    std::istringstream in(text);
    for (std::string w; in >> w;) script.words.push_back(w);
    g_script = &script;
    return parse_tokens(run, TokenSource{scripted_next, scripted_text}, stack_limit);
  }
  std::string messages() { return file_text(out); }

  CcRun run;
  std::FILE* out = nullptr;
  Scripted script;
};

TEST_F(ParseDriver, AcceptsAProgramSilently) {
  EXPECT_EQ(parse("static int x = 1 , * p ; struct s { int a ; char b ; } * q ; "
                  "int f ( void ) { int y ; if ( x == 1 ) y = 2 ; else { while ( y < 3 ) y += 1 ; } "
                  "  switch ( y ) { case 1 : break ; } return sizeof ( int ) + f ( 1 , 2 ) ; } "
                  // The scripted words share one null name, so an identifier
                  // list can name only one parameter here.
                  "int g ( a ) int a ; { asm ( \"nop\" ) ; return - a ; }"),
            0);
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(run.diag.state().errors, 0);
}

TEST_F(ParseDriver, MissingSemicolonIsOneSyntaxErrorAtTheBrace) {
  EXPECT_EQ(parse("int f ( void ) { return 1 }"), 0);
  EXPECT_EQ(messages(), "*** t.c(1) E4062C: syntax error near `}'\n");
  EXPECT_EQ(run.diag.state().syntax_errors, 1);
}

TEST_F(ParseDriver, MissingCommaInACallRecoversThroughTheArgumentRules) {
  EXPECT_EQ(parse("int f ( void ) { g ( a b ) ; return 1 ; } int x ;"), 0);
  EXPECT_EQ(messages(), "*** t.c(1) E4062C: syntax error near `b'\n");
}

TEST_F(ParseDriver, ASecondErrorWithinThreeTokensIsNotReported) {
  // The error at `]` is found before three tokens were shifted after the
  // first; the one after `x ;` comes later and is reported.
  EXPECT_EQ(parse("int a ; ] ] ; int b ; ] int c ;"), 0);
  EXPECT_EQ(messages(),
            "*** t.c(1) E4062C: syntax error near `]'\n"
            "*** t.c(1) E4062C: syntax error near `]'\n");
  EXPECT_EQ(parse("int d ; ] ] ] int e ;"), 0);
  EXPECT_EQ(run.diag.state().syntax_errors, 3);
}

TEST_F(ParseDriver, DeclarationsAfterAnErrorInABodyAreStillChecked) {
  EXPECT_EQ(parse("void f ( void ) { int y ; y = ; y = 1 ; } int a [ const 1 ] ; int x += 2 ;"), 0);
  EXPECT_EQ(messages(),
            "*** t.c(1) E4062C: syntax error near `;'\n"
            "*** t.c(1) E4242C: invalid type qualifier in array\n"
            "*** t.c(1) E4033C: `=' expected before initializer\n");
}

TEST_F(ParseDriver, AnErrorAtTheEndEndsTheParse) {
  EXPECT_EQ(parse("int f ( void ) {"), 1);
  EXPECT_EQ(messages(), "*** t.c(1) E4062C: syntax error near `<end of input>'\n");
}

TEST_F(ParseDriver, DeepNestingGrowsTheStacks) {
  std::string text = "int x = ";
  for (int i = 0; i < 10000; ++i) text += "( ";
  text += "1 ";
  for (int i = 0; i < 10000; ++i) text += ") ";
  text += ";";
  EXPECT_EQ(parse(text), 0);
  EXPECT_EQ(messages(), "");
}

TEST_F(ParseDriver, StacksThatCannotGrowEndTheParse) {
  std::string text = "int x = ";
  for (int i = 0; i < 1000; ++i) text += "( ";
  EXPECT_EQ(parse(text, 300), 1);
  EXPECT_EQ(messages(), "*** t.c(1) E4062C: parser stack overflow near `('\n");
}

TEST_F(ParseDriver, TheSyntaxErrorLimitEndsTheRun) {
  run.diag.state().syntax_limit = 5;
  std::string text;
  for (int i = 0; i < 10; ++i) text += "int a" + std::to_string(i) + " ] ; int b ; int c ; ";
  try {
    parse(text);
    FAIL() << "the run went on";
  } catch (const msg::RunEnd& end) {
    EXPECT_EQ(end.code, 3);
  }
  const std::string printed = messages();
  size_t count = 0;
  for (size_t at = 0; (at = printed.find("E4062C", at)) != std::string::npos; ++at) ++count;
  EXPECT_EQ(count, 7u);
  EXPECT_NE(printed.find("*** F9002C: detected too many error to terminate compilation\n"), std::string::npos);
}

TEST_F(ParseDriver, GrammarMessages) {
  struct Case {
    char language;
    const char* text;
    const char* printed;  // "" for none
  };
  static constexpr Case kCases[] = {
      {'C', "", "W1028C: empty translation unit"},
      {'A', "", ""},
      {'A', "x ;", "W1077C: external declaration has no declaration specifier"},
      {'C', "; int x ;", "W1007C: empty declaration"},
      {'A', "; int x ;", ""},
      {'A', "struct s { int a } * p ;", "W1034C: `;' expected at the end of member declaration"},
      {'A', "struct s { int ; int a ; } * p ;", "W1183C: invalid struct/union member declaration: name required"},
      {'A', "struct s { } * p ;", "E4062C: syntax error near `}'"},
      {'A', "int x += 1 ;", "E4033C: `=' expected before initializer"},
      {'A', "enum e { A += 1 } ;", "E4034C: `=' expected before enumerator initializer"},
      {'C', "enum e { A , } ;", "W1029C: enumerator list has optional comma"},
      {'A', "enum e { A , } ;", ""},
      {'A', "int a [ const 5 ] ;", "E4242C: invalid type qualifier in array"},
      {'A', "int a [ restrict 5 ] ;", "E4242C: invalid type qualifier in array"},
      {'C', "int f ( ... ) ;", "W1149C: fixed parameter required before `...'"},
      {'C', "char * __far p ;", "W1364C: __far is specified"},
      {'A', "char * __far p ;", ""},
      {'C', "asm ( \"nop\" ) ;", "W1080C: `asm' is used"},
      {'C', "__asm ( \"nop\" ) ;", ""},
      {'A', "void f ( void ) { continue ; }", "E4035C: `continue' found outside loops"},
      {'A', "void f ( void ) { break ; }", "E4036C: `break' found outside switchs and loops"},
      {'A', "void f ( void ) { switch ( 1 ) { case 1 : break ; } while ( 1 ) continue ; }", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    std::fclose(out);
    out = std::tmpfile();
    run.sink.set_stream(out);
    run.opt.language = c.language;
    parse(c.text);
    const std::string expected = *c.printed ? std::string("*** t.c(1) ") + c.printed + "\n" : "";
    EXPECT_EQ(messages(), expected);
  }
}

TEST_F(ParseDriver, RestrictQualifiesAnArrayOnlyWithLrestrict) {
  run.sw[Named::kRestrict] = 1;
  parse("void f ( int a [ restrict 5 ] ) ;");
  EXPECT_EQ(messages(), "");
}

TEST_F(ParseDriver, MarkersSwitchTypedefNamesBeforeTheNextTokenIsRead) {
  // After a type specifier an identifier is a declarator's; the
  // declarator's name, the end of a declaration and the start of a block
  // turn recognition back on; after `.` comes a member name.
  parse("static int T ; void f ( void ) { s . T ; }");
  const std::vector<bool> expected = {
      true,   // static
      true,   // int
      false,  // T: after int
      true,   // ;
      true,   // void
      false,  // f
      true,   // (
      true,   // void
      false,  // )
      false,  // {
      true,   // s: a block's first token
      true,   // .
      false,  // T: a member name
      true,   // ;
      true,   // }
      true,   // end
  };
  EXPECT_EQ(script.typedef_flags, expected);
  EXPECT_EQ(messages(), "");
}

TEST_F(ParseDriver, ATypedefNameWhereOnlyATypeCanStandIsOne) {
  // After `(void)` the switch is off; a parameter cannot begin with an
  // identifier, so a name declared as a typedef is taken as a type.
  SymbolRec* sym = sym_new(run.scopes);
  sym->ident = ident_enter(run.scopes, run.scopes.ordinary, "T", 1);
  sym->sym_kind = kSymTypeName;
  sym_declare_global(run.scopes, sym);
  script_ident = sym->ident;
  EXPECT_EQ(parse("void g ( int ( * h ) ( void ) , T x ) ;"), 0);
  EXPECT_EQ(messages(), "");
  // A name that is no typedef stays an identifier, and is an error there.
  script_ident = nullptr;
  EXPECT_EQ(parse("void g ( int ( * h ) ( void ) , T x ) ;"), 0);
  EXPECT_EQ(messages(), "*** t.c(1) E4062C: syntax error near `T'\n");
}

}  // namespace
}  // namespace cc
