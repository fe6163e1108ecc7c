// The format checks of printf- and scanf-family calls at warning level 5,
// each call compiled in a function of its own, its warnings word for
// word; and the walk's count of conversions, which the output rewriting
// reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/cc/parser/analysis/format_walk.h"
#include "toolchain/cc/tests/started_run.h"

namespace cc {
namespace {

// Line 1 declares, line 2 opens the function, the call is on line 3.
constexpr const char* kPrelude =
    "int printf(const char *, ...); int fprintf(void *, const char *, ...); int sprintf(char *, const char *, ...); "
    "int scanf(const char *, ...); void *fp; int i, w; double d; long double ld; char *s; char buf[4];\n"
    "void f(void) {\n";

std::string warnings_of(const std::string& call, const std::vector<std::string>& args = {"-w5"}) {
  CompiledSource c(args, std::string(kPrelude) + "  " + call + "\n}\n");
  return c.printed();
}

struct FormatCase {
  const char* call;
  const char* printed;  // the warning lines
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.call; }

class Formats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formats, WarnWordForWord) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(warnings_of(c.call), c.printed);
}


INSTANTIATE_TEST_SUITE_P(
    Calls, Formats,
    ::testing::Values(
        // Once, however many conversions follow.
        FormatCase{"printf(\"%d %s %s\", 1);",
                   "*** t.c(3) W1209C: too many format characters specified in string constant for function "
                   "`printf'\n"},
        FormatCase{"printf(\"%d\", 1, 2);", "*** t.c(3) W1182C: too many arguments for format string: function `printf'\n"},
        FormatCase{"printf(\"%s\", 5);",
                   "*** t.c(3) W1206C: string expression expected for %s: function `printf' argument 2\n"},
        FormatCase{"printf(\"%Lf\", 2.0);",
                   "*** t.c(3) W1211C: long double expression expected for %Lf: function `printf' argument 2\n"},
        FormatCase{"printf(\"%Lf %f\", ld, 2.0);", ""},
        FormatCase{"printf(\"%e\", 1);",
                   "*** t.c(3) W1212C: floating-point type expression expected for %e: function `printf' argument 2\n"},
        // The format counts as argument 1 whatever comes before it.
        FormatCase{"fprintf(fp, \"%x %d\", 1, s);",
                   "*** t.c(3) W1178C: integral type expression expected for %d: function `fprintf' argument 3\n"},
        FormatCase{"sprintf(buf, \"%c%n%p\", s, &w, s);",
                   "*** t.c(3) W1179C: integral type expression expected for %c: function `sprintf' argument 2\n"
                   "*** t.c(3) W1180C: pointer to void type expression expected for %p: function `sprintf' argument 4\n"},
        FormatCase{"printf(\"%n\", &d);",
                   "*** t.c(3) W1181C: pointer to integral type expression expected for %n: function `printf' "
                   "argument 2\n"},
        FormatCase{"printf(\"%5.2f %-+#08x\", d, i);", ""},
        FormatCase{"printf(\"%.f\", d);", ""},
        FormatCase{"printf(\"%*d %.*s\", w, i, w, s);", ""},
        FormatCase{"printf(\"%*d\", d, i);",
                   "*** t.c(3) W1178C: integral type expression expected for %*: function `printf' argument 2\n"},
        FormatCase{"printf(\"%y %%\", 1);", "*** t.c(3) W1195C: unknown format flags %y: function `printf'\n"},
        // A % at the end has the terminating zero byte for its conversion:
        // it takes an argument like any other (here there is none left,
        // and that report silences the rest) and is read no further.
        FormatCase{"printf(\"%d%\", i);",
                   "*** t.c(3) W1209C: too many format characters specified in string constant for function "
                   "`printf'\n"},
        FormatCase{"printf(\"%\", i);", "*** t.c(3) W1194C: unknown format flags 0x0: function `printf'\n"},
        // Nothing after a zero byte is read.
        FormatCase{"printf(\"%d\\0%s\", i);", ""},
        // A two-byte character is one: its second byte starts nothing.
        FormatCase{"printf(\"\x82\x25\x64\", i);",
                   "*** t.c(3) W1182C: too many arguments for format string: function `printf'\n"},
        FormatCase{"printf(s, 1);", ""},
        FormatCase{"scanf(\"%d\", i);", "*** t.c(3) W1265C: pointer type required for argument: scanf\n"},
        // What a scanf argument points to: a character object takes a
        // string or a character.
        FormatCase{"scanf(\"%d %s %c %lf\", &i, buf, buf, &d);", ""},
        FormatCase{"scanf(\"%s\", &i);",
                   "*** t.c(3) W1206C: string expression expected for %s: function `scanf' argument 2\n"}));

TEST(FormatChecks, NothingBelowWarningLevelFive) {
  EXPECT_EQ(warnings_of("printf(\"%d %s\", 1);", {"-w4"}), "");
  EXPECT_EQ(warnings_of("scanf(\"%d\", i);", {"-w4"}), "");
}

TEST(FormatChecks, EucTextHasNoShiftJisPairs) {
  EXPECT_EQ(warnings_of("printf(\"\x82\x25\x64\", i);", {"-w5", "-zfe=Fkanji-euc"}), "");
}

// The walk alone: its count of conversions.
TEST(FormatWalk, CountsConversions) {
  const struct {
    const char* text;
    int count;
  } cases[] = {{"plain text", 0}, {"100%%", 0}, {"%d%%%s", 2}, {"%5.2f", 1}, {"%*.*d", 1}, {"abc%", 1},
               {"%-", 1},         {"%s\0%d", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(format_walk(FormatText{c.text, true}, "", nullptr), c.count) << c.text;
}

}  // namespace
}  // namespace cc
