// Where a debug window's frame opens and how it is shown, from the place
// the set-up keeps for its kind, and what the frame hands back while it
// lives. Rectangles are in the work area's coordinates.
#pragma once

#include <cstdint>
#include <string>


// Left, top, right, bottom; empty when right <= left or bottom <= top.
struct FrameRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

struct FramePlacement {
  FrameRect rect;
  int32_t state = 0;  // 0 normal, 1 minimised, 2 maximised
};

// A saved corner this close to the area's right or bottom edge (or past
// it) would leave the window out of reach.
inline constexpr int32_t kFrameReachMargin = 20;

// The place of a new window of a kind in a work area of the given size,
// the character cell of the host's font giving the default size. Reading
// the place marks the kind as used; a default place is written back. A
// source window takes its file's own place when the set-up keeps one,
// else the place the source windows share.
FramePlacement DebPlaceFrame(int32_t kind, int32_t area_width, int32_t area_height, int32_t char_width,
                             int32_t char_height, const std::string& name = {});
// A normal frame's new rectangle, and a change of show state (a source
// window's also for its file).
void DebSaveFrameRect(int32_t kind, const FrameRect& rect, const std::string& name = {});
void DebSaveFrameState(int32_t kind, int32_t state, const std::string& name = {});
// A frame became the active one: the order list takes it last.
void DebFrameActivated(int32_t kind, const char* name);
