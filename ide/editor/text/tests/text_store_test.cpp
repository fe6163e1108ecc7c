#include "ide/editor/text/text_store.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "ide/editor/text/line_table.h"
#include "ide/editor/text/tests/engine_fixture.h"

namespace uxo {
namespace {

struct DisplayLine {
  int32_t start;
  int32_t length;
  bool continued;
  bool operator==(const DisplayLine&) const = default;
};

std::vector<DisplayLine> display_lines(const TextStore& s) {
  std::vector<DisplayLine> out;
  for (int32_t d = 0; d < s.LineCount(); ++d) out.push_back({s.LineIndex(d), s.DisplayLineLength(d), s.IsContinued(d)});
  return out;
}

TEST(DisplayLines, EdgesOfTheText) {
  TextStore s;
  ASSERT_TRUE(s.SetText(""));
  EXPECT_EQ(display_lines(s), (std::vector<DisplayLine>{{0, 0, false}}));

  ASSERT_TRUE(s.SetText("ab\r\n"));
  EXPECT_EQ(display_lines(s), (std::vector<DisplayLine>{{0, 2, false}, {4, 0, false}}));
  EXPECT_EQ(s.LineFromChar(2), 0) << "the CR belongs to the line it ends";
  EXPECT_EQ(s.LineFromChar(3), 0) << "so does the LF";
  EXPECT_EQ(s.LineFromChar(4), 1);
  EXPECT_EQ(s.LogicalLineCount(), 2);

  // A lone CR and a lone LF are no breaks.
  ASSERT_TRUE(s.SetText("a\rb\nc"));
  EXPECT_EQ(s.LineCount(), 1);
}

TEST(DisplayLines, LongLinesWrapWithoutCuttingACharacter) {
  TextStore s;
  ASSERT_TRUE(s.SetText(std::string(3000, 'x') + "\r\nnext"));
  EXPECT_EQ(display_lines(s), (std::vector<DisplayLine>{
                                  {0, 1024, true}, {1024, 1024, true}, {2048, 952, false}, {3002, 4, false}}));
  EXPECT_EQ(s.LineFromChar(1024), 1) << "a wrap position starts the next display line";
  EXPECT_EQ(TextStore::DisplayLinesOf(std::string(3000, 'x')), 3);

  // A double-byte character across byte 1024 goes whole to the next line.
  ASSERT_TRUE(s.SetText(std::string(1023, 'x') + "\x88\x9f" + "y"));
  EXPECT_EQ(display_lines(s), (std::vector<DisplayLine>{{0, 1023, true}, {1023, 3, false}}));

  // A line of exactly 1024 bytes before its break is one display line.
  ASSERT_TRUE(s.SetText(std::string(1024, 'x') + "\r\n"));
  EXPECT_EQ(display_lines(s), (std::vector<DisplayLine>{{0, 1024, false}, {1026, 0, false}}));
}

// Every replacement leaves the display lines as dividing the new text
// afresh gives them: the store's re-division stops early, so this is what
// catches a start it failed to move, remove or add.
TEST(DisplayLines, ReplacementsDivideAsAFreshText) {
  std::mt19937 rng(99);
  const std::string snippets[] = {"a", "bc", "\r\n", "\r", "\n", "\x88\x9f", std::string(700, 'w'), "\x83", ""};
  TextStore s;
  s.SetText(std::string(2500, 'q') + "\r\nshort\r\n" + std::string(1500, 'z'));
  for (int round = 0; round < 2000; ++round) {
    const int32_t len = s.TextLength();
    int32_t a = len == 0 ? 0 : static_cast<int32_t>(rng() % (len + 1));
    int32_t b = a + static_cast<int32_t>(rng() % 40);
    s.SetSel(a, b);
    std::string text;
    for (unsigned k = rng() % 3; k > 0; --k) text += snippets[rng() % std::size(snippets)];
    // Keep the text a few kilobytes long.
    if (len > 6000) text.clear();
    s.ReplaceSel(text);
    TextStore fresh;
    fresh.SetText(s.GetText());
    ASSERT_EQ(display_lines(s), display_lines(fresh)) << "round " << round;
    ASSERT_EQ(s.LogicalLineCount(), fresh.LogicalLineCount()) << "round " << round;
  }
}

TEST(DisplayLines, GetLineInfoReadsOneDisplayLine) {
  TextStore s;
  s.SetText(std::string(1500, 'x') + "\r\n");
  LineInfo info;
  std::string text;
  ASSERT_TRUE(GetLineInfo(s, 0, info, &text));
  EXPECT_EQ(info.length, 1024);
  EXPECT_EQ(info.continued, 1);
  EXPECT_EQ(text, std::string(1024, 'x'));
  ASSERT_TRUE(GetLineInfo(s, 2, info, &text));
  EXPECT_EQ(info.start, 1502);
  EXPECT_EQ(info.length, 0);
  EXPECT_EQ(info.continued, 0);
  EXPECT_FALSE(GetLineInfo(s, 3, info, &text));
  EXPECT_EQ(info.start, -1);
}

using LineTableTest = uxo_test::EngineTest;

std::vector<std::array<int32_t, 3>> ranges(const CommentList& list) {
  std::vector<std::array<int32_t, 3>> out;
  for (const CommentRange* r = list.head(); r; r = r->next()) out.push_back({r->start, r->end, r->flags});
  return out;
}

// The logical-line table follows every edit the engine makes: inserting
// breaks in the middle of a line, typing a line into wrapping, deleting
// across lines.
TEST_F(LineTableTest, RecordsFollowTheText) {
  SetText("one\r\ntwo\r\nthree");
  EXPECT_EQ(engine.lines().count(), 3);
  Sel(1, 1);
  engine.SetSelText("x\r\ny\r\nz\r\n");
  ExpectConsistent();
  EXPECT_EQ(engine.lines().count(), 6);
  EXPECT_EQ(engine.lines().at(5).firstDisplayLine, 5);

  // Typing the second line past 1024 bytes: only its extra lines change.
  const int32_t second = engine.store().LineIndex(engine.lines().first_display_line(1));
  Sel(second, second);
  engine.SetSelText(std::string(1100, 'w'));
  ExpectConsistent();
  EXPECT_EQ(engine.lines().at(1).extraDisplayLines, 1);
  EXPECT_EQ(engine.lines().at(2).firstDisplayLine, 3);

  // A break split by an insertion joins two lines.
  const int32_t lf = static_cast<int32_t>(Text().find("\r\n")) + 1;
  Sel(lf, lf);
  engine.SetSelText("-");
  ExpectConsistent();
  EXPECT_EQ(engine.lines().count(), 5);
}

TEST_F(LineTableTest, RandomEditsKeepTheTableWhole) {
  std::mt19937 rng(7);
  SetText("a /* b\r\nc */ d\r\n" + std::string(1200, 'e') + "\r\nf // g\r\n");
  const std::string snippets[] = {"x", "\r\n", "/*", "*/", "//", "\x88\x9f", std::string(600, 'y'), "\r"};
  for (int round = 0; round < 400; ++round) {
    const int32_t len = engine.store().TextLength();
    const int32_t a = static_cast<int32_t>(rng() % (len + 1));
    Sel(a, a + static_cast<int32_t>(rng() % 30));
    engine.SetSelText(len > 5000 ? std::string() : snippets[rng() % std::size(snippets)]);
    ASSERT_TRUE(TableMatchesStore(engine.lines(), engine.store())) << "round " << round;
    // The comments recomputed only as far as their end state changed are
    // those of a text computed afresh.
    if (round % 20 == 0) {
      TextEngine fresh;
      fresh.ResetText(Text());
      for (int32_t id = 0; id < fresh.lines().count(); ++id)
        ASSERT_EQ(ranges(engine.lines().comments(id)), ranges(fresh.lines().comments(id))) << round << " " << id;
    }
  }
}

}  // namespace
}  // namespace uxo
