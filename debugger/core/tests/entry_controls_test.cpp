// The command window's entry controls and the colour lists: what they
// compute for the views that draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "debugger/core/dialogs/entry_controls.h"

namespace {

TEST(EntryControls, OnlyShiftF10AndTheContextMenuOpenThePopupNearTheCorner) {
  // The popup opens 5 to the right of and 5 below this corner: (100, 40) gives (105, 45).
  const ScreenPoint origin{100, 40};
  struct Case {
    ControlMessage m;
    bool opens;
  } cases[] = {
      {{ControlMessage::kKeyDown, kKeyF10, true}, true},
      {{ControlMessage::kSysKeyDown, kKeyF10, true}, true},
      {{ControlMessage::kContextMenu, 0, false}, true},
      {{ControlMessage::kKeyDown, kKeyF10, false}, false},  // F10 alone is the menu bar's
      {{ControlMessage::kKeyDown, 0x78, true}, false},      // Shift+F9
      {{ControlMessage::kOther, kKeyF10, true}, false},
  };
  for (const Case& c : cases) {
    const auto at = DebPopupMenuPoint(c.m, origin);
    // ASSERT, so that the point is not looked at for a case whose outcome was already wrong.
    ASSERT_EQ(at.has_value(), c.opens) << c.m.kind << " " << c.m.key;
    if (at) {
      EXPECT_EQ(*at, (ScreenPoint{105, 45}));
    }
  }
}

// Red is the lowest byte: rgb(1, 2, 3) is 0x030201.
ui::Colorref rgb(int r, int g, int b) { return static_cast<ui::Colorref>(r | g << 8 | b << 16); }

TEST(EntryControls, ColoursSortByBrightnessAndEqualBrightnessKeepsInsertionOrder) {
  EXPECT_EQ(DebCompareColors(rgb(1, 2, 3), rgb(1, 2, 3)), 0);
  // As sums of the channels this is 9 against 10, so the blue one comes first although its single
  // channel is the stronger.
  EXPECT_EQ(DebCompareColors(rgb(0, 0, 9), rgb(5, 5, 0)), -1);
  EXPECT_EQ(DebCompareColors(rgb(5, 5, 0), rgb(0, 0, 9)), 1);
  // (0, 5, 0) and (0, 0, 5): whichever is passed first comes first.
  EXPECT_EQ(DebCompareColors(rgb(0, 5, 0), rgb(0, 0, 5)), -1);
  // Zero is kept for identical colours. Different colours of equal brightness give -1 both ways,
  // so the result depends on the order of the arguments.
  EXPECT_EQ(DebCompareColors(rgb(0, 0, 5), rgb(0, 5, 0)), -1);
  EXPECT_EQ(DebCompareColors(rgb(5, 0, 0), rgb(5, 0, 0) + 0), 0);
  EXPECT_EQ(DebCompareColors(rgb(4, 0, 1), rgb(5, 0, 0)), -1);
}

TEST(EntryControls, TheColourListFramesTheSelectedItemInTheInverseColour) {
  const ui::Rect item{0, 40, 200, 60};
  const ColorListItemPaint whole = DebColorListItemPaint(item, rgb(10, 20, 30), true, false, true);
  EXPECT_EQ(whole.swatch.right, kColorSwatchWidth);
  EXPECT_EQ(whole.label.left, kColorSwatchWidth);
  EXPECT_EQ(whole.swatch_fill, rgb(10, 20, 30));
  // Each channel is taken from 255: 10, 20, 30 become 245, 235, 225.
  EXPECT_EQ(whole.swatch_frame, rgb(245, 235, 225));
  EXPECT_EQ(whole.label_frame, 0u);
  // Deselected: the frames are drawn over in the swatch's colour and white.
  const ColorListItemPaint off = DebColorListItemPaint(item, rgb(10, 20, 30), false, true, false);
  EXPECT_FALSE(off.swatch_fill);
  EXPECT_EQ(off.swatch_frame, rgb(10, 20, 30));
  EXPECT_EQ(off.label_frame, 0xFFFFFFu);
  // Selected, but with both later flags off: no frame is drawn even then.
  EXPECT_FALSE(DebColorListItemPaint(item, 0, true, false, false).swatch_frame);

  // Only the first column has a swatch, and its text starts at 22, after the swatch ends at 19.
  // The second column starts at 80 and is 50 wide, so its text runs from 82 to 128, 2 in from
  // either side.
  const ColorRowCell first = DebColorRowCell(0, 0, 0, 16, 80), second = DebColorRowCell(1, 80, 0, 16, 50);
  ASSERT_TRUE(first.swatch);
  EXPECT_EQ(first.swatch->left, 1);
  EXPECT_EQ(first.swatch->right, 19);
  EXPECT_EQ(first.text.left, 22);
  EXPECT_FALSE(second.swatch);
  EXPECT_EQ(second.text.left, 82);
  EXPECT_EQ(second.text.right, 128);
}

}  // namespace
