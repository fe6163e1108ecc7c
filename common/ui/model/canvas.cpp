/*
 * Turns drawing calls into a list of Op records in call order. Pen, brush and current point are
 * kept as state beside the list, and each line or rectangle copies the values in force, so a
 * reader need not replay earlier ops. clear() drops the records alone; that state and the font
 * metrics carry on.
 */
#include "common/ui/model/canvas.h"

namespace ui {

void RecordingCanvas::fill_rect(const Rect& r, Colorref colour) {
  // The kind stays at its default, kFill, which fills_in relies on.
  Op op;
  op.rect = r;
  op.colour = colour;
  ops_.push_back(op);
}

void RecordingCanvas::set_pen(Colorref colour, int width) { set_pen_style(colour, width, PenStyle::kSolid); }

// A null pen is recorded too, and lines drawn with it still become kLine ops; their style alone
// tells that they are invisible.
void RecordingCanvas::set_pen_style(Colorref colour, int width, PenStyle style) {
  pen_ = colour;
  pen_width_ = width;
  style_ = style;
  Op op;
  op.kind = Op::Kind::kPen;
  op.colour = colour;
  op.width = width;
  op.style = style;
  ops_.push_back(op);
}

void RecordingCanvas::set_brush(Colorref colour, bool null) {
  brush_ = colour;
  null_brush_ = null;
  Op op;
  op.kind = Op::Kind::kBrush;
  op.colour = colour;
  op.null_brush = null;
  ops_.push_back(op);
}

void RecordingCanvas::rectangle(const Rect& r) {
  Op op;
  op.kind = Op::Kind::kRectangle;
  op.rect = r;
  op.colour = pen_;
  op.width = pen_width_;
  op.style = style_;
  op.brush = brush_;
  op.null_brush = null_brush_;
  ops_.push_back(op);
}

void RecordingCanvas::set_font(const FontSpec& font) {
  // A height of -11 gives h = 11, so 5 pixels a character and 13 a line. The floor of 1 keeps
  // heights of 0 or 1 from giving text no width.
  const int h = font.height < 0 ? -font.height : font.height;
  char_width_ = h / 2 > 0 ? h / 2 : 1;
  line_height_ = 2 + h;
  Op op;
  op.kind = Op::Kind::kFont;
  op.height = font.height;
  op.text = font.face;
  ops_.push_back(op);
}

void RecordingCanvas::move_to(int x, int y) {
  x_ = x;
  y_ = y;
  Op op;
  op.kind = Op::Kind::kMove;
  op.rect = {x, y, x, y};
  ops_.push_back(op);
}

void RecordingCanvas::line_to(int x, int y) {
  Op op;
  op.kind = Op::Kind::kLine;
  // Taken before the current point moves: after move_to(2, 3), line_to(10, 3) records (2, 3, 10,
  // 3), and the next line starts at (10, 3).
  op.rect = {x_, y_, x, y};
  op.colour = pen_;
  op.width = pen_width_;
  op.style = style_;
  ops_.push_back(op);
  x_ = x;
  y_ = y;
}

void RecordingCanvas::text(int x, int y, std::string_view text, unsigned align, Colorref colour) {
  Op op;
  op.kind = Op::Kind::kText;
  op.rect = {x, y, x, y};
  op.colour = colour;
  op.align = align;
  op.text = std::string(text);
  ops_.push_back(op);
}

void RecordingCanvas::image(const Rect& r, int image_id) {
  Op op;
  op.kind = Op::Kind::kImage;
  op.rect = r;
  op.id = image_id;
  ops_.push_back(op);
}

std::vector<RecordingCanvas::Op> RecordingCanvas::of(Op::Kind kind) const {
  std::vector<Op> out;
  for (const Op& o : ops_)
    if (o.kind == kind) out.push_back(o);
  return out;
}

std::vector<RecordingCanvas::Op> RecordingCanvas::lines_in(Colorref colour) const {
  std::vector<Op> out;
  for (const Op& o : ops_)
    if (o.kind == Op::Kind::kLine && o.colour == colour) out.push_back(o);
  return out;
}

std::vector<RecordingCanvas::Op> RecordingCanvas::fills_in(Colorref colour) const {
  std::vector<Op> out;
  for (const Op& o : ops_)
    if (o.kind == Op::Kind::kFill && o.colour == colour) out.push_back(o);
  return out;
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> out;
  for (const Op& o : ops_)
    if (o.kind == Op::Kind::kText) out.push_back(o.text);
  return out;
}

}  // namespace ui
