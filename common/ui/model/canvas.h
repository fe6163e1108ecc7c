// What a window draws, as primitives on a canvas: a QPainter canvas in
// the program, a recording canvas in tests. Colours are Windows colour
// values (0x00BBGGRR), as the programs' colour tables store them. Lines
// follow the GDI rule: a line from the current point to (x, y) leaves
// out its end point, and the current point moves there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

using Colorref = uint32_t;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

struct Size {
  int cx = 0, cy = 0;
  bool operator==(const Size&) const = default;
};

// A dotted pen draws one pixel in two; a null pen draws nothing.
enum class PenStyle { kSolid, kDot, kNull };

// A font by its cell height in pixels (negative, as GDI's lfHeight) and
// pitch; the face is a wish, and layouts measure whatever is chosen.
struct FontSpec {
  int height = -11;
  bool fixed = true;
  bool bold = false;
  std::string face;
};

// Text placement: the point is the text's left, right or centre at its
// top, baseline or bottom; kWrap draws into the given width, word-wrapped.
enum TextAlign : unsigned {
  kAlignLeft = 0,
  kAlignRight = 1,
  kAlignCenter = 2,
  kAlignTop = 0,
  kAlignBottom = 8,
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void fill_rect(const Rect& r, Colorref colour) = 0;
  virtual void set_pen(Colorref colour, int width) = 0;
  virtual void move_to(int x, int y) = 0;
  virtual void line_to(int x, int y) = 0;
  virtual void text(int x, int y, std::string_view text, unsigned align, Colorref colour) = 0;
  // An image of the program's icon table, drawn into the rectangle.
  virtual void image(const Rect& r, int image_id) = 0;
  // The width of one line of text in the canvas' font, for layouts.
  virtual int text_width(std::string_view text) const = 0;

  // Pens of a style, brushes, rectangles outlined by the pen and filled
  // by the brush (a null brush leaves the inside), fonts and the extent
  // of a text in the font. A canvas that draws none of these ignores
  // them; the solid pen falls back to set_pen.
  virtual void set_pen_style(Colorref colour, int width, PenStyle style) {
    if (style != PenStyle::kNull) set_pen(colour, width);
  }
  virtual void set_brush(Colorref /*colour*/, bool /*null*/) {}
  virtual void rectangle(const Rect& /*r*/) {}
  virtual void set_font(const FontSpec& /*font*/) {}
  virtual Size text_extent(std::string_view text) const { return {text_width(text), 13}; }
};

// Keeps every primitive, for tests that read back what a window drew.
class RecordingCanvas : public Canvas {
 public:
  struct Op {
    enum class Kind { kFill, kPen, kMove, kLine, kText, kImage, kBrush, kRectangle, kFont } kind = Kind::kFill;
    Rect rect;       // fill, image, rectangle; a line's from (left, top) and to (right, bottom)
    Colorref colour = 0;  // a rectangle's: its pen's
    PenStyle style = PenStyle::kSolid;  // of the pen, a line's or a rectangle's
    Colorref brush = 0;                 // a rectangle's
    bool null_brush = false;
    int height = 0;  // a font's
    int width = 0;   // pen width
    int id = 0;      // image id
    unsigned align = 0;
    std::string text;
  };

  void fill_rect(const Rect& r, Colorref colour) override;
  void set_pen(Colorref colour, int width) override;
  void move_to(int x, int y) override;
  void line_to(int x, int y) override;
  void text(int x, int y, std::string_view text, unsigned align, Colorref colour) override;
  void image(const Rect& r, int image_id) override;
  // Six pixels a character until a font is chosen; then -height / 2
  // a character and 2 - height a line, so geometry follows the height.
  int text_width(std::string_view text) const override { return static_cast<int>(text.size()) * char_width_; }
  void set_pen_style(Colorref colour, int width, PenStyle style) override;
  void set_brush(Colorref colour, bool null) override;
  void rectangle(const Rect& r) override;
  void set_font(const FontSpec& font) override;
  Size text_extent(std::string_view text) const override { return {text_width(text), line_height_}; }

  const std::vector<Op>& ops() const { return ops_; }
  // The ops of one kind, in order.
  std::vector<Op> of(Op::Kind kind) const;
  // Lines drawn in the pen of that colour.
  std::vector<Op> lines_in(Colorref colour) const;
  std::vector<Op> fills_in(Colorref colour) const;
  std::vector<std::string> texts() const;
  void clear() { ops_.clear(); }

 private:
  std::vector<Op> ops_;
  int x_ = 0, y_ = 0;
  Colorref pen_ = 0;
  int pen_width_ = 1;
  PenStyle style_ = PenStyle::kSolid;
  Colorref brush_ = 0xFFFFFF;
  bool null_brush_ = false;
  int char_width_ = 6, line_height_ = 13;
};

}  // namespace ui
