// The drawing pass of the call graph: boxes and edges on any surface.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/graph/graph_view_model.h"
#include "analyzer/cinspect/graph/name_format.h"

namespace cinspect {

namespace {

// The pen at rest. The edge routines come back to it after each special edge, so a step that left
// another pen behind would colour the lines after it.
constexpr GraphPen kBlackThin{kBlack, 1, ui::PenStyle::kSolid};
constexpr GraphPen kRedThin{kRed, 1, ui::PenStyle::kSolid};
constexpr GraphPen kRedThick{kRed, 2, ui::PenStyle::kSolid};
constexpr GraphPen kBlackDotted{kBlack, 1, ui::PenStyle::kDot};
constexpr GraphPen kRedDotted{kRed, 1, ui::PenStyle::kDot};
constexpr GraphPen kNullPen{kWhite, 1, ui::PenStyle::kNull};
constexpr GraphPen kOrangeThick{kOrange, 2, ui::PenStyle::kSolid};
constexpr GraphBrush kWhiteBrush{kWhite, false};
constexpr GraphBrush kGreenBrush{kGreen, false};
constexpr GraphBrush kYellowBrush{kYellow, false};
constexpr GraphBrush kLightBlueBrush{kLightBlue, false};

// The lanes a long edge may take in a gap, by the box's half width.
constexpr int kLaneOffsets[4][50] = {
    {0, 12, -12, 6, -6, 9, -9, 3, -3, 10, -10, 5, -5, 8, -8, 2, -2, 11, -11, 7, -7, 1, -1, 4, -4},
    {0, 14, -14, 7, -7, 10, -10, 3, -3, 12, -12, 5, -5, 8, -8, 2, -2, 13, -13, 6, -6, 4, -4, 9, -9, 1, -1, 11, -11},
    {0,  11, -11, 5,  -5, 16, -16, 8,  -8, 13, -13, 3,  -3, 19, -19, 10, -10, 12, -12, 7,  -7, 14, -14,
     1,  -1, 20,  -20, 9, -9,  17, -17, 4, -4,  21, -21, 2, -2,  18, -18, 6,   -6,  15, -15, 22, -22},
    {0, 4, -4, 2, -2, 3, -3, 1, -1},
};

// Caller in the high 32 bits, callee in the low ones, so the pair is directed: 3 calling 5 and 5
// calling 3 have different keys.
uint64_t pair_key(const DbFunction* a, const DbFunction* b) {
  return static_cast<uint64_t>(a->ordinal) << 32 | static_cast<uint64_t>(b->ordinal);
}

}  // namespace

// Needs the graph font selected first. The sample text has 14 characters, and a box holds ten
// characters by three lines plus 4 pixels: an extent of 98 by 13 gives cw_ 7, ch_ 13, W_ 74 and H_
// 43.
void GraphViewModel::Measure(CGraphSurface& s) {
  char text[32];
  std::snprintf(text, sizeof text, "Focus Level %2d", focusLevel_);
  const ui::Size e = s.GetTextExtent(text);
  // A broadcaster without tiles measures nothing; the last measures stay.
  if (e.cx <= 0 || e.cy <= 0) return;
  ch_ = e.cy;
  cw_ = e.cx / 14;
  H_ = 3 * ch_ + 4;
  W_ = 10 * cw_ + 4;
}

// Picks an x for a vertical run from y1 to y2 and records it in the gap's list. Expects y1 <= y2;
// runs that just touch count as overlapping. A clash moves x to the next offset from the starting
// x0, not from the last try. With W_ 74, k is 37 and row 1 applies: the first clash gives x0 + 14,
// the next x0 - 14, then x0 + 7.
int GraphViewModel::AllocateLane(int x, std::vector<LaneSegment>& list, int y1, int y2) const {
  const int k = W_ / 2;
  const int r = k >= 45 ? 2 : k >= 30 ? 1 : k >= 25 ? 0 : 3;
  int i = 1;
  const int x0 = x;
  for (const LaneSegment& seg : list)
    if (seg.x == x && seg.y1 <= y2 && y1 <= seg.y2) {
      x = x0 + kLaneOffsets[r][i < 50 ? i : 0];
      ++i;
      if (i > k) i = 0;
    }
  list.push_back({x, y1, y2});
  return x;
}

bool GraphViewModel::IsRecursiveEdgeCached(const DbFunction* caller, const DbFunction* callee) const {
  return recursiveEdges_.count(pair_key(caller, callee)) != 0;
}

// Until the first whole pass is done, tests the pair against a cycle table built on first need and
// stores the positive answers. Once cacheComplete_ is set, a pair that is not stored reads as not
// recursive.
bool GraphViewModel::recursive_pair(const DbFunction* caller, const DbFunction* callee) {
  if (cacheComplete_) return IsRecursiveEdgeCached(caller, callee);
  if (!cycles_) cycles_ = std::make_unique<CycleTable>(db_);
  if (!IsRecursiveCall(db_, *cycles_, caller, callee)) return false;
  recursiveEdges_.insert(pair_key(caller, callee));
  return true;
}

// Shared by drawing, BoxOf and HitTestFunction, so a box that is not drawn cannot be hit or
// highlighted.
bool GraphViewModel::entry_drawn(const LevelEntry& e) const {
  if (e.hidden || !e.function) return false;
  if (sel_.ShowRouteOnly && !on_route(e.function)) return false;
  return true;
}

// The caller selects the font and the fill brush beforehand. With fontHeight_ at -5 or above just
// a plain outline is drawn, without text, bands or route colours.
void GraphViewModel::draw_box(CGraphSurface& s, const DbFunction* f, int x, int y, bool hover) {
  (void)hover;
  const bool text = fontHeight_ < -5;
  if (text) {
    const bool route = on_route(f);
    GraphPen pen = kBlackThin;
    // Red wins over orange: a red box on the route is told apart by its thick pen. Off the route,
    // defined functions get a dotted outline and the others a solid one.
    if ((sel_.HighlightMode == 1 && (f->flags & 0x20)) || f->stackSize < -2 ||
        (sel_.HighlightMode == 4 && f == sel_.CurrentFunction))
      pen = route ? kRedThick : f->defined() ? kRedDotted : kRedThin;
    else if (route)
      pen = kOrangeThick;
    else if (f->defined())
      pen = kBlackDotted;
    s.SelectPen(pen);
    s.Box(x, y, x + W_, y + H_);
    s.SelectPen(kBlackThin);
  } else {
    s.SelectPen(kBlackThin);
    s.Box(x, y, x + W_, y + H_);
    return;
  }
  // Fills the third text line, which has no statement count for an external function. The inset of
  // one pixel keeps the outline.
  if (f->external()) {
    s.SelectPen(kNullPen);
    const GraphBrush old = s.SelectBrush(kYellowBrush);
    s.Box(x + 1, y + 2 * ch_ + 1, x + W_ - 1, y + H_ - 1);
    s.SelectPen(kBlackThin);
    s.SelectBrush(old);
  }
  if (focusLevel_ != 0 && f == state_.history[static_cast<size_t>(focusLevel_)]) {
    s.SelectPen(kNullPen);
    const GraphBrush old = s.SelectBrush(kGreenBrush);
    s.Box(x + 1, y + 1, x + W_ - 1, y + ch_ + 3);
    s.SelectPen(kBlackThin);
    s.SelectBrush(old);
  }
  std::string shown;
  FormatQualifiedName(shown, f->name, 100);
  const int n = static_cast<int>(std::min<size_t>(f->name.size(), 10));
  s.TextOut(x + 2, y + 2, shown, n);
  char line[16];
  // -1 means there is no figure to print. Other negative sizes print without their sign, and below
  // -2 they also turn the outline red: -40 shows 40 in a red box.
  if (f->stackSize != -1) {
    std::snprintf(line, sizeof line, "%7d", std::abs(f->stackSize));
    const ui::Colorref old = s.SetTextColor(kGreen);
    s.TextOut(x + 3 * cw_ + 2, y + ch_ + 2, line, 7);
    s.SetTextColor(old);
  }
  if (!f->external()) {
    std::snprintf(line, sizeof line, "%7u", f->statementCount());
    s.TextOut(x + 3 * cw_ + 2, y + 2 * ch_ + 2, line, 7);
  }
}

// bx is the box's centre and by its bottom edge, so qy is the top. With W_ 74 the line rises at bx
// + 24, runs out to bx + 48 and returns to bx + 36, just inside the right edge at bx + 37.
void GraphViewModel::draw_self_loop(CGraphSurface& s, int bx, int by) {
  const int px = bx + W_ / 3, qy = by - H_;
  if (px >= L() || qy >= L()) return;
  s.SelectPen(kRedThin);
  s.MoveTo(px, qy);
  s.LineTo(px, qy - ch_);
  s.LineTo(px + W_ / 3, qy - ch_);
  s.LineTo(px + W_ / 3, qy + ch_);
  s.LineTo(bx + W_ / 2 - 1, qy + ch_);
  s.SelectPen(kBlackThin);
}

namespace {

struct Channel {
  int x;
  size_t gap;
};

// Chooses the gap between columns for a long edge. Columns 1 and 2 have an odd sum, so the
// midpoint already lies between them, in gap 1. Columns 1 and 3 have their midpoint on column 2,
// so it moves right by W, into gap 2. Within one column the run goes to the right of the box.
Channel channel_of(int ex, int tx, int ecol, int ccol, int W) {
  if (ccol == ecol) return {ex + W, static_cast<size_t>(std::max(ecol, 0))};
  const int sum = ccol + ecol;
  int gx = (ex + tx) / 2;
  if (sum % 2 == 0) gx += W;
  return {gx, static_cast<size_t>(std::max(sum / 2, 0))};
}

}  // namespace

// Draws the calls leaving one row, from the bottom of the caller's box to the top of the callee's.
// A callee one level down gets a straight line; the other levels need a run through a gap. An edge
// with an end beyond L() is dropped.
void GraphViewModel::draw_edges_down(CGraphSurface& s, size_t rowIndex) {
  const LevelRow& row = state_.downRows[rowIndex];
  const int k = row.level;
  const int lim = L();
  auto clip = [lim](int v) { return std::clamp(v, -lim, lim); };
  const int ey = CalleeRowTop(k) + H_;
  if (ey < -lim || ey > lim) return;
  for (const LevelEntry& e : row.entries) {
    if (e.hidden || !e.function) continue;
    const int ex = ColumnLeft(e.column) + W_ / 2;
    if (ex < -lim || ex > lim) continue;
    DbFunction* ef = e.function;
    for (DbFunction* c : ef->callees) {
      if (c->external() && !showExternals_) continue;
      if (sel_.ShowRouteOnly && c->routeCaller != ef) continue;
      if (!c->placement || c->placement->level < 0) continue;
      const int cl = c->placement->level, cc = c->placement->column;
      const int tx = ColumnLeft(cc) + W_ / 2, ty = CalleeRowTop(cl);
      if (tx < -lim || tx > lim || ty < -lim || ty > lim) continue;
      const bool route = c->routeCaller == ef;
      if (c == ef) {
        draw_self_loop(s, ex, ey);
        continue;
      }
      if (cl == k + 1) {
        if (route) s.SelectPen(kOrangeThick);
        s.Line(ex, ey, tx, ty);
        s.SelectPen(kBlackThin);
        continue;
      }
      Channel ch = channel_of(ex, tx, e.column, cc, W_);
      if (gaps_.size() <= ch.gap) gaps_.resize(ch.gap + 1);
      int gx;
      // The callee is on the same row or above, so its top is the smaller y and is passed first.
      // Any cycle has at least one such edge, and just these are tested for recursion.
      if (cl <= k) {
        gx = AllocateLane(ch.x, gaps_[ch.gap], ty, ey);
        const bool red = recursive_pair(ef, c);
        s.SelectPen(red ? (route ? kRedThick : kRedThin) : (route ? kOrangeThick : kBlackThin));
      } else {
        gx = AllocateLane(ch.x, gaps_[ch.gap], ey, ty);
        if (route) s.SelectPen(kOrangeThick);
      }
      // Half a box height out of the caller, along the lane, then half a box height into the
      // callee. Lane and bends can pass the limit even when both ends are within it, hence the
      // clipping.
      s.MoveTo(clip(ex), clip(ey));
      s.LineTo(clip(gx), clip(ey + H_ / 2));
      s.LineTo(clip(gx), clip(ty - H_ / 2));
      s.LineTo(clip(tx), clip(ty));
      s.SelectPen(kBlackThin);
    }
  }
}

// The mirror of draw_edges_down: the row holds the callees, and the edges come down from their
// callers. The entry for skip gets no edges.
void GraphViewModel::draw_edges_up(CGraphSurface& s, size_t rowIndex, const DbFunction* skip) {
  const LevelRow& row = state_.upRows[rowIndex];
  const int k = row.level;
  const int lim = L();
  auto clip = [lim](int v) { return std::clamp(v, -lim, lim); };
  const int ey = CallerRowTop(k);
  if (ey < -lim || ey > lim) return;
  for (const LevelEntry& e : row.entries) {
    if (e.hidden || !e.function || e.function == skip) continue;
    const int ex = ColumnLeft(e.column) + W_ / 2;
    if (ex < -lim || ex > lim) continue;
    DbFunction* ef = e.function;
    for (DbFunction* c : ef->callers) {
      if (c->external() && !showExternals_) continue;
      if (sel_.ShowRouteOnly && ef->routeCaller != c) continue;
      if (!c->placement || c->placement->level < 0) continue;
      const int cl = c->placement->level, cc = c->placement->column;
      // cy is the bottom of the caller's box. Rows are two box heights apart, which leaves one box
      // height between them for the bends.
      const int cx = ColumnLeft(cc) + W_ / 2, cy = H_ * (2 * T() - 2 * cl) - printY_ + top();
      if (cx < -lim || cx > lim || cy < -lim || cy > lim) continue;
      const bool route = ef->routeCaller == c;
      if (c == ef) {
        draw_self_loop(s, cx, cy);
        continue;
      }
      if (cl == k + 1) {
        s.SelectPen(route ? kOrangeThick : kBlackThin);
        s.Line(cx, cy, ex, ey);
        s.SelectPen(kBlackThin);
        continue;
      }
      Channel ch = channel_of(ex, cx, e.column, cc, W_);
      if (gaps_.size() <= ch.gap) gaps_.resize(ch.gap + 1);
      int gx;
      if (cl <= k) {
        gx = AllocateLane(ch.x, gaps_[ch.gap], ey, cy);
        const bool red = cacheComplete_ && IsRecursiveEdgeCached(c, ef);
        s.SelectPen(red ? (route ? kRedThick : kRedThin) : (route ? kOrangeThick : kBlackThin));
      } else {
        gx = AllocateLane(ch.x, gaps_[ch.gap], cy, ey);
        if (route) s.SelectPen(kOrangeThick);
      }
      s.MoveTo(clip(cx), clip(cy));
      s.LineTo(clip(gx), clip(cy + H_ / 2));
      s.LineTo(clip(gx), clip(ey - H_ / 2));
      s.LineTo(clip(ex), clip(ey));
      s.SelectPen(kBlackThin);
    }
  }
}

void GraphViewModel::DrawGraph(CGraphSurface& s, bool print) {
  ++drawPasses_;
  hovered_ = nullptr;
  printFont_ = print;
  s.SetBkMode(kTransparent);
  s.SelectPen(kBlackThin);
  s.SelectBrush(kWhiteBrush);
  s.SelectFont({print ? 3 * fontHeight_ - 6 : fontHeight_, true, false, {}});
  // Must follow SelectFont, since the sizes come from the selected font; the positions and boxes
  // below depend on them.
  Measure(s);
  const int lim = L();
  auto row_ok = [&](int y) { return -lim <= y && y + H_ <= lim; };
  auto x_ok = [&](int x) { return -lim <= x && x + W_ <= lim; };
  const size_t gapCount = static_cast<size_t>(std::max(state_.downWidth, state_.upWidth)) + 1;
  if (state_.twoDirection) {
    for (size_t r = 1; r < state_.upRows.size(); ++r) {
      const LevelRow& row = state_.upRows[r];
      const int y = CallerRowTop(row.level);
      if (!row_ok(y)) continue;
      for (const LevelEntry& e : row.entries)
        if (entry_drawn(e) && x_ok(ColumnLeft(e.column))) draw_box(s, e.function, ColumnLeft(e.column), y, false);
    }
    // Finds the nearest earlier focus whose flag is 0. With focusLevel_ 3 and flags 0, 0, 1 it
    // passes level 2 and takes level 1.
    const DbFunction* skip = nullptr;
    for (int lvl = focusLevel_ - 1; lvl >= 0; --lvl)
      if (state_.historyFlags[static_cast<size_t>(lvl)] == 0) {
        skip = state_.history[static_cast<size_t>(lvl)];
        break;
      }
    gaps_.assign(gapCount, {});
    for (size_t r = 0; r < state_.upRows.size(); ++r) draw_edges_up(s, r, skip);
    gaps_.clear();
  }
  for (const LevelRow& row : state_.downRows) {
    const int y = CalleeRowTop(row.level);
    if (!row_ok(y)) continue;
    for (const LevelEntry& e : row.entries)
      if (entry_drawn(e) && x_ok(ColumnLeft(e.column))) draw_box(s, e.function, ColumnLeft(e.column), y, false);
  }
  gaps_.assign(gapCount, {});
  for (size_t r = 0; r < state_.downRows.size(); ++r) draw_edges_down(s, r);
  gaps_.clear();
  // Must come after the down edges, whose recursion tests fill the cache.
  cacheComplete_ = true;
  s.RestoreAll();
  printFont_ = false;
}

std::optional<ui::Rect> GraphViewModel::BoxOf(const DbFunction* f) const {
  if (!f) return std::nullopt;
  if (state_.twoDirection)
    for (size_t r = 1; r < state_.upRows.size(); ++r)
      for (const LevelEntry& e : state_.upRows[r].entries)
        if (e.function == f && entry_drawn(e)) {
          const int x = ColumnLeft(e.column), y = CallerRowTop(state_.upRows[r].level);
          return ui::Rect{x, y, x + W_, y + H_};
        }
  for (const LevelRow& row : state_.downRows)
    for (const LevelEntry& e : row.entries)
      if (e.function == f && entry_drawn(e)) {
        const int x = ColumnLeft(e.column), y = CalleeRowTop(row.level);
        return ui::Rect{x, y, x + W_, y + H_};
      }
  return std::nullopt;
}

DbFunction* GraphViewModel::HitTestFunction(int x, int y) const {
  auto hit = [&](const LevelEntry& e, int top) {
    const int left = ColumnLeft(e.column);
    return entry_drawn(e) && left <= x && x <= left + W_ && top <= y && y <= top + H_;
  };
  if (state_.twoDirection)
    for (size_t r = 1; r < state_.upRows.size(); ++r)
      for (const LevelEntry& e : state_.upRows[r].entries)
        if (hit(e, CallerRowTop(state_.upRows[r].level))) return e.function;
  for (const LevelRow& row : state_.downRows)
    for (const LevelEntry& e : row.entries)
      if (hit(e, CalleeRowTop(row.level))) return e.function;
  return nullptr;
}

// With on false the box is repainted white, which removes the highlight. It uses the box size of
// the last Measure.
void GraphViewModel::DrawHoverBox(CGraphSurface& s, bool on) {
  if (!hovered_) return;
  // The box in client coordinates: the scroll position as the offsets.
  const int px = printX_, py = printY_;
  // BoxOf works from the print offsets, so they are swapped for the scroll position and put back
  // at the end; a return in between would leave later drawing shifted.
  printX_ = scrollX_;
  printY_ = scrollY_;
  const std::optional<ui::Rect> box = BoxOf(hovered_);
  if (box) {
    s.SetBkMode(kTransparent);
    s.SelectFont({fontHeight_, true, false, {}});
    s.SelectBrush(on ? kLightBlueBrush : kWhiteBrush);
    draw_box(s, hovered_, box->left, box->top, true);
    s.RestoreAll();
    tipRect_ = *box;
    tipText_ = hovered_->name;
  }
  printX_ = px;
  printY_ = py;
}

}  // namespace cinspect
