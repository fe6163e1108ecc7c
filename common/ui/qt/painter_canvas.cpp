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

void PainterCanvas::set_pen(ui::Colorref colour, int width) { set_pen_style(colour, width, ui::PenStyle::kSolid); }

void PainterCanvas::set_pen_style(ui::Colorref colour, int width, ui::PenStyle style) {
  pen_width_ = width < 1 ? 1 : width;
  if (style == ui::PenStyle::kNull) {
    p_.setPen(Qt::NoPen);
    return;
  }
  QPen pen(colour_of(colour));
  pen.setWidth(pen_width_);
  pen.setCapStyle(Qt::FlatCap);
  if (style == ui::PenStyle::kDot) pen.setDashPattern({1.0, 1.0});
  p_.setPen(pen);
}

void PainterCanvas::set_brush(ui::Colorref colour, bool null) {
  if (null) p_.setBrush(Qt::NoBrush);
  else p_.setBrush(colour_of(colour));
}

void PainterCanvas::rectangle(const ui::Rect& r) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  // GDI's rectangle covers left .. right - 1: the fill inside the pen, the
  // outline on the outermost pixels.
  const QBrush brush = p_.brush();
  if (brush.style() != Qt::NoBrush) p_.fillRect(QRect(r.left, r.top, r.width(), r.height()), brush);
  if (p_.pen().style() == Qt::NoPen) return;
  p_.save();
  p_.setBrush(Qt::NoBrush);
  const int w = pen_width_;
  p_.drawRect(QRectF(r.left + w / 2.0, r.top + w / 2.0, r.width() - w, r.height() - w));
  p_.restore();
}

void PainterCanvas::set_font(const ui::FontSpec& spec) {
  QFont font(spec.face.empty() ? QStringLiteral("Monospace") : ui::qt::text(spec.face));
  if (spec.fixed) font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(spec.fixed);
  font.setPixelSize(spec.height < 0 ? -spec.height : (spec.height > 0 ? spec.height : 11));
  font.setBold(spec.bold);
  p_.setFont(font);
}

ui::Size PainterCanvas::text_extent(std::string_view bytes) const {
  const QFontMetrics fm(p_.font());
  return {fm.horizontalAdvance(ui::qt::text(bytes)), fm.height()};
}

void PainterCanvas::move_to(int x, int y) { at_ = QPoint(x, y); }

void PainterCanvas::line_to(int x, int y) {
  const QPoint end(x, y);
  // GDI leaves out the end point of a thin line, so that joined lines
  // never double a pixel and the lines of a box meet at its corners: an
  // axis-parallel solid one is filled pixel for pixel from its start up to
  // its end (Qt's own rule for a flat cap leaves out a pixel more).
  const bool thin_solid = pen_width_ == 1 && p_.pen().style() == Qt::SolidLine;
  if (thin_solid && (at_.y() == y) != (at_.x() == x)) {
    QRect r;
    if (at_.y() == y) r = at_.x() < x ? QRect(at_.x(), y, x - at_.x(), 1) : QRect(x + 1, y, at_.x() - x, 1);
    else r = at_.y() < y ? QRect(x, at_.y(), 1, y - at_.y()) : QRect(x, y + 1, 1, at_.y() - y);
    p_.fillRect(r, p_.pen().color());
  } else if (at_ != end) {
    p_.drawLine(at_, end);
  }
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
