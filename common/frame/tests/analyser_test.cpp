// Command-line analysis: lookup, arguments of every kind, error details,
// immediate handlers, the environment run and memory exhaustion.
#include <gtest/gtest.h>

#include <new>

#include "common/frame/analyser.h"
#include "common/frame/tests/recorder.h"

namespace {

using namespace cap_test;

// One command line and the log it must leave. The events in the expected text are joined by " | ",
// and an error is written as E, its number, a colon and its detail.
struct Case {
  std::vector<std::string> words;  // without the program name
  const char* expected;
};

// A case prints as its command line, which names its test.
void PrintTo(const Case& c, std::ostream* os) {
  // The blank goes before each word but the first, so a test name has no blank at its end; an
  // empty word shows as two blanks in a row.
  for (size_t i = 0; i < c.words.size(); ++i) *os << (i ? " " : "") << c.words[i];
}

class CommandLine : public ::testing::TestWithParam<Case> {};

// analyse returns 0 here for every case, those with errors included: an unknown "-zz" still gives
// 0 and shows only as "E2:-zz" in the log. The log is therefore the real check.
TEST_P(CommandLine, GivesItemsAndErrorsInOrder) {
  Log log;
  cap::Analyser a;
  ASSERT_EQ(a.analyse(command(GetParam().words), config(log)), 0);
  EXPECT_EQ(log.text(), GetParam().expected);
}

// Both lf and lfn begin "-lfnx.lst". The longer one wins, "x.lst" is no keyword of it, and so the
// result is E4 rather than a file for lf. A detail keeps the form that was typed: "-pl 19" for two
// words, "-pl19" for one. For a failed "-lf -l" the second word is named in the detail and then
// still read as an option, while the attached "-lf-x" takes "-x" as its string. 0x7FFFFFFF is the
// last number taken; 0x80000000 no longer fits in 32 signed bits and gives E3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        // Lookup: exact names, then the longest row name that begins the
        // word; switches are never abbreviated.
        Case{{"-lfout.lst"}, "lf:out.lst"}, Case{{"-l"}, "l"}, Case{{"-lf", "x.lst"}, "lf:x.lst"},
        Case{{"-lfnON"}, "lfn=1"}, Case{{"-lfnx.lst"}, "E4:-lfnx.lst"}, Case{{"-lq"}, "E2:-lq"},
        Case{{"-zz"}, "E2:-zz"}, Case{{"-"}, "E2:-"}, Case{{"-Xfz"}, "E2:-Xfz"},
        Case{{"-xz"}, "E2:-xz"}, Case{{"-q", "-l"}, "l"},
        // Numbers: C syntax, rules, details with and without the blank.
        Case{{"-pl", "19"}, "E3:-pl 19"}, Case{{"-pl19"}, "E3:-pl19"}, Case{{"-pl", "0x20"}, "pl=32"},
        Case{{"-pl", "040"}, "pl=32"}, Case{{"-pl", "0"}, "pl=0"}, Case{{"-pl", "255"}, "pl=255"},
        Case{{"-pl", "256"}, "E3:-pl 256"}, Case{{"-pl", "20x"}, "E3:-pl 20x"},
        Case{{"-pl", "08"}, "E3:-pl 08"}, Case{{"-pl", "0x"}, "E3:-pl 0x"}, Case{{"-pl"}, "E5:-pl"},
        Case{{"-pl", "+0X1f"}, "pl=31"}, Case{{"-n", "-2147483648"}, "n=-2147483648"},
        Case{{"-n", "0x7FFFFFFF"}, "n=2147483647"}, Case{{"-n", "0x80000000"}, "E3:-n 0x80000000"},
        Case{{"-n", "99999999999999999999"}, "E3:-n 99999999999999999999"},
        // Optional numbers leave a word that is not a number alone.
        Case{{"-w", "a.asm"}, "w=2 | src:a.asm"}, Case{{"-w"}, "w=2"}, Case{{"-w", "3"}, "w=3"},
        Case{{"-w3"}, "w=3"}, Case{{"-w", "7"}, "E3:-w 7"}, Case{{"-w", "-l"}, "w=2 | l"},
        Case{{"-wx"}, "E3:-wx"},
        // Keywords are upper-cased; the optional one defaults from its rules.
        Case{{"-lfn", "on"}, "lfn=1"}, Case{{"-lfn", "maybe"}, "E4:-lfn maybe"}, Case{{"-lfn"}, "E5:-lfn"},
        Case{{"-lexp", "obj"}, "lexp=2"}, Case{{"-lexp", "a.asm"}, "lexp=7 | src:a.asm"},
        Case{{"-lexp"}, "lexp=7"}, Case{{"-lexpOff"}, "lexp=0"}, Case{{"-lexpXX"}, "E4:-lexpXX"},
        // Names, strings, lists and defines.
        Case{{"-name", "_ab1"}, "name:_ab1"}, Case{{"-name", "1ab"}, "E5:-name 1ab"},
        Case{{"-name"}, "E5:-name"}, Case{{"-nameA.b"}, "E5:-nameA.b"},
        Case{{"-lf", "-l"}, "E5:-lf -l | l"}, Case{{"-lf"}, "E5:-lf"}, Case{{"-lf-x"}, "lf:-x"},
        Case{{"-o"}, "o:<none>"}, Case{{"-o", "-l"}, "o:<none> | l"}, Case{{"-o", "x.obj"}, "o:x.obj"},
        Case{{"-ox.obj"}, "o:x.obj"}, Case{{"-I", "a,b,,c"}, "I:a|b||c"}, Case{{"-Ia"}, "I:a"},
        Case{{"-I"}, "E5:-I"}, Case{{"-I", "-l"}, "E5:-I -l | l"}, Case{{"-D", "A=1 2"}, "D:A=1 2"},
        Case{{"-DA"}, "D:A"}, Case{{"-DA="}, "D:A="}, Case{{"-DA=b=c"}, "D:A=b=c"},
        Case{{"-D", "1A=2"}, "E5:-D 1A=2"}, Case{{"-D"}, "E5:-D"},
        // Option files that cannot be opened, and the cancelling options.
        Case{{"-f", "/nonexistent/o"}, "E6:-f /nonexistent/o.opt"}, Case{{"-f"}, "E5:-f"},
        Case{{"-Xf", "-x"}, "Xf | x"},
        // An empty word ends the reading; the immediate row runs at once and
        // again in the final pass.
        Case{{"a.asm", "", "b.asm"}, "src:a.asm"}, Case{{"-l", "-e", "euc", "b"}, "e=2 | l | e=2 | src:b"}));

// The handler stores what attached() tells it, and the test reads that after each analysis.
TEST(Analyser, AttachedArgumentIsMarked) {
  struct Seen {
    bool attached = false;
  };
  // Static storage lets the handler reach this object, as the lambda captures nothing.
  static Seen seen;
  static const cap::Row table[] = {
      {"lf", 0, Kind::String, 1, 1, 0, nullptr, nullptr,
       [](const Item& it, cap::Context&) { seen.attached = it.attached(); }, nullptr, nullptr, nullptr},
      {nullptr, 0, Kind::Text, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  cap::Analyser a;
  cap::Config c;
  c.table = table;
  a.analyse(command({"-lfout.lst"}), c);
  EXPECT_TRUE(seen.attached);
  // This runs second on purpose: seen still holds true from the attached form, so the check below
  // passes only if the handler runs again and stores false.
  a.analyse(command({"-lf", "out.lst"}), c);
  EXPECT_FALSE(seen.attached);
}

// A list with the program name alone counts as no arguments. The handler is called if there is
// one, otherwise the help is printed.
TEST(Analyser, NoArgumentsCallsTheHandlerOrPrintsTheWholeHelp) {
  Log log;
  cap::Analyser a;
  EXPECT_EQ(a.analyse({"prog"}, config(log)), 0);
  EXPECT_EQ(log.text(), "no-args");

  // A new configuration, so that the missing handler is the one difference from the first call.
  cap::Config c = config(log);
  c.on_no_args = nullptr;
  testing::internal::CaptureStdout();
  a.analyse({"prog"}, c);
  std::string printed = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  // The listing asked for directly is the yardstick for the one printed by analyse, so the layout
  // can change without touching this test.
  a.help(kTable, 0);
  EXPECT_EQ(printed, testing::internal::GetCapturedStdout());
  // Two empty captures would also be equal; this line rules that out.
  EXPECT_NE(printed.find("usage : t [-option ...] file"), std::string::npos);
}

// With only a heading in the table, neither the plain word nor the option is given to a handler or
// reported as an error, and the result is still 0.
TEST(Analyser, TableWithoutOptionRowsReadsNothing) {
  static const cap::Row table[] = {
      {"", 0, Kind::Heading, 0, 1, 0, nullptr, nullptr, nullptr, "h", nullptr, nullptr},
      {nullptr, 0, Kind::Text, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  Log log;
  cap::Config c = config(log);
  c.table = table;
  cap::Analyser a;
  EXPECT_EQ(a.analyse(command({"a.asm", "-l"}), c), 0);
  EXPECT_EQ(log.text(), "");
}

TEST(Analyser, BuiltInPrinterShowsTextAndDetail) {
  Log log;
  cap::Config c = config(log);
  // Without an error handler the messages go to standard output, each with its detail in brackets.
  // The expected text is compared byte for byte, so a change to a message text shows here.
  c.on_error = nullptr;
  cap::Analyser a;
  testing::internal::CaptureStdout();
  a.analyse(command({"-zz", "-pl19", "-lf"}), c);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "*** Invalid option-name (-zz)\n"
            "*** Invalid vaule (-pl19)\n"
            "*** Invalid parameter description (-lf)\n");
}

// These words carry no program name, so "-l" in the first place is an option and must not be
// skipped.
TEST(Analyser, EnvironmentRunReadsFromTheFirstWord) {
  Log log;
  cap::Analyser a;
  std::vector<std::string> words = cap::split_environment_words("-l a.asm");
  EXPECT_EQ(a.analyse_environment(words, config(log)), 0);
  EXPECT_EQ(log.text(), "l | src:a.asm");

  // A single word is not a missing command line: no help there.
  log.events.clear();
  EXPECT_EQ(a.analyse_environment({"-l"}, config(log)), 0);
  EXPECT_EQ(log.text(), "l");
  log.events.clear();
  // An empty list is quiet as well: no event is logged, not even the "no-args" that analyse gives.
  EXPECT_EQ(a.analyse_environment({}, config(log)), 0);
  EXPECT_EQ(log.text(), "");
}

TEST(Analyser, SplitsEnvironmentWords) {
  using V = std::vector<std::string>;
  // Empty text and text of blanks and tabs give no words at all, not one empty word.
  EXPECT_EQ(cap::split_environment_words(""), V{});
  EXPECT_EQ(cap::split_environment_words(" \t "), V{});
  // Without the C++ escapes, c\"d becomes c"d and e\\f becomes e\f, while the backslash in i\j
  // stays because neither a quote nor a backslash follows it. Blanks inside quotes belong to the
  // word, and the quotes themselves are dropped.
  EXPECT_EQ(cap::split_environment_words("  -l\t\"a b\"  c\\\"d e\\\\f \"g\\\"h\" i\\j "),
            (V{"-l", "a b", "c\"d", "e\\f", "g\"h", "i\\j"}));
  // Quotes in the middle of a word do not end it: -D, the quoted A=1 2 and the x after it make one
  // word.
  EXPECT_EQ(cap::split_environment_words("-D\"A=1 2\"x"), V{"-DA=1 2x"});
  // Comments are not recognised here.
  EXPECT_EQ(cap::split_environment_words("-l #x"), (V{"-l", "#x"}));
  // A Shift-JIS trail byte 0x5C does not escape the quote after it.
  EXPECT_EQ(cap::split_environment_words("\"\x95\x5C\" b"), (V{"\x95\x5C", "b"}));
}

TEST(Analyser, CommandLineTextJoinsWords) {
  Log log;
  cap::Analyser a;
  a.analyse(command({"-l", "a.asm"}), config(log));
  // The index is that of the first word to join: 0 starts at the program name and 1 behind it.
  // There are three words, so 3 is past the end and gives empty text instead of a fault.
  EXPECT_EQ(a.command_line(0), "prog -l a.asm");
  EXPECT_EQ(a.command_line(1), "-l a.asm");
  EXPECT_EQ(a.command_line(3), "");
  // The words are gone after free, so the call that gave the whole line before now gives empty
  // text.
  a.free();
  EXPECT_EQ(a.command_line(0), "");
}

// A handler that throws bad_alloc stands for memory running out. The exception must not leave
// analyse: it becomes error 8 with an empty detail, and the result is -1 where other errors leave
// it 0. No event for a.asm is logged, although it stands before -m.
TEST(Analyser, MemoryExhaustionGivesErrorEightAndMinusOne) {
  static const cap::Row table[] = {
      {"m", 1, Kind::Switch, 1, 1, 0, nullptr, nullptr, [](const Item&, cap::Context&) { throw std::bad_alloc(); },
       nullptr, nullptr, nullptr},
      {nullptr, 0, Kind::Text, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  Log log;
  cap::Config c = config(log);
  c.table = table;
  cap::Analyser a;
  EXPECT_EQ(a.analyse(command({"a.asm", "-m", "b.asm"}), c), -1);
  EXPECT_EQ(log.text(), "E8:");
}

// The row k has no keyword list, and bad has a kind that cannot be used in a table. Both are
// faults of the table, not of the user, so they are printed and do not reach the error handler:
// the log holds only the l that follows them.
TEST(Analyser, TableFaultsArePrintedAndTheOptionSkipped) {
  static const cap::Row table[] = {
      {"k", 0, Kind::Keyword, 1, 1, 0, nullptr, nullptr, record, nullptr, nullptr, nullptr},
      {"bad", 0, Kind::DeadFile, 2, 1, 0, nullptr, nullptr, record, nullptr, nullptr, nullptr},
      {"l", 0, Kind::Switch, 3, 1, 0, nullptr, nullptr, record, nullptr, nullptr, nullptr},
      {nullptr, 0, Kind::Text, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  Log log;
  cap::Config c = config(log);
  c.table = table;
  cap::Analyser a;
  testing::internal::CaptureStdout();
  a.analyse(command({"-k", "-bad", "-l"}), c);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.text(), "l");
  // Only the mark and the ends of the lines are looked for, so the wording between them is free to
  // change.
  EXPECT_NE(out.find("*** -CAP- "), std::string::npos);
  EXPECT_NE(out.find(": k\n"), std::string::npos);
  EXPECT_NE(out.find(": bad\n"), std::string::npos);
  EXPECT_NE(out.find(": 17\n"), std::string::npos);
}

}  // namespace
