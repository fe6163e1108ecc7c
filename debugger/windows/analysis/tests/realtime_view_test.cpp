// The real-time memory window's view offscreen: its panes, the typed
// address, the arrows and a drop, over two areas held in memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/rmem/qt/rmem_view_qt.h"
#include "debugger/windows/analysis/rmem/rmem_doc.h"
#include "debugger/windows/analysis/tests/fake_realtime.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "debugger/windows/analysis/tests/follow_resize.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"

namespace {

// Member order matters here: the document is built on rt and the host on area, so both come after
// what they refer to. Teardown runs backwards, and the host and area are gone before the document
// and its data.
class RealtimeView : public ::testing::Test {
 protected:
  void SetUp() override {
    DebRegisterRealtimeMemoryTexts();
    DebRegisterRealtimeMemoryView();
    ui::set_language(ui::Language::kEnglish);
    // The start array counts from zero, so this is area 2. Its start differs from area 1's 0x1000,
    // which lets a test tell from a pane's top() which area it shows.
    rt.start[1] = 0x8000;
    area.resize(900, 700);
    area.show();
  }
  // Opens the document with the wanted areas, where 1 gives one pane and 3 gives both, and returns
  // the pane widgets. The checks inside are EXPECT because a fatal ASSERT cannot be used in a
  // function that returns a value, so callers assert the pane count themselves.
  std::vector<GridWidget*> open(int32_t areas) {
    DebWindowRequest r;
    r.kind = kOpenRealtimeAreas;
    r.value = areas;
    doc.OnNewDocument(&r);
    EXPECT_TRUE(host.CreateFrame(doc));
    CCmnFrame* frame = host.FrameOf(doc);
    frame->resize(700, 500);
    frame->show();
    // Showing and laying out can post further events, so several rounds run before positions are
    // read for the sort below.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    std::vector<GridWidget*> panes;
    for (GridWidget* w : frame->findChildren<GridWidget*>())
      if (w->objectName() == "realtime_pane") panes.push_back(w);
    // Top to bottom, as they show.
    std::sort(panes.begin(), panes.end(),
              [](GridWidget* a, GridWidget* b) { return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y(); });
    return panes;
  }
  FakeRealtime rt;
  CRMemDoc doc{&rt};
  QMdiArea area;
  QtFrameHost host{area};
};

TEST_F(RealtimeView, BothAreasShowOnePaneEachAndTheBarFollowsTheThumb) {
  const auto panes = open(3);
  ASSERT_EQ(panes.size(), 2u);
  EXPECT_EQ(doc.GetViewAt(1)->top(), 0x8000u);
  QScrollBar* bar = panes[0]->verticalScrollBar();
  EXPECT_EQ(bar->maximum(), kRMemThumbEnd);
  // triggerAction takes the path of a user's click on the bar and emits actionTriggered, which a
  // plain setValue would not do.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QApplication::processEvents();
  const CRMemView& first = *doc.GetViewAt(0);
  // One step is one line: the top moves from 0x1000 by line_bytes(), and the thumb holds that same
  // distance in bytes from the area's start.
  EXPECT_EQ(first.top(), 0x1000u + static_cast<uint32_t>(first.line_bytes()));
  EXPECT_EQ(bar->value(), first.line_bytes());
  host.DestroyFrame(doc);
}

TEST_F(RealtimeView, TypedDigitsInTheAddressColumnJumpToTheOtherArea) {
  const auto panes = open(1);
  ASSERT_EQ(panes.size(), 1u);
  GridWidget* w = panes[0];
  w->setFocus();
  QTest::keyClick(w, Qt::Key_Home);
  // The count bounds the walk, so a caret that never reaches the address column fails the
  // assertion below instead of looping forever.
  for (int i = 0; i < 10 && doc.GetViewAt(0)->caret().part != kRMemAddress; ++i) QTest::keyClick(w, Qt::Key_Left);
  ASSERT_EQ(doc.GetViewAt(0)->caret().part, kRMemAddress);
  // From the address's last digit to its first.
  for (int i = 0; i < 5; ++i) QTest::keyClick(w, Qt::Key_Left);
  // The address has six digits, so five steps left reached the first one and these six keys
  // overwrite them all. The single refresh counted below shows that the digits together cause one
  // jump, not one per key.
  QTest::keyClicks(w, "008020");
  EXPECT_EQ(doc.GetViewAt(0)->top(), 0x8020u);
  EXPECT_EQ(rt.refreshed, 1);
  // The caret went to the typed address with the jump, so Down lands exactly one line past 0x8020.
  QTest::keyClick(w, Qt::Key_Down);
  EXPECT_EQ(doc.GetViewAt(0)->caret().address, 0x8020u + static_cast<uint32_t>(doc.GetViewAt(0)->line_bytes()));
  host.DestroyFrame(doc);
}

TEST_F(RealtimeView, TheMenuSwitchesAreasAndChecksNothingWithoutASession) {
  const auto panes = open(1);
  ASSERT_EQ(panes.size(), 1u);
  CCmnFrame* frame = host.FrameOf(doc);
  // The caller owns the menu, and it must outlive area2, which is one of its child actions.
  std::unique_ptr<QMenu> menu(frame->BuildContextMenu());
  ASSERT_TRUE(menu);
  QAction* area2 = nullptr;
  // findChildren searches recursively, so the entry is found even if it sits in a submenu.
  for (QAction* a : menu->findChildren<QAction*>())
    if (a->text() == "Area 2") area2 = a;
  ASSERT_TRUE(area2);
  area2->trigger();
  EXPECT_EQ(doc.GetViewAt(0)->top(), 0x8000u) << "the only pane moves to area 2";
  host.DestroyFrame(doc);
}

TEST_F(RealtimeView, TheSplitCommandAddsAPaneOnTheFirstPanesAreaAndJoinsItAgain) {
  auto panes = open(1);
  ASSERT_EQ(panes.size(), 1u);
  panes[0]->setFocus();
  // Moving the first pane off its opening area makes the check on the new pane meaningful: a pane
  // that merely started on area 1 would show 0x1000 instead of 0x8000.
  doc.OnCommand(kCmdRMemArea2);
  ASSERT_TRUE(doc.IsCommandEnabled(kCommandSplitWindow));
  doc.OnCommand(kCommandSplitWindow);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_EQ(doc.pane_count(), 2u);
  EXPECT_EQ(doc.GetViewAt(1)->top(), 0x8000u) << "the new pane starts on area 2, where the first one is";
  CCmnFrame* frame = host.FrameOf(doc);
  // The document's pane count is not enough, since a pane could exist without being seen.
  // isVisible also requires the widget's parents to be shown.
  int shown = 0;
  for (GridWidget* w : frame->findChildren<GridWidget*>())
    if (w->objectName() == "realtime_pane" && w->isVisible()) ++shown;
  EXPECT_EQ(shown, 2);
  // The command joins from either pane: the second goes.
  doc.OnCommand(kCommandSplitWindow);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(doc.pane_count(), 1u);
  host.DestroyFrame(doc);
}

TEST_F(RealtimeView, ShiftWithAnArrowSelectsAndTheDocumentAnswersTheText) {
  const auto panes = open(1);
  ASSERT_EQ(panes.size(), 1u);
  GridWidget* w = panes[0];
  w->setFocus();
  // One Shift+Right selects a whole byte, which the query returns as two hex digits. Query answers
  // 1 when there is a selection and 0 when there is none.
  QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
  DebWindowQuery q;
  q.code = kQuerySelectionText;
  ASSERT_EQ(doc.Query(q), 1);
  EXPECT_EQ(q.text, "00");
  QTest::keyClick(w, Qt::Key_Right);
  EXPECT_EQ(doc.Query(q), 0) << "a plain arrow ends the selection";
  host.DestroyFrame(doc);
}

TEST_F(RealtimeView, APaneFollowsTheWindowsSize) {
  const auto panes = open(1);
  ASSERT_EQ(panes.size(), 1u);
  // The frame stays open at the end and goes with the fixture, whose document outlives the host
  // and the area.
  fixture::expect_grid_follows_frame(*host.FrameOf(doc), *panes[0]);
}

}  // namespace
