// The line list's view offscreen: the lines of one turn of the event loop
// are one batch (one scroll to the end, one paint of the rows in sight),
// as many of each with ten thousand lines as with a hundred; a click
// selects, the keys move the selection, Ctrl+C copies the line, a double
// click and the context menu reach their callbacks.
#include "common/ui/qt/line_list_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <string>

namespace {

// The turn of the event loop the lines come in, and the turns after it
// (the batch, then the paint it asks).
void let_the_loop_run() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

struct Figures {
  long batches, scrolls, rows_painted, measured, bar_moves;
  bool operator==(const Figures&) const = default;
};

// count lines come as a run's queued calls bring them, in one turn.
Figures add_in_one_turn(ui::qt::LineListView& view, int count, const std::string& text) {
  const ui::qt::LineListView::Work before = view.work();
  long moves = 0;
  const QMetaObject::Connection c =
      QObject::connect(view.verticalScrollBar(), &QScrollBar::valueChanged, [&moves] { ++moves; });
  for (int i = 0; i < count; ++i)
    QMetaObject::invokeMethod(&view, [&view, text, i] { view.list().append(text + std::to_string(i)); },
                              Qt::QueuedConnection);
  let_the_loop_run();
  QObject::disconnect(c);
  const ui::qt::LineListView::Work& w = view.work();
  return {w.batches - before.batches, w.scrolls - before.scrolls, w.rows_painted - before.rows_painted,
          w.measured - before.measured, moves};
}

TEST(LineListView, ALineCostsTheSameHoweverFullTheListIs) {
  ui::qt::LineListView view;
  view.resize(400, 200);
  view.show();
  let_the_loop_run();
  add_in_one_turn(view, 100, "a line of the run ");
  const Figures few = add_in_one_turn(view, 40, "a line of the run ");
  add_in_one_turn(view, 10000, "a line of the run ");
  const Figures many = add_in_one_turn(view, 40, "a line of the run ");
  EXPECT_EQ(few, many);
  // One batch, one scroll to the end, the rows in sight painted once.
  EXPECT_EQ(many.batches, 1);
  EXPECT_EQ(many.scrolls, 1);
  EXPECT_EQ(many.bar_moves, 1);
  const long sight = view.viewport()->height() / (view.fontMetrics().height() + 2) + 1;
  EXPECT_GT(many.rows_painted, 0);
  EXPECT_LE(many.rows_painted, sight);
  // The widest line stays the widest: no line was measured again.
  EXPECT_EQ(many.measured, 0);
  // The end is in sight.
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  const QRect last = view.row_rect(view.list().count() - 1);
  EXPECT_TRUE(view.viewport()->rect().contains(last.center()));
}

TEST(LineListView, ClicksKeysCopyDoubleClickAndMenu) {
  ui::qt::LineListView view;
  view.resize(400, 200);
  view.show();
  for (int i = 0; i < 50; ++i) view.list().append("line " + std::to_string(i));
  let_the_loop_run();
  view.scroll_to_row(0);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.row_rect(2).center());
  EXPECT_EQ(view.list().selected(), std::optional<size_t>(2));
  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.list().selected(), std::optional<size_t>(3));
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("line 3"));
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_EQ(view.list().selected(), std::optional<size_t>(49));
  EXPECT_TRUE(view.viewport()->rect().contains(view.row_rect(49).center()));
  QTest::keyClick(&view, Qt::Key_Home);
  EXPECT_EQ(view.list().selected(), std::optional<size_t>(0));
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);

  std::optional<size_t> activated;
  view.activated = [&](size_t row) { activated = row; };
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.row_rect(4).center());
  EXPECT_EQ(activated, std::optional<size_t>(4));
  EXPECT_EQ(view.list().selected(), std::optional<size_t>(4));
  // Below the last row: no row, no call.
  view.list().drop_first(45);
  activated.reset();
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.row_rect(10).center());
  EXPECT_EQ(activated, std::nullopt);

  bool menu = false;
  view.context_menu = [&](const QPoint&) { menu = true; };
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), view.viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(view.viewport(), &e);
  EXPECT_TRUE(menu);
}

}  // namespace
