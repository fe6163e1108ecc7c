/*
 * Tests the docking models without any real window: the project bar's pages and tab strip, the
 * drag that resizes a docked bar, and the commands that float, dock and hide bars. The first two
 * are driven with plain points and rectangles. The command tests give the docking manager a
 * FakeViews, which it owns, then compare the calls recorded there with the check state the command
 * table reports.
 */
#include <gtest/gtest.h>

#include <map>

#include "ide/common/docking/dock_prj.h"
#include "ide/common/docking/prj_frame.h"
#include "ide/common/docking/resources.h"
#include "ide/common/docking/resize_bar.h"
#include "ide/common/tests/cmn_fixture.h"

namespace {

using cmn::CPrjFrame;

// Pages are told apart by address, so the values of these integers do not matter.
int page_a, page_b, page_c;

TEST(ProjectBar, AddedPagesLeaveTheManagersPageOrTheFirstActive) {
  CPrjFrame f;
  EXPECT_EQ(f.AddPage(&page_a, nullptr, "A", 0), 0);
  EXPECT_EQ(f.active_page(), 0);
  f.AddPage(&page_b, nullptr, "B", 0);
  EXPECT_EQ(f.active_page(), 0) << "without a manager's page, page 0";
  f.SetManPageWnd(&page_b);
  f.AddPage(&page_c, nullptr, "C", 0);
  EXPECT_EQ(f.active_view(), &page_b);

  f.ActivateView(0);
  f.Cycle(CPrjFrame::kPreviousPage);
  // With three pages, one step back from 0 gives 2, and one step on from 2 gives 0.
  EXPECT_EQ(f.active_page(), 2) << "36101 from 0 wraps to the last";
  f.Cycle(CPrjFrame::kNextPage);
  EXPECT_EQ(f.active_page(), 0) << "36102 from the last wraps to 0";

  int not_a_page;
  EXPECT_EQ(f.RemovePage(&not_a_page), -1);
  f.ActivateView(2);
  EXPECT_EQ(f.RemovePage(&page_c), 2);
  EXPECT_EQ(f.active_page(), 0) << "removing the active page leaves page 0";
  EXPECT_EQ(f.RemovePage(&page_b), 1);
  // Removing the manager's page also clears the pointer to it, so no removed page is held.
  EXPECT_EQ(f.GetManPageWnd(), nullptr);
}

TEST(ProjectBar, TheTabStripIsHitByTabAndDraggedBesideThem) {
  CPrjFrame f;
  f.AddPage(&page_a, nullptr, "A", 0);
  f.AddPage(&page_b, nullptr, std::string(100, 't'), 0);
  const int w = 200, h = 300, strip = h - CPrjFrame::kStripHeight;
  // A hit is 0 above the strip, the tab's number counted from 1 on a tab, and -1 in the strip
  // beside the tabs. The first tab covers x 3 to 38 and the second 39 to 74: both are 36 wide,
  // though the second title has 100 characters.
  struct Case {
    cmn::FramePoint p;
    int hit;
  } cases[] = {
      {{50, strip - 1}, 0}, {{2, strip}, -1}, {{3, strip}, 1}, {{38, h - 1}, 1},
      {{39, strip}, 2},     {{74, strip}, 2}, {{75, strip}, -1}, {{190, strip + 5}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(f.HitTest(c.p, w, h), c.hit) << c.p.x << "," << c.p.y;
  EXPECT_TRUE(f.OnLeftButtonDown({120, strip + 3}, w, h)) << "right of the last tab drags the bar";
  EXPECT_FALSE(f.OnLeftButtonDown({40, strip + 3}, w, h));
  // Hit 2 is page 1, since pages count from 0. A press on a tab activates it and returns false, so
  // no bar drag starts.
  EXPECT_EQ(f.active_page(), 1);
  // The tip is cut to 79 bytes of the 100.
  EXPECT_EQ(f.TipText(1).size(), 79u);
  EXPECT_EQ(f.TipText(0), "A");
  const cmn::FrameRect r = CPrjFrame::SetSizeWindow(w, h);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.bottom, h - 5 - CPrjFrame::kStripHeight);
}

TEST(ProjectBar, ALongTipNeverEndsInHalfADoubleByteCharacter) {
  CPrjFrame f;
  std::string title(78, 'a');
  // The title is 82 bytes. A plain cut at 79 would keep the lead byte of the first character
  // without its second byte, so the tip falls back to 78.
  title += "\x82\xa0\x82\xa0";  // two Shift-JIS characters across the cut
  f.AddPage(&page_a, nullptr, title, 0);
  EXPECT_EQ(f.TipText(0), std::string(78, 'a'));
}

// A bottom bar of 200 whose strip is dragged up 50 grows by 50; Escape
// (cancel) leaves it; the limits hold the band inside the work area.
TEST(ResizeBar, ADragChangesTheDockedSizeOnlyWhenAccepted) {
  cmn::CResizeBar bar("OutputBarSize");
  bar.side = cmn::BarSide::kBottom;
  bar.Create();
  ASSERT_EQ(bar.docked_extent(), 200);
  // The work area is what the bar leaves of the main window.
  const cmn::FrameRect client{0, 600, 800, 800}, work{0, 0, 800, 600};
  // A bottom bar has its splitter along the top edge, next to the work area: y 603 is 3 below that
  // edge, while 700 is in the middle of the bar.
  EXPECT_TRUE(bar.SplitterHitTest({100, 603}, client));
  EXPECT_FALSE(bar.SplitterHitTest({100, 700}, client));

  bar.StartTracking({100, 603}, client, work);
  ASSERT_TRUE(bar.tracking());
  EXPECT_TRUE(bar.MoveTracking({100, 553}));
  EXPECT_EQ(bar.StopTracking(false), 0);
  EXPECT_EQ(bar.docked_extent(), 200);

  bar.StartTracking({100, 603}, client, work);
  EXPECT_TRUE(bar.MoveTracking({100, 553}));
  EXPECT_FALSE(bar.MoveTracking({100, 553})) << "no move, no new band";
  // The band went from 603 up to 553, so the bar gains 50 and 200 becomes 250.
  EXPECT_EQ(bar.StopTracking(true), 50);
  EXPECT_EQ(bar.docked_extent(), 250);

  // The rectangles after that growth: the bar is now 250 high, from 550 to 800, and the work area
  // ends at 550.
  const cmn::FrameRect taller{0, 550, 800, 800}, rest{0, 0, 800, 550};
  bar.StartTracking({100, 553}, taller, rest);
  bar.MoveTracking({100, -500});
  EXPECT_GE(bar.tracker().top, rest.top) << "the band stays in the work area";
  bar.MoveTracking({100, 5000});
  bar.StopTracking(true);
  EXPECT_GT(bar.docked_extent(), 0) << "the bar never drags below nothing";

  bar.StartTracking({100, 553}, taller, rest);
  EXPECT_EQ(bar.StopTracking(true), 0) << "released where it started: no change";
  bar.side = cmn::BarSide::kFloating;
  EXPECT_FALSE(bar.SplitterHitTest({100, 551}, client));
  EXPECT_EQ(bar.ChildMargins().left, 2);
}

TEST(ResizeBar, TheSplitterSideHasTheWideMargin) {
  struct Case {
    cmn::BarSide side;
    cmn::Margins m;
  } cases[] = {
      {cmn::BarSide::kLeft, {6, 4, 10, 4}},
      {cmn::BarSide::kRight, {10, 4, 6, 4}},
      {cmn::BarSide::kTop, {4, 6, 4, 10}},
      {cmn::BarSide::kBottom, {4, 10, 4, 6}},
  };
  // The margin of 10 is on the side facing the work area, such as the right side of a bar docked
  // left.
  for (const Case& c : cases) {
    cmn::CResizeBar bar;
    bar.side = c.side;
    const cmn::Margins m = bar.ChildMargins();
    EXPECT_EQ(std::tie(m.left, m.top, m.right, m.bottom), std::tie(c.m.left, c.m.top, c.m.right, c.m.bottom));
  }
}

// Asks the command table for the state a menu would show, so no menu is needed.
bool checked(cmn::CDockPrj& dock, int id) {
  ui::CommandState s;
  dock.commands().update(id, s);
  return s.checked;
}

TEST(Docking, TheDockingToggleFloatsTheBarAndDocksItBackLeft) {
  cmn::CDockPrj dock;
  auto owned = std::make_unique<cmn_test::FakeViews>();
  // The manager takes ownership below; this plain pointer stays good for as long as the manager
  // keeps the views.
  cmn_test::FakeViews* views = owned.get();
  dock.set_views(std::move(owned));
  dock.LoadStateDocking();
  EXPECT_TRUE(checked(dock, cmn::kCmdProjectDocking));
  dock.commands().run(cmn::kCmdProjectDocking);
  EXPECT_FALSE(checked(dock, cmn::kCmdProjectDocking));
  EXPECT_FALSE(views->allowed[cmn::kProjectBarId]) << "a floated bar refuses every dock area";
  dock.commands().run(cmn::kCmdProjectDocking);
  EXPECT_EQ(views->calls, (std::vector<std::string>{"float 200,200", "dock left"}));
  EXPECT_TRUE(views->allowed[cmn::kProjectBarId]);
  EXPECT_TRUE(checked(dock, cmn::kCmdProjectDocking));

  // The fake counts a bar it was never told about as visible, so the first toggle hides the bar
  // and the second shows it.
  dock.ToggleView(cmn::kOutputBarId);
  EXPECT_EQ(dock.CheckView(cmn::kOutputBarId), 0);
  dock.ToggleView(cmn::kOutputBarId);
  EXPECT_EQ(dock.CheckView(cmn::kOutputBarId), cmn::kVisibleStyle);
}

// The saved layout floats the bar after LoadStateDocking: its command
// stays checked until the user uses it, which docks the bar.
TEST(Docking, ABarTheSavedLayoutFloatsKeepsItsCheckUntilUsed) {
  cmn::CDockPrj dock;
  auto owned = std::make_unique<cmn_test::FakeViews>();
  cmn_test::FakeViews* views = owned.get();
  dock.set_views(std::move(owned));
  dock.LoadStateDocking();
  // The fake's state is set directly and then reported, as when a layout is restored, so no float
  // call is recorded.
  views->floating[cmn::kOutputBarId] = true;
  dock.on_floating_changed(cmn::kOutputBarId, true);
  EXPECT_TRUE(checked(dock, cmn::kCmdOutputDocking));
  // The bar is floating, so the command docks it even though it was shown as checked. It stays
  // checked afterwards, now because the bar is docked.
  dock.commands().run(cmn::kCmdOutputDocking);
  EXPECT_EQ(views->calls, std::vector<std::string>{"dock other"});
  EXPECT_TRUE(checked(dock, cmn::kCmdOutputDocking));
  EXPECT_FALSE(views->floating[cmn::kOutputBarId]);
}

TEST(Docking, WithoutAWindowSystemNoBarIsMade) {
  cmn::CDockPrj dock;
  EXPECT_FALSE(dock.CreateDockingBar(0));
  EXPECT_EQ(dock.CheckView(cmn::kProjectBarId), 0);
  dock.ToggleView(cmn::kProjectBarId);  // nothing to show, nothing breaks
}

}  // namespace
