// How the controls of a dialog a person may resize follow its size: each
// edge of a control keeps the distance the template gave it to the near
// edge of the dialog's client area (left or top) or to its far edge
// (right or bottom).
#pragma once

#include "common/ui/model/canvas.h"

struct ControlAnchor {
  int id = 0;
  // true: the edge keeps its distance to the far edge.
  bool left = false, top = false, right = false, bottom = false;
};

// A control that grows with the dialog, and one that moves with its lower
// right corner at its own size.
inline constexpr ControlAnchor DebGrowsWithDialog(int id) { return {id, false, false, true, true}; }
inline constexpr ControlAnchor DebMovesWithCorner(int id) { return {id, true, true, true, true}; }

// The control's place in a client area of size now, from its place in
// the client area of size made. An edge never passes the one opposite.
ui::Rect DebFollowSize(const ui::Rect& made, ui::Size made_area, ui::Size now, const ControlAnchor& a);
