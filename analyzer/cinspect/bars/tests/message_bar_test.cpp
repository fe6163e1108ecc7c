/*
 * Checks how far the message pane scrolls after text is added, which lines it highlights, which
 * lines lead to a source position, and how the log is saved. The helpers lines_to_scroll,
 * CheckMessageLineStart and parse_jump_line are tested with plain values, and a CMessageFrm is
 * driven through AddText to show scrolling, highlighting and jumping at work on a real log.
 * Callbacks such as metrics, on_added and jump take the place of a window.
 */
#include "analyzer/cinspect/bars/message_bar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

TEST(MessageBar, ScrollCountFollowsTheOutput) {
  struct Case {
    int old_max, new_max, old_lines, new_lines, h, c, want;
  };
  // For a range that grows from 0 the rows fit (added lines * h - c) / h + 1. In the first row 30
  // added lines take 300 pixels, 200 more than the pane, so 20 + 1 is 21; in the last row 2 lines
  // take 80, the quotient is 0 and the answer 1.
  const Case cases[] = {
      {0, 310, 1, 31, 10, 100, 21},     // 30 lines into an empty 100-pixel pane
      {310, 320, 31, 32, 10, 100, 1},   // one more line into a scrolled pane
      {0, 110, 1, 11, 10, 100, 1},      // just past the pane
      {0, 0, 1, 5, 10, 100, 0},         // still fits: no range
      {320, 320, 32, 32, 10, 100, 0},   // the range did not grow
      {0, 130, 1, 3, 40, 100, 1},       // a bigger font: (80 - 100) / 40 truncates to 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(lines_to_scroll(c.old_max, c.new_max, c.old_lines, c.new_lines, c.h, c.c), c.want) << c.want;

  CMessageBar bar;
  CMessageFrm& m = bar.frame();
  m.metrics = [] { return CMessageFrm::Metrics{10, 100}; };
  std::string thirty;
  for (int i = 0; i < 30; ++i) thirty += "line " + std::to_string(i) + "\n";
  EXPECT_EQ(m.AddText(thirty, false).scroll, 21);
  // The newline after the thirtieth line opens an empty one, which counts too.
  EXPECT_EQ(m.line_count(), 31);
  EXPECT_EQ(m.AddText("one more\n", false).scroll, 1);
  // After a clear the text starts at the top again.
  EXPECT_EQ(m.ClearAll(), 1);
  EXPECT_EQ(m.log(), "");
  EXPECT_EQ(m.AddText("first\n", false).scroll, 0);
}

TEST(MessageBar, ABoldRedLineThenTheDefaultFormat) {
  CMessageBar bar;
  CMessageFrm& m = bar.frame();
  std::vector<CMessageFrm::Added> added;
  m.on_added = [&](const CMessageFrm::Added& a) { added.push_back(a); };
  m.AddText("*** /a.c(1) E2001C: x\n", true);
  m.AddText("done\n", false);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_TRUE(added[0].highlight);
  EXPECT_FALSE(added[1].highlight);
  EXPECT_TRUE(m.highlighted_at(0));
  EXPECT_TRUE(m.highlighted_at(added[0].end - 1));
  EXPECT_FALSE(m.highlighted_at(added[1].begin));
  EXPECT_FALSE(m.highlighted_at(m.log().size()));
  EXPECT_EQ(m.all(), (std::pair<size_t, size_t>{0, m.log().size()}));
  // Three stars are not enough for a highlight: the lines here that get it also hold a
  // parenthesis.
  EXPECT_TRUE(CheckMessageLineStart("*** /a.c(3) W1204C: x").highlight);
  EXPECT_TRUE(CheckMessageLineStart("*** (x)").highlight);
  EXPECT_FALSE(CheckMessageLineStart("*** done").highlight);
  EXPECT_FALSE(CheckMessageLineStart("**").highlight);
  EXPECT_EQ(std::string(make_message_line(std::string(2000, 'x'), false).text).size(), 1023u);
}

TEST(MessageBar, JumpParserOverTheToolsLines) {
  struct Case {
    const char* line;
    bool jumps;
    const char* file;
    long number;
  };
  // 0012 is read as decimal 12, where octal would give 10. Empty parentheses still jump, with
  // number 0, while an unclosed quote or a path without a leading slash gives no target.
  const Case cases[] = {
      {"*** /x/y.c(5) W1204C: unused variable\n", true, "/x/y.c", 5},
      {"*** \"/my dir/a.c\"(7): text\n", true, "/my dir/a.c", 7},
      {"/src/m.c(0012)\n", true, "/src/m.c", 12},
      {"/work/b.c(30): text (with parens)\n", true, "/work/b.c", 30},
      {"*** /a.c(3) W1204C: call of f(x)\n", true, "/a.c", 3},
      {"*** /a.c() E0001C: no number\n", true, "/a.c", 0},
      {"*** Analysis finished\n", false, "", 0},   // no '(': the line is only selected
      {"*** \"/open quote(3)\n", false, "", 0},
      {"src/rel.c(4): relative without prefix\n", false, "", 0},
      {"plain text\n", false, "", 0},
      {"", false, "", 0},
  };
  for (const Case& c : cases) {
    const auto t = parse_jump_line(c.line, 0, c.line);
    EXPECT_EQ(t.has_value(), c.jumps) << c.line;
    if (t) {
      EXPECT_EQ(t->file, c.file) << c.line;
      EXPECT_EQ(t->line, c.number) << c.line;
    }
  }
  // Only the first 1023 characters count: a number past them is not read.
  const std::string long_line = "*** /" + std::string(1100, 'a') + ".c(9) W1: x\n";
  EXPECT_FALSE(parse_jump_line(long_line, 0, long_line));
  // Prefix and name take 5 + 1010 = 1015 characters, so (9) ends at the 1018th and lies inside the
  // limit; in the line before, the parenthesis comes after more than 1100.
  const std::string huge_name = "*** /" + std::string(1010, 'a') + "(9): x\n";
  EXPECT_TRUE(parse_jump_line(huge_name, 0, huge_name));
  // A line whose start lies past the log gives nothing.
  EXPECT_FALSE(parse_jump_line("abc", 4, "*** /a.c(1) x"));
}

TEST(MessageBar, LinesOfTheLog) {
  CMessageBar bar;
  CMessageFrm& m = bar.frame();
  m.AddText("first\nsecond\n", false);
  m.AddText("*** /s/a.c(2) W1: x\nlast", true);
  EXPECT_EQ(m.line_count(), 4);
  EXPECT_EQ(m.line_text(1), "second\n");
  EXPECT_EQ(m.line_text(3), "last");
  EXPECT_EQ(m.line_text(9), "");
  std::string jumped;
  m.jump = [&](const std::string& f, long l) { jumped = f + ":" + std::to_string(l); };
  EXPECT_FALSE(m.double_click(0));
  EXPECT_TRUE(m.double_click(2));
  EXPECT_EQ(jumped, "/s/a.c:2");
}

TEST(MessageBar, TheMessagesAreSavedWholeOrTheFailureIsSaid) {
  const std::filesystem::path dir = m513_test::unique_dir("cinspect_messages");
  ui::TestAnswers answers;
  // The folder none is not created, so opening the second path for writing fails.
  const std::string good = (dir / "m.txt").string(), bad = (dir / "none" / "m.txt").string();
  answers.file(good);
  SaveMessagesAs("*** E1: x\r\nline\r\n", dir.string());
  std::ifstream in(good, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "*** E1: x\r\nline\r\n");
  EXPECT_TRUE(answers.messages().empty());
  answers.file(std::nullopt);
  SaveMessagesAs("x", dir.string());
  answers.file(bad);
  // The failed save shows two messages, and both answers have to be queued before the call. For
  // the cancelled dialog above none is queued.
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  SaveMessagesAs("x", dir.string());
  EXPECT_EQ(answers.messages().size(), 2u);
  EXPECT_EQ(answers.pending(), 0u);
  EXPECT_FALSE(std::filesystem::exists(bad));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cinspect
