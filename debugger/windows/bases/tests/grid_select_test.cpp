/*
 * Checks how clicks, drags and keys set the anchor, the selection and the text copied from it. The
 * fixture adds a registered fake clipboard to GridTest and writes three lines of a 12 by 4 grid.
 * Its drag presses at one cell and moves to another without releasing, so a test can go on moving
 * from there. Several tests then compare the marks stored in the cells with the range the view
 * reports.
 */
#include "debugger/windows/bases/tests/grid_fixture.h"

namespace {

class GridSelectTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    DebRegisterClipboard(&clipboard);
    make(12, 4);
    // These twelve characters fill the line to its last column, which leaves no room for a line
    // end; the next line gets one from its newline.
    view.WriteText(0, 0, "alpha beta_2");
    view.WriteText(0, 1, "gamma\n");
    view.WriteText(0, 2, "x = y;");
  }
  void TearDown() override {
    // The registered pointer leads to a member of this fixture, so it is taken back before the
    // fixture is destroyed.
    DebRegisterClipboard(nullptr);
    GridTest::TearDown();
  }
  void drag(int from_col, int from_line, int to_col, int to_line) {
    view.OnLButtonDown(px(from_col), py(from_line), false);
    view.OnMouseMove(px(to_col), py(to_line), true);
  }
  FakeClipboard clipboard;
};

TEST_F(GridSelectTest, DragLeftSelectsUpToTheAnchorAndBackSwitchesOff) {
  drag(5, 0, 2, 0);
  EXPECT_TRUE(view.selection_shown());
  // The range is stored earlier end first and leaves out its last column, so dragging from 5 to 2
  // takes cells 2 to 4.
  EXPECT_EQ(view.selection_range(), (GridRange{2, 0, 5, 0}));
  EXPECT_EQ(view.selected_text(), "pha");
  EXPECT_FALSE(view.caret_shown());
  expect_marks_match();
  view.OnMouseMove(px(5), py(0), true);
  EXPECT_FALSE(view.selection_shown());
  EXPECT_TRUE(view.caret_shown());
  EXPECT_EQ(view.caret_x(), 5 * kCellW);
  expect_marks_match();
}

TEST_F(GridSelectTest, MarksFollowEveryChangeOfTheSelection) {
  // Grow the end, shrink it, move the start over the anchor, cross lines.
  struct Step {
    int col, line;
  } steps[] = {{9, 0}, {11, 1}, {3, 0}, {0, 0}, {4, 2}, {2, 1}, {1, 0}};
  // With the anchor at column 6, the step to {11, 1} grows the end, {3, 0} jumps to the anchor's
  // other side and {4, 2} jumps back across it.
  view.OnLButtonDown(px(6), py(0), false);
  for (const Step& s : steps) {
    view.OnMouseMove(px(s.col), py(s.line), true);
    expect_marks_match();
  }
  view.OnLButtonUp();
  EXPECT_FALSE(view.mouse_captured());
  // Moving without the capture leaves the selection alone.
  view.OnMouseMove(px(8), py(2), true);
  // Still the last step's range, from {1, 0} up to the anchor at column 6.
  EXPECT_EQ(view.selection_range(), (GridRange{1, 0, 6, 0}));
}

TEST_F(GridSelectTest, SelectionAcrossLinesCopiesLineEnds) {
  drag(6, 0, 3, 2);
  EXPECT_EQ(view.selected_text(), "beta_2gamma\r\nx =");
  view.OnCommand(kCommandEditCopy);
  EXPECT_EQ(clipboard.text, "beta_2gamma\r\nx =");
  // Shift-click moves the end; the anchor stays.
  view.OnLButtonDown(px(1), py(2), true);
  EXPECT_EQ(view.selected_text(), "beta_2gamma\r\nx");
}

TEST_F(GridSelectTest, CopyIsGreyedWithoutASelection) {
  EXPECT_FALSE(view.IsCommandEnabled(kCommandEditCopy));
  clipboard.text = "kept";
  // The command counts as handled even with nothing selected, yet it must not empty the clipboard.
  EXPECT_TRUE(view.OnCommand(kCommandEditCopy));
  EXPECT_EQ(clipboard.text, "kept");
  drag(0, 0, 5, 0);
  EXPECT_TRUE(view.IsCommandEnabled(kCommandEditCopy));
  // A clipboard held elsewhere leaves the text where it was.
  clipboard.open = false;
  view.OnCommand(kCommandEditCopy);
  EXPECT_EQ(clipboard.text, "kept");
  clipboard.open = true;
  view.OnCommand(kCommandEditCopy);
  EXPECT_EQ(clipboard.text, "alpha");
}

TEST_F(GridSelectTest, DoubleClickSelectsTheWordOrPlacesTheAnchor) {
  struct Case {
    int col, line;
    bool selects;
    std::string text;
  } cases[] = {
      {8, 0, true, "beta_2"}, {0, 0, true, "alpha"}, {5, 0, false, ""},
      {11, 0, true, "beta_2"}, {7, 1, false, ""},  // line-end fill
      {2, 2, false, ""},                           // '=' with '=' a delimiter below
  };
  view.set_word_delimiters(" =;");
  // The cases share one view, so a click that selects nothing must also clear the word before it:
  // {5, 0} comes right after "alpha".
  for (const Case& c : cases) {
    view.OnLButtonDblClk(px(c.col), py(c.line));
    EXPECT_EQ(view.selection_shown(), c.selects) << c.col << "," << c.line;
    EXPECT_EQ(view.selected_text(), c.text) << c.col << "," << c.line;
    if (!c.selects) {
      EXPECT_EQ(view.anchor(), (GridPos{c.col, c.line}));
    }
  }
}

TEST_F(GridSelectTest, ArrowKeysAtTheGridsEnds) {
  struct Case {
    GridPos from;
    GridKey key;
    GridPos to;
  } cases[] = {
      {{0, 0}, GridKey::kLeft, {0, 0}},   {{11, 0}, GridKey::kRight, {0, 1}}, {{0, 1}, GridKey::kLeft, {11, 0}},
      {{3, 0}, GridKey::kUp, {3, 0}},     {{3, 3}, GridKey::kDown, {3, 3}},   {{11, 3}, GridKey::kRight, {11, 3}},
      {{4, 1}, GridKey::kDown, {4, 2}},
  };
  // Left and right wrap between column 11 and column 0 of neighbouring lines; at the first and
  // last cell, and above and below the grid, the anchor stays put.
  for (const Case& c : cases) {
    view.SetSelection(0, nullptr, nullptr);
    view.SetSelStart(c.from.column, c.from.line);
    view.OnKeyDown(c.key, false);
    EXPECT_EQ(view.anchor(), c.to) << c.from.column << "," << c.from.line;
  }
}

TEST_F(GridSelectTest, ShiftArrowsGrowASelectionPlainArrowsCollapseIt) {
  view.SetSelStart(2, 0);
  view.OnKeyDown(GridKey::kRight, true);
  view.OnKeyDown(GridKey::kRight, true);
  EXPECT_EQ(view.selected_text(), "ph");
  view.OnKeyDown(GridKey::kLeft, false);
  EXPECT_FALSE(view.selection_shown());
  // The plain arrow starts from the anchor at column 2, not from the selection's end at 4, and so
  // lands on 1.
  EXPECT_EQ(view.anchor(), (GridPos{1, 0}));
}

TEST_F(GridSelectTest, KeysScrollTheCellIntoView) {
  view.RecalcLayout(5 * kCellW, 2 * kCellH);
  // In a window of 5 by 2 cells this is the bottom right visible cell, so one step right or down
  // must scroll.
  view.SetSelStart(4, 1);
  view.OnKeyDown(GridKey::kRight, false);
  EXPECT_EQ(view.h_pos(), 1);
  view.OnKeyDown(GridKey::kDown, false);
  EXPECT_EQ(view.v_pos(), 1);
  EXPECT_TRUE(view.caret_shown());
  EXPECT_EQ(view.caret_y(), kCellH);
}

TEST_F(GridSelectTest, TipShowsAOneLineSelectionElseTheWord) {
  std::string tip;
  view.GetTipText(px(1), py(0), tip);
  EXPECT_EQ(tip, "alpha");
  drag(1, 0, 4, 0);
  view.GetTipText(px(2), py(0), tip);
  EXPECT_EQ(tip, "lph");
  // Column 8 lies outside the selected cells 1 to 3, so the word under the pointer is shown
  // instead.
  view.GetTipText(px(8), py(0), tip);
  EXPECT_EQ(tip, "beta_2");
  drag(1, 0, 2, 1);
  view.GetTipText(px(3), py(0), tip);
  // The point is inside a selection that spans two lines, and neither that text nor the word is
  // shown.
  EXPECT_EQ(tip, "");
}

TEST_F(GridSelectTest, AClickOnASecondByteMeansItsPair) {
  CCmnView::set_double_byte(CCmnView::DoubleByte::kSjis);
  // A coloured pair, selected: the kind alone decides.
  view.WriteText(0, 3, "a\x82\xA0z", 5);
  drag(0, 3, 4, 3);
  // The pair fills cells 1 and 2, so a point in cell 2 is answered with the cell of its first
  // byte.
  EXPECT_EQ(view.PointToCell(px(2), py(3)), (GridPos{1, 3}));
  view.OnLButtonDown(px(2), py(3), false);
  EXPECT_EQ(view.anchor(), (GridPos{1, 3}));
}

TEST_F(GridSelectTest, WritingIntoASelectionMarksTheNewCells) {
  drag(0, 2, 4, 2);
  view.WriteText(0, 2, "QRSTUV");
  // The range covers columns 0 to 3, so of the six cells written Q to T carry the mark and U and V
  // do not.
  expect_marks_match();
  EXPECT_EQ(view.selected_text(), "x = ");  // the text is read when the selection changes
}

TEST_F(GridSelectTest, SplitCommandNeedsASplitControl) {
  EXPECT_FALSE(view.IsCommandEnabled(kCommandSplitWindow));
  surface.splittable = true;
  EXPECT_TRUE(view.IsCommandEnabled(kCommandSplitWindow));
  view.OnCommand(kCommandSplitWindow);
  EXPECT_EQ(surface.splits, 1);
}

TEST(DebNormalizeRange, EarlierPositionFirst) {
  GridRange r;
  DebNormalizeRange(r, {5, 2}, {7, 1});
  // The line counts before the column: {7, 1} precedes {5, 2} although 7 is greater than 5.
  // Columns decide only on the same line.
  EXPECT_EQ(r, (GridRange{7, 1, 5, 2}));
  DebNormalizeRange(r, {5, 2}, {1, 2});
  EXPECT_EQ(r, (GridRange{1, 2, 5, 2}));
}

}  // namespace
