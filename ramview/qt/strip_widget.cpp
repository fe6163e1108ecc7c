/*
 * Draws the time strip and passes its input on to the LogView model, which holds the scroll
 * position and times. Scroll bar actions and wheel turns go out through strip_scroll() and
 * wheel(), and sync() brings texts, range and position back. The ruler model decides from the
 * mouse position when an event tip shows or hides; RulerWidget and EventTip carry that out. The
 * view may have no strip, so code that reads it tests the pointer first.
 */
#include "ramview/qt/strip_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include "common/ui/qt/dialog.h"
#include "common/ui/qt/painter_canvas.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"
#include "ramview/qt/scroll_code.h"
#include "ramview/qt/templates.h"

namespace ramview {

namespace {


QFont tip_font() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  return f;
}

}  // namespace

EventTip::EventTip(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  // Together with WindowDoesNotAcceptFocus this keeps activation and keyboard focus where they
  // were when the tip appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName(QStringLiteral("eventTip"));
  setFont(tip_font());
  resize(190, 55);
}

void EventTip::show_text(const QPoint& at, const QString& text) {
  if (isVisible()) return;
  text_ = text;
  const QFontMetrics fm(font());
  const int w = fm.horizontalAdvance(text);
  const int left = at.x() + 3;
  // Text 60 px wide at x = 100 gives left 103 and right 228, a wrap width of 125 and, with the 5
  // px added below, a tip 130 px wide. From 190 px on, the wrap width stays at 190 and the text
  // grows downwards.
  int right = w >= 190 ? at.x() + 193 : at.x() + 2 * w + 8;
  const int top = at.y() + 2;
  const QRect wrapped = fm.boundingRect(QRect(left, top, right - left, 1000), Qt::TextWordWrap, text);
  const int bottom = top + wrapped.height() + 5;
  right += 5;
  QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect(0, 0, 1920, 1080);
  int x = at.x(), y = at.y();
  // An overflowing tip moves back by its own size plus 16 px: at x = 1850 on a 1920 px screen, a
  // tip 130 px wide starts at 1704.
  if (right >= screen.width()) x = x + left - right - 16;
  if (bottom >= screen.height()) y = y + top - bottom - 16;
  setGeometry(x, y, right - left, bottom - top);
}

void EventTip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ui::qt::colour_of(0xC8FFFF));
  QStyleOptionFrame edge;
  edge.rect = rect();
  edge.state = QStyle::State_Raised;
  edge.lineWidth = 1;
  style()->drawPrimitive(QStyle::PE_Frame, &edge, &p, this);
  p.setPen(Qt::black);
  // The offsets 3 and 2 match left and top in show_text(). The width left here is 2 px more than
  // the one measured, so the text needs no more lines than were counted.
  p.drawText(rect().adjusted(3, 2, 0, 0), Qt::TextWordWrap, text_);
}

RulerWidget::RulerWidget(LogView& view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("c1039"));
  // Without tracking, Qt sends move events only while a button is held, and hovering would bring
  // up no tip.
  setMouseTracking(true);
  // Qt no longer clears the background, so paintEvent() has to fill the whole rectangle, even when
  // there is no strip.
  setAttribute(Qt::WA_OpaquePaintEvent);
  timer_.setInterval(300);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) hide_tip();
  });
}

void RulerWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  TimeStrip* strip = view_.strip();
  if (strip == nullptr) return;
  ui::qt::PainterCanvas canvas(p);
  strip->ruler().paint(&canvas, view_.document(), view_.flags());
}

// Hides the window and tells the ruler model, so that both agree that no tip is up. Works before
// the first tip exists too.
void RulerWidget::hide_tip() {
  if (tip_ != nullptr) tip_->hide();
  if (TimeStrip* strip = view_.strip()) strip->ruler().tip_hidden();
  timer_.stop();
}

void RulerWidget::mouseMoveEvent(QMouseEvent* e) {
  TimeStrip* strip = view_.strip();
  if (strip == nullptr) return;
  const TimeRuler::Tip tip = strip->ruler().track_tip(static_cast<int>(e->position().x()), view_.flags());
  if (tip.action == TimeRuler::TipAction::kShow) {
    // Made on first need and then reused; the top-level window is its parent and deletes it.
    if (tip_ == nullptr) tip_ = new EventTip(window());
    const QPoint at = mapToGlobal(e->position().toPoint()) - QPoint(0, 15);
    tip_->show_text(at, QString::fromLatin1(tip.text.c_str()));
    tip_->show();
    timer_.start();
  } else if (tip.action == TimeRuler::TipAction::kHide) {
    hide_tip();
  }
}

void RulerWidget::leaveEvent(QEvent*) { hide_tip(); }

int StripWidget::strip_height(const QFont& font) { return ui::qt::dialog_units(font).y(29); }

StripWidget::StripWidget(LogView& view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName(QStringLiteral("strip"));
  // Must come before dialog_units(font()), since the units below are measured in this font.
  setFont(templates::pane_font());
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(true);
  const ui::DialogUnits du = ui::qt::dialog_units(font());
  label_width_ = du.x(91);
  label_ = new QLabel(ui::qt::text(ui::translated("Time:            [ms]")), this);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setGeometry(0, 0, label_width_, du.y(29));
  auto* view_label = new QLabel(ui::qt::text(ui::translated("View")), this);
  view_label->setGeometry(du.x(3), du.y(11), du.x(23), du.y(8));
  view_time_ = new QLabel(this);
  view_time_->setObjectName(QStringLiteral("c1041"));
  view_time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  view_time_->setGeometry(du.x(31), du.y(11), du.x(56), du.y(8));
  auto* cursor_label = new QLabel(ui::qt::text(ui::translated("Cursor")), this);
  cursor_label->setGeometry(du.x(3), du.y(19), du.x(23), du.y(8));
  cursor_time_ = new QLabel(QStringLiteral("0"), this);
  cursor_time_->setObjectName(QStringLiteral("c1040"));
  cursor_time_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cursor_time_->setGeometry(du.x(31), du.y(18), du.x(56), du.y(8));
  ruler_ = new RulerWidget(view, this);
  bar_ = new QScrollBar(Qt::Horizontal, this);
  bar_->setObjectName(QStringLiteral("c1037"));
  // Qt emits this after the slider position moved but before the value follows, so
  // setSliderPosition() puts the model's position in place of Qt's own step. During a drag the
  // thumb stays under the mouse.
  connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) {
    const std::optional<ScrollCode> c = scroll_code_of(action);
    if (!c) return;
    const ScrollCode code = *c;
    view_.strip_scroll(code, bar_->sliderPosition());
    if (code != ScrollCode::kThumbTrack && view_.strip() != nullptr) bar_->setSliderPosition(view_.strip()->bar().pos);
  });
  // Letting go of the thumb is no slider action, so the end of a drag needs this signal.
  connect(bar_, &QScrollBar::sliderReleased, this, [this] { view_.strip_scroll(ScrollCode::kEndScroll, 0); });
}

void StripWidget::resizeEvent(QResizeEvent*) {
  const ui::DialogUnits du = ui::qt::dialog_units(font());
  ruler_->setGeometry(label_width_, 0, width() - label_width_, du.y(18));
  bar_->setGeometry(label_width_, du.y(18), width() - label_width_, height() - du.y(18));
}

void StripWidget::sync() {
  TimeStrip* strip = view_.strip();
  if (strip == nullptr) return;
  view_time_->setText(QString::fromStdString(strip->view_text()));
  cursor_time_->setText(QString::fromStdString(strip->cursor_text()));
  const ScrollBarState& b = strip->bar();
  const QSignalBlocker block(bar_);
  // QScrollBar's maximum is the last position, not the end of the content: 0 to 100 with page 30
  // gives 0 to 70. A page as large as max leaves no room to scroll. The range goes in before the
  // value, which Qt clamps to it.
  bar_->setRange(b.min, b.max > b.page ? b.max - b.page : b.min);
  bar_->setPageStep(b.page > 0 ? b.page : 1);
  bar_->setValue(b.pos);
  ruler_->update();
}

void StripWidget::wheelEvent(QWheelEvent* e) {
  view_.wheel(e->angleDelta().y(), QApplication::wheelScrollLines());
  e->accept();
}

}  // namespace ramview
