#include "common/ui/qt/painter_canvas.h"

#include <QFontMetrics>

#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"

namespace ui::qt {

QColor colour_of(ui::Colorref c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

ui::Colorref colorref_of(const QColor& c) {
  return static_cast<ui::Colorref>(c.red()) | static_cast<ui::Colorref>(c.green()) << 8 |
         static_cast<ui::Colorref>(c.blue()) << 16;
}

void PainterCanvas::fill_rect(const ui::Rect& r, ui::Colorref colour) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  p_.fillRect(QRect(r.left, r.top, r.width(), r.height()), colour_of(colour));
}

void PainterCanvas::set_pen(ui::Colorref colour, int width) {
  pen_width_ = width < 1 ? 1 : width;
  QPen pen(colour_of(colour));
  pen.setWidth(pen_width_);
  pen.setCapStyle(Qt::FlatCap);
  p_.setPen(pen);
}

void PainterCanvas::move_to(int x, int y) { at_ = QPoint(x, y); }

void PainterCanvas::line_to(int x, int y) {
  QPoint end(x, y);
  // GDI leaves out the end point of a thin line; an axis-parallel one is
  // shortened by that pixel, so that joined lines never double a pixel.
  QPoint last = end;
  if (pen_width_ == 1) {
    if (at_.y() == y && at_.x() != x) last.rx() += at_.x() < x ? -1 : 1;
    if (at_.x() == x && at_.y() != y) last.ry() += at_.y() < y ? -1 : 1;
  }
  if (at_ != end) p_.drawLine(at_, last);
  at_ = end;
}

void PainterCanvas::text(int x, int y, std::string_view bytes, unsigned align, ui::Colorref colour) {
  const QString s = ui::qt::text(bytes);
  const QFontMetrics fm(p_.font());
  const int w = fm.horizontalAdvance(s);
  int left = x;
  if (align & ui::kAlignRight) left = x - w;
  if (align & ui::kAlignCenter) left = x - w / 2;
  const int top = (align & ui::kAlignBottom) ? y - fm.height() : y;
  p_.save();
  p_.setPen(colour_of(colour));
  p_.drawText(QPoint(left, top + fm.ascent()), s);
  p_.restore();
}

void PainterCanvas::image(const ui::Rect& r, int image_id) {
  const QRect target(r.left, r.top, r.width(), r.height());
  draw_icon(p_, image_id, target);
}

int PainterCanvas::text_width(std::string_view bytes) const {
  return QFontMetrics(p_.font()).horizontalAdvance(ui::qt::text(bytes));
}

}  // namespace ui::qt
