// The grid control's own rules: the sort of two cells, the keyboard's
// pop-up menu and the focus frame.
#include <gtest/gtest.h>

#include "debugger/windows/bases/grid/grid_ctrl_rules.h"

namespace {

GridSortCell number(double v) { return {GridSortCell::kNumber2, std::to_string(v), v}; }
GridSortCell text(const char* t) { return {GridSortCell::kText, std::string(t), 0}; }
GridSortCell no_text() { return {GridSortCell::kText, std::nullopt, 0}; }

TEST(GridCtrlRules, CellsSortByTheirDataType) {
  EXPECT_EQ(DebGridCompareCells(number(2), number(10), 0), -1);
  EXPECT_EQ(DebGridCompareCells(number(10), number(2), 0), 1);
  EXPECT_EQ(DebGridCompareCells(number(3), number(3), 0), 0);
  EXPECT_EQ(DebGridCompareCells(text("10"), text("2"), 0), -1) << "texts compare as texts";
  EXPECT_EQ(DebGridCompareCells(no_text(), no_text(), 0), 0);
  // A cell without text comes after; descending swaps the two first.
  EXPECT_EQ(DebGridCompareCells(no_text(), text("a"), 0), 1);
  EXPECT_EQ(DebGridCompareCells(no_text(), text("a"), kGridSortDescending), -1);
  EXPECT_EQ(DebGridCompareCells(text("a"), text("b"), kGridSortDescending), 1);
}

TEST(GridCtrlRules, ShiftF10OpensThePopupAtTheCornerPlusFive) {
  const auto at = DebGridPopupPoint({ControlMessage::kKeyDown, kKeyF10, true}, {300, 200});
  ASSERT_TRUE(at);
  EXPECT_EQ(*at, (ScreenPoint{305, 205}));
  EXPECT_FALSE(DebGridPopupPoint({ControlMessage::kKeyDown, 'A', true}, {300, 200}));
}

TEST(GridCtrlRules, TheFocusFrame) {
  GridFrameInput in;
  in.given = {10, 10, 50, 30};
  in.current_column = 2, in.current_row = 3;
  const GridFocusFrame cell = DebGridFocusFrame(in);
  ASSERT_TRUE(cell.drawn);
  EXPECT_TRUE(cell.handle);
  EXPECT_EQ(cell.redraw_first_column, 1);
  EXPECT_EQ(cell.redraw_last_row, 4);
  EXPECT_EQ(cell.lines.front().colour, 0u);

  // A range scrolled wholly out of view draws nothing.
  in.highlight_option = 1;
  in.first_column = 0, in.last_column = 1, in.first_row = 0, in.last_row = 2;
  in.visible_left = 0, in.visible_right = 5, in.visible_top = 10, in.visible_bottom = 20;
  EXPECT_FALSE(DebGridFocusFrame(in).drawn);

  // Begun above the visible rows: no top edge.
  in.last_row = 12;
  in.range_rect = {0, 0, 80, 40};
  const GridFocusFrame range = DebGridFocusFrame(in);
  ASSERT_TRUE(range.drawn);
  for (const GridFrameLine& l : range.lines) EXPECT_FALSE(l.y1 == l.y2 && l.y1 < 5) << "a top edge at " << l.y1;

  // Several selections: the given rectangle without the handle.
  in.multiple_selections = 2;
  const GridFocusFrame many = DebGridFocusFrame(in);
  EXPECT_TRUE(many.drawn);
  EXPECT_FALSE(many.handle);
}

}  // namespace
