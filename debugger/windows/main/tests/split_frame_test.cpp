// The two-pane frame: it splits once, joins back to its first pane, and
// command 35781 switches between the two.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/split_frame.h"

namespace {

TEST(SplitFrame, HoldsAtMostTwoPanesAndKeepsItsLastOne) {
  int made = 0;
  CSplitFrame frame([&made] { return new QLabel(QString::number(++made)); });
  frame.resize(300, 200);
  ASSERT_EQ(frame.rows(), 1);
  frame.SplitRow(60);
  ASSERT_EQ(frame.rows(), 2);
  EXPECT_EQ(made, 2);
  frame.SplitRow(80);  // already split
  EXPECT_EQ(frame.rows(), 2);
  EXPECT_EQ(made, 2);
  frame.DeleteRow(0);
  ASSERT_EQ(frame.rows(), 1);
  EXPECT_EQ(static_cast<QLabel*>(frame.widget(0))->text(), "2");
  frame.DeleteRow(0);  // the last pane stays
  EXPECT_EQ(frame.rows(), 1);
}

TEST(SplitFrame, TheSplitCommandSplitsInTheMiddleAndJoins) {
  CSplitFrame frame([] { return new QLabel; });
  frame.resize(300, 200);
  frame.show();
  frame.ToggleSplit();
  ASSERT_EQ(frame.rows(), 2);
  const QList<int> sizes = frame.sizes();
  EXPECT_NEAR(sizes[0], sizes[1], frame.handleWidth() + 2);
  frame.ToggleSplit();
  EXPECT_EQ(frame.rows(), 1);
}

TEST(SplitFrame, APaneThatCannotBeMadeLeavesTheFrameAsItWas) {
  bool fail = false;
  CSplitFrame frame([&fail]() -> QWidget* { return fail ? nullptr : new QLabel; });
  fail = true;
  frame.SplitRow(50);
  EXPECT_EQ(frame.rows(), 1);
}

}  // namespace

namespace {

// Two grid panes on grids of their own, the way a source or memory window
// makes them.
struct GridSplit {
  std::vector<std::unique_ptr<CCmnView>> grids;
  CSplitFrame frame{[this] {
    auto& grid = grids.emplace_back(std::make_unique<CCmnView>());
    grid->SetGridSize(40, 60);
    auto* pane = new GridWidget(*grid);
    frame.AttachGrid(*pane);
    return pane;
  }};
  GridWidget* pane(int row) { return static_cast<GridWidget*>(frame.widget(row)); }
  QWidget* box(int row) { return pane(row)->findChild<QWidget*>("split_box"); }
};

TEST(SplitFrame, DraggingTheSplitBoxMakesTheSecondPaneWhereItIsLetGo) {
  GridSplit s;
  s.frame.resize(300, 300);
  s.frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.frame));
  QWidget* box = s.box(0);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  // The box sits above the vertical scroll bar.
  EXPECT_LE(box->mapTo(&s.frame, QPoint(0, box->height())).y(),
            s.pane(0)->verticalScrollBar()->mapTo(&s.frame, QPoint(0, 0)).y());

  // A click is not a split.
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(s.frame.tracking());
  EXPECT_FALSE(s.grids[0]->IsCommandEnabled(kCmdSplitRows));  // not while tracking
  QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(3, 4));
  EXPECT_EQ(s.frame.rows(), 1);
  EXPECT_FALSE(s.frame.tracking());

  const int drop = 120;
  QTest::mousePress(box, Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseRelease(box, Qt::LeftButton, {}, box->mapFrom(&s.frame, QPoint(3, drop)));
  ASSERT_EQ(s.frame.rows(), 2);
  EXPECT_NEAR(s.frame.sizes()[0], drop, s.frame.handleWidth() + 2);
  // Both panes are there: no box is left to split a third time.
  EXPECT_FALSE(s.box(0)->isVisible());
  EXPECT_FALSE(s.box(1)->isVisible());
}

TEST(SplitFrame, TheGridsSplitCommandJoinsAndSplitsThroughTheFrame) {
  GridSplit s;
  s.frame.resize(300, 300);
  s.frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.frame));
  EXPECT_TRUE(s.grids[0]->IsCommandEnabled(kCmdSplitRows));
  EXPECT_TRUE(s.grids[0]->OnCommand(kCmdSplitRows));
  ASSERT_EQ(s.frame.rows(), 2);
  EXPECT_TRUE(s.grids[1]->OnCommand(kCmdSplitRows));
  ASSERT_EQ(s.frame.rows(), 1);
  EXPECT_TRUE(s.box(0)->isVisible());
}

TEST(SplitFrame, AGridOutsideASplitFrameHasNoSplitCommand) {
  CCmnView grid;
  grid.SetGridSize(10, 10);
  GridWidget pane(grid);
  EXPECT_FALSE(grid.IsCommandEnabled(kCmdSplitRows));
  EXPECT_TRUE(grid.OnCommand(kCmdSplitRows));  // handled, and nothing happens
}

}  // namespace
