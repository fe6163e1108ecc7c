// What the grid control decides on its own for the widget that shows it:
// how two cells sort, where the keyboard opens the pop-up menu, and the
// lines of the thick frame around the current cell or the selected range.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/model/canvas.h"
#include "debugger/core/dialogs/entry_controls.h"

// A cell as the sort sees it: its data type, its text (none is not the
// same as empty) and its number.
struct GridSortCell {
  enum Type { kText = 1, kNumber2 = 2, kNumber3 = 3, kTextOnly = 4, kNumber5 = 5 };
  int type = kText;
  std::optional<std::string> text;
  double number = 0;
};
inline constexpr int kGridSortDescending = 2;
// -1 when a sorts first, 0 equal, 1 after.
int DebGridCompareCells(const GridSortCell& a, const GridSortCell& b, int flags);

// Shift+F10 or the context-menu message opens the frame's pop-up menu at
// the grid's client corner plus (5, 5); nothing for other messages.
inline std::optional<ScreenPoint> DebGridPopupPoint(const ControlMessage& m, ScreenPoint client_origin) {
  return DebPopupMenuPoint(m, client_origin);
}

// The focus frame: the lines and handle drawn, in order.
struct GridFrameLine {
  ui::Colorref colour;
  int x1, y1, x2, y2;
};
struct GridFocusFrame {
  bool drawn = false;
  std::vector<GridFrameLine> lines;
  std::optional<ui::Rect> handle;  // the corner square, black outline
  // The cells redrawn first to erase the old frame (columns and rows).
  int redraw_first_column = 0, redraw_first_row = 0, redraw_last_column = 0, redraw_last_row = 0;
};

struct GridFrameInput {
  int highlight_option = 0;  // the second option word
  int multiple_selections = 0;
  ui::Rect given;           // the rectangle the kit asks to frame
  ui::Rect range_rect;      // the selected range's rectangle
  int first_column = 0, first_row = 0, last_column = 0, last_row = 0;  // the range
  int current_column = 0, current_row = 0;
  int visible_left = 0, visible_top = 0, visible_right = 0, visible_bottom = 0;  // visible columns and rows
};
GridFocusFrame DebGridFocusFrame(const GridFrameInput& in);
