/*
 * Intersects the window with each screen in turn; one screen alone must show enough, so 60 across
 * on each of two adjoining screens fails.
 */
#include "common/srcgui/model/window_fit.h"

#include <algorithm>

namespace srcgui {

bool window_fits_screens(const Rect& window, const std::vector<Rect>& screens) {
  if (window.width() < 200 || window.height() < 150) return false;
  for (const Rect& s : screens) {
    const int across = std::min(window.right, s.right) - std::max(window.left, s.left);
    const int down = std::min(window.bottom, s.bottom) - std::max(window.top, s.top);
    if (across >= 100 && down >= 60) return true;
  }
  return false;
}

}  // namespace srcgui
