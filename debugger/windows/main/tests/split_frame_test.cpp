// The two-pane frame: it splits once, joins back to its first pane, and
// command 35781 switches between the two.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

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
