/*
 * Checks what is planned for painting before anything is drawn: text goes into an engine,
 * PlanLines turns a range of display lines into colour runs, marks, numbers and backgrounds, and
 * the results are compared with literal values. Run and mark positions are byte offsets into the
 * whole text, while LineColourPieces turns runs into character offsets within one display line.
 * The fixture's tests share a keyword table that outlives each engine, so it is reset around every
 * test.
 */
#include "ide/editor/view/paint_plan.h"

#include <gtest/gtest.h>

#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/text/keywords.h"

namespace uxo {
namespace {

constexpr uint32_t kBlue = 0xFF0000;  // 0x00BBGGRR
// PlanLines is never handed this colour here; it is what the plan is expected to give comments by
// itself.
constexpr uint32_t kGreen = 0x008000;

class PaintPlanTest : public ::testing::Test {
 protected:
  // The table is reached through a global accessor, so it is emptied before the two words go in
  // and again on destruction; otherwise words from one test would colour another's text.
  PaintPlanTest() {
    keyword_table().reset();
    keyword_table().write([](auto& kinds) {
      kinds[0].words = {"int", "print"};
      kinds[0].colour = kBlue;
      kinds[0].matchCase = true;
      return 0;
    });
    sw.keywords = 1;
  }
  ~PaintPlanTest() override { keyword_table().reset(); }
  std::vector<ColourRun> Runs(const std::string& text, int32_t s = 0, int32_t e = 0) {
    engine.ResetText(text);
    engine.SetSel(s, e);
    const PaintPlan plan = PlanLines(engine, sw, 0, 0);
    return plan.lines.empty() ? std::vector<ColourRun>{} : plan.lines[0].runs;
  }
  TextEngine engine;
  PaintSwitches sw;
};

TEST_F(PaintPlanTest, KeywordsColourWholeWordsOnly) {
  struct Row {
    std::string text;
    std::vector<ColourRun> runs;
  } rows[] = {
      {"int a;", {{0, 3, kBlue, false, true}}},
      {"integer", {{0, 3, 0, false, false}}},  // the start repainted plain
      {"sprint", {}},
      {"x_int", {}},
      // After a double-byte character whose trail byte is 'a' the word starts.
      {"\x82\x61int", {{2, 5, kBlue, false, true}}},
      {"a\r\nint", {{3, 6, kBlue, false, true}}},
  };
  // The range 0..5 reaches past the end of these short texts, and the runs of all planned lines
  // are joined. In the last row "int" starts at 3, after "a" and the two bytes of the line end,
  // which shows that offsets do not restart on each line.
  for (const Row& r : rows) {
    engine.ResetText(r.text);
    const PaintPlan plan = PlanLines(engine, sw, 0, 5);
    std::vector<ColourRun> runs;
    for (const LinePlan& l : plan.lines) runs.insert(runs.end(), l.runs.begin(), l.runs.end());
    EXPECT_EQ(runs, r.runs) << r.text;
  }
}

TEST_F(PaintPlanTest, CommentsCoverKeywordsOnlyWithCommentHighlighting) {
  sw.comments = false;
  EXPECT_EQ(Runs("/* int */"), (std::vector<ColourRun>{{3, 6, kBlue, false, true}}));
  sw.comments = true;
  engine.set_highlighting(1, true);
  // The keyword inside the comment gives no run, while the one after it, at 10..13, still does.
  // Keyword runs come before comment runs, so the list is not sorted by position.
  EXPECT_EQ(Runs("/* int */ int"), (std::vector<ColourRun>{{10, 13, kBlue, false, true}, {0, 9, kGreen, false, true}}));
}

TEST_F(PaintPlanTest, ASelectedKeywordIsInverseAndASelectedPlainRunIsLeftToTheSelection) {
  // The plain run at 4..7 lies wholly inside the selection and is dropped; the keyword stays, in
  // inverse colour.
  EXPECT_EQ(Runs("int integer", 0, 11),
            (std::vector<ColourRun>{{0, 3, Inverse(kBlue), true, true}}));
  // The selection 2..5 splits the keyword at 2 and takes one byte off the plain run 4..7, leaving
  // 5..7.
  EXPECT_EQ(Runs("int integer", 2, 5), (std::vector<ColourRun>{{0, 2, kBlue, false, true},
                                                              {2, 3, Inverse(kBlue), true, true},
                                                              {5, 7, 0, false, false}}));
}

TEST_F(PaintPlanTest, MarksEofNumbersAndBreaks) {
  sw.keywords = 0;
  sw.display = kDispEof | kDispNumbers | kDispLineBreaks | kDispTabs | kDispSpaces;
  engine.ResetText("");
  // An empty text still plans one line, numbered 1, with the end mark at column 0.
  PaintPlan plan = PlanLines(engine, sw, 0, 10);
  ASSERT_EQ(plan.lines.size(), 1u);
  EXPECT_EQ(plan.lines[0].marks, (std::vector<PlannedMark>{{MarkShape::kEof, 0, false, 0xFF0000}}));
  EXPECT_EQ(plan.lines[0].eof_column, 0);
  EXPECT_EQ(plan.lines[0].number, 1);

  const std::string wrapped(1500, 'w');
  engine.ResetText("\ta\x81\x40\x01\r\n" + wrapped + "\r\n\tx");
  // Bytes 4 and 5 are selected, the control character and the carriage return. The control
  // character's mark turns selected, but the line break's mark at 5 does not.
  engine.SetSel(4, 6);
  plan = PlanLines(engine, sw, 0, 10);
  ASSERT_EQ(plan.lines.size(), 3u);
  EXPECT_EQ(plan.lines[0].marks, (std::vector<PlannedMark>{{MarkShape::kTab, 0, false, 0xFF0000},
                                                            {MarkShape::kSpaceBox, 2, false, 0xFF0000},
                                                            {MarkShape::kControlChar, 4, true, 0},
                                                            {MarkShape::kLineBreak, 5, false, 0xFF0000}}));
  EXPECT_EQ(plan.lines[1].number, 2);
  EXPECT_EQ(plan.lines[1].display_lines, 2);
  EXPECT_EQ(plan.lines[2].number, 3);
  EXPECT_EQ(plan.lines[2].first_display_line, 3);
  // The tab runs to column 4 and "x" takes one more, so the end mark stands at 5.
  EXPECT_EQ(plan.lines[2].eof_column, 5);
  // Only the lines asked for are planned.
  EXPECT_EQ(PlanLines(engine, sw, 3, 3).lines.size(), 1u);
  EXPECT_EQ(PlanLines(engine, sw, 1, 2).lines.size(), 1u);
}

TEST_F(PaintPlanTest, MarkBackgroundsOfThePlannedLinesOnly) {
  engine.ResetText("a\r\nb\r\nc");
  engine.SetTag(1);
  engine.DispErr(3);
  EXPECT_EQ(PlanLines(engine, sw, 0, 2).backgrounds.size(), 2u);
  const PaintPlan one = PlanLines(engine, sw, 2, 2);
  ASSERT_EQ(one.backgrounds.size(), 1u);
  EXPECT_EQ(one.backgrounds[0].kind, kMarkError);
}

// A display line's runs as the pieces its layout takes.
TEST(LineColourPieces, LaterOverEarlierTheTextColourAsNothingAndBlanksJoinOneColour) {
  constexpr uint32_t kText = 0x000000, kRed = 0x0000FF;
  const auto run = [](int32_t from, int32_t to, uint32_t c, bool selected = false) {
    return ColourRun{from, to, c, selected, true};
  };
  struct Row {
    const char* name;
    std::string line;
    int32_t start;
    std::vector<ColourRun> runs;
    std::vector<ColourPiece> pieces;
  } rows[] = {
      {"two keywords and a space", "static int x;", 0, {run(0, 6, kBlue), run(7, 10, kBlue)}, {{0, 10, kBlue}}},
      {"a tab and a full-width space join", "if\t\x81\x40return", 0, {run(0, 2, kBlue), run(5, 11, kBlue)},
       {{0, 10, kBlue}}},
      {"ink between stays apart", "int a int", 0, {run(0, 3, kBlue), run(6, 9, kBlue)},
       {{0, 3, kBlue}, {6, 9, kBlue}}},
      {"other colours stay apart", "int //c", 0, {run(0, 3, kBlue), run(4, 7, kGreen)},
       {{0, 3, kBlue}, {4, 7, kGreen}}},
      {"a plain start over a keyword", "integer", 0, {run(0, 7, kRed), run(0, 3, kText)}, {{3, 7, kRed}}},
      {"a comment over a keyword", "int /* int */", 0, {run(0, 3, kBlue), run(4, 13, kGreen), run(7, 10, kBlue)},
       {{0, 3, kBlue}, {4, 7, kGreen}, {7, 10, kBlue}, {10, 13, kGreen}}},
      {"selected runs are the selection's", "int a", 0, {run(0, 3, Inverse(kBlue), true)}, {}},
      // Two bytes, one character; a run reaching past either end is cut.
      {"double-byte characters and cut runs", "\x93\xfa int", 100, {run(90, 102, kGreen), run(103, 120, kBlue)},
       {{0, 1, kGreen}, {2, 5, kBlue}}},
      {"leading blanks take no colour", "  int", 0, {run(2, 5, kBlue)}, {{2, 5, kBlue}}},
  };
  // In the double-byte row the line holds bytes 100..106. The green run 90..102 is cut to its
  // first two bytes, one character, giving 0..1; the blue run 103..120 is cut to bytes 3..6 of the
  // line, characters 2..5.
  for (const Row& r : rows) EXPECT_EQ(LineColourPieces(r.line, r.start, r.runs, kText), r.pieces) << r.name;
}

TEST(DisplayWidth, TabsToTheNextStop) {
  // The first tab reaches 4, "ab" makes 6 and the second tab goes on to 8.
  EXPECT_EQ(DisplayWidth("\tab\t", 4), 8);
  EXPECT_EQ(DisplayWidth("\t\t", 1), 2);
  EXPECT_EQ(DisplayWidth("\x82\xa0", 4), 2);
}

}  // namespace
}  // namespace uxo
