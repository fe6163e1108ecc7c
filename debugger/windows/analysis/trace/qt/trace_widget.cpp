/*
 * Shows a pane of the trace in a grid widget and registers the maker that builds such widgets for
 * trace documents. Mouse, key and resize events go to the pane's view, which holds the position,
 * and the viewport is repainted after input. The scroll bar is set from the view's thumb, again
 * after each action on it. The document is reached through a pointer to a pointer, checked for
 * null before input is handled, because the widget may outlive the document.
 */
#include "debugger/windows/analysis/trace/qt/trace_widget.h"

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/analysis/trace/trace_doc.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include "common/ui/qt/text.h"
#include "debugger/windows/bases/grid/qt/grid_widget.h"
#include "debugger/windows/bases/kinds/qt/common_frame.h"
#include "debugger/windows/bases/kinds/qt/frame_host.h"
#include "debugger/windows/bases/kinds/qt/paned_view.h"

namespace {

class TraceWidget : public GridWidget {
 public:
  // The base is initialised before the members, so the view is dereferenced before it is moved
  // from. view_ is then bound through pane_.
  TraceWidget(std::shared_ptr<CTrcView> view, CTrcDoc** doc, QWidget* parent)
      : GridWidget(*view, parent), pane_(std::move(view)), view_(*pane_), doc_(doc) {
    // The grid's bar handling scrolls the pane; its thumb then follows
    // the pane's frames, not the grid's lines.
    auto sync_later = [this] { QTimer::singleShot(0, this, [this] { sync_thumb(); }); };
    // Qt emits actionTriggered before the bar's value is updated, so an immediate sync would be
    // overwritten. The zero timer runs after the grid has scrolled, and with the widget as its
    // context it never fires on a destroyed one.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, sync_later);
    connect(verticalScrollBar(), &QAbstractSlider::sliderReleased, this, sync_later);
  }
  ~TraceWidget() override {
    // The pane's removal may drop the document's hold on the view, but pane_ still keeps it alive
    // until this body has ended.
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
    // Setting the range and value would emit the bar's signals and could scroll the pane again.
    // The range comes first because setValue clamps to it.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, kTraceThumbRange);
    bar->setPageStep(kTraceThumbRange / 16);
    bar->setValue(view_.thumb());
  }
  bool viewportEvent(QEvent* e) override {
    if (e->type() == QEvent::ToolTip && *doc_ && trace_time_mark().on) {
      auto* help = static_cast<QHelpEvent*>(e);
      const std::string tip = (*doc_)->TipText(view_, help->pos().x(), help->pos().y());
      if (tip.empty())
        QToolTip::hideText();
      else
        QToolTip::showText(help->globalPos(), ui::qt::text(tip), viewport(), {}, kTipShowMs);
      // The event counts as handled even when there is no text, so the base class does not put up
      // a tip of its own.
      return true;
    }
    return GridWidget::viewportEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    if (*doc_) (*doc_)->SetActiveView(view_);
    GridWidget::focusInEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    // Calls the scroll area's handler directly and passes over the grid's own, then gives the view
    // its new size in pixels.
    QAbstractScrollArea::resizeEvent(e);
    if (*doc_) view_.Resize(viewport()->width(), viewport()->height());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (!*doc_) return;
    const int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
    if (e->button() == Qt::RightButton) {
      // The frame under the pointer is stored before the base class handles the press, so it is
      // already known to whatever that handling starts.
      view_.set_right_click_frame(view_.FrameAtY(y));
      GridWidget::mousePressEvent(e);
      return;
    }
    if (e->button() == Qt::LeftButton) view_.OnMousePress(x, y, e->modifiers() & Qt::ShiftModifier);
    viewport()->update();
    e->accept();
  }
  // Moves and releases are accepted without action, which keeps the grid's own mouse handling from
  // acting on them.
  void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
  void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!*doc_ || e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    view_.OnDoubleClick(at.x(), at.y());
    viewport()->update();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Ctrl+Home and Ctrl+End go to the trace's first and last frames.
    if (!*doc_ || !DebLinePaneKey(view_, e->key(), e->modifiers(), LinePaneEnds::kCtrlHomeEnd))
      return GridWidget::keyPressEvent(e);
    viewport()->update();
    e->accept();
  }

 private:
  // Must stay declared before view_, since members are initialised in declaration order and view_
  // refers to what this owns.
  std::shared_ptr<CTrcView> pane_;
  CTrcView& view_;
  CTrcDoc** doc_;
};

}  // namespace

// Must run before a trace window is opened, as the frame's view comes from the maker registered
// here. A document of another type yields null instead of a widget.
void DebRegisterTraceView() {
  CTrcDoc::SetScreenCells(DebScreenCells);
  DebRegisterViewMaker(kTraceKind, [](CCmnDoc& doc, CCmnFrame& frame) -> QWidget* {
    auto* d = dynamic_cast<CTrcDoc*>(&doc);
    if (!d) return nullptr;
    frame.set_tip_mode(0);
    return new CPanedView<CTrcDoc, TraceWidget>(*d, frame, QStringLiteral("trace_grid"),
                                                [](CTrcDoc& doc) { return doc.shared_view(0); });
  });
}
