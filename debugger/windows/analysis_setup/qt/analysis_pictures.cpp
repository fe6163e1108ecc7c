#include "debugger/windows/analysis_setup/analysis_pictures.h"
#include "debugger/windows/analysis_setup/qt/analysis_views.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "common/ui/qt/icons.h"

namespace {

const QColor kInk(0, 0, 0);
const QColor kBlock(0xC0, 0xD8, 0xF0);
const QColor kDelay(0xE0, 0x40, 0x20);

// An arrow along the box's longer side: down when the box is taller than
// wide, else to the right; backward points it up (left) instead. The head
// is a third of the shaft's length at most and never wider than the box.
void arrow(QPainter& p, const QRectF& r, bool backward, bool dotted, bool hollow_head) {
  const bool down = r.height() >= r.width();
  const double length = down ? r.height() : r.width();
  const double across = down ? r.width() : r.height();
  const double head = std::min(length / 3.0, std::max(3.0, across * 0.8));
  const double half = std::min(across / 2.0, head * 0.6);
  const QPointF mid = r.center();
  QPointF from = down ? QPointF(mid.x(), r.top() + 0.5) : QPointF(r.left() + 0.5, mid.y());
  QPointF to = down ? QPointF(mid.x(), r.bottom() - 0.5) : QPointF(r.right() - 0.5, mid.y());
  if (backward) std::swap(from, to);
  const QPointF unit = (to - from) / length;
  const QPointF side(-unit.y(), unit.x());
  const QPointF base = to - unit * head;
  QPen pen(kInk, std::max(1.0, across / 8.0));
  pen.setCapStyle(Qt::FlatCap);
  if (dotted) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.drawLine(from, base);
  QPolygonF tip;
  tip << to << base + side * half << base - side * half;
  p.setPen(QPen(kInk, 1));
  p.setBrush(hollow_head ? QBrush(Qt::white) : QBrush(kInk));
  p.drawPolygon(tip);
}

// A downward marker over a time line: a trigger hit.
void trigger_mark(QPainter& p, double x, double line_y, double size) {
  QPolygonF m;
  m << QPointF(x, line_y) << QPointF(x - size / 2, line_y - size) << QPointF(x + size / 2, line_y - size);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kDelay);
  p.drawPolygon(m);
}

// A span with heads at both ends between x1 and x2 at height y.
void span(QPainter& p, double x1, double x2, double y, double size) {
  p.setPen(QPen(kDelay, std::max(1.0, size / 4)));
  p.drawLine(QPointF(x1 + size / 2, y), QPointF(x2 - size / 2, y));
  p.setPen(QPen(kDelay, 1));
  p.setBrush(kDelay);
  QPolygonF a, b;
  a << QPointF(x1, y) << QPointF(x1 + size, y - size / 2) << QPointF(x1 + size, y + size / 2);
  b << QPointF(x2, y) << QPointF(x2 - size, y - size / 2) << QPointF(x2 - size, y + size / 2);
  p.drawPolygon(a);
  p.drawPolygon(b);
}

// A row of blocks of the trace buffer across the box's width.
void blocks(QPainter& p, const QRectF& r, int count, int filled) {
  const double w = r.width() / count;
  for (int i = 0; i < count; ++i) {
    const QRectF b(r.left() + i * w, r.top(), w, r.height());
    p.setPen(QPen(kInk, 1));
    p.setBrush(i < filled ? QBrush(kBlock) : QBrush(Qt::white));
    p.drawRect(b.adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

// The single trace's delay: the trace runs along the line, the trigger
// hits, and the trace goes on for the delay before it stops.
void single_delay(QPainter& p, const QRect& box) {
  const QRectF r = QRectF(box).adjusted(2, 2, -2, -2);
  const double size = std::clamp(r.height() / 4.0, 4.0, 10.0);
  const double y = r.center().y() + size / 2;
  p.setPen(QPen(kInk, 1));
  p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  for (int i = 0; i <= 20; ++i) {
    const double x = r.left() + r.width() * i / 20.0;
    p.drawLine(QPointF(x, y - size / 4), QPointF(x, y + size / 4));
  }
  const double hit = r.left() + r.width() * 0.4, stop = r.left() + r.width() * 0.8;
  trigger_mark(p, hit, y - size / 4, size);
  span(p, hit, stop, y + size, size);
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(stop, y - size), QPointF(stop, y + size * 1.5));
}

// The multi trace's buffer cut into blocks of the chosen size.
void block_size(QPainter& p, const QRect& box) {
  const QRectF r = QRectF(box).adjusted(2, box.height() / 4.0, -2, -box.height() / 4.0);
  blocks(p, r, 8, 3);
  const double size = std::clamp(r.height() / 3.0, 4.0, 8.0);
  const double w = r.width() / 8;
  span(p, r.left() + 3 * w, r.left() + 4 * w, r.bottom() + size, size);
}

// The delay in frames after the trace-end trigger, inside one block.
void frame_delay(QPainter& p, const QRect& box) {
  const QRectF r = QRectF(box).adjusted(2, box.height() / 3.0, -2, -2);
  const double size = std::clamp(r.height() / 3.0, 4.0, 8.0);
  const QRectF block = r.adjusted(0, 0, 0, -size * 1.5);
  blocks(p, block, 1, 0);
  const double hit = block.left() + block.width() * 0.3;
  trigger_mark(p, hit, block.top(), size);
  span(p, hit, block.right(), block.bottom() + size, size);
}

// The delay in blocks after the multi-trace-end trigger.
void block_delay(QPainter& p, const QRect& box) {
  const QRectF r = QRectF(box).adjusted(2, box.height() / 3.0, -2, -2);
  const double size = std::clamp(r.height() / 3.0, 4.0, 8.0);
  const QRectF row = r.adjusted(0, 0, 0, -size * 1.5);
  blocks(p, row, 6, 2);
  const double w = row.width() / 6;
  trigger_mark(p, row.left() + w * 1.5, row.top(), size);
  span(p, row.left() + 2 * w, row.left() + 5 * w, row.bottom() + size, size);
}

}  // namespace

void DebRegisterAnalysisPictures() {
  using ui::qt::register_icon;
  register_icon(kPictureArrowStart, [](QPainter& p, const QRect& r) { arrow(p, r, false, false, false); });
  register_icon(kPictureArrowLevel, [](QPainter& p, const QRect& r) { arrow(p, r, false, false, false); });
  register_icon(kPictureArrowBranch, [](QPainter& p, const QRect& r) { arrow(p, r, false, false, true); });
  register_icon(kPictureArrowRestart, [](QPainter& p, const QRect& r) { arrow(p, r, true, true, false); });
  register_icon(kPictureSingleDelay, single_delay);
  register_icon(kPictureBlockSize, block_size);
  register_icon(kPictureFrameDelay, frame_delay);
  register_icon(kPictureBlockDelay, block_delay);
}
