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
};

// Keeps every primitive, for tests that read back what a window drew.
class RecordingCanvas : public Canvas {
 public:
  struct Op {
    enum class Kind { kFill, kPen, kMove, kLine, kText, kImage } kind = Kind::kFill;
    Rect rect;       // fill, image; a line's from (left, top) and to (right, bottom)
    Colorref colour = 0;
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
  int text_width(std::string_view text) const override { return static_cast<int>(text.size()) * 6; }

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
};

}  // namespace ui
