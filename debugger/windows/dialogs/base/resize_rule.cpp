#include "debugger/windows/dialogs/base/resize_rule.h"

#include <algorithm>

ui::Rect DebFollowSize(const ui::Rect& made, ui::Size made_area, ui::Size now, const ControlAnchor& a) {
  const int dx = now.cx - made_area.cx, dy = now.cy - made_area.cy;
  ui::Rect r;
  r.left = made.left + (a.left ? dx : 0);
  r.top = made.top + (a.top ? dy : 0);
  r.right = std::max(r.left, made.right + (a.right ? dx : 0));
  r.bottom = std::max(r.top, made.bottom + (a.bottom ? dy : 0));
  return r;
}
