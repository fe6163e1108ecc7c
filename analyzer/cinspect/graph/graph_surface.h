// The call graph draws through one small surface so that the same pass
// paints the screen's tiles, a printer page or the export's strips. A
// surface draws on a canvas; a tile surface clips to its tile's window
// of the graph and shifts into the tile, keeping the current position in
// graph coordinates; the broadcaster repeats every operation on the
// tiles in use. Every failure raises a DrawError with its number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/model/canvas.h"

namespace cinspect {

// Numbers of the graph's drawing failures.
namespace draw_error {
inline constexpr int kNoFreeBitmap = 107;
inline constexpr int kTileNoCanvas = 108;
inline constexpr int kTileEmptyWindow = 109;
inline constexpr int kRectangle = 110;
inline constexpr int kText = 111;
inline constexpr int kLine = 112;
inline constexpr int kPen = 113;
inline constexpr int kBrush = 114;
inline constexpr int kFont = 115;
inline constexpr int kBroadcast = 116;
inline constexpr int kGridSize = 117;
inline constexpr int kNoGrid = 118;
inline constexpr int kFill = 119;
inline constexpr int kExtent = 120;
inline constexpr int kBitmapCreate = 101;
}  // namespace draw_error

struct DrawError {
  int number = 0;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct GraphPen {
  ui::Colorref colour = 0;
  int width = 1;
  ui::PenStyle style = ui::PenStyle::kSolid;
  bool operator==(const GraphPen&) const = default;
};

struct GraphBrush {
  ui::Colorref colour = 0xFFFFFF;
  bool null = false;
  bool operator==(const GraphBrush&) const = default;
};

inline constexpr int kTransparent = 1;
inline constexpr int kOpaque = 2;

// The rectangles are normalised first; an all-zero one holds nothing.
bool PointInRect(const ui::Rect& r, int x, int y);
// Touching counts.
bool RectsOverlap(const ui::Rect& a, const ui::Rect& b);
// Whether the text's extent on the canvas from (x, y) meets the rectangle.
bool TextOverlapsRect(const ui::Rect& r, int x, int y, std::string_view text, const ui::Canvas* canvas);

class CGraphSurface {
 public:
  virtual ~CGraphSurface() = default;
  virtual int FillRect(const ui::Rect&, const GraphBrush&) { return 0; }
  virtual int Box(int left, int top, int right, int bottom) { return Rectangle(left, top, right, bottom); }
  virtual int Rectangle(int, int, int, int) { return 0; }
  void TextOut(int x, int y, std::string_view text, int count) { TextOutCount(x, y, text, count); }
  virtual void TextOutCount(int, int, std::string_view, int) {}
  virtual void TextOut(int x, int y, std::string_view text) { TextOutCount(x, y, text, static_cast<int>(text.size())); }
  virtual int LineToAlt(int x, int y) { return LineTo(x, y); }
  virtual int LineTo(int, int) { return 0; }
  virtual int Line(int, int, int, int) { return 0; }
  virtual ui::FontSpec SelectFont(const ui::FontSpec&) { return {}; }
  virtual GraphBrush SelectBrush(const GraphBrush&) { return {}; }
  virtual GraphPen SelectPen(const GraphPen&) { return {}; }
  virtual void RestoreAll() {}
  virtual void RestorePen() {}
  virtual void RestoreBrush() {}
  virtual void RestoreFont() {}
  virtual int SetBkMode(int) { return 0; }
  virtual ui::Size GetTextExtent(std::string_view) { return {}; }
  virtual Point MoveToAlt(int x, int y) { return MoveTo(x, y); }
  virtual Point MoveTo(int, int) { return {}; }
  virtual ui::Colorref SetTextColor(ui::Colorref) { return 0; }
  virtual int LPtoDP(Point*) { return 0; }
  bool valid() const { return valid_; }

 protected:
  bool valid_ = false;
};

// On one canvas: the canvas keeps no state to read back, so the surface
// keeps the current position, the objects in force and the first ones
// replaced, which RestoreAll selects again.
class CDcSurface : public CGraphSurface {
 public:
  using CGraphSurface::TextOut;
  explicit CDcSurface(ui::Canvas* canvas);
  ~CDcSurface() override;
  int FillRect(const ui::Rect& r, const GraphBrush& brush) override;
  int Rectangle(int left, int top, int right, int bottom) override;
  void TextOutCount(int x, int y, std::string_view text, int count) override;
  void TextOut(int x, int y, std::string_view text) override;
  int LineTo(int x, int y) override;
  int Line(int x1, int y1, int x2, int y2) override;
  ui::FontSpec SelectFont(const ui::FontSpec& font) override;
  GraphBrush SelectBrush(const GraphBrush& brush) override;
  GraphPen SelectPen(const GraphPen& pen) override;
  void RestoreAll() override;
  void RestorePen() override;
  void RestoreBrush() override;
  void RestoreFont() override;
  int SetBkMode(int mode) override;
  ui::Size GetTextExtent(std::string_view text) override;
  Point MoveTo(int x, int y) override;
  ui::Colorref SetTextColor(ui::Colorref colour) override;
  int LPtoDP(Point* points) override;

  ui::Canvas* canvas() const { return canvas_; }
  Point position() const { return at_; }
  const GraphPen& pen() const { return pen_; }

 protected:
  void draw_rectangle(const ui::Rect& r);
  void draw_text(int x, int y, std::string_view text);
  void draw_line(int x1, int y1, int x2, int y2);

  ui::Canvas* canvas_ = nullptr;
  Point at_;
  GraphPen pen_;
  GraphBrush brush_;
  ui::FontSpec font_;
  ui::Colorref text_colour_ = 0;
  int bk_mode_ = kOpaque;
  std::optional<GraphPen> saved_pen_;
  std::optional<GraphBrush> saved_brush_;
  std::optional<ui::FontSpec> saved_font_;
};

// One tile: figures that miss the window are left out, the rest shifted
// by the window's top-left corner.
class CTileSurface : public CDcSurface {
 public:
  using CGraphSurface::TextOut;
  CTileSurface() : CDcSurface(nullptr) {}
  void Attach(ui::Canvas* canvas, const ui::Rect& window);
  int FillRect(const ui::Rect& r, const GraphBrush& brush) override;
  int Rectangle(int left, int top, int right, int bottom) override;
  void TextOutCount(int x, int y, std::string_view text, int count) override;
  void TextOut(int x, int y, std::string_view text) override;
  int Line(int x1, int y1, int x2, int y2) override;
  const ui::Rect& window() const { return window_; }

 private:
  ui::Rect window_;
};

class CTileBitmapPool;

class CTileBroadcastSurface : public CGraphSurface {
 public:
  using CGraphSurface::TextOut;
  // The tile surfaces of the pool's bitmaps in use, attached afresh.
  void Build(CTileBitmapPool* pool);
  // For tests and for surfaces made elsewhere.
  void BuildFrom(const std::vector<CTileSurface*>& tiles);
  int FillRect(const ui::Rect& r, const GraphBrush& brush) override;
  int Box(int left, int top, int right, int bottom) override;
  int Rectangle(int left, int top, int right, int bottom) override;
  void TextOutCount(int x, int y, std::string_view text, int count) override;
  void TextOut(int x, int y, std::string_view text) override;
  int LineTo(int x, int y) override;
  int Line(int x1, int y1, int x2, int y2) override;
  ui::FontSpec SelectFont(const ui::FontSpec& font) override;
  GraphBrush SelectBrush(const GraphBrush& brush) override;
  GraphPen SelectPen(const GraphPen& pen) override;
  void RestoreAll() override;
  void RestorePen() override;
  void RestoreBrush() override;
  void RestoreFont() override;
  int SetBkMode(int mode) override;
  ui::Size GetTextExtent(std::string_view text) override;
  Point MoveTo(int x, int y) override;
  ui::Colorref SetTextColor(ui::Colorref colour) override;
  int LPtoDP(Point* points) override;
  const std::vector<CTileSurface*>& tiles() const { return tiles_; }

 private:
  void check(int number) const {
    if (!valid_) throw DrawError{number};
  }
  std::vector<CTileSurface*> tiles_;
};

}  // namespace cinspect
