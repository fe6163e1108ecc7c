#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ide/editor/text/tests/engine_fixture.h"

namespace uxo {
namespace {

class Notices : public MarkListener {
 public:
  // The notice is stored as a plain int so that a whole sequence compares with a literal list. In
  // the expectations 1 goes with a line gaining its first mark and 2 with a line losing its last.
  void MarkListChanged(MarkNotice notice, uint32_t line) override { seen.emplace_back(static_cast<int>(notice), line); }
  std::vector<std::pair<int, uint32_t>> seen;
};

class Marks : public uxo_test::EngineTest {
 protected:
  Marks() {
    engine.set_mark_listener(&notices);
    std::string text;
    for (int i = 1; i <= 12; ++i) text += "line " + std::to_string(i) + "\r\n";
    SetText(text);  // 13 logical lines, the last one empty
  }
  // Takes a zero-based line. The result 0 covers both a line without a record and a record that
  // shows nothing.
  uint8_t Shown(uint32_t line) {
    const MarkRecord* r = engine.marks().find(line);
    return r ? MarkList::ShownKind(*r) : 0;
  }
  Notices notices;
};

TEST_F(Marks, KindsOnOneLineAndWhatShows) {
  engine.SetTag(3);
  engine.DispErr(3);
  ASSERT_EQ(engine.marks().records().size(), 1u);
  EXPECT_EQ(engine.marks().records()[0].kinds, static_cast<uint32_t>(kMarkTag | kMarkError));
  EXPECT_EQ(Shown(2), kMarkError);
  engine.ClearMarks(kMarkError);
  EXPECT_EQ(Shown(2), kMarkTag);

  // An error only recorded hides the line's other marks.
  engine.SetTag(5);
  engine.SetErr(5);
  EXPECT_EQ(Shown(4), 0);
  EXPECT_EQ(engine.PaintMarkBackground(*engine.marks().find(4)).kind, 0);

  // Only the first mark on a line gives a notice. Adding a second kind, or clearing one of two,
  // leaves the line in the list and adds none.
  EXPECT_EQ(notices.seen, (std::vector<std::pair<int, uint32_t>>{{1, 2}, {1, 4}}));
}

TEST_F(Marks, TogglingResettingAndOutOfRangeLines) {
  Sel(3, 3);  // in the first line
  engine.SetResetTag();
  engine.SetResetTag();
  EXPECT_TRUE(engine.marks().empty());
  EXPECT_EQ(notices.seen, (std::vector<std::pair<int, uint32_t>>{{1, 0}, {2, 0}}));

  engine.SetTag(4);
  engine.DispErr(4);
  engine.ResetTag(4);
  EXPECT_TRUE(engine.marks().empty()) << "ResetTag takes every kind of its line";

  // The valid lines are 1 to 13, so 0 and 14 must leave the list empty.
  engine.SetTag(0);
  engine.SetTag(14);
  engine.ResetTag(0);
  EXPECT_TRUE(engine.marks().empty());
  engine.SetTag(13);  // the empty last line is a line too
  EXPECT_EQ(engine.DispTagAll(), "1         13        ");
}

TEST_F(Marks, DispTagAllAndJumps) {
  EXPECT_EQ(engine.DispTagAll(), "0         ");
  engine.SetTag(12);
  engine.SetTag(1);
  EXPECT_EQ(engine.DispTagAll(), "2         1         12        ");
  // Three left-aligned fields of ten characters: the count, then the two line numbers in ascending
  // order, although 12 was tagged first.
  EXPECT_EQ(engine.DispTagAll().size(), 30u);

  Sel(0, 0);
  // 1 jumps down and 0 jumps up. The caret's own line is tagged too, yet the jump passes it and
  // lands on index 11.
  EXPECT_TRUE(engine.JumpTag(1));
  EXPECT_EQ(engine.CaretLine(), 11);
  EXPECT_FALSE(engine.JumpTag(1)) << "nothing below the last tag";
  EXPECT_EQ(host.numbers(), std::vector<int>{1423});
  EXPECT_EQ(host.messages[0].icon, ui::Icon::kInformation);
  EXPECT_TRUE(engine.JumpTag(0));
  EXPECT_EQ(engine.CaretLine(), 0);
}

TEST_F(Marks, MarksPastAShrunkTextGoWithANoticeEach) {
  engine.SetTag(2);
  engine.SetTag(11);
  engine.DispErr(12);
  engine.SetTag(13);
  notices.seen.clear();
  // Deleting the last three lines (11, 12 and the empty 13th).
  const int32_t from = static_cast<int32_t>(Text().find("line 11")) - 2;
  Sel(from, engine.store().TextLength());
  engine.Clear();
  ExpectConsistent();
  EXPECT_EQ(engine.lines().count(), 10);
  EXPECT_EQ(engine.DispTagAll(), "1         2         ");
  // The notices run from the last removed line upwards.
  EXPECT_EQ(notices.seen, (std::vector<std::pair<int, uint32_t>>{{2, 12}, {2, 11}, {2, 10}}));
}

TEST_F(Marks, PaintFillsWhatIsNotSelected) {
  engine.SetTag(1);  // "line 1", bytes 0-6
  const MarkRecord tag = *engine.marks().find(0);
  Sel(2, 4);
  MarkPaint p = engine.PaintMarkBackground(tag);
  EXPECT_EQ(p.kind, kMarkTag);
  ASSERT_EQ(p.fills.size(), 2u);
  EXPECT_EQ(std::make_pair(p.fills[0].from, p.fills[0].to), std::make_pair(0, 2));
  EXPECT_TRUE(p.fills[0].from_left_edge);
  EXPECT_FALSE(p.fills[0].to_right_edge);
  EXPECT_EQ(std::make_pair(p.fills[1].from, p.fills[1].to), std::make_pair(4, 6));
  EXPECT_TRUE(p.fills[1].to_right_edge);

  // With its end selected, the line is still filled after its text.
  Sel(3, 20);
  p = engine.PaintMarkBackground(tag);
  ASSERT_EQ(p.fills.size(), 2u);
  // The selection 3 to 20 covers the end of the text at 6 and its CR LF, so the second fill holds
  // no text and only runs on to the right edge.
  EXPECT_EQ(std::make_pair(p.fills[1].from, p.fills[1].to), std::make_pair(6, 6));
  EXPECT_TRUE(p.fills[1].to_right_edge);
}

}  // namespace
}  // namespace uxo
