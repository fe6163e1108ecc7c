// The coverage window offscreen: typed keys move the top, the split makes
// a second pane that takes the unit command, the pane's bar follows the
// top and the pop-up menu checks the active pane's unit.
#include <gtest/gtest.h>

#include "debugger/windows/main/tests/view_fixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <map>
#include <QTest>

#include "debugger/engine/coverage/coverage.h"
#include "debugger/windows/analysis/coverage/coverage_doc.h"
#include "debugger/windows/analysis/tests/follow_resize.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/placement.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"

namespace {

class CoverageView : public fixture::ViewFixture {
 protected:
  void TearDown() override {
    // The areas are engine state shared between tests, so they are emptied before the session is
    // torn down.
    cov_state().areas.clear();
    ViewFixture::TearDown();
  }
  // Needs an open coverage window, as the document found is dereferenced untested.
  CCovDoc& doc() { return dynamic_cast<CCovDoc&>(*DebKindHolder(kCoverageKind)->FindDocument(nullptr)); }
};

TEST_F(CoverageView, KeysTypeTheTopAndTheSplitPaneTakesTheUnit) {
  CCmnFrame* frame = open(kCoverageKind);
  ASSERT_NE(frame, nullptr);
  frame->resize(700, 400);
  QApplication::processEvents();
  auto grids = frame->widget()->findChildren<GridWidget*>("coverage_grid");
  ASSERT_EQ(grids.size(), 1);
  GridWidget* grid = grids[0];
  grid->setFocus();
  // The top moves once all six digits are typed, so the caret is first brought back to the first
  // digit.
  for (int i = 0; i < 6; ++i) QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClicks(grid, "00ff00");
  EXPECT_EQ(doc().GetView(0)->top(), 0xFF00u);
  EXPECT_GT(doc().GetView(0)->cells(), 1) << "the pane's width sets its cells";
  // The bar shows the top by 1024 addresses.
  auto* bar = frame->widget()->findChild<QScrollBar*>("coverage_bar");
  ASSERT_NE(bar, nullptr);
  // 0xFF00 is 65280, and 65280 / 1024 is 63 after the integer division.
  EXPECT_EQ(bar->value(), 0xFF00 / 1024);
  // Takes the same path as a click on the bar's arrow: actionTriggered, then OnVScrollCode, which
  // moves by one row whatever the pane's width.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(doc().GetView(0)->top(), 0xFF00u + doc().GetView(0)->line_step());
  // Split: the new pane copies the first and takes the keys.
  auto* split = frame->widget()->findChild<CSplitFrame*>("coverage_split");
  ASSERT_NE(split, nullptr);
  split->ToggleSplit();
  // The new pane takes the focus from a zero timer, so the unit command below would reach the
  // first pane without this.
  QApplication::processEvents();
  ASSERT_EQ(doc().pane_count(), 2);
  EXPECT_EQ(doc().GetView(1)->top(), doc().GetView(0)->top());
  // The command names no pane: it goes to the active one, which is now the second, and the first
  // keeps its unit.
  frame->RunCommand(kCmdCovUnit1);
  EXPECT_EQ(doc().GetView(1)->unit(), 1);
  EXPECT_EQ(doc().GetView(0)->unit(), 0);
  EXPECT_TRUE(doc().IsCommandChecked(kCmdCovUnit1));
  // The pop-up menu checks the active pane's unit.
  std::map<int, bool> checked;
  // The runner stands in for showing the menu, so the test can read the actions without a user to
  // close it.
  CCmnFrame::set_menu_runner([&](QMenu& m, const QPoint&) {
    for (QAction* a : m.actions())
      if (!a->isSeparator()) checked[a->data().toInt()] = a->isChecked();
  });
  frame->ShowContextMenu(QPoint(10, 10));
  // Presence is tested first because operator[] adds a missing entry as false, which would let the
  // EXPECT_FALSE below pass for a command that is not in the menu.
  ASSERT_TRUE(checked.count(kCmdCovUnit1) && checked.count(kCmdCovUnit16) && checked.count(kCmdCovClear));
  EXPECT_TRUE(checked[kCmdCovUnit1]);
  EXPECT_FALSE(checked[kCmdCovUnit16]);
  // Joining takes the second pane's model away with it.
  split->ToggleSplit();
  QApplication::processEvents();
  // The document is still attached here, so ~CovPane calls RemovePane; closing the whole window
  // would leave the count alone.
  EXPECT_EQ(doc().pane_count(), 1);
}

TEST_F(CoverageView, DroppedTextMovesThePaneToItsAddress) {
  CCmnFrame* frame = open(kCoverageKind);
  ASSERT_NE(frame, nullptr);
  frame->resize(700, 400);
  QApplication::processEvents();
  GridWidget* grid = frame->widget()->findChild<GridWidget*>("coverage_grid");
  ASSERT_NE(grid, nullptr);
  QMimeData data;
  // The spaces must be trimmed and the digits read as hexadecimal for the top to become 0x1234.
  data.setText(" 1234 ");
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Drag events are sent to the viewport, where Qt delivers them, and reach CovGrid's handlers
  // from there.
  QApplication::sendEvent(grid->viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &drop);
  EXPECT_EQ(doc().GetView(0)->top(), 0x1234u);
}

TEST_F(CoverageView, TheRestoredSplitOpensWithBothPanes) {
  ::CoverageView v;
  v.first = {0x100, 0, 0};
  v.second = {0x9000, 0, 0};
  v.second_unit = 1;
  // A split row above zero is what brings the second pane back; at zero the window would open with
  // one.
  v.split_row = 150;
  // Set before the window opens, since the document takes its panes' state from the environment
  // then.
  core_->emulator_environment().SetCoverageView(v);
  ASSERT_EQ(DebCmdOpenCoverageWindow(nullptr), 0);
  // The split is made by a zero timer, so the second pane exists after this and not before.
  QApplication::processEvents();
  ASSERT_EQ(doc().pane_count(), 2);
  EXPECT_EQ(doc().GetView(1)->top(), 0x9000u);
  EXPECT_EQ(doc().GetView(1)->unit(), 1);
}

// A window saved minimised with its split: the split is made at the
// window's own size, and the window is an icon again afterwards.
TEST_F(CoverageView, ARestoredSplitOfAMinimisedWindowSplitsThenMinimisesAgain) {
  ::CoverageView v;
  v.first = {0x100, 0, 0};
  v.second = {0x9000, 0, 0};
  v.split_row = 120;
  core_->emulator_environment().SetCoverageView(v);
  DebSaveFrameRect(kCoverageKind, {10, 10, 610, 410}, "");
  // State 1 makes the window open as an icon, the case in which the view has to show it at normal
  // size before splitting.
  DebSaveFrameState(kCoverageKind, 1, "");
  ASSERT_EQ(DebCmdOpenCoverageWindow(nullptr), 0);
  QApplication::processEvents();
  ASSERT_EQ(doc().pane_count(), 2);
  CCmnFrame* frame = host_frames_->FrameOf(doc());
  ASSERT_NE(frame, nullptr);
  // The view shows the frame normally for the split, so this proves it was minimised again.
  EXPECT_TRUE(frame->isMinimized());
  auto* split = frame->widget()->findChild<CSplitFrame*>("coverage_split");
  ASSERT_NE(split, nullptr);
  // The row asked for is 120. The bound is loose because the splitter may adjust it, yet a split
  // made at an icon's height could not reach it.
  EXPECT_GT(split->sizes().value(0), 20) << "split at the window's size, not the icon's";
}

TEST_F(CoverageView, TheGridFollowsTheWindowsSize) {
  CCmnFrame* frame = open(kCoverageKind);
  ASSERT_NE(frame, nullptr);
  frame->resize(500, 300);
  auto* grid = frame->widget()->findChild<GridWidget*>("coverage_grid");
  ASSERT_NE(grid, nullptr);
  // The shared helper resizes the frame and checks the grid against it.
  fixture::expect_grid_follows_frame(*frame, *grid);
}

}  // namespace
