/*
 * Keeps marks on a zoomable graph and draws them on the graph and on a small overview of it. Marks
 * are stored in base coordinates, so a zoom change alters the conversion and not the list. DrawAll
 * records whether each mark lies within the graph; stepping between marks and the overview rely on
 * that flag, so drawing comes first. Render stores the marker's size, which ToScroll needs to turn
 * a click into a scroll position.
 */
#include "analyzer/cinspect/graph/graph_marks.h"

#include <algorithm>

namespace cinspect {

namespace {

// Corrections in hundred-thousandths of the coordinate; zooms not listed, 100 among them, get
// none. At 200 a display x of 1000 gains 3 and a y of 1000 gains 1, the fractions being cut off.
struct Correction {
  int zoom, toBase, toDisplay, dy;
};
constexpr Correction kCorrections[] = {{50, 235, 235, 700},  {75, 1091, 1104, 876}, {125, 539, 543, 258},
                                       {150, 597, 600, 431}, {175, 308, 310, 546},  {200, 385, 389, 142}};

struct Factor {
  int zoom, x, y;
};
constexpr Factor kFactors[] = {{50, 53, 51},    {75, 68, 75},    {100, 100, 100}, {125, 115, 124},
                               {150, 146, 148}, {175, 162, 172}, {200, 193, 197}};

}  // namespace

ZoomScale ZoomScaleFactors(int zoom) {
  for (const Factor& f : kFactors)
    if (f.zoom == zoom) return {f.x, f.y};
  return {zoom, zoom};
}

Point ZoomCorrection(int zoom, int x, int y, bool toDisplay) {
  for (const Correction& c : kCorrections)
    if (c.zoom == zoom) {
      const int dx = static_cast<int>(static_cast<long long>(x) * (toDisplay ? c.toDisplay : c.toBase) / 100000);
      const int dy = static_cast<int>(static_cast<long long>(y) * c.dy / 100000);
      return toDisplay ? Point{x + dx, y + dy} : Point{x - dx, y - dy};
    }
  return {x, y};
}

// At least 1 for a positive b, so a small zoom still leaves a pen to draw with: 2 percent of 40 is
// 1, not 0.
int PercentOf(int a, int b) { return b > 0 ? std::max(a * b / 100, 1) : 0; }

void CMarkList::SetZoom(int zoom) {
  zoom_ = zoom;
  scale_ = ZoomScaleFactors(zoom);
}

// Undoes ToDisplay in reverse order, correction first and then the scale. Whole-number division
// can lose a unit: at 200, base x 101 shows at 194 and comes back as 100.
Point CMarkList::ToBase(int x, int y) const {
  if (!ScaleValid()) return {x, y};
  const Point p = ZoomCorrection(zoom_, x, y, false);
  return {static_cast<int>(static_cast<long long>(p.x) * 100 / scale_.x),
          static_cast<int>(static_cast<long long>(p.y) * 100 / scale_.y)};
}

Point CMarkList::ToDisplay(int x, int y) const {
  if (!ScaleValid()) return {x, y};
  return ZoomCorrection(zoom_, static_cast<int>(static_cast<long long>(scale_.x) * x / 100),
                        static_cast<int>(static_cast<long long>(scale_.y) * y / 100), true);
}

bool CMarkList::IsInside(int x, int y) const { return PointInRect({0, 0, width_, height_}, x, y); }

// The reach of 5 is in base units, so it grows on screen with the zoom, to nearly ten pixels at
// 200. The first match in list order wins.
int CMarkList::FindAt(int x, int y) const {
  const Point b = ToBase(x, y);
  for (size_t i = 0; i < marks_.size(); ++i)
    if (PointInRect({marks_[i].x - 5, marks_[i].y - 5, marks_[i].x + 5, marks_[i].y + 5}, b.x, b.y))
      return static_cast<int>(i);
  return -1;
}

bool CMarkList::Add(int x, int y) {
  if (FindAt(x, y) != -1 || !IsInside(x, y) || !HasRoom()) return false;
  const Point b = ToBase(x, y);
  marks_.push_back({b.x, b.y, true});
  return true;
}

bool CMarkList::Remove(int x, int y) {
  const int i = FindAt(x, y);
  if (i < 0) return false;
  marks_.erase(marks_.begin() + i);
  return true;
}

int CMarkList::VisibleCount() const {
  return static_cast<int>(std::count_if(marks_.begin(), marks_.end(), [](const Mark& m) { return m.visible; }));
}

// Moves current_ on to a visible mark when its own is not visible; the count check guarantees that
// the loop finds one. An index out of range is set to 0, and that call returns null.
const Mark* CMarkList::Current() {
  if (VisibleCount() == 0) return nullptr;
  const int n = static_cast<int>(marks_.size());
  if (current_ < 0 || current_ >= n) {
    current_ = 0;
    return nullptr;
  }
  for (int step = 0; step < n && !marks_[static_cast<size_t>(current_)].visible; ++step) current_ = (current_ + 1) % n;
  return &marks_[static_cast<size_t>(current_)];
}

// The scroll position that puts the current mark in the middle, but not below 0: a mark shown at x
// 900 in a view 600 wide gives 600, one at 200 gives 0.
Point CMarkList::centre(int clientWidth, int clientHeight) {
  const Mark* m = Current();
  if (!m) return {0, 0};
  const Point p = ToDisplay(m->x, m->y);
  return {std::max(p.x - clientWidth / 2, 0), std::max(p.y - clientHeight / 2, 0)};
}

Point CMarkList::Next(int clientWidth, int clientHeight) {
  if (VisibleCount() == 0) return {0, 0};
  const int n = static_cast<int>(marks_.size());
  int steps = 0;
  // Wraps from the last mark to the first and passes marks that are not visible; steps ends the
  // search after one round.
  do {
    current_ = current_ + 1 >= n ? 0 : current_ + 1;
  } while (!marks_[static_cast<size_t>(current_)].visible && ++steps < n);
  return centre(clientWidth, clientHeight);
}

Point CMarkList::Prev(int clientWidth, int clientHeight) {
  if (VisibleCount() == 0) return {0, 0};
  const int n = static_cast<int>(marks_.size());
  int steps = 0;
  do {
    current_ = current_ - 1 < 0 ? n - 1 : current_ - 1;
  } while (!marks_[static_cast<size_t>(current_)].visible && ++steps < n);
  return centre(clientWidth, clientHeight);
}

bool CMarkList::DrawOne(CGraphSurface& s, Mark& m, int scrollX, int scrollY) const {
  if (!ScaleValid()) return false;
  const Point p = ToDisplay(m.x, m.y);
  // Tested before the scroll offset is taken off, so a mark scrolled out of view still counts as
  // visible.
  if (!IsInside(p.x, p.y)) return false;
  const int side = PercentOf(10, scale_.x);
  const int left = p.x - PercentOf(10, zoom_) / 2 - scrollX;
  const int top = p.y - PercentOf(10, zoom_) / 2 - scrollY;
  s.SelectPen({kNavy, PercentOf(2, scale_.x), ui::PenStyle::kSolid});
  s.FillRect({left, top, left + side, top + side}, {kNavy, false});
  s.RestorePen();
  return true;
}

void CMarkList::DrawAll(CGraphSurface& s, int scrollX, int scrollY) {
  for (Mark& m : marks_) m.visible = DrawOne(s, m, scrollX, scrollY);
}

// ---------------------------------------------------------------------------

void CNavigationOverview::Setup(int graphWidth, int graphHeight, CMarkList* marks) {
  graphW = graphWidth;
  graphH = graphHeight;
  frameW = kFrameW;
  frameH = kFrameH;
  rightMargin = kRightMargin;
  bottomMargin = kBottomMargin;
  marks_ = marks;
}

void CNavigationOverview::Rebuild() {
  rect_ = {0, 0, frameLeft + frameW + rightMargin, frameTop + frameH + bottomMargin};
  Create();
}

void CNavigationOverview::Render(int scrollX, int scrollY, int clientWidth, int clientHeight) {
  ui::Canvas* c = canvas();
  if (!c) return;
  Erase();
  CDcSurface s(c);
  s.SetBkMode(kTransparent);
  // The captions in a small face, grey.
  s.SelectFont({-12, false, false, "Arial Narrow"});
  const ui::Colorref old = s.SetTextColor(kGrey);
  if (!caption1.empty()) s.TextOut(frameLeft, mode == 0 ? frameTop + frameH : frameTop, caption1);
  if (!caption2.empty()) s.TextOut(frameLeft, 0, caption2);
  s.SetTextColor(old);
  s.RestoreFont();
  // Other modes show just the captions; the size check also keeps the divisions below from
  // dividing by zero.
  if (mode != 0 || graphW <= 0 || graphH <= 0) return;
  s.SelectPen({kGrey, 1, ui::PenStyle::kSolid});
  s.SelectBrush({kWhite, false});
  s.Rectangle(frameLeft, frameTop, frameLeft + frameW, frameTop + frameH);
  s.FillRect({frameLeft + 1, frameTop + 1, frameLeft + frameW - 1, frameTop + frameH - 1}, {kSilver, false});
  // The marker is to the frame as the client area is to the graph, and at least 2: a client 500
  // wide, a graph of 2000 and a frame of 100 give 25.
  int mw = static_cast<int>(static_cast<long long>(clientWidth) * frameW / graphW);
  if (mw <= 1) mw = 2;
  const int mh = std::max(static_cast<int>(static_cast<long long>(clientHeight) * frameH / graphH), 2);
  int left = frameLeft + static_cast<int>(static_cast<long long>(scrollX) * frameW / graphW);
  int top = frameTop + static_cast<int>(static_cast<long long>(scrollY) * frameH / graphH);
  int right = left + std::min(frameW, mw + 1);
  int bottom = frameH < mh + 1 ? top + frameH : top + mh + 1;
  if (right > frameLeft + frameW) {
    left -= right - (frameLeft + frameW);
    right = frameLeft + frameW;
  }
  if (bottom > frameTop + frameH) {
    top -= bottom - (frameTop + frameH);
    bottom = frameTop + frameH;
  }
  s.Rectangle(left, top, right, bottom);
  markerW = right - left;
  markerH = bottom - top;
  if (marks_)
    for (const Mark& m : marks_->marks()) {
      if (!m.visible) continue;
      const Point p = marks_->ToDisplay(m.x, m.y);
      int x = static_cast<int>(static_cast<long long>(std::max(p.x - 5, 0)) * frameW / graphW) + frameLeft;
      int y = static_cast<int>(static_cast<long long>(std::max(p.y - 5, 0)) * frameH / graphH) + frameTop;
      // Keeps the 2-pixel dot inside the frame's border.
      x = std::clamp(x, frameLeft + 1, frameLeft + frameW - 3);
      y = std::clamp(y, frameTop + 1, frameTop + frameH - 3);
      s.FillRect({x, y, x + 2, y + 2}, {kNavy, false});
    }
  s.RestoreAll();
}

bool CNavigationOverview::IsInFrame(int x, int y) const {
  return frameLeft <= x && x <= frameLeft + frameW && frameTop <= y && y <= frameTop + frameH;
}

// Puts the clicked point at the marker's centre, so Render must have set the marker's size. With a
// marker 26 wide, a frame of 100 and a graph of 2000, a click 63 right of frameLeft gives 50 * 20
// = 1000. A marker as large as the frame leaves that axis alone.
Point CNavigationOverview::ToScroll(int x, int y) const {
  Point out;
  const int a = x - markerW / 2 - frameLeft;
  if (a >= 0 && markerW < frameW && frameW > 0) out.x = a * (graphW / frameW);
  const int b = y - markerH / 2 - frameTop;
  if (b >= 0 && markerH < frameH && frameH > 0) out.y = b * (graphH / frameH);
  return out;
}

}  // namespace cinspect
