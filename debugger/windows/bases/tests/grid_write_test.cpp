#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "debugger/windows/bases/tests/grid_fixture.h"

namespace {

std::string copy_cells(const CCmnView& v, int column, int line, int count) {
  std::string buf(2 * static_cast<size_t>(count) + 2, '\0');
  buf.resize(static_cast<size_t>(v.CopyGridText(column, line, count, buf.data())));
  return buf;
}

TEST_F(GridTest, TabFillsToTheNextStopAndCopiesBackAsOneTab) {
  make(16, 3);
  view.WriteText(0, 0, "ab\tc");
  EXPECT_EQ(kind(2, 0), kCellTabStart);
  for (int c = 3; c < 8; ++c) EXPECT_EQ(kind(c, 0), kCellTabFill) << c;
  EXPECT_EQ(view.GetCellChar(8, 0), 'c');
  // The line was not ended: its blanks copy as blanks, no line end.
  EXPECT_EQ(copy_cells(view, 0, 0, 16), "ab\tc       ");
  view.WriteText(0, 1, "ab\tc\n");
  EXPECT_EQ(copy_cells(view, 0, 1, 16), "ab\tc\r\n");
  // A copy that starts inside the tab's fill skips the rest of it.
  EXPECT_EQ(copy_cells(view, 4, 1, 5), "c");
}

TEST_F(GridTest, LineEndsFillTheLine) {
  struct Case {
    const char* text;
    GridPos write;
  } cases[] = {{"xyz\r", {0, 0}}, {"xyz\n", {0, 1}}, {"xyz\nuv", {2, 1}}};
  for (const Case& c : cases) {
    make(10, 4);
    view.AppendText(c.text);
    EXPECT_EQ(view.GetCaret(), c.write) << c.text;
    EXPECT_EQ(line_text(0), "xyz       ") << c.text;
    for (int col = 3; col < 10; ++col) EXPECT_EQ(kind(col, 0), kCellLineEnd) << c.text;
  }
}

// The windows show the program's texts in Shift-JIS, the code the tools
// read sources in, whatever language the messages are in.
TEST_F(GridTest, ShiftJisPairsMakeTheCellsInEveryLanguage) {
  for (const char* language : {"", "SJIS", "EUC"}) {
    setenv("LUMLANG", language, 1);
    CCmnView::reset_double_byte();
    make(8, 2);
    view.AppendText("a\x82\xA0z");
    EXPECT_EQ(kind(1, 0), kCellLeadByte) << language;
    EXPECT_EQ(kind(2, 0), kCellTrailByte) << language;
    // An EUC pair is no Shift-JIS pair.
    make(8, 2);
    view.AppendText("\xA4\xA2");
    EXPECT_EQ(kind(0, 0), kCellPlain) << language;
  }
  unsetenv("LUMLANG");
}

TEST_F(GridTest, DoubleByteCellsArePairsUnlessSingleBytesAreAsked) {
  CCmnView::set_double_byte(CCmnView::DoubleByte::kSjis);
  make(4, 3);
  view.AppendText("a\x82\xA0z");
  EXPECT_EQ(kind(1, 0), kCellLeadByte);
  EXPECT_EQ(kind(2, 0), kCellTrailByte);
  // A copy ending on the first byte takes the second with it.
  EXPECT_EQ(copy_cells(view, 0, 0, 2), "a\x82\xA0");
  // ...and one starting on the second byte leaves it out.
  EXPECT_EQ(copy_cells(view, 2, 0, 2), "z");
  // On the last column the pair wraps; its second byte is not marked.
  view.SetCaret(0, 1);
  view.AppendText("abc\x82\xA0");
  EXPECT_EQ(kind(3, 1), kCellLeadByte);
  EXPECT_EQ(kind(0, 2), kCellPlain);
  EXPECT_EQ(view.GetCellChar(0, 2), '\xA0');

  CCmnView::set_double_byte(CCmnView::DoubleByte::kNone);
  make(4, 1);
  view.AppendText("\x82\xA0");
  EXPECT_EQ(kind(0, 0), kCellPlain);
  EXPECT_EQ(kind(1, 0), kCellPlain);
}

TEST_F(GridTest, WritingPastTheLastLineScrollsOnlyAtTheLineLimit) {
  struct Case {
    int limit;
    const char* last_line;
    const char* before_last;
    const char* first_line;
  } cases[] = {{10, "    ", "L10 ", "L2  "}, {100, "L9  ", "L8  ", "L0  "}};
  for (const Case& c : cases) {
    view.AllocGrid(4, c.limit, 10);
    view.SetLineLimit(c.limit);
    view.RecalcLayout(4 * kCellW, 10 * kCellH);
    for (int i = 0; i <= 10; ++i) {
      char line[8];
      std::snprintf(line, sizeof line, "L%d\n", i);
      view.AppendText(line);
    }
    EXPECT_EQ(line_text(9), c.last_line) << c.limit;
    EXPECT_EQ(line_text(8), c.before_last) << c.limit;
    EXPECT_EQ(line_text(0), c.first_line) << c.limit;
  }
}

TEST_F(GridTest, WritersIgnorePositionsOutsideTheGrid) {
  make(5, 2);
  view.WriteText(5, 0, "x");
  view.WriteText(-1, 0, "x");
  view.WriteText(0, -1, "x");
  EXPECT_EQ(line_text(0) + line_text(1), std::string(10, ' '));
  // A window's own last line, filled or ended, stays where it is.
  view.WriteText(0, 0, "top");
  view.WriteText(0, 1, "12345");
  view.WriteText(0, 1, "12\n");
  EXPECT_EQ(line_text(0), "top  ");
  EXPECT_EQ(line_text(1), "12   ");
  view.ClearGrid();
  EXPECT_EQ(view.SetCaret(5, 0), 0);
  EXPECT_EQ(view.SetCaret(4, 1), 1);
  EXPECT_EQ(view.SetColor(16, 0, 0), 0);
  view.SetCurrentColor(17);
  EXPECT_EQ(view.GetCurrentColor(), 0);
  // WriteText cuts at the line's end and keeps the write position.
  view.SetCaret(1, 1);
  view.WriteText(3, 0, "abcdef");
  EXPECT_EQ(line_text(0), "   ab");
  EXPECT_EQ(view.GetCaret(), (GridPos{1, 1}));
}

TEST_F(GridTest, AttributeWriterTakesTheCallersSlots) {
  make(6, 1);
  const uint8_t attrs[] = {3, 4, 5};
  view.WriteAttrText(0, 0, "a\tc", attrs);
  EXPECT_EQ(view.GetCellAttr(0, 0), 3);
  // No tab handling here: the tab is a character of its own.
  EXPECT_EQ(view.GetCellChar(1, 0), '\t');
  const uint8_t fill[] = {2};
  view.WriteAttrText(3, 0, "\n", fill);
  EXPECT_EQ(view.GetCellAttr(5, 0), make_attr(2, kCellLineEnd));
}

TEST_F(GridTest, ShiftsMoveTheUsedLinesAndBlankInTheCurrentColour) {
  make(2, 3);
  view.WriteText(0, 0, "aa");
  view.WriteText(0, 1, "bb");
  view.WriteText(0, 2, "cc");
  view.SetCurrentColor(6);
  EXPECT_EQ(view.ShiftGridDown(1), 1);
  EXPECT_EQ(line_text(0) + line_text(1) + line_text(2), "  aabb");
  EXPECT_EQ(view.GetCellAttr(0, 0), 6);
  EXPECT_EQ(view.ShiftGridUp(2), 2);
  EXPECT_EQ(line_text(0), "bb");
  EXPECT_EQ(view.ShiftGridUp(3), 3);
  EXPECT_EQ(line_text(0), "  ");
}

TEST_F(GridTest, AGridThatCannotBeAllocatedLeavesAnEmptyView) {
  make(10, 10);
  CCmnView::set_allocation_limit(1000);
  EXPECT_EQ(view.SetGridSize(80, 25), 0);
  EXPECT_FALSE(view.has_grid());
  EXPECT_EQ(view.columns(), 0);
  EXPECT_EQ(view.lines(), 0);
  EXPECT_EQ(view.GetLineLimit(), 0);
  view.AppendText("abc\n");
  view.ScrollUp();
  view.OnLButtonDown(px(1), py(0), false);
  view.OnMouseMove(px(5), py(0), true);
  view.OnKeyDown(GridKey::kDown, true);
  EXPECT_FALSE(view.IsCommandEnabled(kCommandEditCopy) && !view.selected_text().empty());
  struct Sink : GridRunSink {
    void run(const GridRun&) override { ++runs; }
    int runs = 0;
  } sink;
  view.Paint({0, 0, 800, 400}, sink);
  EXPECT_EQ(sink.runs, 0);
  char buf[8];
  EXPECT_EQ(view.CopyGridText(0, 0, 4, buf), 0);
  // Zero sizes are no grid either, without any allocation.
  CCmnView::set_allocation_limit(static_cast<size_t>(-1));
  EXPECT_EQ(view.SetGridSize(0, 25), 0);
  EXPECT_FALSE(view.has_grid());
}

}  // namespace
