/*
 * Checks the output window's text model: how incoming text is stored, cut to its bound, coloured,
 * searched and written to a log. Most tests feed a COutputView through DisplayString and then read
 * back its lines, runs or selection. The tests on error lines also need a manager and an editor
 * that records what it is asked to open and mark. The log tests go through the dock and through
 * the module's own entry points, since logging and Save As start there.
 */
#include "ide/common/docking/output_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/model/answers.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/tests/cmn_fixture.h"
#include "ide/shared/file_list_box.h"
#include "platform/tests/test_dir.h"

namespace {

using cmn::COutputView;

// The lines of the model without their CR LF.
std::vector<std::string> lines_of(const COutputView& v) {
  // Each line is copied, so the result stays valid when the view changes. Text that ends in CR LF
  // has one more, empty line after it, which is why expected lists end in "".
  std::vector<std::string> out;
  for (int i = 0; i < v.line_count(); ++i) out.emplace_back(v.line(i));
  return out;
}

// The oldest third goes, up to the end of the line that holds the
// third's character, and an empty line stands in its place.
TEST(OutputWindow, TheBoundCutsTheOldestThirdAtALineEnd) {
  COutputView v;
  // Three lines of 9 characters make 27, and a fourth would make 36, over the bound of 30. A third
  // of the text or of the bound (9 or 10) falls into line-02, which covers offsets 9 to 17, so the
  // first two lines go whole.
  v.max_text_length = 30;
  for (const char* line : {"line-01\r\n", "line-02\r\n", "line-03\r\n"}) v.DisplayString(line, false);
  ASSERT_EQ(v.length(), 27u);
  v.SearchTopErrorLine();
  v.DisplayString("line-04\r\n", false);
  EXPECT_EQ(v.text(), "\r\nline-03\r\nline-04\r\n");
  EXPECT_EQ(lines_of(v), (std::vector<std::string>{"", "line-03", "line-04", ""}));
  EXPECT_EQ(v.error_line(), 0);
}

TEST(OutputWindow, ABareLineFeedIsStoredAsCrLf) {
  COutputView v;
  // The CR ends one call and its LF begins the next. The two must still be joined into one line
  // end, or the text would hold CR CR LF.
  v.DisplayString("a\nb\r", false);
  v.DisplayString("\nc", false);
  EXPECT_EQ(v.text(), "a\r\nb\r\nc");
  v.DisplayString(nullptr, false);
  EXPECT_EQ(v.text(), "a\r\nb\r\nc") << "null text without clear does nothing";
  // Empty text with the clear flag empties the window, whereas the null text above left it as it
  // was.
  v.DisplayString("", true);
  EXPECT_EQ(v.text(), "");
}

// Text that keeps coming stays under the bound, the lines and their
// starts agree with the text, and the newest line is the last.
TEST(OutputWindow, AHundredThousandLinesAreCutWhileTheyCome) {
  COutputView v;
  v.max_text_length = 64 * 1024;
  for (int i = 0; i < 100000; ++i) {
    std::string line = "output line ";
    line += std::to_string(i);
    line += "\r\n";
    v.DisplayString(line.c_str(), false);
    ASSERT_LT(v.length(), 64u * 1024u) << i;
  }
  // The text ends in CR LF, so the last line is the empty one and the newest text stands one
  // before it.
  EXPECT_EQ(v.line(v.line_count() - 2), "output line 99999");
  for (int i = 1; i < v.line_count(); ++i) ASSERT_EQ(v.text().compare(v.line_start(i) - 2, 2, "\r\n"), 0) << i;
  // One text larger than the bound keeps its end within the bound.
  std::string big;
  // The lines add up to 188,890 bytes before any CR is added, nearly three times the bound, so a
  // single call has to be cut as well.
  for (int i = 0; i < 20000; ++i) {
    big += "big ";
    big += std::to_string(i);
    big += '\n';
  }
  v.DisplayString(big.c_str(), false);
  EXPECT_LT(v.length(), 64u * 1024u);
  EXPECT_EQ(v.line(v.line_count() - 2), "big 19999");
}

TEST(OutputWindow, AColouredTextIsColouredWithoutItsLineEnd) {
  COutputView v;
  // "plain " fills offsets 0 to 5 and "warm" 6 to 9. The run is half open, 6 to 10, and leaves out
  // the CR LF at 10 and 11.
  v.DisplayString("plain ", false);
  v.DisplayString("warm\r\n", false, 0x0000FFu);
  ASSERT_EQ(v.runs().size(), 1u);
  EXPECT_EQ(v.runs()[0].begin, 6u);
  EXPECT_EQ(v.runs()[0].end, 10u);
  const auto runs = v.runs_of_line(0);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].begin, 6u);
  EXPECT_EQ(runs[0].colour, 0x0000FFu);
}

class OutputErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three visible lines are fewer than the five in the model (four texts and the empty last
    // line), so a search may have to scroll to show its match.
    v.set_visible_lines(3);
    for (const char* line : {"compiling\r\n", "*** main.c(12) E4062C: bad\r\n", "between\r\n",
                             "*** sub.c(7) W1001A: odd\r\n"})
      v.DisplayString(line, false);
  }
  // The manager and the editor are declared before the view, so they are built before it and
  // destroyed after it.
  cmn_test::StandInManager manager;
  cmn_test::RecordingEditor editor;
  COutputView v;
};

TEST_F(OutputErrors, TheHelpKeywordOfAnErrorLineIsColoured) {
  // Offsets from runs_of_line count from the start of the line, not of the text, so they can go
  // straight into substr on that line.
  const auto runs = v.runs_of_line(1);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(v.line(1).substr(runs[0].begin, runs[0].end - runs[0].begin), "E4062C");
  EXPECT_EQ(runs[0].colour, cmn::kRed);
  EXPECT_TRUE(v.runs_of_line(0).empty());

  // A view of its own, because the switch has to be off before the text is displayed: the
  // fixture's view already has its runs.
  COutputView off;
  off.keyword_colouring = false;
  off.DisplayString("*** main.c(12) E4062C: bad\r\n", false);
  EXPECT_TRUE(off.runs().empty());
}

TEST_F(OutputErrors, TheSearchesWalkTheErrorLinesAndOpenTheirFiles) {
  v.SearchTopErrorLine();
  EXPECT_EQ(v.error_line(), 1);
  EXPECT_EQ(v.GetSelectString(), std::string("*** main.c(12) E4062C: bad"));
  v.SearchNextErrorLine();
  EXPECT_EQ(v.error_line(), 3);
  v.SearchNextErrorLine();
  EXPECT_EQ(v.error_line(), 3) << "after the last match nothing is found";
  v.SearchPreviewErrorLine();
  EXPECT_EQ(v.error_line(), 1);
  // Four searches give three entries: the one that found nothing neither opened a file nor set a
  // mark, while going back to main.c opened it again.
  EXPECT_EQ(editor.opened, (std::vector<std::pair<std::string, int>>{{"main.c", 12}, {"sub.c", 7}, {"main.c", 12}}));
  EXPECT_EQ(editor.marks.size(), 3u);
}

TEST_F(OutputErrors, TheBottomSearchFindsAMatchOnTheLastLine) {
  v.DisplayString("*** last.c(99) E1: end", false);
  v.SearchBottomErrorLine();
  EXPECT_EQ(v.error_line(), v.line_count() - 1);
  EXPECT_EQ(editor.opened.back(), (std::pair<std::string, int>{"last.c", 99}));
  // With five lines and three visible, the first visible line must be 2 or later for the match to
  // be on screen.
  EXPECT_GE(v.first_visible() + v.visible_lines(), v.line_count());
}

TEST_F(OutputErrors, ADoubleClickJumpsToTheLineOfTheCaretsErrorLine) {
  // Equal ends make a bare caret, here five characters into the main.c line. The jump and the help
  // keyword both depend on the caret's line, not on an earlier search.
  v.set_selection(v.line_start(1) + 5, v.line_start(1) + 5);
  v.OnDoubleClick();
  EXPECT_EQ(editor.opened, (std::vector<std::pair<std::string, int>>{{"main.c", 12}}));
  EXPECT_EQ(editor.marks, (std::vector<std::pair<std::string, int>>{{"main.c", 12}}));
  EXPECT_EQ(v.HelpKeyword(), "E4062C");
  v.set_selection(0, 0);
  v.OnDoubleClick();
  EXPECT_EQ(editor.opened.size(), 1u) << "a line without an error opens nothing";
  EXPECT_EQ(v.HelpKeyword(), std::nullopt);
}

TEST_F(OutputErrors, AnExternalEditorGetsNoErrorMark) {
  // The variable is set only around the search and removed before the checks, so it cannot reach
  // the tests that follow.
  setenv("M513_STAND_IN_EXTERNAL", "1", 1);
  v.SearchTopErrorLine();
  unsetenv("M513_STAND_IN_EXTERNAL");
  EXPECT_EQ(editor.opened.size(), 1u);
  EXPECT_TRUE(editor.marks.empty());
}

TEST(OutputWindow, FindTextSearchesFromTheSelectionBothWays) {
  COutputView v;
  v.DisplayString("alpha beta Alpha alphabet\r\n", false);
  // The three flags are forward, match case and whole word. The words begin at 0 (alpha), 6
  // (beta), 11 (Alpha) and 17 (alphabet), and each hit becomes the selection from which the next
  // search starts.
  v.set_selection(0, 0);
  EXPECT_EQ(v.FindText("alpha", false, false, false), -1) << "backwards from the start";
  EXPECT_EQ(v.FindText("alpha", true, false, false), 0);
  EXPECT_EQ(v.FindText("alpha", true, true, false), 17) << "case matters";
  v.set_selection(0, 0);
  EXPECT_EQ(v.FindText("alpha", true, false, true), 0);
  EXPECT_EQ(v.FindText("alpha", true, false, true), 11) << "whole words skip alphabet";
  EXPECT_EQ(v.FindText("alpha", true, false, true), -1);
  // The failed search before this one left the selection on the match at 11, so going backwards
  // finds the word at 0.
  EXPECT_EQ(v.FindText("alpha", false, false, false), 0);
}

// Binary mode returns the CR LF pairs as they lie in the file. A file that cannot be opened reads
// as an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Only whole lines reach the log, each ending CR LF; a log that cannot be
// made says so and logging stays off.
TEST(OutputLog, WholeLinesAreLoggedWhileRecording) {
  plat_test::TestDir dir;
  cmn::CDockPrj dock;
  ASSERT_TRUE(dock.StartLog(dir.file("output.log")));
  dock.output().DisplayString("part", false);
  dock.output().DisplayString("ial\n", false);
  dock.output().DisplayString("whole\n", false);
  // The first toggle pauses the log and the second resumes the same file: "again" lands behind
  // "whole" and nothing is overwritten.
  dock.ToggleLog();
  dock.output().DisplayString("paused\n", false);
  dock.ToggleLog();
  dock.output().DisplayString("again\n", false);
  dock.EndLog();
  EXPECT_EQ(read_file(dir.file("output.log")), "partial\r\nwhole\r\nagain\r\n");

  ui::TestAnswers answers;
  // The answer is queued before the call, ready for the message box that the failing StartLog
  // brings up.
  answers.message(1);
  EXPECT_FALSE(dock.StartLog(dir.file("missing/output.log")));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find("missing/output.log"), std::string::npos);
  EXPECT_FALSE(dock.IsEnableLogging());
}

}  // namespace

namespace {

// The host's Save As list as the module fills it.
struct ListBox : ide::FileListBox {
  std::vector<std::pair<std::string, ide::FileListEntry>> entries;
  // Returns the index of the new entry, as a list box does. The callback is kept so that the test
  // can call it in the host's place.
  int add(const std::string& text, ide::FileListEntry entry) override {
    entries.emplace_back(text, entry);
    return static_cast<int>(entries.size()) - 1;
  }
  void select(int) override {}
};

}  // namespace

// Save As offers the output window as a log of its own kind; an empty
// window leaves an empty file and answers 0, a full one its text.
TEST(OutputLog, SaveAsWritesTheWindowUnderItsOwnFilter) {
  plat_test::TestDir dir;
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  for (const auto& [language, filter] :
       {std::pair<uint16_t, std::string>{17, "ｱｳﾄﾌﾟｯﾄｳｨﾝﾄﾞｳ (*.log)|*.log|すべてのﾌｧｲﾙ (*.*)|*.*||"},
        std::pair<uint16_t, std::string>{9, "Output Window (*.log)|*.log|All Files (*.*)|*.*||"}}) {
    // The language given here picks the filter text: 17 the Japanese one, 9 the English one.
    cmn::InitDLL("513", language);
    ListBox box;
    AddMenuItem(3, &box);
    ASSERT_EQ(box.entries.size(), 2u);
    ui::TestAnswers answers;
    const std::string empty = dir.file("empty.log"), full = dir.file("full.log");
    // Queues the path that the file dialog will return. The dialog's filter can be read from
    // asked() afterwards.
    answers.file(empty);
    EXPECT_EQ(box.entries[1].second(), 0) << "an empty window";
    ASSERT_EQ(answers.asked().size(), 1u);
    EXPECT_EQ(answers.asked()[0].text, filter);
    EXPECT_EQ(read_file(empty), "");
    UviCmnDisplayString("one\n", 0);
    answers.file(full);
    EXPECT_EQ(box.entries[1].second(), 1);
    EXPECT_EQ(read_file(full), "one\r\n");
    // Ending the module in each round also drops the window's text. The second language needs
    // that, since it again expects an empty window and the answer 0.
    cmn::ExitDLL();
  }
}
