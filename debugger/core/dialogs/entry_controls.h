// What the command window's edit and combo box and the colour lists decide
// on their own, for the views that draw them: where a keyboard request for
// the pop-up menu puts it, how colours sort, and the rectangles an item is
// painted in.
#pragma once

#include <cstdint>
#include <optional>

#include "common/ui/model/canvas.h"

struct ScreenPoint {
  int x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// One message as a control sees it before translation.
struct ControlMessage {
  enum Kind { kKeyDown, kSysKeyDown, kContextMenu, kOther } kind = kOther;
  int key = 0;          // the virtual key of a key message
  bool shift = false;   // Shift held
};

inline constexpr int kKeyF10 = 0x79;
inline constexpr int kDlgcWantAllKeys = 4;  // the command window's edit takes Enter, Tab and Escape
inline constexpr int kPopupOffset = 5;

// Where the frame's pop-up menu opens for a message that asks for it from
// the keyboard (Shift+F10, or the context-menu message): the control's
// client top-left corner in screen coordinates moved 5 right and 5 down.
// Nothing when the message goes to the base class.
std::optional<ScreenPoint> DebPopupMenuPoint(const ControlMessage& m, ScreenPoint client_origin);

// The colour lists' ordering: -1 when a comes first, 0 equal, 1 after.
// Equal brightness never compares equal, so insertion order decides.
int DebCompareColors(ui::Colorref a, ui::Colorref b);
inline ui::Colorref DebInverseColor(ui::Colorref c) { return ~c & 0x00FFFFFF; }

// Painting one item of the colour list box: the swatch, the label and the
// frames around them; a frame colour of none draws no frame.
struct ColorListItemPaint {
  ui::Rect swatch, label;
  std::optional<ui::Colorref> swatch_fill;
  std::optional<ui::Colorref> swatch_frame, label_frame;
  bool draw_label = false;
};
inline constexpr int kColorListItemHeight = 20;
inline constexpr int kColorSwatchWidth = 20;
ColorListItemPaint DebColorListItemPaint(ui::Rect item, ui::Colorref color, bool whole, bool selection_changed,
                                         bool selected);

// The colour combo box: the swatch inside the item, and whether the focus
// rectangle over the whole item toggles.
struct ColorComboItemPaint {
  ui::Rect swatch;
  bool fill = false;
  bool toggle_focus = false;
};
inline constexpr int kColorComboItemHeight = 16;
ColorComboItemPaint DebColorComboItemPaint(ui::Rect item, bool whole, bool selection_changed, bool selected);

// One cell of a colour report row: where its background, swatch and text
// go. Column 0 holds the swatch; the text sits 1 lower and 2 in from each
// side of what is left.
struct ColorRowCell {
  ui::Rect cell, text;
  std::optional<ui::Rect> swatch;  // filled with the item's colour, framed black
};
ColorRowCell DebColorRowCell(int column, int left, int top, int bottom, int width);
