/*
 * Stacks one pane, or two after a split, in a vertical splitter that gets each pane from a maker
 * function. A split starts from a drag of the small box at a pane's scroll bar or from a grid's
 * split_start hook, and both end in SplitRow. The splitter only adds the panes; whoever makes them
 * must also attach them, or they have neither box nor hooks. The boxes show only while there are
 * fewer than two panes, so adding or deleting a row refreshes them.
 */
#include "debugger/windows/bases/kinds/qt/split_frame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOption>

#include "debugger/windows/bases/grid/qt/grid_widget.h"

namespace {

// The small box above a pane's vertical scroll bar; while it is dragged
// the splitter's rubber band shows where the split will fall.
class SplitBox : public QWidget {
 public:
  SplitBox(CSplitFrame& frame, QWidget* parent) : QWidget(parent), frame_(&frame) {
    setObjectName("split_box");
    setCursor(Qt::SplitVCursor);
    setFixedHeight(kSplitBoxHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !frame_ || frame_->rows() >= 2) return;
    start_ = e->globalPosition().toPoint();
    frame_->set_tracking(true);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !frame_ || !frame_->tracking()) return;
    frame_->set_tracking(false);
    const QPoint end = e->globalPosition().toPoint();
    // Only a downward drag counts: an upward one gives a negative distance and leaves the single
    // pane as it was.
    if (end.y() - start_.y() < kSplitDragMin) return;
    frame_->SplitRow(frame_->mapFromGlobal(end).y());
  }

 private:
  static constexpr int kSplitBoxHeight = 7;
  QPointer<CSplitFrame> frame_;
  QPoint start_;
};

}  // namespace

CSplitFrame::CSplitFrame(std::function<QWidget*()> make_pane, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), make_pane_(std::move(make_pane)) {
  setChildrenCollapsible(false);
  if (QWidget* first = make_pane_ ? make_pane_() : nullptr) {
    first->setMinimumSize(kSplitMinPane, kSplitMinPane);
    addWidget(first);
  }
}

void CSplitFrame::SplitRow(int height) {
  if (count() >= 2 || !make_pane_) return;
  QWidget* second = make_pane_();
  if (!second) return;
  second->setMinimumSize(kSplitMinPane, kSplitMinPane);
  addWidget(second);
  const int total = orientation() == Qt::Vertical ? this->height() : width();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. When the total is under twice kSplitMinPane, both panes are asked for kSplitMinPane.
  const int top = std::clamp(height, kSplitMinPane, std::max(kSplitMinPane, total - kSplitMinPane));
  setSizes({top, std::max(kSplitMinPane, total - top)});
  show_split_boxes();
}

void CSplitFrame::DeleteRow(int row) {
  if (count() < 2 || row < 0 || row > 1) return;
  delete widget(row);
  show_split_boxes();
}

void CSplitFrame::show_split_boxes() {
  for (QWidget* box : findChildren<QWidget*>("split_box")) box->setVisible(count() < 2);
}

void CSplitFrame::ToggleSplit() {
  if (count() >= 2)
    DeleteRow(1);
  else
    SplitRow(height() / 2);
}

void CSplitFrame::AttachGrid(GridWidget& pane) {
  // The hooks live in the pane, so they hold a guarded pointer that turns null when the splitter
  // goes.
  QPointer<CSplitFrame> self(this);
  pane.split_available = [self] { return self && !self->tracking(); };
  pane.split_start = [self] {
    if (self) self->ToggleSplit();
  };
  AttachPane(pane);
}

void CSplitFrame::AttachPane(QAbstractScrollArea& pane) {
  auto* box = new SplitBox(*this, &pane);
  pane.addScrollBarWidget(box, Qt::AlignTop);
  // A second pane may be attached before it is added, while the count is still 1; SplitRow hides
  // both boxes afterwards.
  box->setVisible(count() < 2);
}
