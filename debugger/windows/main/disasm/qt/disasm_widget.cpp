#include "debugger/windows/main/disasm/qt/disasm_widget.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/main/disasm/disasm_doc.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/kinds/qt/paned_view.h"

namespace {

// The marks of a row: the run column's arrow (filled on the program
// counter's line) and the break column's circle.
void paint_run_mark(QPainter& p, const QRectF& cell, bool pc) {
  const QRectF r = cell.adjusted(cell.width() * 0.2, cell.height() * 0.2, -cell.width() * 0.2, -cell.height() * 0.2);
  QPainterPath arrow;
  arrow.moveTo(r.left(), r.top() + r.height() * 0.3);
  arrow.lineTo(r.center().x(), r.top() + r.height() * 0.3);
  arrow.lineTo(r.center().x(), r.top());
  arrow.lineTo(r.right(), r.center().y());
  arrow.lineTo(r.center().x(), r.bottom());
  arrow.lineTo(r.center().x(), r.top() + r.height() * 0.7);
  arrow.lineTo(r.left(), r.top() + r.height() * 0.7);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 128), 1));
  p.setBrush(pc ? QBrush(QColor(255, 255, 0)) : Qt::NoBrush);
  p.drawPath(arrow);
}

void paint_break_mark(QPainter& p, const QRectF& cell, int flags) {
  const qreal side = std::min(cell.width(), cell.height()) * 0.7;
  const QRectF r(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
  const bool enabled = flags & (kLineBreakOther | kLineBreak), second = flags & kLineBreakSecond;
  const bool disabled = flags & kLineBreakDisabled;
  p.setPen(QPen(QColor(0, 128, 0), 1.5));
  p.setBrush(disabled ? QBrush(QColor(255, 255, 0), Qt::BDiagPattern) : Qt::NoBrush);
  p.drawEllipse(r);
  if (enabled || second) {
    p.setPen(QPen(second && !enabled ? QColor(0, 0, 255) : QColor(255, 0, 0), 2));
    const QRectF x = r.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
  }
}

class DisasmWidget : public GridWidget {
 public:
  // doc points at the document while it lives (the frame view clears it).
  DisasmWidget(std::shared_ptr<CDAsmView> view, CDAsmDoc** doc, QWidget* parent)
      : GridWidget(*view, parent), pane_(std::move(view)), view_(*pane_), doc_(doc) {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The grid puts the slider where its own lines say; this pane's
    // thumb follows the line history instead, set once the action is done.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { QTimer::singleShot(0, this, [this] { sync_thumb(); }); });
  }

  ~DisasmWidget() override {
    // pane_ may hold the last reference to the grid the base draws.
    release_grid();
    if (*doc_) (*doc_)->RemovePane(view_);
  }

  void scroll_bars_changed() override {
    GridWidget::scroll_bars_changed();
    sync_thumb();
  }

 protected:
  void sync_thumb() {
    QScrollBar* bar = verticalScrollBar();
    const QSignalBlocker quiet(bar);
    bar->setRange(0, CDAsmView::kThumbRange);
    bar->setPageStep(CDAsmView::kThumbRange / 16);
    bar->setValue(view_.thumb());
  }

  void focusInEvent(QFocusEvent* e) override {
    if (*doc_) (*doc_)->SetActiveView(view_);
    GridWidget::focusInEvent(e);
  }

  void resizeEvent(QResizeEvent* e) override {
    // The pane compares the old layout with the new one itself.
    QAbstractScrollArea::resizeEvent(e);
    if (*doc_) view_.Resize(viewport()->width(), viewport()->height());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && *doc_) {
      const QPoint at = e->position().toPoint();
      view_.OnMousePress(at.x(), at.y(), e->modifiers() & Qt::ShiftModifier);
    }
    e->accept();
  }
  // The second press of a quick double click in the margin is a press
  // of its own: two clicks on the break column set and clear a break.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    const QPoint at = e->position().toPoint();
    if (e->button() == Qt::LeftButton && *doc_ && at.x() < kMarginBreakColumns * view_.char_width())
      view_.OnMousePress(at.x(), at.y(), false);
    else
      GridWidget::mouseDoubleClickEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // A press in the margin selects nothing while the mouse moves.
    if (view_.press_state() == 0) GridWidget::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !*doc_) return;
    const QPoint at = e->position().toPoint();
    view_.OnMouseRelease(at.x(), at.y());
    viewport()->update();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Between the document's end and the frame's the pane has no rows.
    if (!*doc_ || !DebLinePaneKey(view_, e->key(), e->modifiers(), LinePaneEnds::kGrid))
      return GridWidget::keyPressEvent(e);
    viewport()->update();
    e->accept();
  }
  void paintEvent(QPaintEvent* e) override {
    GridWidget::paintEvent(e);
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    const int cw = view_.char_width(), lh = view_.line_height();
    const int rows = std::min(view_.visible_lines() + 1, view_.formatted_rows());
    for (int row = 0; row < rows; ++row) {
      const int flags = view_.row_flags(row);
      if (!(flags & kLineInstruction)) continue;
      paint_run_mark(p, QRectF(0, row * lh, 2 * cw, lh), flags & kLinePc);
      paint_break_mark(p, QRectF(2 * cw, row * lh, 2 * cw, lh), flags);
    }
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (e->mimeData()->hasText()) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (e->mimeData()->hasText()) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    if (!e->mimeData()->hasText() || !*doc_) return;
    if (view_.Drop(e->mimeData()->text().toStdString())) e->acceptProposedAction();
    viewport()->update();
  }

 private:
  std::shared_ptr<CDAsmView> pane_;
  CDAsmView& view_;
  CDAsmDoc** doc_;
};

}  // namespace

void DebRegisterDisasmView() {
  CDAsmDoc::SetScreenCells(DebScreenCells);
  DebRegisterViewMaker(kDisasmKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* d = dynamic_cast<CDAsmDoc*>(&doc);
    if (!d) return nullptr;
    return new CPanedView<CDAsmDoc, DisasmWidget>(*d, frame, QStringLiteral("disasm_grid"),
                                                  [](CDAsmDoc& doc) { return doc.shared_view(); });
  });
}
