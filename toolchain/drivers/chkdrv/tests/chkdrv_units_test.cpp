/*
 * Checks how chkdrv turns option texts into settings, tool output into kept or dropped lines, and
 * settings into command lines, all without starting a tool. Most tests are tables whose rows print
 * their own input or label on failure. The command line tests build on the same compiler choice,
 * check items and extra option decoding that the tests before them cover, so a change in one of
 * those can fail both groups.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolchain/drivers/chkdrv/check_items.h"
#include "toolchain/drivers/chkdrv/compilers.h"
#include "toolchain/drivers/chkdrv/message_lines.h"
#include "toolchain/drivers/chkdrv/tool_lines.h"

namespace chkdrv {
namespace {

// One line of tool output and the result wanted for it. An empty include_folder turns off dropping
// by folder. A null expected is not the same as an empty one: an empty line is kept and copied.
struct FilterCase {
  const char* what;
  const char* include_folder;
  const char* line;
  const char* expected;  // nullptr: dropped
};

// Only warnings and errors of the full form are judged: ordinary numbers such as 0012 or 1040 go,
// selected ones from 8000 on stay. A line that strays from the form, such as one with W800C or no
// line number, is copied as it came, so unexpected tool output still reaches the user. The include
// folder matches in either case and with either separator, and it drops warnings but not errors.
TEST(LineFilter, KeepsSelectedCheckMessagesAndCopiesTheRest) {
  const FilterCase cases[] = {
      {"drive colon does not end the code", "lib/742/include",
       "*** C:\\src\\a.c(12) W8001C: struct tag", "*** C:\\src\\a.c(12) W8001C: struct tag"},
      {"ordinary error dropped", "lib/742/include", "*** C:\\src\\a.c(12) E0012C: x", nullptr},
      {"ordinary warning dropped", "lib/742/include", "*** a.c(3) W1040C: x", nullptr},
      {"fatal copied unchanged", "lib/742/include", "*** C:\\src\\a.c(12)   F0012C: x", "*** C:\\src\\a.c(12)   F0012C: x"},
      {"information copied unchanged", "", "*** a.c(1) I0001C: note", "*** a.c(1) I0001C: note"},
      {"check error kept", "", "*** a.c(7) E8609C: break", "*** a.c(7) E8609C: break"},
      {"own include warning dropped", "lib/742/include",
       "*** C:\\Q\\LIB\\742\\INCLUDE\\stdio.h(4) W8001C: x", nullptr},
      {"own include, other separator", "lib/513/include", "*** /opt/q/lib/513/include/io.h(4) W8001C: x", nullptr},
      {"another series' include kept", "lib/513/include",
       "*** C:\\Q\\LIB\\742\\INCLUDE\\stdio.h(4) W8001C: x", "*** C:\\Q\\LIB\\742\\INCLUDE\\stdio.h(4) W8001C: x"},
      {"ansi kinds drop none", "", "*** C:\\Q\\LIB\\742\\INCLUDE\\stdio.h(4) W8001C: x",
       "*** C:\\Q\\LIB\\742\\INCLUDE\\stdio.h(4) W8001C: x"},
      {"an error from the include folder stays", "lib/742/include", "*** lib/742/include/a.h(4) E8001C: x",
       "*** lib/742/include/a.h(4) E8001C: x"},
      {"blanks before the code become one, text blanks stay", "", "*** a.c(12)    W8001C:   two",
       "*** a.c(12) W8001C:   two"},
      {"no colon and blank: copied", "", "*** a.c(12) W8001C:x", "*** a.c(12) W8001C:x"},
      {"other letter copied", "", "*** a.c(12) X8001C: y", "*** a.c(12) X8001C: y"},
      {"no line number copied", "", "*** a.c W8001C: y", "*** a.c W8001C: y"},
      {"words before the code copied", "", "*** a.c(3) note W8001C: y", "*** a.c(3) note W8001C: y"},
      {"three digits copied", "", "*** a.c(3) W800C: y", "*** a.c(3) W800C: y"},
      {"plain text copied", "", "total 3 warnings", "total 3 warnings"},
      {"empty line copied", "", "", ""},
      {"unselected check message dropped", "", "*** a.c(3) W8004C: y", nullptr},
      {"line number normalised", "", "*** a.c(007) W8002C: y", "*** a.c(7) W8002C: y"},
      {"absurd line number copied", "", "*** a.c(99999999999999999999999) W8002C: y",
       "*** a.c(99999999999999999999999) W8002C: y"},
  };
  MessageSelection selection;
  // Hides 8004 alone, for the unselected row; the rows that keep 8001, 8002 or 8609 rely on a new
  // selection showing them.
  selection.apply("8004", false);
  for (const FilterCase& c : cases) {
    LineFilter filter{&selection, c.include_folder};
    // Without the stale text the empty line row would pass even if filter_line never wrote to out.
    std::string out = "stale";
    bool kept = filter_line(filter, c.line, out);
    if (c.expected == nullptr) {
      EXPECT_FALSE(kept) << c.what;
    } else {
      EXPECT_TRUE(kept) << c.what;
      EXPECT_EQ(out, c.expected) << c.what;
    }
  }
}

// The file name ends at the parenthesis with the line number, not at the first one, so the folder
// "a (b)" stays whole. The code keeps its colon, and later colons belong to the text.
TEST(LineFilter, ParsesTheFieldsOfADiagnostic) {
  DiagnosticLine d;
  ASSERT_TRUE(parse_diagnostic_line("*** C:\\a (b)\\x.c(12) W8001C: a: b", d));
  EXPECT_EQ(d.file, "C:\\a (b)\\x.c");
  EXPECT_EQ(d.line, 12);
  EXPECT_EQ(d.code, "W8001C:");
  EXPECT_EQ(d.text, "a: b");
  EXPECT_EQ(d.number, 8001);
  EXPECT_EQ(d.severity, 'W');
}

TEST(MessageSelection, NumbersAndRangesInAnyText) {
  MessageSelection s;
  // Letters before a number are passed over, and a reversed range is put in order: W8005-W8003
  // hides 8003, 8004 and 8005.
  s.apply("W8001,W8005-W8003", false);
  for (int n : {8001, 8003, 8004, 8005}) EXPECT_FALSE(s.shown(n)) << n;
  for (int n : {8000, 8002, 8006, 9999}) EXPECT_TRUE(s.shown(n)) << n;
  s.apply("8004", true);  // later options win
  EXPECT_TRUE(s.shown(8004));
  EXPECT_FALSE(s.shown(8003));

  MessageSelection t;
  // Numbers outside 8000-9999 are ignored, even one too long for an integer, and 1-20000 is not
  // clipped to its valid part. The open range 8000- counts as 8000 alone, so 8001 stays shown.
  t.apply("1-20000,7999,10000,123456789012345678901234567890,8000-", false);
  EXPECT_FALSE(t.shown(8000));
  EXPECT_TRUE(t.shown(8001));
  EXPECT_TRUE(t.shown(9999));
  // The upper end is out of range, which leaves 9990 as a single number.
  t.apply("9990-99999", false);  // a range needs both ends in 8000-9999
  EXPECT_FALSE(t.shown(9990));
  EXPECT_TRUE(t.shown(9991));
  t.apply("8000-9999", false);
  EXPECT_FALSE(t.shown(8500));
  EXPECT_FALSE(t.shown(1040));  // ordinary numbers are never check messages
}

// An X takes the item after it away, and colons between items are optional, as the last row shows.
// Upper case letters count as lower case. Unknown or incomplete items are skipped without ending
// the text: in "s8:px:x:Xq:t" only the t takes effect.
TEST(CheckItems, LettersOnUpperXOff) {
  struct Case {
    const char* before;
    const char* text;
    const char* expected;
  } const cases[] = {
      {"", "t:e:Xs0:pa", "t;e;pa"},
      {"s0", "t:e:Xs0:pa", "t;e;pa"},
      {"", "", ""},
      {"", "M:C:S7:PN", "m;c;s7;pn"},
      {"", "s8:px:x:Xq:t", "t"},
      {"", "tp", "t"},
      {"", "tX", "t"},
      {"", "s", ""},
      {"t;e;m;c;pa", "XtXeXmXcXpa", ""},
  };
  for (const Case& c : cases) {
    CheckItems items{};
    // The second text works on what the first one set, so Xs0 has an s0 to clear in the second
    // row.
    apply_check_text(items, c.before);
    apply_check_text(items, c.text);
    EXPECT_EQ(check_items_text(items), c.expected) << c.before << " + " << c.text;
  }
}

// A qcc value must match a known series exactly; "qcc" and "qcc7421" both fall back to 318 yet
// keep their spelling as the name. The ansi values borrow the name and series of a qcc compiler,
// set mode 'c' and give an empty include series.
TEST(Compilers, TheFirstLetterDecides) {
  struct Case {
    const char* value;
    CompilerKind kind;
    const char* series;
    const char* name;
    char mode;
    const char* include_series;
  } const cases[] = {
      {"qcc742", CompilerKind::kQcc742, "742", "qcc742", 0, "742"},
      {"QCC513", CompilerKind::kQcc513, "513", "QCC513", 0, "513"},
      {"qcc", CompilerKind::kQcc318, "318", "qcc", 0, "318"},
      {"qcc7421", CompilerKind::kQcc318, "318", "qcc7421", 0, "318"},
      {"ansi-32", CompilerKind::kAnsi32, "742", "qcc742", 'c', ""},
      {"ansi-16", CompilerKind::kAnsi16, "513", "qcc513", 'c', ""},
      {"Ansi-8", CompilerKind::kAnsi8, "318", "qcc318", 'c', ""},
      {"ansi", CompilerKind::kAnsi, "742", "qcc742", 'c', ""},
      {"cc513", CompilerKind::kCc513, "513", "qcc513", 0, "513"},
  };
  for (const Case& c : cases) {
    auto choice = choose_compiler(c.value);
    // Stops the test here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(choice) << c.value;
    EXPECT_EQ(choice->kind, c.kind) << c.value;
    EXPECT_EQ(choice->series, c.series) << c.value;
    EXPECT_EQ(choice->name, c.name) << c.value;
    EXPECT_EQ(choice->mode_letter, c.mode) << c.value;
    EXPECT_EQ(include_drop_series(c.kind), c.include_series) << c.value;
  }
  EXPECT_FALSE(choose_compiler("gcc"));
  EXPECT_FALSE(choose_compiler(""));
}

}  // namespace
}  // namespace chkdrv

namespace chkdrv {
namespace {

// The ansi-16 choice gives series 513, name qcc513 and mode 'c'. With the default language letter
// 'a' and warning level 5, these account for the paths and switches expected below.
ChkdrvSettings sample_settings() {
  ChkdrvSettings s;
  s.tool_root = "/q";
  s.compiler = *choose_compiler("ansi-16");
  // The line builders read the letter from the settings, not from the compiler choice, so it has
  // to be copied.
  s.mode_letter = s.compiler.mode_letter;
  return s;
}

TEST(ToolLines, PreprocessorWordsAndShownText) {
  ChkdrvSettings s = sample_settings();
  s.pass_b = true;
  s.macros = {{true, "S=\"a b\""}, {false, "N"}};
  s.includes = {"inc dir"};
  apply_check_text(s.check_items, "t:e:Xs0:pa");
  // Decodes to "-a,b -c", which becomes two words.
  s.preprocessor.extras = decode_extra_options("-a\\,b,-c");
  ToolLine line = preprocessor_line(s, {"a.c", "t/cp0000.i"});
  const std::vector<std::string> words = {"-Xc", "-B", "-D", "S=\"a b\"", "-UN", "-I", "inc dir",
                                          "-msg=/q/lib/513/cpp513_a.chk", "-Y", "/q/lib/513/include",
                                          "-h", "t;e;pa", "-a,b", "-c", "a.c", "t/cp0000.i"};
  EXPECT_EQ(line.words, words);
  // The quotes inside the macro text are not escaped in the shown form, so this text is for
  // reading and cannot be split back into the words.
  EXPECT_EQ(line.shown,
            "-Xc -B -D \"S=\"a b\"\" -UN -I \"inc dir\" -msg=\"/q/lib/513/cpp513_a.chk\" -Y \"/q/lib/513/include\" "
            "-h t;e;pa -a,b -c \"a.c\" \"t/cp0000.i\"");
}

TEST(ToolLines, FrontEndWarningLevelAndEmptyExtras) {
  ChkdrvSettings s = sample_settings();
  ToolLine line = front_end_line(s, {"x.i", "x.asm"});
  const std::vector<std::string> words = {"-Xc", "-zfe=Mb/q/lib/513/qcc513_a.chk", "-zfe=W4", "x.i", "x.asm"};
  EXPECT_EQ(line.words, words);
  // The blank before the extra options stays when there are none.
  EXPECT_EQ(line.shown, "-Xc -zfe=\"Mb/q/lib/513/qcc513_a.chk\" -zfe=W4  \"x.i\" \"x.asm\"");
  s.warning_level = 0;
  // Blanks alone add no word, so the count stays at five.
  s.front_end.extras = "  ";
  line = front_end_line(s, {"x.i", "x.asm"});
  // The switch carries the level less one, so level 0 gives -1.
  EXPECT_EQ(line.words[2], "-zfe=W-1");
  EXPECT_EQ(line.words.size(), 5u);
}

TEST(ToolLines, ToolsComeFromTheRootsBinUnlessAFolderIsGiven) {
  ChkdrvSettings s = sample_settings();
  EXPECT_EQ(tool_path(s, s.front_end), "/q/bin/chkcom");
  // A given folder replaces the root's bin/ for this one tool and needs no slash at its end.
  s.preprocessor.directory = "/opt/t";
  EXPECT_EQ(tool_path(s, s.preprocessor), "/opt/t/chkcpp");
}

}  // namespace
}  // namespace chkdrv
