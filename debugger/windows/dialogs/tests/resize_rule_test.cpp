// How a resizable dialog's controls follow its size: which edges keep
// their distance to the far side, and a shrink past a control's own size.
#include <gtest/gtest.h>

#include "debugger/windows/dialogs/base/resize_rule.h"

namespace {

bool same(const ui::Rect& a, const ui::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ResizeRule, EachAnchoredEdgeKeepsItsDistanceToTheFarSide) {
  const ui::Rect made{10, 10, 390, 200};  // in a client area of 400 x 250
  struct Case {
    ControlAnchor anchor;
    ui::Size now;
    ui::Rect want;
  };
  for (const Case& c : {
           Case{DebGrowsWithDialog(1), {700, 450}, {10, 10, 690, 400}},
           Case{DebMovesWithCorner(2), {700, 450}, {310, 210, 690, 400}},
           Case{ControlAnchor{3}, {700, 450}, made},                    // stays where it was made
           Case{ControlAnchor{4, false, true, false, true}, {700, 450}, {10, 210, 390, 400}},  // down only
           Case{DebGrowsWithDialog(5), {400, 250}, made},
           // Smaller than the control: it keeps no negative size.
           Case{DebGrowsWithDialog(6), {20, 20}, {10, 10, 10, 10}},
       })
    EXPECT_TRUE(same(DebFollowSize(made, {400, 250}, c.now, c.anchor), c.want)) << c.anchor.id;
}

}  // namespace
