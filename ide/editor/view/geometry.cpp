/*
 * Computes ranges and rectangles by plain integer arithmetic, with no drawing and no shared state.
 * ClippedFrame relies on ClipRectEdges for the sides to leave out; the other functions stand
 * alone.
 */
#include "ide/editor/view/geometry.h"

namespace uxo {

std::vector<SelSegment> SplitBySelection(int32_t a, int32_t b, int32_t c, int32_t d) {
  if (a > b || c > d) return {};
  if (c == d || c >= b || d <= a) return {{a, b, false}};
  // From here the ranges overlap, and the cases left are a selection inside, covering, over the
  // start or over the end. [0, 10) with selection [3, 6) gives 0-3, 3-6 selected and 6-10.
  if (c > a && d < b) return {{a, c, false}, {c, d, true}, {d, b, false}};
  if (c <= a && d >= b) return {{a, b, true}};
  if (c <= a) return {{a, d, true}, {d, b, false}};
  return {{a, c, false}, {c, b, true}};
}

int ClipRectEdges(Rect& rect, const Rect& clip) {
  if (rect.bottom <= rect.top || rect.left >= rect.right) {
    rect = Rect{};
    return kClipTop | kClipBottom | kClipLeft | kClipRight;
  }
  int sides = 0;
  if (rect.top < clip.top) {
    rect.top = clip.top;
    sides |= kClipTop;
  }
  if (rect.bottom > clip.bottom) {
    rect.bottom = clip.bottom;
    sides |= kClipBottom;
  }
  if (rect.left < clip.left) {
    rect.left = clip.left;
    sides |= kClipLeft;
  }
  if (rect.right > clip.right) {
    rect.right = clip.right;
    sides |= kClipRight;
  }
  return sides;
}

std::vector<Segment> ClippedFrame(Rect rect, const Rect& clip) {
  if (rect.right <= clip.left || rect.left >= clip.right || rect.bottom <= clip.top || rect.top >= clip.bottom)
    return {};
  // A side exactly on the clip's edge counts as unclipped and is drawn. With rect 0,0,10,10 and a
  // clip ending at x = 5, the right side is left out, while top and bottom stop at 5.
  const int sides = ClipRectEdges(rect, clip);
  if (sides == 15 && rect == Rect{}) return {};
  std::vector<Segment> out;
  const Rect& r = rect;
  if (!(sides & kClipTop)) out.push_back({r.left, r.top, r.right, r.top});
  if (!(sides & kClipRight)) out.push_back({r.right, r.top, r.right, r.bottom});
  if (!(sides & kClipBottom)) out.push_back({r.right, r.bottom, r.left, r.bottom});
  if (!(sides & kClipLeft)) out.push_back({r.left, r.bottom, r.left, r.top});
  return out;
}

std::array<Segment, 3> LineBreakMark(int x, int y, int w, int h) {
  // For x 10, y 20, w 8, h 16 this gives cx 14, cy 28 and foot 35, so the strokes run from (14,
  // 35) to (11, 28) and (17, 28).
  const int cx = (w + 2 * x) / 2, cy = (h + 2 * y) / 2;
  const int foot = y + h - 1;
  return {Segment{cx, y, cx, foot}, Segment{cx, foot, x + 1, cy}, Segment{cx, foot, x + w - 1, cy}};
}

}  // namespace uxo
