/*
 * Carries out the graph's drawing calls on one canvas, on a tile that shows a window of the graph,
 * or on a list of tiles at once. A tile tests each figure against its window in graph coordinates,
 * shifts it and hands it to the drawing helpers it inherits from the canvas surface. The
 * broadcaster passes each call on to its tiles in turn and returns the last one's answer. A tile
 * needs Attach and the broadcaster Build or BuildFrom first; drawing before that raises a
 * DrawError.
 */
#include "analyzer/cinspect/graph/graph_surface.h"

#include <algorithm>

#include "analyzer/cinspect/graph/tile_cache.h"

namespace cinspect {

namespace {

// Lines are tested as rectangles too and may run leftwards or upwards, so the corners can come in
// either order.
ui::Rect normalised(ui::Rect r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  return r;
}

// Only four zeros count as nothing; an empty rectangle elsewhere, such as {5, 5, 5, 5}, still
// takes part in the tests.
bool all_zero(const ui::Rect& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

ui::Rect shifted(const ui::Rect& r, const ui::Rect& window) {
  return {r.left - window.left, r.top - window.top, r.right - window.left, r.bottom - window.top};
}

}  // namespace

// All four edges belong to the rectangle: {0, 0, 10, 10} holds (10, 10).
bool PointInRect(const ui::Rect& rect, int x, int y) {
  const ui::Rect r = normalised(rect);
  if (all_zero(r)) return false;
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// The comparisons include equality, so a horizontal line, which has no height, is still found to
// meet a window it crosses.
bool RectsOverlap(const ui::Rect& ra, const ui::Rect& rb) {
  const ui::Rect a = normalised(ra), b = normalised(rb);
  if (all_zero(a) || all_zero(b)) return false;
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

// The extent depends on the font selected on the canvas, so select the font before testing.
bool TextOverlapsRect(const ui::Rect& r, int x, int y, std::string_view text, const ui::Canvas* canvas) {
  if (!canvas) throw DrawError{draw_error::kExtent};
  const ui::Size e = canvas->text_extent(text);
  return RectsOverlap(r, {x, y, x + e.cx, y + e.cy});
}

// ---------------------------------------------------------------------------

CDcSurface::CDcSurface(ui::Canvas* canvas) : canvas_(canvas) { valid_ = canvas != nullptr; }

// The canvas must still exist here if a pen, brush or font waits to be restored.
CDcSurface::~CDcSurface() { RestoreAll(); }

// Fills with the brush given, not the selected one. A null brush paints nothing and still counts
// as success.
int CDcSurface::FillRect(const ui::Rect& r, const GraphBrush& brush) {
  if (!canvas_) throw DrawError{draw_error::kFill};
  if (!brush.null) canvas_->fill_rect(r, brush.colour);
  return 1;
}

void CDcSurface::draw_rectangle(const ui::Rect& r) { canvas_->rectangle(r); }

int CDcSurface::Rectangle(int left, int top, int right, int bottom) {
  if (!canvas_) throw DrawError{draw_error::kRectangle};
  draw_rectangle({left, top, right, bottom});
  return 1;
}

void CDcSurface::draw_text(int x, int y, std::string_view text) {
  canvas_->text(x, y, text, ui::kAlignLeft | ui::kAlignTop, text_colour_);
}

void CDcSurface::TextOutCount(int x, int y, std::string_view text, int count) {
  if (!canvas_) throw DrawError{draw_error::kText};
  // A negative count shows nothing, and one beyond the text's end shows all of it.
  draw_text(x, y, text.substr(0, static_cast<size_t>(std::max(count, 0))));
}

void CDcSurface::TextOut(int x, int y, std::string_view text) {
  if (!canvas_) throw DrawError{draw_error::kText};
  draw_text(x, y, text);
}

// Line is virtual, so on a tile this runs the clipping and shifting version, starting from a
// position in graph coordinates.
int CDcSurface::LineTo(int x, int y) { return Line(at_.x, at_.y, x, y); }

void CDcSurface::draw_line(int x1, int y1, int x2, int y2) {
  canvas_->move_to(x1, y1);
  canvas_->line_to(x2, y2);
}

int CDcSurface::Line(int x1, int y1, int x2, int y2) {
  if (!canvas_) throw DrawError{draw_error::kLine};
  draw_line(x1, y1, x2, y2);
  at_ = {x2, y2};
  return 1;
}

GraphPen CDcSurface::SelectPen(const GraphPen& pen) {
  if (!canvas_) throw DrawError{draw_error::kPen};
  const GraphPen old = pen_;
  // Only the first pen replaced is kept: after selecting A and then B, RestorePen goes back to the
  // pen before A, while the return value is the one just replaced.
  if (!saved_pen_) saved_pen_ = old;
  pen_ = pen;
  canvas_->set_pen_style(pen.colour, pen.width, pen.style);
  return old;
}

GraphBrush CDcSurface::SelectBrush(const GraphBrush& brush) {
  if (!canvas_) throw DrawError{draw_error::kBrush};
  const GraphBrush old = brush_;
  if (!saved_brush_) saved_brush_ = old;
  brush_ = brush;
  canvas_->set_brush(brush.colour, brush.null);
  return old;
}

ui::FontSpec CDcSurface::SelectFont(const ui::FontSpec& font) {
  if (!canvas_) throw DrawError{draw_error::kFont};
  const ui::FontSpec old = font_;
  if (!saved_font_) saved_font_ = old;
  font_ = font;
  canvas_->set_font(font);
  return old;
}

void CDcSurface::RestoreAll() {
  RestoreFont();
  RestoreBrush();
  RestorePen();
}

// The saved pen is forgotten even without a canvas, so the next SelectPen starts a new round.
// Brush and font work the same way.
void CDcSurface::RestorePen() {
  if (canvas_ && saved_pen_) {
    pen_ = *saved_pen_;
    canvas_->set_pen_style(pen_.colour, pen_.width, pen_.style);
  }
  saved_pen_.reset();
}

void CDcSurface::RestoreBrush() {
  if (canvas_ && saved_brush_) {
    brush_ = *saved_brush_;
    canvas_->set_brush(brush_.colour, brush_.null);
  }
  saved_brush_.reset();
}

void CDcSurface::RestoreFont() {
  if (canvas_ && saved_font_) {
    font_ = *saved_font_;
    canvas_->set_font(font_);
  }
  saved_font_.reset();
}

// The mode is kept in the surface alone; the canvas is not told.
int CDcSurface::SetBkMode(int mode) {
  if (!canvas_) return 0;
  const int old = bk_mode_;
  bk_mode_ = mode;
  return old;
}

ui::Size CDcSurface::GetTextExtent(std::string_view text) {
  if (!canvas_) return {};
  return canvas_->text_extent(text);
}

// Needs no canvas, since draw_line sets the canvas's own position for each line.
Point CDcSurface::MoveTo(int x, int y) {
  const Point old = at_;
  at_ = {x, y};
  return old;
}

// The colour goes to the canvas with each text. RestoreAll does not bring the old one back; the
// caller can do so with the returned value.
ui::Colorref CDcSurface::SetTextColor(ui::Colorref colour) {
  const ui::Colorref old = text_colour_;
  text_colour_ = colour;
  return old;
}

// Leaves the point as it is and only reports whether there is a canvas.
int CDcSurface::LPtoDP(Point*) { return canvas_ ? 1 : 0; }

// ---------------------------------------------------------------------------

void CTileSurface::Attach(ui::Canvas* canvas, const ui::Rect& window) {
  // Must come before canvas_ changes, so that the old canvas gets its own objects back.
  RestoreAll();
  canvas_ = nullptr;
  if (!canvas) {
    valid_ = false;
    throw DrawError{draw_error::kTileNoCanvas};
  }
  canvas_ = canvas;
  valid_ = true;
  if (window.width() == 0 || window.height() == 0 || all_zero(window)) {
    valid_ = false;
    throw DrawError{draw_error::kTileEmptyWindow};
  }
  // Reached only when both checks pass; a failed Attach leaves the earlier window in place.
  window_ = window;
}

int CTileSurface::FillRect(const ui::Rect& r, const GraphBrush& brush) {
  if (!canvas_) throw DrawError{draw_error::kFill};
  // With a window at (100, 200), the rectangle {120, 210, 140, 230} is filled at {20, 10, 40, 30}.
  // One that misses the window is skipped, and the result is 1 all the same.
  if (RectsOverlap(r, window_) && !brush.null) canvas_->fill_rect(shifted(r, window_), brush.colour);
  return 1;
}

int CTileSurface::Rectangle(int left, int top, int right, int bottom) {
  if (!valid_ || !canvas_) throw DrawError{draw_error::kRectangle};
  const ui::Rect r{left, top, right, bottom};
  if (RectsOverlap(r, window_)) draw_rectangle(shifted(r, window_));
  return 1;
}

void CTileSurface::TextOutCount(int x, int y, std::string_view text, int count) {
  if (!valid_ || !canvas_) throw DrawError{draw_error::kText};
  const std::string_view shown = text.substr(0, static_cast<size_t>(std::max(count, 0)));
  // The test measures the whole text, not just the part shown, so it may let through a text whose
  // shown part lies outside the tile.
  if (TextOverlapsRect(window_, x, y, text, canvas_)) draw_text(x - window_.left, y - window_.top, shown);
}

void CTileSurface::TextOut(int x, int y, std::string_view text) {
  if (!valid_ || !canvas_) throw DrawError{draw_error::kText};
  if (TextOverlapsRect(window_, x, y, text, canvas_)) draw_text(x - window_.left, y - window_.top, text);
}

int CTileSurface::Line(int x1, int y1, int x2, int y2) {
  if (!valid_ || !canvas_) throw DrawError{draw_error::kLine};
  // This tests the box around the line, so a slanting line may pass and yet miss the window; its
  // coordinates then simply lie outside the tile.
  if (RectsOverlap({x1, y1, x2, y2}, window_))
    draw_line(x1 - window_.left, y1 - window_.top, x2 - window_.left, y2 - window_.top);
  // Kept unshifted, and also when nothing was drawn, so the next LineTo of a polyline starts at
  // the right place even if this segment missed the tile.
  at_ = {x2, y2};
  return 1;
}

// ---------------------------------------------------------------------------

void CTileBroadcastSurface::Build(CTileBitmapPool* pool) {
  // Emptied and marked invalid first, so that an exception on the way leaves a broadcaster whose
  // calls raise an error rather than one with half its tiles.
  tiles_.clear();
  valid_ = false;
  if (!pool) throw DrawError{draw_error::kBroadcast};
  for (CTileBitmap& b : pool->bitmaps()) {
    if (!b.valid()) continue;
    CTileSurface* s = b.AttachSurface();
    if (!s) throw DrawError{draw_error::kBroadcast};
    // Each valid bitmap is attached, but only those in use receive the drawing.
    if (b.inUse()) tiles_.push_back(s);
  }
  valid_ = true;
}

// The pointers are borrowed: the tiles must outlive their use here and none may be null. An empty
// list is valid, and drawing on it does nothing.
void CTileBroadcastSurface::BuildFrom(const std::vector<CTileSurface*>& tiles) {
  tiles_ = tiles;
  valid_ = true;
}

// With no tiles the result is 0, which differs from the 1 a tile returns.
int CTileBroadcastSurface::FillRect(const ui::Rect& r, const GraphBrush& brush) {
  check(draw_error::kFill);
  int result = 0;
  for (CTileSurface* t : tiles_) result = t->FillRect(r, brush);
  return result;
}

int CTileBroadcastSurface::Box(int left, int top, int right, int bottom) {
  check(draw_error::kRectangle);
  int result = 0;
  for (CTileSurface* t : tiles_) result = t->Box(left, top, right, bottom);
  return result;
}

int CTileBroadcastSurface::Rectangle(int left, int top, int right, int bottom) {
  check(draw_error::kRectangle);
  int result = 0;
  for (CTileSurface* t : tiles_) result = t->Rectangle(left, top, right, bottom);
  return result;
}

void CTileBroadcastSurface::TextOutCount(int x, int y, std::string_view text, int count) {
  check(draw_error::kText);
  for (CTileSurface* t : tiles_) t->TextOutCount(x, y, text, count);
}

void CTileBroadcastSurface::TextOut(int x, int y, std::string_view text) {
  check(draw_error::kText);
  for (CTileSurface* t : tiles_) t->TextOut(x, y, text);
}

int CTileBroadcastSurface::LineTo(int x, int y) {
  check(draw_error::kLine);
  int result = 0;
  // Each tile's position must be the unshifted end again for the next
  // segment of a polyline.
  for (CTileSurface* t : tiles_) {
    result = t->LineTo(x, y);
    t->MoveTo(x, y);
  }
  return result;
}

int CTileBroadcastSurface::Line(int x1, int y1, int x2, int y2) {
  check(draw_error::kLine);
  int result = 0;
  for (CTileSurface* t : tiles_) result = t->Line(x1, y1, x2, y2);
  return result;
}

// Each tile saves its own first font; the result is the last tile's previous one, or a default
// font when there are no tiles.
ui::FontSpec CTileBroadcastSurface::SelectFont(const ui::FontSpec& font) {
  check(draw_error::kFont);
  ui::FontSpec result;
  for (CTileSurface* t : tiles_) result = t->SelectFont(font);
  return result;
}

GraphBrush CTileBroadcastSurface::SelectBrush(const GraphBrush& brush) {
  check(draw_error::kBrush);
  GraphBrush result;
  for (CTileSurface* t : tiles_) result = t->SelectBrush(brush);
  return result;
}

GraphPen CTileBroadcastSurface::SelectPen(const GraphPen& pen) {
  check(draw_error::kPen);
  GraphPen result;
  for (CTileSurface* t : tiles_) result = t->SelectPen(pen);
  return result;
}

// Unlike the restore of a single surface, which accepts having no canvas, this raises an error
// before the first Build or BuildFrom.
void CTileBroadcastSurface::RestoreAll() {
  check(draw_error::kBroadcast);
  for (CTileSurface* t : tiles_) t->RestoreAll();
}
void CTileBroadcastSurface::RestorePen() {
  check(draw_error::kBroadcast);
  for (CTileSurface* t : tiles_) t->RestorePen();
}
void CTileBroadcastSurface::RestoreBrush() {
  check(draw_error::kBroadcast);
  for (CTileSurface* t : tiles_) t->RestoreBrush();
}
void CTileBroadcastSurface::RestoreFont() {
  check(draw_error::kBroadcast);
  for (CTileSurface* t : tiles_) t->RestoreFont();
}

int CTileBroadcastSurface::SetBkMode(int mode) {
  check(draw_error::kBroadcast);
  int result = 0;
  for (CTileSurface* t : tiles_) result = t->SetBkMode(mode);
  return result;
}

// One tile's answer stands for all, which holds while they have the same font selected; with no
// tiles the size is that of a default Size.
ui::Size CTileBroadcastSurface::GetTextExtent(std::string_view text) {
  check(draw_error::kBroadcast);
  ui::Size result;
  for (CTileSurface* t : tiles_) result = t->GetTextExtent(text);
  return result;
}

Point CTileBroadcastSurface::MoveTo(int x, int y) {
  check(draw_error::kBroadcast);
  Point result;
  for (CTileSurface* t : tiles_) result = t->MoveTo(x, y);
  return result;
}

ui::Colorref CTileBroadcastSurface::SetTextColor(ui::Colorref colour) {
  check(draw_error::kBroadcast);
  ui::Colorref result = 0;
  for (CTileSurface* t : tiles_) result = t->SetTextColor(colour);
  return result;
}

// Each tile gets the same points; as a tile leaves them unchanged, the repetition does not convert
// them twice.
int CTileBroadcastSurface::LPtoDP(Point* points) {
  check(draw_error::kBroadcast);
  int result = 0;
  for (CTileSurface* t : tiles_) result = t->LPtoDP(points);
  return result;
}

}  // namespace cinspect
