/*
 * Checks three things the torture runner depends on: which C constructs a program's text shows,
 * how its dg- directives weigh against a target, and whether the run and skip lists agree with the
 * programs on disk. The first two take strings and are driven by tables, where a failing row
 * prints its source. The list tests use real files: the fixture fills a scratch directory with
 * small programs, and its helper writes both lists there before reading and checking them.
 * Expected texts are the words a person sees in the tools' output, so rewording a message or
 * reason breaks these tests.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "toolchain/cc/runtime/tests/torture/c_constructs.h"
#include "toolchain/cc/runtime/tests/torture/dg_directives.h"
#include "toolchain/cc/runtime/tests/torture/torture_lists.h"
#include "tests/scratch.h"

namespace torture {
namespace {

// Joins the reasons in the order find_constructs gives them and merges nothing. The row with both
// 1LL and 2ull expects a single "long long", so the table also holds the finder to one finding for
// that reason.
std::string reasons_of(const std::string& source) {
  std::string out;
  for (const Finding& f : find_constructs(source)) {
    if (!out.empty()) out += ", ";
    out += reason_text(f.reason);
  }
  return out;
}

struct ConstructCase {
  const char* source;
  const char* reasons;  // in the enumeration's order
};

// Rows expecting "" matter as much as the others: words in comments, strings and an `#if 0` branch
// must not count. The `#else` of an `#if 1` is still scanned, so its long long is found.
TEST(TortureConstructs, FindsWhatTheCodeHoldsAndNothingElse) {
  const ConstructCase cases[] = {
      {"long long x;", "long long"},
      {"/* long long */ int x; // __builtin_abort\n", ""},
      {"char *s = \"long long __attribute__ ({\"; char c = '{';", ""},
      {"long x = 1LL; unsigned long y = 2ull;", "long long"},
      {"unsigned long y = 2UL; long z = 0x1L;", ""},
      {"void f(void) { __builtin_abort(); }", "__builtin_"},
      {"int f(void) __attribute__((noinline));", "__attribute__"},
      {"typedef int v4 __attribute__((vector_size(16)));", "__attribute__, complex or vector types"},
      {"_Complex double z;", "complex or vector types"},
      {"#include <complex.h>\ndouble complex z;", "complex or vector types"},
      {"int f(void) { return ({ int a = 1; a; }); }", "statement expressions"},
      {"int f(void) { int g(int x) { return x; } return g(1); }", "nested functions"},
      {"int f(int x) { if (x) { return 1; } while (x) { x--; } switch (x) { case 1: ; } return 0; }", ""},
      {"int f(a, b) int a; char *b; { { int c; c = a; } return a; }", ""},
      {"void f(void) { int i; for (i = 0; i < 3; i++) { int j; j = i; } }", ""},
      {"void f(void) { for (int i = 0; i < 3; i++) ; }", "C99 syntax"},
      {"void f(void) { int a; a = 1; int b; }", "C99 syntax"},
      {"void f(void) { va_list ap; int i; size_t *p; i = 0; }", ""},
      {"typedef int T; void f(void) { int a; a = 1; T b; }", "C99 syntax"},
      {"struct s { int a; } x = { .a = 1 };", "C99 syntax"},
      {"#define p(f, ...) printf(f, __VA_ARGS__)\nint x;", "C99 syntax"},
      {"#define p(f, args...) printf(f, args)\nint x;", "C99 syntax"},
      {"_Pragma(\"pack()\") int x;", "C99 syntax"},
      {"#define p(f) f\nchar *e = \"...\";", ""},
      {"int a[3] = { 0, [2] = 2 };", "C99 syntax"},
      {"struct s { int a; }; void f(void) { struct s y; y = (struct s){ 1 }; }", "C99 syntax"},
      {"struct s { int n; int a[]; };", "C99 syntax"},
      {"extern int a[]; int b[2][3] = { { 1 }, { 2 } };", ""},
      {"static inline int f(void) { return 0; }", "C99 syntax"},
      {"double d = 0x1p3;", "C99 syntax"},
      {"_Bool b;", "C99 syntax"},
      {"#if 0\nlong long x;\n#endif\nint y;", ""},
      {"#if 1\nint x;\n#else\nlong long x;\n#endif\n", "long long"},
      // The branches of an #if are alternatives: each starts a block anew.
      {"void f(void) {\n#if A\n  int a; g();\n#elif B\n  int b; g();\n#else\n  int c; g();\n#endif\n}", ""},
      {"int f(int n) { int a[n + 1]; return sizeof a; }", "C99 syntax"},
      {"int f(int n) { typedef int t[n]; return sizeof (t); }", "C99 syntax"},
      {"int f(int n, int a[n++]) { return n; }", "C99 syntax"},
      {"enum { N = 4 };\n#define M 2\nint f(int n) { int a[N + M], b[sizeof n], c[sizeof (struct s *)]; int d = a[n]; return d; }", ""},
      {"struct A { int i; }; struct B { struct A *a; } e = { &(struct A) { 1 } };", "C99 syntax"},
      {"struct x { int a, b; }; void f(int p) { struct x v = { p, 1 }; }", "C99 syntax"},
      {"void f(int p) { int q = p; int a[2] = { q, 2 }; }", "C99 syntax"},
      {"typedef struct { int *d; int n; } A; void f(void) { int r[2]; A a = { r, 2 }; }", "C99 syntax"},
      {"int g; enum { E = 1 }; struct x { int a, b; }; void f(int p) { static int s[2] = { 1, E }; "
       "struct x v = { E, sizeof p }; int w = { p }; }", ""},
      // A macro's use may stand for declarations.
      {"#define D(n) int a##n;\nvoid f(void) { D(1) D(2) int b; b = 0; }", ""},
  };
  for (const ConstructCase& c : cases) {
    EXPECT_EQ(reasons_of(c.source), c.reasons) << c.source;
  }
}

// When a program shows several constructs, one reason has to stand for it. Here the text shows
// long long, an attribute and a vector type, and the vector type wins.
TEST(TortureConstructs, TheLeadingReasonIsTheMostParticular) {
  EXPECT_EQ(leading_reason(find_constructs("long long x __attribute__((vector_size(16)));")),
            Reason::kComplexOrVector);
  // Position in the text does not decide: long long comes first and the late declaration second,
  // yet the builtin at the end leads.
  EXPECT_EQ(leading_reason(find_constructs("void f(void) { long long a; a = 1; int b; __builtin_trap(); }")),
            Reason::kBuiltin);
  Reason r;
  EXPECT_TRUE(reason_from_text("statement expressions", r));
  EXPECT_EQ(r, Reason::kStatementExpression);
  // The text must match a reason whole. An unknown word fails, and so does a known reason with one
  // trailing blank, so the caller has to trim a skip line's reason before asking.
  EXPECT_FALSE(reason_from_text("typeof", r));
  EXPECT_FALSE(reason_from_text("long long ", r));
}

struct DgCase {
  const char* source;
  // The directive as it is reported when it keeps the program out, or "" when the program may run.
  const char* skip;
  const char* defines;  // joined by spaces
};

TEST(TortureDirectives, WeighedAgainstThe16BitTarget) {
  const DgCase cases[] = {
      {"/* { dg-require-effective-target int32plus } */", "dg-require-effective-target int32plus", ""},
      {"/* { dg-require-effective-target int16 } */", "", ""},
      {"/* { dg-require-effective-target label_values } */", "dg-require-effective-target label_values", ""},
      {"/* { dg-do run { target int32plus } } */", "dg-do run { target int32plus }", ""},
      {"/* { dg-do run } */", "", ""},
      {"/* { dg-skip-if \"requires io\" { freestanding } } */", "", ""},
      {"/* { dg-skip-if \"x\" { avr-*-* } } */", "", ""},
      {"/* { dg-skip-if \"\" { ! { i?86-*-* x86_64-*-* } } } */", "dg-skip-if \"\"", ""},
      {"/* { dg-skip-if \"requires alloca\" { ! alloca } { \"-O0\" } { \"\" } } */", "dg-skip-if \"requires alloca\"", ""},
      {"/* { dg-skip-if \"higher optimization\" { *-*-* } \"-O1\" \"\" } */", "", ""},
      {"/* { dg-options \"-fwrapv -O2 -Wno-psabi\" } */", "", ""},
      {"/* { dg-options \"-std=c99\" } */", "dg-options -std=c99", ""},
      {"/* { dg-options \"-mno-mmx\" { target { x86_64-*-* i?86-*-* } } } */", "", ""},
      {"/* { dg-additional-options \"-DSIGNAL_SUPPRESS\" { target { ! signal } } } */", "", "SIGNAL_SUPPRESS"},
      {"/* { dg-add-options stack_size } */", "", "STACK_SIZE=2048"},
      {"/* { dg-require-stack-size \"128 * 4 + 1024\" } */", "", ""},
      {"/* { dg-require-stack-size \"0x10000\" } */", "dg-require-stack-size \"0x10000\"", ""},
      {"/* { dg-require-weak \"\" } */", "dg-require-weak", ""},
      {"/* dg-require-effective-target int32plus, said in prose */", "", ""},
      {"/* { dg-xfail-if \"\" { powerpc-*-aix* } { \"-msoft-float\" } { \"\" } } */", "", ""},
  };
  // The stack size decides three rows. It is handed on as STACK_SIZE=2048; a need of 128 * 4 +
  // 1024 = 1536 bytes fits, while 0x10000 = 65536 does not.
  Target target;
  target.stack_bytes = 2048;
  for (const DgCase& c : cases) {
    DgPlan plan = plan_directives(c.source, target);
    EXPECT_EQ(plan.skip, c.skip) << c.source;
    std::string defines;
    // The blank goes in only before the second and later defines, so a single define compares
    // equal without trimming.
    for (const std::string& d : plan.defines) defines += (defines.empty() ? "" : " ") + d;
    EXPECT_EQ(defines, c.defines) << c.source;
  }
  // One quoted string may name several files; it is split at the blank and the order is kept.
  EXPECT_EQ(plan_directives("/* { dg-additional-sources \"b.c c.c\" } */", target).sources,
            (std::vector<std::string>{"b.c", "c.c"}));
  // Only the pointer width differs from the target above, so the pass comes from the 32 bits and
  // not from the stack size.
  Target wide = target;
  wide.pointer_bits = 32;
  EXPECT_EQ(plan_directives("/* { dg-require-effective-target ptr32plus } */", wide).skip, "");
}

class TortureListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name becomes part of the directory name, which tells the tests'
    // directories apart.
    dir_ = m513_test::unique_dir(std::string("torture_lists_") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_");
    // Each program has a part to play: plain.c shows no construct, ll.c shows long long,
    // ll-comment.c only mentions it in a comment, and wide.c holds it but is also kept out by its
    // directive.
    write("plain.c", "int main(void) { return 0; }\n");
    write("ll.c", "long long x; int main(void) { return 0; }\n");
    write("ll-comment.c", "/* long long */ int main(void) { return 0; }\n");
    write("wide.c", "/* { dg-require-effective-target int32plus } */\nlong long x;\n");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it. Writing the same name again replaces the old contents.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  // Goes through files instead of filling a Lists by hand, so the parsing is tested too. The lists
  // stay in dir_ afterwards, where a test can read them again; they do not end in .c and so are
  // not taken for programs.
  std::vector<std::string> check(const std::string& run, const std::string& skip) {
    write("run.txt", run);
    write("skip.txt", skip);
    Lists lists = read_lists((dir_ / "run.txt").string(), (dir_ / "skip.txt").string());
    return check_lists(lists, dir_.string(), Target());
  }
  std::filesystem::path dir_;
};

TEST_F(TortureListsTest, SoundListsPassAndTheUnlistedAreFound) {
  EXPECT_TRUE(check("# programs run\nplain.c\n\n", "ll.c: long long\n").empty());
  Lists lists = read_lists((dir_ / "run.txt").string(), (dir_ / "skip.txt").string());
  // wide.c is reported although its directives keep it out: unlisted_programs gets no target and
  // looks at names alone. Weighing the directives is left to its caller.
  EXPECT_EQ(unlisted_programs(lists, dir_.string()), (std::vector<std::string>{"ll-comment.c", "wide.c"}));
}

// The lists hold six faults. wide.c accounts for two of them: it stands in both lists, which
// counts as named twice, and it is run against its directives.
TEST_F(TortureListsTest, EachFaultOfTheListsIsNamed) {
  std::vector<std::string> p = check("plain.c\nplain.c\nwide.c\nnone.c\n",
                                     "ll-comment.c: long long\nll.c: it is too long\nwide.c: long long\n");
  std::string all;
  for (const std::string& s : p) all += s + "\n";
  EXPECT_NE(all.find("plain.c named twice"), std::string::npos) << all;
  EXPECT_NE(all.find("wide.c named twice"), std::string::npos) << all;
  EXPECT_NE(all.find("wide.c: run, but its directives keep it out (dg-require-effective-target int32plus)"),
            std::string::npos) << all;
  EXPECT_NE(all.find("none.c: not in the package"), std::string::npos) << all;
  EXPECT_NE(all.find("ll-comment.c: left out for long long, which it does not show"), std::string::npos) << all;
  EXPECT_NE(all.find("ll.c: \"it is too long\" is not a reason"), std::string::npos) << all;
  // The exact count catches extra lines. The skip entry for wide.c, for instance, must not add a
  // complaint of its own here.
  EXPECT_EQ(p.size(), 6u) << all;
}

TEST_F(TortureListsTest, AProgramIncludingAnotherShowsItsConstructs) {
  // The program's own text has no long long; it comes in through ll.c. The <stdio.h> line names no
  // file of the directory and must not make the reading fail.
  write("inc-2.c", "/* { dg-options \"-O2\" } */\n#include \"ll.c\"\n#include <stdio.h>\n");
  EXPECT_TRUE(check("", "inc-2.c: long long\n").empty());
  std::string text;
  ASSERT_TRUE(read_program(dir_.string(), "inc-2.c", text));
  EXPECT_NE(text.find("long long x;"), std::string::npos);
}

TEST_F(TortureListsTest, AProgramKeptOutByItsDirectivesBelongsInNeitherList) {
  // wide.c does show long long, so the reason given is true and the directive is the only fault
  // left to report.
  std::vector<std::string> p = check("", "wide.c: long long\n");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].find("it belongs in neither list"), std::string::npos) << p[0];
}

}  // namespace
}  // namespace torture
