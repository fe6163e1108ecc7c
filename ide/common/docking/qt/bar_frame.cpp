/*
 * Turns mouse and key events into calls on a CResizeBar, which holds the state of the drag, while
 * this widget grabs the mouse and draws the band. A left press on the strip starts tracking, moves
 * shift the band, and stop ends the drag by accepting or cancelling it. A change other than zero
 * is then passed to the accepted hook. Hit tests use local coordinates, the drag itself global
 * ones.
 */
#include "ide/common/docking/qt/bar_frame.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QVBoxLayout>

namespace cmn::qt {
namespace {

// QRect's right and bottom name the last pixel, FrameRect's the one after it: left 10 and width 5
// give right() 14, so 15 here.
FrameRect frame_rect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

}  // namespace

BarFrame::BarFrame(CResizeBar& bar, QWidget* content, Hooks hooks, QWidget* parent)
    : QWidget(parent), bar_(bar), hooks_(std::move(hooks)) {
  setObjectName("bar_frame");
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(content);
  side_changed();
}

void BarFrame::side_changed() {
  const Margins m = bar_.ChildMargins();
  layout()->setContentsMargins(m.left, m.top, m.right, m.bottom);
}

void BarFrame::mousePressEvent(QMouseEvent* event) {
  if (bar_.tracking()) {
    // A right press cancels; the left one is the drag's own.
    if (event->button() == Qt::RightButton) stop(false);
    return;
  }
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton || !bar_.SplitterHitTest({at.x(), at.y()}, frame_rect(rect())))
    return QWidget::mousePressEvent(event);
  const QPoint global = event->globalPosition().toPoint();
  const QRect client(mapToGlobal(QPoint(0, 0)), size());
  const QRect work = hooks_.work_area ? hooks_.work_area() : QRect();
  bar_.StartTracking({global.x(), global.y()}, frame_rect(client), frame_rect(work));
  if (!bar_.tracking()) return;
  // Keys reach this widget only with the focus, so Escape and Enter depend on this line; the grab
  // keeps moves and the release coming when the pointer leaves the strip.
  setFocus(Qt::MouseFocusReason);
  grabMouse();
  show_band();
}

void BarFrame::show_band() {
  QWidget* on = hooks_.band_parent ? hooks_.band_parent : this;
  if (!band_) band_ = new QRubberBand(QRubberBand::Line, on);
  const FrameRect& t = bar_.tracker();
  // The tracker is in global coordinates and must be mapped to the widget the band is drawn on.
  band_->setGeometry(QRect(on->mapFromGlobal(QPoint(t.left, t.top)), QSize(t.width(), t.height())));
  band_->show();
}

void BarFrame::mouseMoveEvent(QMouseEvent* event) {
  if (!bar_.tracking()) {
    const QPoint at = event->position().toPoint();
    const bool on_strip = bar_.SplitterHitTest({at.x(), at.y()}, frame_rect(rect()));
    setCursor(on_strip ? (bar_.horizontal() ? Qt::SizeVerCursor : Qt::SizeHorCursor) : Qt::ArrowCursor);
    return;
  }
  const QPoint global = event->globalPosition().toPoint();
  if (bar_.MoveTracking({global.x(), global.y()})) show_band();
}

void BarFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (bar_.tracking() && event->button() == Qt::LeftButton) stop(true);
  else QWidget::mouseReleaseEvent(event);
}

void BarFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  if (bar_.tracking()) stop(false);
  const QPoint at = event->position().toPoint();
  if (bar_.floating() || bar_.SplitterHitTest({at.x(), at.y()}, frame_rect(rect()))) {
    if (hooks_.toggle_docking) hooks_.toggle_docking();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void BarFrame::keyPressEvent(QKeyEvent* event) {
  if (bar_.tracking() && event->key() == Qt::Key_Escape) return stop(false);
  if (bar_.tracking() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) return stop(true);
  QWidget::keyPressEvent(event);
}

void BarFrame::focusOutEvent(QFocusEvent* event) {
  if (bar_.tracking()) stop(false);
  QWidget::focusOutEvent(event);
}

void BarFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Sizes that arrive during a drag are not reported, so a listener does not store them as the
  // bar's docked size.
  if (!bar_.tracking()) emit resized(size());
}

void BarFrame::stop(bool accept) {
  // The mouse is freed and the band hidden before the hook runs, so a new layout does not start
  // under a held grab.
  releaseMouse();
  if (band_) band_->hide();
  const int change = bar_.StopTracking(accept);
  if (change != 0 && hooks_.accepted) hooks_.accepted(change);
}

}  // namespace cmn::qt
