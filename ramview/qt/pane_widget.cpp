/*
 * Shows one PaneModel and turns mouse, wheel and scroll bar input into calls on it. The model owns
 * the scroll position and the cursor; sync and sync_cursor copy them to the child widgets, and the
 * scroll handlers repaint when the model reports a change. A click is also passed to the LogView,
 * which the panes share along with its flags.
 */
#include "ramview/qt/pane_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/painter_canvas.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "ramview/qt/scroll_code.h"
#include "ramview/qt/templates.h"
#include "ramview/model/settings/colours.h"

namespace ramview {

// Has to agree with info_width_ in the constructor: LogViewWidget reports this width to the model,
// while the pane paints with the other.
int PaneWidget::info_width(const QFont& font) { return ui::qt::dialog_units(font).x(91); }

PaneWidget::PaneWidget(LogView& view, PaneModel& model, QWidget* parent)
    : QWidget(parent), view_(view), model_(model) {
  setFont(templates::pane_font());
  setFocusPolicy(Qt::ClickFocus);
  // Qt does not clear the background before paintEvent, so the information column is filled there
  // explicitly.
  setAttribute(Qt::WA_OpaquePaintEvent);
  const ui::DialogUnits du = ui::qt::dialog_units(font());
  info_width_ = du.x(91);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("c1043"));
  caption_->setGeometry(du.x(2), du.y(2), du.x(47) + du.x(40), du.y(23));
  caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  value_label_ = new QLabel(ui::qt::text(ui::translated("Value:")), this);
  value_label_->setObjectName(QStringLiteral("c1051"));
  value_label_->setGeometry(du.x(2), du.y(31), du.x(35), du.y(8));
  rows_ = new QScrollBar(Qt::Vertical, this);
  rows_->setObjectName(QStringLiteral("c1037"));
  // Qt emits actionTriggered after moving the slider position but before the value follows, so
  // setting the position here replaces Qt's proposal with the row the model chose. During a drag
  // the handle is left to the mouse.
  connect(rows_, &QScrollBar::actionTriggered, this, [this](int action) {
    const std::optional<ScrollCode> c = scroll_code_of(action);
    if (!c) return;
    const ScrollCode code = *c;
    if (model_.vscroll(code, rows_->sliderPosition())) update();
    if (code != ScrollCode::kThumbTrack) rows_->setSliderPosition(model_.rows().pos);
  });
  // Ends the drag and settles the handle on the model's row.
  connect(rows_, &QScrollBar::sliderReleased, this, [this] {
    if (model_.vscroll(ScrollCode::kEndScroll, 0)) update();
    rows_->setSliderPosition(model_.rows().pos);
  });
  cursor_line_ = new QWidget(this);
  cursor_line_->setObjectName(QStringLiteral("cursorLine"));
  cursor_line_->setAutoFillBackground(true);
  // Lets a click on the line reach the pane beneath.
  cursor_line_->setAttribute(Qt::WA_TransparentForMouseEvents);
  sync();
}

void PaneWidget::place() {
  const int sbw = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  rows_->setGeometry(width() - sbw, 0, sbw, height());
}

void PaneWidget::sync() {
  caption_->setText(ui::qt::text(model_.caption()));
  const ScrollBarState& r = model_.rows();
  const QSignalBlocker block(rows_);
  // The range comes before the value, because setValue clamps to the range in force.
  rows_->setRange(r.min, r.max);
  rows_->setPageStep(r.page);
  rows_->setValue(r.pos);
  sync_cursor();
}

// A negative cursor_x hides the line. The colour is read again on each call, so a changed colour
// table shows at the next sync.
void PaneWidget::sync_cursor() {
  QPalette pal = cursor_line_->palette();
  pal.setColor(QPalette::Window, ui::qt::colour_of(view_.colours()[colour::kCursor]));
  cursor_line_->setPalette(pal);
  const int x = model_.cursor_x();
  if (x < 0) {
    cursor_line_->hide();
  } else {
    cursor_line_->setGeometry(x, 0, 2, height());
    cursor_line_->show();
    cursor_line_->raise();
  }
  value_label_->setEnabled(!model_.no_value());
}

void PaneWidget::resizeEvent(QResizeEvent*) { place(); }

void PaneWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(QRect(0, 0, info_width_, height()), palette().color(QPalette::Button));
  ViewerFlags& flags = view_.flags();
  // The information column's background is already filled at this point; its text and the graph
  // are skipped.
  if (flags.paint_stop) return;
  ui::qt::PainterCanvas canvas(p);
  p.setClipRect(QRect(0, 0, info_width_, height()));
  model_.paint_info(canvas, {0, 0, info_width_, height()}, view_.document(), flags);
  // The graph starts where the information column ends. With info_width_ 150 and an area width of
  // 500, the clip covers x 150 to 650 inclusive.
  p.setClipRect(QRect(info_width_, 0, model_.area_width() + 1, height()));
  if (model_.paint_graph(canvas, view_.document(), flags, view_.colours()) < 0) flags.paint_stop = true;
}

// The x position becomes a sample number, which is set in this pane's model and then given to the
// view.
void PaneWidget::mousePressEvent(QMouseEvent* e) {
  setFocus();
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  const int64_t s = model_.click(static_cast<int>(e->position().x()), view_.flags());
  model_.set_cursor(s, view_.document(), view_.flags());
  view_.set_cursor_sample(s);
}

void PaneWidget::wheelEvent(QWheelEvent* e) {
  const int lines = QApplication::wheelScrollLines();
  if (model_.wheel(e->angleDelta().y(), lines)) {
    const QSignalBlocker block(rows_);
    rows_->setValue(model_.rows().pos);
    update();
  }
  // Accepted even when nothing moved, so the wheel event does not travel on to the parent.
  e->accept();
}

}  // namespace ramview
