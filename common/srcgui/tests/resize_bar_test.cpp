/*
 * Checks the sizes, splitter and docking memory of a resizable bar without any window. A bar keeps
 * separate docked, floating and working sizes, and its edge decides which of them a layout request
 * uses. A splitter drag runs from start through tracking to stop, and changes a docked size only
 * when it is accepted. The profile tests store floating and docked sizes as one text, and the
 * toggle test checks where a bar floats or docks next.
 */
#include "common/srcgui/model/resize_bar.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/scratch.h"

namespace srcgui {
namespace {

// Docked and floating sizes all differ, so a wrong source shows in the result. The working size
// starts equal to the floating one, as when no border drag is under way.
CResizeBar sized_bar(DockEdge edge) {
  CResizeBar bar(5008, {"BarSize", "MessageBarSize"});
  bar.set_edge(edge);
  bar.docked_width = 250;
  bar.docked_height = 120;
  bar.floating_width = bar.working_width = 400;
  bar.floating_height = bar.working_height = 200;
  return bar;
}

struct FixedCase {
  DockEdge edge;
  bool stretch, horizontal;
  Size want;
};

// Stretch is decided before the edge and gives 32767 along the free direction. Otherwise a docked
// bar keeps its own thickness and fills the dock: a left bar is 250 by 600, and a bottom bar is
// 800 + 4 wide and 120 high.
TEST(ResizeBarLayout, FixedLayoutForEachEdgeAndFloating) {
  const Size dock{800, 600};
  const FixedCase cases[] = {
      {DockEdge::kLeft, true, true, {32767, 100}},  {DockEdge::kLeft, true, false, {300, 32767}},
      {DockEdge::kLeft, false, false, {250, 600}},  {DockEdge::kRight, false, false, {250, 600}},
      // A vertical bar asked for a horizontal layout answers its floating size.
      {DockEdge::kLeft, false, true, {400, 200}},   {DockEdge::kTop, false, true, {804, 120}},
      {DockEdge::kBottom, false, false, {804, 120}}, {DockEdge::kFloating, false, true, {400, 200}},
      {DockEdge::kFloating, false, false, {400, 200}},
  };
  for (const FixedCase& c : cases) {
    const CResizeBar bar = sized_bar(c.edge);
    EXPECT_EQ(bar.CalcFixedLayout(c.stretch, c.horizontal, dock), c.want)
        << static_cast<int>(c.edge) << " " << c.stretch << c.horizontal;
  }
}

TEST(ResizeBarLayout, DynamicLayoutWithAndWithoutCommit) {
  CResizeBar bar = sized_bar(DockEdge::kFloating);
  // A positive length changes the floating size at once.
  EXPECT_EQ(bar.CalcDynamicLayout(500, kLmHorz, {}), (Size{500, 200}));
  EXPECT_EQ(bar.floating_width, 500);
  // With the Y flag the length is a height, so the width of 500 from the call before stays.
  EXPECT_EQ(bar.CalcDynamicLayout(260, kLmLengthY, {}), (Size{500, 260}));
  // The frame's border drag negotiates on the working size ...
  bar.working_width = 610;
  // The working size can move ahead of the floating size, so a drag can be negotiated before it is
  // committed.
  EXPECT_EQ(bar.floating_width, 500);
  // ... which a commit copies back.
  EXPECT_EQ(bar.CalcDynamicLayout(610, kLmHorz | kLmCommit, {}), (Size{610, 260}));
  EXPECT_EQ(bar.floating_width, 610);
  EXPECT_EQ(bar.CalcDynamicLayout(0, kLmMruWidth, {}), (Size{610, 260}));
  // Without a length and MRU the fixed layout answers; stretched here.
  EXPECT_EQ(bar.CalcDynamicLayout(0, kLmStretch | kLmHorz, {}), (Size{32767, 100}));
  bar.set_edge(DockEdge::kLeft);
  // Docked at the left, the bar takes its own width of 250 and the dock's height of 480, whatever
  // the floating size has become.
  EXPECT_EQ(bar.CalcDynamicLayout(0, kLmVertDock, {100, 480}), (Size{250, 480}));
}

// The wide margin lies on the side facing the client area, where the splitter is. In a 200 wide
// bar docked left the zone starts at 200 - 6 = 194, so 193 misses; docked right, 6 is the last
// column that hits. The drawn rectangle and the hit test must agree at these borders.
TEST(ResizeBarLayout, MarginsAndSplitterZoneFollowTheEdge) {
  struct Case {
    DockEdge edge;
    Margins margins;
    Point on, off;
  };
  const Rect r{0, 0, 200, 100};
  const Case cases[] = {
      {DockEdge::kLeft, {6, 4, 10, 4}, {194, 50}, {193, 50}},
      {DockEdge::kTop, {4, 6, 4, 10}, {50, 94}, {50, 93}},
      {DockEdge::kRight, {10, 4, 6, 4}, {6, 50}, {7, 50}},
      {DockEdge::kBottom, {4, 10, 4, 6}, {50, 6}, {50, 7}},
  };
  for (const Case& c : cases) {
    CResizeBar bar = sized_bar(c.edge);
    EXPECT_EQ(bar.child_margins(), c.margins);
    EXPECT_TRUE(bar.SplitterHitTest(c.on, r));
    EXPECT_FALSE(bar.SplitterHitTest(c.off, r));
    EXPECT_TRUE(bar.splitter_rect(r).contains(c.on));
    EXPECT_FALSE(bar.splitter_rect(r).contains(c.off));
  }
  CResizeBar floating = sized_bar(DockEdge::kFloating);
  EXPECT_EQ(floating.child_margins(), (Margins{2, 2, 2, 2}));
  EXPECT_EQ(floating.child_frame_rect(200, 100), (Rect{2, 2, 198, 98}));
  for (Point p : {Point{0, 0}, Point{199, 99}, Point{3, 50}}) EXPECT_FALSE(floating.SplitterHitTest(p, r));
  // A floating bar has no splitter, so its rectangle is empty.
  EXPECT_EQ(floating.splitter_rect(r).width(), 0);
}

// One drag along the bar's resizable axis, in coordinates shared by the bar, the client area and
// the mouse.
struct DragCase {
  DockEdge edge;
  Rect bar;
  Rect client;         // the frame's client area beside the bar
  Point start;
  Point far;           // well beyond the limit
  int limit;           // where the mouse is held along the axis
  int change;          // the docked size's change on accept
};

// The change is the distance from the start to the held position, not to the mouse. For the left
// bar the limit is 1000 - 5 = 995 and the change 995 - 297 = 698; for the right bar it is 300 + 4
// = 304 and 1002 - 304 = 698. Dragging towards the client area enlarges the bar on every edge, so
// all four changes are positive.
TEST(ResizeBarDrag, StopsAtTheLimitAndChangesByTheTrackerDistance) {
  const DragCase cases[] = {
      // Left bar (0..300): dragged far right stops 5 short of the client's right.
      {DockEdge::kLeft, {0, 100, 300, 700}, {300, 100, 1000, 700}, {297, 400}, {5000, 400}, 995, 698},
      // Right bar (1000..1300): dragged far left stops 4 into the client.
      {DockEdge::kRight, {1000, 100, 1300, 700}, {300, 100, 1000, 700}, {1002, 400}, {-5000, 400}, 304, 698},
      // Top bar (100..220): dragged far down.
      {DockEdge::kTop, {300, 100, 1000, 220}, {300, 220, 1000, 700}, {600, 217}, {600, 5000}, 695, 478},
      // Bottom bar (580..700): dragged far up.
      {DockEdge::kBottom, {300, 580, 1000, 700}, {300, 100, 1000, 580}, {600, 582}, {600, -5000}, 104, 478},
  };
  for (const DragCase& c : cases) {
    CResizeBar bar = sized_bar(c.edge);
    const int before_w = bar.docked_width, before_h = bar.docked_height;
    bar.StartTracking(c.start, c.bar, c.client);
    ASSERT_TRUE(bar.tracking());
    EXPECT_TRUE(bar.track_to(c.far));
    // Bars at the left and right change their width, the others their height.
    const bool vertical = c.edge == DockEdge::kLeft || c.edge == DockEdge::kRight;
    EXPECT_EQ(vertical ? (c.edge == DockEdge::kLeft ? bar.limits().right : bar.limits().left)
                       : (c.edge == DockEdge::kTop ? bar.limits().bottom : bar.limits().top),
              c.limit)
        << static_cast<int>(c.edge);
    // Further out the tracker stays.
    EXPECT_FALSE(bar.track_to({c.far.x * 2, c.far.y * 2}));
    EXPECT_EQ(bar.StopTracking(true), c.change) << static_cast<int>(c.edge);
    EXPECT_FALSE(bar.tracking());
    // Only the size along the drag axis may change; the other must keep its value.
    EXPECT_EQ(bar.docked_width, before_w + (vertical ? c.change : 0));
    EXPECT_EQ(bar.docked_height, before_h + (vertical ? 0 : c.change));
  }
}

TEST(ResizeBarDrag, ReleaseAtTheStartOrCancelChangesNothing) {
  for (DockEdge e : {DockEdge::kLeft, DockEdge::kTop, DockEdge::kRight, DockEdge::kBottom}) {
    CResizeBar bar = sized_bar(e);
    bar.StartTracking({150, 150}, {100, 100, 200, 200}, {0, 0, 1000, 1000});
    // The result says whether the tracker moved, so a mouse at the start point gives false.
    EXPECT_FALSE(bar.track_to({150, 150}));
    EXPECT_EQ(bar.StopTracking(true), 0);
    bar.StartTracking({150, 150}, {100, 100, 200, 200}, {0, 0, 1000, 1000});
    bar.track_to({120, 120});
    // The tracker may have moved, but a cancelled drag reports 0 and leaves both docked sizes
    // alone.
    EXPECT_EQ(bar.StopTracking(false), 0);
    EXPECT_EQ(bar.docked_width, 250);
    EXPECT_EQ(bar.docked_height, 120);
  }
  CResizeBar floating = sized_bar(DockEdge::kFloating);
  // A floating bar ignores the request, because it has no docked size to drag.
  floating.StartTracking({1, 1}, {0, 0, 10, 10}, {0, 0, 100, 100});
  EXPECT_FALSE(floating.tracking());
}

// The text holds floating width, floating height, docked width and docked height in that order.
// One missing, unreadable, negative or too large number rejects the whole text, so a bar never
// mixes stored sizes with the defaults of 300 by 100.
TEST(ResizeBarProfile, SizesComeBackOrFallToTheDefaults) {
  const auto dir = m513_test::unique_dir("srcgui_sizes");
  plat::RegistryStore store("Software\\Test", (dir / "store.reg").string());
  plat::AppProfile profile(&store);
  struct Case {
    const char* text;
    int fw, fh, dw, dh;
  };
  const Case cases[] = {
      {"120,80,210,90", 120, 80, 210, 90},
      {"120,80,210", 300, 100, 300, 100},
      {"a,b,c,d", 300, 100, 300, 100},
      {"", 300, 100, 300, 100},
      {"1,2,3,99999", 300, 100, 300, 100},
      {"-5,2,3,4", 300, 100, 300, 100},
  };
  for (const Case& c : cases) {
    profile.write_string("BarSize", "ProjectBarSize", c.text);
    // A new bar for each case keeps sizes loaded by the case before from passing as defaults.
    CResizeBar bar(5005, {"BarSize", "ProjectBarSize"});
    bar.load_sizes(profile);
    EXPECT_EQ(bar.floating_width, c.fw) << c.text;
    EXPECT_EQ(bar.floating_height, c.fh) << c.text;
    EXPECT_EQ(bar.docked_width, c.dw) << c.text;
    EXPECT_EQ(bar.docked_height, c.dh) << c.text;
  }
  // The checker keeps the same value under its own section.
  CResizeBar checker(1, {"Window", "MsgBarSize"});
  checker.docked_width = 333;
  checker.save_sizes(profile);
  // The changed docked width lands in third place and the other three keep their defaults.
  EXPECT_EQ(profile.get_string("Window", "MsgBarSize"), "300,100,333,100");
  EXPECT_EQ(profile.get_string("BarSize", "MsgBarSize", "none"), "none");
  std::filesystem::remove_all(dir);
}

TEST(ResizeBarToggle, FirstFloatsBesideItsPlaceLaterAtTheLastFloatingPlace) {
  CResizeBar bar = sized_bar(DockEdge::kLeft);
  bar.note_floating_at({400, 300});
  // The docked corner {0, 80} moves by 10 each way to {10, 90}, and the noted floating place is
  // left for later toggles.
  CResizeBar::Toggle t = bar.toggle_docking(true, {0, 80});
  EXPECT_TRUE(t.to_floating);
  EXPECT_EQ(t.float_at, (Point{10, 90}));
  // The bar still counts as docked here: a toggle only answers where to go, and the caller has to
  // move the bar and set its edge.
  t = bar.toggle_docking(false, {0, 80});
  EXPECT_EQ(t.float_at, (Point{400, 300}));
  // The noted edge, not the left edge the bar began with, is where a floating bar docks again.
  bar.note_docked_at(DockEdge::kRight);
  bar.set_edge(DockEdge::kFloating);
  t = bar.toggle_docking(false, {});
  EXPECT_FALSE(t.to_floating);
  EXPECT_EQ(t.dock_edge, DockEdge::kRight);
}

}  // namespace
}  // namespace srcgui
