// Where the main frame opens and what it remembers of where it was: the
// remembered rectangle is used when it lies within the remembered screen,
// else the default placement (50, 50, width W - 68, height H - 68) of the
// maximised-window size W x H.
#pragma once

namespace hq {

struct FrameRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const FrameRect&) const = default;
};

// The show commands, numbered as the window system's.
inline constexpr int kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3;

struct FramePlacement {
  FrameRect rect;  // as the frame was left (empty: none)
  int screen_width = 0, screen_height = 0;
  int show_command = kShowNormal;
};

inline constexpr int kDefaultOrigin = 50, kDefaultInset = 68;

// The frame's rectangle (left, top, width, height as a rectangle); an
// unusable remembered rectangle is replaced by the default one, which is
// remembered.
FrameRect PlaceFrame(FramePlacement& remembered, int max_width, int max_height);
// The frame going: a minimised or maximised frame leaves an empty
// rectangle, any other its own; the show command is kept either way.
void RememberPlacement(FramePlacement& remembered, bool minimised, bool maximised, const FrameRect& current,
                       int show_command);

}  // namespace hq
