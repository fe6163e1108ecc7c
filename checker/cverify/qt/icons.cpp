/*
 * Paints the icons of some commands with QPainter and registers one painter for each command id.
 * The shapes are laid out in fractions of the rectangle they are given, so they fit any size,
 * while their thin outlines stay one unit wide. Each shape sets the pen and brush it needs and
 * leaves them changed; nothing is kept between calls.
 */
#include "checker/cverify/qt/icons.h"

#include <QPainter>
#include <QPainterPath>

#include "checker/cverify/model/ids.h"
#include "common/ui/qt/icons.h"

namespace cverify {

namespace {

// The outline cuts the upper right corner: in a 20 by 20 square at the origin the cut runs from
// (12, 1.6) to (16, 5.6).
void page(QPainter& p, const QRect& r, QColor mark) {
  const qreal w = r.width(), h = r.height();
  QPainterPath sheet;
  sheet.moveTo(r.left() + w * 0.2, r.top() + h * 0.08);
  sheet.lineTo(r.left() + w * 0.6, r.top() + h * 0.08);
  sheet.lineTo(r.left() + w * 0.8, r.top() + h * 0.28);
  sheet.lineTo(r.left() + w * 0.8, r.top() + h * 0.92);
  sheet.lineTo(r.left() + w * 0.2, r.top() + h * 0.92);
  sheet.closeSubpath();
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  // The stroke grows with the icon but not below 1.5: a width of 20 gives 2, a width of 12 gives
  // 1.5 instead of 1.2.
  p.setPen(QPen(mark, qMax<qreal>(1.5, w / 10)));
  p.drawLine(QPointF(r.left() + w * 0.32, r.top() + h * 0.5), QPointF(r.left() + w * 0.68, r.top() + h * 0.5));
  p.drawLine(QPointF(r.left() + w * 0.32, r.top() + h * 0.68), QPointF(r.left() + w * 0.6, r.top() + h * 0.68));
}

void folder(QPainter& p, const QRect& r) {
  const qreal w = r.width(), h = r.height();
  p.setPen(QPen(QColor(120, 90, 20), 1));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.3, w * 0.8, h * 0.55));
  // The tab reaches from 0.2 to 0.32 of the height and the body starts at 0.3, so the two overlap
  // and no gap shows.
  p.drawRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.2, w * 0.35, h * 0.12));
}

// A pane: a window with the pane's stripe on the side it docks.
void pane(QPainter& p, const QRect& r, int side) {
  const QRectF f(r.left() + r.width() * 0.1, r.top() + r.height() * 0.15, r.width() * 0.8, r.height() * 0.7);
  p.setPen(QPen(QColor(50, 50, 70), 1));
  p.setBrush(Qt::white);
  p.drawRect(f);
  p.setBrush(QColor(40, 110, 200));
  // Side 0 fills the left 30 percent. The others take half of a strip along the bottom, 1 the left
  // half and 2 the right, which tells the two bottom panes apart.
  if (side == 0) p.drawRect(QRectF(f.left(), f.top(), f.width() * 0.3, f.height()));
  else p.drawRect(QRectF(f.left() + (side == 2 ? f.width() / 2 : 0), f.bottom() - f.height() * 0.35, f.width() / 2, f.height() * 0.35));
}

void bulb(QPainter& p, const QRect& r) {
  p.setPen(QPen(QColor(120, 100, 0), 1));
  p.setBrush(QColor(255, 230, 80));
  p.drawEllipse(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.1, r.width() * 0.5, r.height() * 0.5));
  p.setBrush(QColor(150, 150, 150));
  // The base starts at 0.62 of the height, just below the glass, which ends at 0.6.
  p.drawRect(QRectF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.62, r.width() * 0.24, r.height() * 0.25));
}

void about(QPainter& p, const QRect& r) {
  // Without a pen the disc gets no outline; the white pen for the letter is set only after it is
  // drawn.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 110, 200));
  p.drawEllipse(QRectF(r).adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1));
  p.setPen(QPen(Qt::white, qMax(1.5, r.width() / 9.0)));
  p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.45), QPointF(r.center().x(), r.top() + r.height() * 0.75));
  // A point is as wide as the pen, so the dot matches the stroke below it.
  p.drawPoint(QPointF(r.center().x(), r.top() + r.height() * 0.3));
}

}  // namespace

void register_icons() {
  using ui::qt::register_icon;
  // The lambdas capture nothing and only add what a shared shape leaves open, here the colour of
  // the lines and below the side of a pane.
  register_icon(ids::kFileNew, [](QPainter& p, const QRect& r) { page(p, r, QColor(40, 140, 60)); });
  register_icon(ids::kFileOpen, [](QPainter& p, const QRect& r) { folder(p, r); });
  register_icon(ids::kToggleProjectBar, [](QPainter& p, const QRect& r) { pane(p, r, 0); });
  register_icon(ids::kToggleMessageBar, [](QPainter& p, const QRect& r) { pane(p, r, 1); });
  register_icon(ids::kToggleLogBar, [](QPainter& p, const QRect& r) { pane(p, r, 2); });
  register_icon(ids::kShowTips, [](QPainter& p, const QRect& r) { bulb(p, r); });
  register_icon(ids::kAppAbout, [](QPainter& p, const QRect& r) { about(p, r); });
}

}  // namespace cverify
