// The canvas of the models drawn with a QPainter.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPoint>

#include "common/ui/model/canvas.h"

namespace ui::qt {

// Colorref holds red in its low byte, green in the next and blue in the third: 0x0000FF is pure
// red. Alpha is not carried.
QColor colour_of(ui::Colorref c);
ui::Colorref colorref_of(const QColor& c);

class PainterCanvas : public ui::Canvas {
 public:
  // The painter must outlive the canvas, which changes its pen, brush and font in place.
  explicit PainterCanvas(QPainter& painter) : p_(painter) {}
  void fill_rect(const ui::Rect& r, ui::Colorref colour) override;
  void set_pen(ui::Colorref colour, int width) override;
  void move_to(int x, int y) override;
  void line_to(int x, int y) override;
  void text(int x, int y, std::string_view text, unsigned align, ui::Colorref colour) override;
  void image(const ui::Rect& r, int image_id) override;
  int text_width(std::string_view text) const override;
  void set_pen_style(ui::Colorref colour, int width, ui::PenStyle style) override;
  void set_brush(ui::Colorref colour, bool null) override;
  void rectangle(const ui::Rect& r) override;
  void set_font(const ui::FontSpec& font) override;
  ui::Size text_extent(std::string_view text) const override;

 private:
  QPainter& p_;
  // Where the next line starts: move_to sets it, line_to moves it to its end.
  QPoint at_;
  // Kept at 1 or more, as rectangle insets its outline by half of it.
  int pen_width_ = 1;
};

}  // namespace ui::qt
