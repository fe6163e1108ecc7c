#include "ide/main/frame/placement.h"

namespace hq {

FrameRect PlaceFrame(FramePlacement& remembered, int max_width, int max_height) {
  // Nothing stored: the placement is made for this screen.
  if (remembered.screen_width == 0 && remembered.screen_height == 0) {
    remembered.screen_width = max_width;
    remembered.screen_height = max_height;
  }
  FrameRect r = remembered.rect;
  if (r.left > remembered.screen_width || r.top > remembered.screen_height) r = FrameRect{};
  if (r.empty()) {
    // The rectangle the frame is placed at is the one remembered, so that
    // the next start, which reads it as a rectangle, places it the same.
    r = {kDefaultOrigin, kDefaultOrigin, kDefaultOrigin + max_width - kDefaultInset,
         kDefaultOrigin + max_height - kDefaultInset};
    remembered.rect = r;
  }
  return r;
}

void RememberPlacement(FramePlacement& remembered, bool minimised, bool maximised, const FrameRect& current,
                       int show_command) {
  remembered.rect = minimised || maximised ? FrameRect{} : current;
  remembered.show_command = show_command;
}

}  // namespace hq
