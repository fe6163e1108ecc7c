/*
 * Runs a table-driven option parser over short command lines and checks three results: the value
 * found for an option, the text composed again from the findings, and the return codes for bad
 * indexes. Parsed bundles the needed order of calls, which is set the table, reset, then parse.
 * Composing writes the found options in table order and then the words no option took, so the
 * result can differ in order from the input.
 */
#include "ide/manager/util/option_parser.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

constexpr const char* kOnOff[] = {"ON", "OFF", nullptr};
constexpr const char* kAddress[] = {"SHORTADDRESS", "LONGADDRESS", nullptr};

// Rows as an assembler's and a compiler's tables have them.
enum { kD, kI, kLinf, kG, kK, kPass, kCollect, kDropped, kEnd };
// The enum above indexes these rows, so both must change together; the static_assert below catches
// a differing count but not a differing order.
const ManOptEntry kTable[] = {
    {"D", kManOptRepeat | 16},
    {"I", kManOptRepeat | 8},
    {"linf", kManOptWordNoPass, kOnOff},
    {"g", kManOptSwitch},
    {"K", kManOptRepeat | kManOptPrefixAlternatives | kManOptWordNoPass, kAddress},
    {"P", kManOptPassOn | kManOptWord, nullptr, kCollect},
    {"collect", kManOptWord},
    {"drop", 0x80},
    {nullptr, 0},
};
static_assert(std::size(kTable) == kEnd + 1);

struct Parsed {
  ManOptParser parser;
  explicit Parsed(std::string_view text) {
    // The size passed includes the end entry, which makes kEnd a valid index with an empty name
    // and kEnd + 1 the first one refused.
    ManOptSetTable(parser, kTable, std::size(kTable));
    ManOptReset(parser);
    EXPECT_EQ(ManOptParse(parser, text), 0);
  }
  // "absent", "present" or the value.
  std::string value(size_t index) const {
    const std::string* v = nullptr;
    const int state = ManOptGetValue(parser, index, &v);
    // A bad index also reads as "absent" here, so the index test calls ManOptGetValue directly.
    if (state != 0) return "absent";
    return v == nullptr ? "present" : *v;
  }
  std::string composed() const {
    std::string text;
    ManOptCompose(parser, text);
    return text;
  }
};

// Repeated values are joined with a tab. A word outside an option's alternatives sends switch and
// word to the rest, as with "-linf MAYBE", while K accepts SHORTADDRESS_X by its prefix. P keeps
// its last value, y, and also adds each use to collect. A closing quote ends a word, so d after "b
// c" stands alone.
TEST(ManOptionParser, OptionsValuesAndTheRest) {
  struct Case {
    const char* text;
    size_t index;
    const char* value;
    const char* composed;
  } cases[] = {
      {"-g -D A -D B file.c", kD, "A\tB", "-D A -D B -g file.c"},
      {"-linf ON", kLinf, "ON", "-linf ON "},
      {"-linf MAYBE", kLinf, "absent", "-linf MAYBE"},
      {"-I", kI, "present", "-I "},
      {"-I -g", kI, "present", "-I -g "},
      {"-I \"/home/my dir\" -g", kI, "\"/home/my dir\"", "-I \"/home/my dir\" -g "},
      {"-Zq 5", kG, "absent", "-Zq 5"},
      {"a.c  -Zq   b.c", kG, "absent", "a.c -Zq b.c"},
      {"-K SHORTADDRESS_X -K LONGADDRESS", kK, "SHORTADDRESS_X\tLONGADDRESS",
       "-K SHORTADDRESS_X -K LONGADDRESS "},
      {"-K MEDIUM", kK, "absent", "-K MEDIUM"},
      {"-P x -P y", kCollect, "-P x\t-P y", "-P y -collect -P x -collect -P y "},
      {"-drop value", kDropped, "absent", "value"},
      {"a\"b c\"d e", kG, "absent", "a\"b c\" d e"},
  };
  for (const Case& c : cases) {
    Parsed p(c.text);
    EXPECT_EQ(p.value(c.index), c.value) << c.text;
    EXPECT_EQ(p.composed(), c.composed) << c.text;
  }
}

TEST(ManOptionParser, ComposingAfterClearingAndComposingNothing) {
  Parsed p("-g -D A -D B file.c");
  EXPECT_EQ(p.value(kG), "present");
  ManOptClear(p.parser, kG);
  EXPECT_EQ(p.value(kG), "absent");
  EXPECT_EQ(p.composed(), "-D A -D B file.c");
  ManOptClear(p.parser, kD);
  EXPECT_EQ(p.composed(), "file.c");
  ManOptFree(p.parser);
  EXPECT_EQ(p.composed(), "");
  Parsed none("");
  EXPECT_EQ(none.composed(), "");
  Parsed blanks("   ");
  EXPECT_EQ(blanks.composed(), "");
}

TEST(ManOptionParser, IndexesAtOrPastTheCount) {
  Parsed p("-g");
  std::string name = "stale";
  EXPECT_EQ(ManOptGetName(p.parser, kLinf, name), 0);
  EXPECT_EQ(name, "linf");
  EXPECT_EQ(ManOptGetName(p.parser, kEnd, name), 0);
  EXPECT_EQ(name, "") << "the end entry has no name";
  EXPECT_EQ(ManOptGetName(p.parser, kEnd + 1, name), -1);
  EXPECT_EQ(name, "");
  const std::string* v = nullptr;
  EXPECT_EQ(ManOptGetValue(p.parser, kEnd + 1, &v), -1);
  ManOptClear(p.parser, kEnd + 5);  // ignored
  EXPECT_EQ(p.value(kG), "present");
}

// Each parse keeps its own findings: the table is never written.
TEST(ManOptionParser, TwoParsesOfOneTableShareNothing) {
  // Both parsers are alive at once: if findings were kept in the shared table, the second parse
  // would change what first reads.
  Parsed first("-g -D A");
  Parsed second("-D B rest");
  EXPECT_EQ(first.value(kD), "A");
  EXPECT_EQ(second.value(kD), "B");
  EXPECT_EQ(second.value(kG), "absent");
  EXPECT_EQ(first.composed(), "-D A -g ");
  EXPECT_EQ(second.composed(), "-D B rest");
  // A reset forgets what a parse found.
  ManOptReset(first.parser);
  EXPECT_EQ(ManOptParse(first.parser, "-D C"), 0);
  EXPECT_EQ(first.value(kD), "C");
}

}  // namespace
