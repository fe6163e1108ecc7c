/*
 * Checks the grid's scroll positions, its fetching of lines and the runs it paints, all without a
 * real window. A scroll test sizes the grid, then lays it out in a smaller window so that there is
 * something to scroll, and reads the positions or the bars. The paging test supplies lines through
 * its own GetLine, and the painting tests collect their output in a RunList.
 */
#include <cstdio>
#include <cstring>

#include "debugger/windows/bases/tests/grid_fixture.h"

namespace {

TEST_F(GridTest, LineLimitIsCutAndTheScrollBarScaled) {
  view.AllocGrid(10, 100000, 100);
  view.RecalcLayout(10 * kCellW, 20 * kCellH);
  // The 100000 lines asked for are cut to 65535, the most that 16 bits hold.
  EXPECT_EQ(view.GetLineLimit(), 65535);
  EXPECT_EQ(view.v_bar().scale, 2);
  EXPECT_EQ(view.v_bar().maximum, 65535 - 20);
  // The last top line is 65515; halved by the scale it gives 32757, which fits a signed 16-bit
  // range.
  EXPECT_EQ(view.v_bar().range_end, (65535 - 20) / 2);
  // One line down is position 1: the thumb leaves the top all the same.
  view.VScroll(kScrollLineDown, 0);
  EXPECT_EQ(view.v_bar().position, 1);
  // Plain division of position 1 by scale 2 would give 0, the same thumb as at the top.
  EXPECT_EQ(view.v_bar().thumb, 1);
}

TEST_F(GridTest, ScrollBarsReachTheLastLineAndColumn) {
  make(40, 30);
  view.RecalcLayout(20 * kCellW, 10 * kCellH);
  view.VScroll(kScrollBottom, 0);
  EXPECT_EQ(view.v_pos(), 20);
  view.HScroll(kScrollBottom, 0);
  EXPECT_EQ(view.h_pos(), 20);
  EXPECT_EQ(view.h_pos() + view.visible_columns(), view.columns());
  view.VScroll(kScrollPageUp, 0);
  EXPECT_EQ(view.v_pos(), 10);
  view.VScroll(kScrollThumbPosition, 0);
  EXPECT_EQ(view.v_pos(), 0);
  // The client area is moved, not repainted, for a move within the grid.
  ASSERT_FALSE(surface.scrolls.empty());
  EXPECT_EQ(surface.scrolls.back(), (std::pair<int, int>{0, 10 * kCellH}));
}

TEST_F(GridTest, WheelScrollsThreeLines) {
  make(10, 30);
  view.RecalcLayout(10 * kCellW, 10 * kCellH);
  view.OnMouseWheel(-120);
  EXPECT_EQ(view.v_pos(), 3);
  view.OnMouseWheel(120);
  view.OnMouseWheel(120);
  // The second turn up would give 0 - 3; the position stops at the top instead.
  EXPECT_EQ(view.v_pos(), 0);
}

TEST_F(GridTest, LayoutKeepsTheViewInsideTheGrid) {
  make(40, 30);
  view.RecalcLayout(10 * kCellW, 10 * kCellH);
  view.VScroll(kScrollBottom, 0);
  view.HScroll(kScrollBottom, 0);
  view.RecalcLayout(30 * kCellW, 25 * kCellH);
  // The old position 20 would show lines past the end: with 25 visible the last top line is 30 -
  // 25 = 5, and across it is 40 - 30 = 10.
  EXPECT_EQ(view.v_pos(), 5);
  EXPECT_EQ(view.h_pos(), 10);
  view.RecalcLayout(100 * kCellW, 100 * kCellH);
  // A window larger than the grid shows no more than the grid holds, and the bars have nowhere to
  // go.
  EXPECT_EQ(view.visible_lines(), 30);
  EXPECT_EQ(view.visible_columns(), 40);
  EXPECT_EQ(view.v_bar().maximum, 0);
  EXPECT_EQ(view.h_bar().maximum, 0);
}

TEST_F(GridTest, ScrollUpMovesTheSelectionWithItsText) {
  make(4, 3);
  view.WriteText(0, 1, "abcd");
  view.SetSelStart(1, 1);
  view.SetSelEnd(3, 1);
  view.SetSelection(1, &view.anchor(), &view.selection_end());
  // The end column is exclusive: 1 to 3 takes cells 1 and 2.
  EXPECT_EQ(view.selected_text(), "bc");
  view.ScrollUp();
  EXPECT_EQ(view.selection_range(), (GridRange{1, 0, 3, 0}));
  EXPECT_EQ(view.selected_text(), "bc");
  expect_marks_match();
  view.ScrollUp();
  // Both ends reached line 0's start: the selection went.
  EXPECT_FALSE(view.selection_shown());
}

// A view of a long list, as a paging window supplies it.
class PagedView : public CCmnView {
 public:
  // Returns 0 for a line outside the list. The size passed allows columns() characters and the
  // closing null, so a longer number is cut.
  int GetLine(int line, char* buffer) override {
    if (line < 0 || line >= count) return 0;
    std::snprintf(buffer, static_cast<size_t>(columns()) + 1, "%d", line);
    return 1;
  }
  int count = 1000;
};

TEST(GridPaging, ScrollingPastTheGridFetchesLines) {
  PagedView view;
  view.SetMetrics(kCellW, kCellH);
  view.AllocGrid(6, 1000, 10);
  view.SetLineLimit(1000);
  view.RecalcLayout(6 * kCellW, 5 * kCellH);
  view.GotoLine(0);
  EXPECT_EQ(view.GetGridText(0, 0, 3), "0  ");
  view.VScroll(kScrollPageDown, 0);
  view.VScroll(kScrollPageDown, 0);
  EXPECT_EQ(view.top_line() + view.v_pos(), 10);
  EXPECT_EQ(view.GetGridText(0, view.v_pos(), 3), "10 ");
  // A jump by the thumb far away refills the grid there.
  view.VScroll(kScrollThumbPosition, 500);
  EXPECT_EQ(view.top_line(), 500);
  EXPECT_EQ(view.GetGridText(0, 0, 3), "500");
  view.VScroll(kScrollLineUp, 0);
  EXPECT_EQ(view.top_line(), 499);
  EXPECT_EQ(view.GetGridText(0, 0, 3), "499");
  EXPECT_EQ(view.GetGridText(0, 1, 3), "500");
  // Past the list's end the lines are empty fill.
  view.count = 503;
  view.GotoLine(500);
  EXPECT_EQ(cell_kind(view.GetCellAttr(0, 3)), kCellLineEnd);
}

struct Run {
  int x, y, cells;
  std::string text;
  ui::Colorref fg, bg;
};
struct RunList : GridRunSink {
  // Copies the text into a string of its own, so a recorded run can be read after Paint has
  // returned.
  void run(const GridRun& r) override {
    runs.push_back({r.x, r.y, r.cells, std::string(r.text), r.text_color, r.back_color});
  }
  std::vector<Run> runs;
};

TEST_F(GridTest, PaintingDrawsOneRunPerColour) {
  make(6, 2);
  view.WriteText(0, 0, "ab", 0);
  view.WriteText(2, 0, "cd", 4);
  view.WriteText(4, 0, "ef", 0);
  view.SetSelStart(4, 0);
  view.SetSelEnd(6, 0);
  view.SetSelection(1, &view.anchor(), &view.selection_end());
  RunList sink;
  view.Paint({0, 0, 6 * kCellW, kCellH}, sink);
  // The colour changes at cell 2 and the selection begins at cell 4, so six cells make three runs.
  ASSERT_EQ(sink.runs.size(), 3u);
  EXPECT_EQ(sink.runs[0].text, "ab");
  EXPECT_EQ(sink.runs[1].text, "cd");
  EXPECT_EQ(sink.runs[1].fg, 0x0000FFu);
  EXPECT_EQ(sink.runs[1].x, 2 * kCellW);
  // Selected cells swap their colours.
  EXPECT_EQ(sink.runs[2].text, "ef");
  EXPECT_EQ(sink.runs[2].fg, 0xFFFFFFu);
  EXPECT_EQ(sink.runs[2].bg, 0x000000u);
}

TEST_F(GridTest, PaintingKeepsPairsWholeAtTheClipsEdge) {
  CCmnView::set_double_byte(CCmnView::DoubleByte::kSjis);
  make(6, 3);
  // The literal is split after the pair because a hex escape takes as many hex digits as follow,
  // and b, c and d are hex digits.
  view.WriteText(0, 0, "a\x82\xA0" "bcd");
  RunList sink;
  // A clip that starts on the pair's second byte.
  view.Paint({2 * kCellW + 1, 0, 3 * kCellW, kCellH}, sink);
  ASSERT_FALSE(sink.runs.empty());
  // The pair lies in cells 1 and 2 and the clip starts at pixel 17, inside cell 2; the first run
  // must reach back for the lead byte.
  EXPECT_NE(sink.runs[0].text.find("\x82\xA0"), std::string::npos);
  // Below the used lines the clip gets blanks.
  RunList below;
  view.SetLineLimit(1);
  view.Paint({0, 0, 6 * kCellW, 3 * kCellH}, below);
  // One run for the used line and one for each of the two lines below the limit.
  ASSERT_EQ(below.runs.size(), 3u);
  EXPECT_EQ(below.runs[2].text, "      ");
}

}  // namespace
