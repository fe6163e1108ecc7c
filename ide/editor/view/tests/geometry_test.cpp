/*
 * Checks the view's geometry on literal numbers, with no window or text engine: ranges cut at a
 * selection, rectangles and frames clipped, the line-break arrow, and the text area left beside
 * the margins. The cases are independent and share no state.
 */
#include "ide/editor/view/geometry.h"

#include <gtest/gtest.h>

#include "ide/editor/control/uxoed_ctrl.h"
#include "ide/editor/view/layout.h"

namespace uxo {
namespace {

TEST(SplitBySelection, TheFiveWaysARangeMeetsASelection) {
  struct Row {
    int32_t c, d;
    std::vector<SelSegment> out;
  } rows[] = {
      {12, 15, {{10, 12, false}, {12, 15, true}, {15, 20, false}}},
      {20, 25, {{10, 20, false}}},
      {5, 12, {{10, 12, true}, {12, 20, false}}},
      {15, 30, {{10, 15, false}, {15, 20, true}}},
      {0, 30, {{10, 20, true}}},
      {14, 14, {{10, 20, false}}},
      {0, 10, {{10, 20, false}}},
  };
  // Ranges are half-open, so a selection 0..10 only touches 10..20 and leaves it one unselected
  // piece, as the empty 14..14 does.
  for (const Row& r : rows) EXPECT_EQ(SplitBySelection(10, 20, r.c, r.d), r.out) << r.c << "," << r.d;
  EXPECT_TRUE(SplitBySelection(20, 10, 0, 5).empty());
  EXPECT_TRUE(SplitBySelection(10, 20, 5, 0).empty());
}

TEST(ClipRectEdges, SidesOutsideTheClipMoveOntoIt) {
  Rect r{10, -5, 120, 50};
  EXPECT_EQ(ClipRectEdges(r, Rect{0, 0, 100, 100}), kClipTop | kClipRight);
  EXPECT_EQ(r, (Rect{10, 0, 100, 50}));
  Rect empty{5, 5, 5, 9};
  // A rectangle without width reports 15, a bit for each side, and is zeroed in place.
  EXPECT_EQ(ClipRectEdges(empty, Rect{0, 0, 100, 100}), 15);
  EXPECT_EQ(empty, Rect{});
  // The frame of the first loses its top and right sides.
  const auto frame = ClippedFrame(Rect{10, -5, 120, 50}, Rect{0, 0, 100, 100});
  EXPECT_EQ(frame, (std::vector<Segment>{{100, 50, 10, 50}, {10, 50, 10, 0}}));
  EXPECT_TRUE(ClippedFrame(Rect{5, 5, 5, 9}, Rect{0, 0, 100, 100}).empty());
  EXPECT_TRUE(ClippedFrame(Rect{200, 5, 250, 9}, Rect{0, 0, 100, 100}).empty());
}

TEST(LineBreakMark, AnArrowAcrossTheCell) {
  // The shaft stands at 10 + 8 / 2 = 14 and ends on the cell's last row, 20 + 16 - 1 = 35.
  const auto m = LineBreakMark(10, 20, 8, 16);
  EXPECT_EQ(m[0], (Segment{14, 20, 14, 35}));
  EXPECT_EQ(m[1], (Segment{14, 35, 11, 28}));
  EXPECT_EQ(m[2], (Segment{14, 35, 17, 28}));
}

TEST(Layout, NumbersRulerAndTheRightReserve) {
  const Rect client{0, 0, 400, 300};
  struct Row {
    uint8_t display;
    Rect text;
  } rows[] = {
      {0, {16, 0, 400, 300}},
      {kDispRuler, {16, 16, 400, 300}},
      {kDispNumbers, {64, 0, 400, 300}},
      {kDispEof | kDispLineBreaks, {16, 0, 360, 300}},
      {kDispLineBreaks, {16, 0, 392, 300}},
  };
  // With cells 8 wide, numbers move the left edge six cells, 16 to 64. Line breaks alone reserve
  // one cell on the right, 400 to 392; with the end mark it is five.
  for (const Row& r : rows) {
    const TextLayout l = ComputeLayout(client, 8, 16, r.display);
    EXPECT_EQ(l.text, r.text) << int(r.display);
    EXPECT_EQ(l.right_strip, (Rect{r.text.right, r.text.top, 400, 300}));
    EXPECT_FALSE(l.too_small);
  }
  EXPECT_EQ(ComputeLayout(client, 8, 16, kDispNumbers).separator_x, 60);
  EXPECT_TRUE(ComputeLayout(Rect{0, 0, 30, 300}, 8, 16, kDispEof).too_small);
  EXPECT_TRUE(ComputeLayout(Rect{0, 0, 400, 10}, 8, 16, 0).too_small);
}

}  // namespace
}  // namespace uxo
