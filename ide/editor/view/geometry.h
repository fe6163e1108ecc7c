// Pure geometry the control's painting stands on: a range split by the
// selection, a rectangle clipped to another with the sides it lost, the
// sides of a clipped frame and the strokes of the line-break arrow.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace uxo {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct SelSegment {
  int32_t start = 0;
  int32_t end = 0;  // exclusive
  bool selected = false;
  bool operator==(const SelSegment&) const = default;
};

// [a, b) split into the parts outside and inside the selection [c, d);
// nothing when a > b or c > d. Touching is not overlapping.
std::vector<SelSegment> SplitBySelection(int32_t a, int32_t b, int32_t c, int32_t d);

enum ClippedSide : int { kClipTop = 1, kClipBottom = 2, kClipLeft = 4, kClipRight = 8 };
// Moves the sides of rect that lie outside clip onto it and answers which
// moved; an empty rect is cleared and answers all four (15).
int ClipRectEdges(Rect& rect, const Rect& clip);

struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};
// The sides of rect drawn inside clip: top, right, bottom, left in that
// order, a clipped side left out; nothing when they do not meet.
std::vector<Segment> ClippedFrame(Rect rect, const Rect& clip);

// The downward arrow of a line break in the character cell at (x, y) of
// width w and height h: its stem and the two strokes from its foot.
std::array<Segment, 3> LineBreakMark(int x, int y, int w, int h);

}  // namespace uxo
