// Where a debug window's frame opens and how it is shown, from the place
// the set-up keeps for its kind, the host's arrangement of the windows a
// first start opens, or a cascade; and what the frame hands back while it
// lives. Rectangles are in the work area's coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Left, top, right, bottom; empty when right <= left or bottom <= top.
struct FrameRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  bool operator==(const FrameRect&) const = default;
};

struct FramePlacement {
  FrameRect rect;
  int32_t state = 0;  // 0 normal, 1 minimised, 2 maximised
};

// What the host measures of a frame before it places it: the character
// cell of the kind's font (the default size counts characters of the
// view), what the frame adds around its view (title bar and borders) and
// the smallest frame its view still fits in (0: no such limit).
struct FrameMetrics {
  int32_t char_width = 0, char_height = 0;
  int32_t decoration_width = 0, decoration_height = 0;
  int32_t min_width = 0, min_height = 0;
};

// The place of a new window of a kind in a work area of the given size.
// A source window takes its file's own place when the set-up keeps one,
// else the place the source windows share. A kept place wins, moved and
// cut so that the whole frame lies in the area, unless its top-left
// corner lies within 20 pixels of the area's right or bottom edge or past
// it: that place is dropped as not kept. A kind without one takes
// the host's arrangement, else its default size at the cascade's next
// corner that no window placed since the arrangement was set (kept,
// arranged or cascaded) and no arranged place has, inside the area (cut,
// or made smaller where the area has no corner left for its size).
// Reading the place marks the kind as used; a place not kept is written
// back.
FramePlacement DebPlaceFrame(int32_t kind, int32_t area_width, int32_t area_height, const FrameMetrics& metrics,
                             const std::string& name = {});
// A normal frame's new rectangle, and a change of show state (a source
// window's also for its file).
void DebSaveFrameRect(int32_t kind, const FrameRect& rect, const std::string& name = {});
void DebSaveFrameState(int32_t kind, int32_t state, const std::string& name = {});
// A frame became the active one: the order list takes it last.
void DebFrameActivated(int32_t kind, const char* name);
// Whether the debugger takes the frame of the kind (the source window of
// the name) for its active window.
bool DebFrameIsActive(int32_t kind, const std::string& name);
// Another window of the work area (an editor's) became the active one: no
// debug window is active until one is activated again.
void DebOtherWindowActivated();

// A rectangle moved into the area, and cut to it where it is larger: a
// window of a place kept for a larger screen stays whole and reachable.
FrameRect DebClampToArea(const FrameRect& r, int32_t area_width, int32_t area_height);

// The windows a first start opens, tiled over the work area: the source
// and the command window on the left, the disassembly, the registers and
// the locals and watch 1 side by side on the right.
struct ArrangedPlace {
  int32_t kind;
  FrameRect rect;
};
std::vector<ArrangedPlace> DebTiledArrangement(int32_t area_width, int32_t area_height);
// The arrangement new windows take while the set-up keeps no place for
// their kind (empty: none); the cascade starts again with it.
void DebSetArrangement(std::vector<ArrangedPlace> places);
