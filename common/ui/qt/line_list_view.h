// A line list (common/ui/model/line_list.h) as Qt shows it: one row a
// line, painted from the list for the rows in sight only. Lines that come
// while a tool runs are taken in one batch a turn of the event loop: one
// setting of the scroll bars and one scroll to the end for all of them,
// then the window repaints. Nothing here walks the rows, so a line costs
// the same whether the list holds ten lines or two hundred thousand.
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <optional>

#include "common/ui/model/line_list.h"

namespace ui::qt {

class LineListView : public QAbstractScrollArea, public LineListObserver {
  Q_OBJECT

 public:
  // Over a list of its own, of that capacity.
  explicit LineListView(size_t capacity = LineList::kNoCapacity, QWidget* parent = nullptr);
  ~LineListView() override;

  LineList& list() { return *list_; }
  const LineList& list() const { return *list_; }

  // The row under a point of the viewport, and a row's rectangle there;
  // both settle a batch still waiting first.
  std::optional<size_t> row_at(QPoint viewport_point);
  QRect row_rect(size_t row);
  // The row in sight (the batch waiting settled first).
  void scroll_to_row(size_t row);
  // The batch waiting, taken now.
  void settle();

  // A double click on a row (after it was selected).
  std::function<void(size_t row)> activated;
  std::function<void(const QPoint& global)> context_menu;

  // What the view did, for the tests that hold its cost per line flat.
  struct Work {
    long batches = 0;       // batches settled
    long scrolls = 0;       // scrolls to the end
    long rows_painted = 0;  // rows drawn by the paints
    long measured = 0;      // lines measured for the horizontal extent
  };
  const Work& work() const { return work_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void appended(size_t first, size_t count) override;
  void reset() override;
  void selection_changed() override;
  void post_batch();
  // The bars and the scroll of the batch waiting; false when none waits.
  bool settle_bars();
  void update_bars();
  int row_height() const;
  int rows_in_sight() const;
  void move_selection(long by_rows, bool to_end = false);

  std::unique_ptr<LineList> list_;
  bool pending_ = false;    // lines or a reset not yet taken
  bool posted_ = false;     // the event loop will take them
  bool follow_end_ = false; // the batch appended lines
  bool remeasure_ = true;   // the widest line is to be measured again
  size_t measured_row_ = 0, measured_size_ = 0;
  int widest_px_ = 0;
  Work work_;
};

}  // namespace ui::qt
