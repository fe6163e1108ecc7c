/*
 * Paints the margin's marks and the two column cursors with QPainter. DebMarginBitmap hands out a
 * mark by its id, calling draw only the first time an id is asked for and serving later calls from
 * a map. draw picks the shape helper and the colours for the id. DebMarginCursor stands apart from
 * that map and paints its cursor anew on each call.
 */
#include "debugger/windows/main/source/qt/margin_art.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace {

QPixmap blank(int w, int h) {
  QPixmap p(w, h);
  p.fill(Qt::white);
  return p;
}

void circle(QPainter& p, const QColor& fill) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(96, 96, 96), 1.5));
  // QColor() is invalid, which is how draw asks for the hollow ring: without a brush the white
  // ground shows inside it.
  p.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
  p.drawEllipse(QRectF(6.5, 6.5, 11, 11));
}

void cross(QPainter& p, const QColor& colour) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 6), QPointF(18, 18));
  p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

// The outline is symmetric about y = 12, with the head's tip at (21, 12).
void arrow(QPainter& p, bool filled) {
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(3, 8);
  path.lineTo(12, 8);
  path.lineTo(12, 3);
  path.lineTo(21, 12);
  path.lineTo(12, 21);
  path.lineTo(12, 16);
  path.lineTo(3, 16);
  path.closeSubpath();
  p.setPen(QPen(QColor(0, 96, 0), 1.5));
  p.setBrush(filled ? QBrush(QColor(255, 220, 0)) : Qt::NoBrush);
  p.drawPath(path);
}

QPixmap draw(int id) {
  if (id == kMarkBookmark) {
    // Combined over the line number's digits: white keeps the text, the
    // frame and its tint show through.
    QPixmap pm = blank(24, 16);
    QPainter p(&pm);
    p.fillRect(QRect(1, 1, 22, 14), QColor(200, 230, 255));
    p.setPen(QPen(QColor(0, 64, 192), 2));
    p.drawRect(QRect(1, 1, 22, 14));
    return pm;
  }
  QPixmap pm = blank(24, 24);
  QPainter p(&pm);
  switch (id) {
    case kMarkBlank: break;
    case kMarkEmptyCircle: circle(p, QColor()); break;
    case kMarkYellowCircle: circle(p, QColor(255, 220, 0)); break;
    case kMarkRedCross: cross(p, QColor(220, 0, 0)); break;
    case kMarkBlueCross: cross(p, QColor(0, 64, 220)); break;
    case kMarkHollowArrow: arrow(p, false); break;
    case kMarkFilledArrow: arrow(p, true); break;
    default: return QPixmap();
  }
  return pm;
}

}  // namespace

// An id that is no mark is kept as a null pixmap, so it is not tried again either. The copy
// returned shares its pixels with the map's.
QPixmap DebMarginBitmap(int id) {
  static std::map<int, QPixmap> drawn;
  auto it = drawn.find(id);
  if (it == drawn.end()) it = drawn.emplace(id, draw(id)).first;
  return it->second;
}

QCursor DebMarginCursor(int id) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // An arrow pointing up-left, as the system's, with the column's mark
  // beside it.
  QPainterPath tip;
  tip.moveTo(1, 1);
  tip.lineTo(1, 17);
  tip.lineTo(5, 13);
  tip.lineTo(9, 20);
  tip.lineTo(11, 19);
  tip.lineTo(7, 12);
  tip.lineTo(12, 12);
  tip.closeSubpath();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(tip);
  if (id == kCursorExecution) {
    p.setBrush(QColor(255, 220, 0));
    p.setPen(QPen(QColor(0, 96, 0), 1));
    p.drawPolygon(QPolygonF({QPointF(16, 18), QPointF(30, 24), QPointF(16, 30)}));
  } else {
    p.setBrush(QColor(220, 0, 0));
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QRectF(17, 18, 11, 11));
  }
  // The hot spot (1, 1) is where the arrow's outline starts, so the mouse points with the tip.
  return QCursor(pm, 1, 1);
}
