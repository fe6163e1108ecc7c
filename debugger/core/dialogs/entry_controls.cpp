/*
 * Turns messages, colours and item rectangles into values for a view to draw with; nothing here
 * paints or keeps state. The paint functions fill a result whose unset optional parts tell the
 * view to leave that part alone.
 */
#include "debugger/core/dialogs/entry_controls.h"

namespace {

// The low byte is red, so 0x0000FF is pure red and 0xFF0000 pure blue.
int red(ui::Colorref c) { return c & 0xFF; }
int green(ui::Colorref c) { return (c >> 8) & 0xFF; }
int blue(ui::Colorref c) { return (c >> 16) & 0xFF; }

ui::Rect shrink(ui::Rect r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

inline constexpr ui::Colorref kBlack = 0x000000, kWhite = 0xFFFFFF;

}  // namespace

std::optional<ScreenPoint> DebPopupMenuPoint(const ControlMessage& m, ScreenPoint client_origin) {
  // Shift+F10 counts under either key-down kind, while a context-menu message qualifies whatever
  // its key and shift hold.
  const bool key = (m.kind == ControlMessage::kKeyDown || m.kind == ControlMessage::kSysKeyDown) &&
                   m.key == kKeyF10 && m.shift;
  if (!key && m.kind != ControlMessage::kContextMenu) return std::nullopt;
  return ScreenPoint{client_origin.x + kPopupOffset, client_origin.y + kPopupOffset};
}

int DebCompareColors(ui::Colorref a, ui::Colorref b) {
  if (a == b) return 0;
  // The darker colour sorts first: 0x0000FF sums to 255 and 0xFFFFFF to 765, so red precedes
  // white.
  const int sa = red(a) + green(a) + blue(a), sb = red(b) + green(b) + blue(b);
  if (sa != sb) return sa < sb ? -1 : 1;
  if (blue(a) > blue(b) || green(a) > green(b) || red(a) > red(b)) return -1;
  return 1;
}

ColorListItemPaint DebColorListItemPaint(ui::Rect item, ui::Colorref color, bool whole, bool selection_changed,
                                         bool selected) {
  ColorListItemPaint p;
  p.swatch = {item.left, item.top, item.left + kColorSwatchWidth, item.bottom};
  p.label = {kColorSwatchWidth, item.top, item.right, item.bottom};
  if (whole) {
    p.swatch_fill = color;
    p.draw_label = true;
  }
  if (selected && (whole || selection_changed)) {
    p.swatch_frame = DebInverseColor(color);
    p.label_frame = kBlack;
  } else if (!selected && selection_changed) {
    // Losing the selection paints over both frames, the swatch's in its own colour and the label's
    // in white.
    p.swatch_frame = color;
    p.label_frame = kWhite;
  }
  return p;
}

ColorComboItemPaint DebColorComboItemPaint(ui::Rect item, bool whole, bool selection_changed, bool selected) {
  ColorComboItemPaint p;
  p.swatch = shrink(item, 2);
  p.fill = whole;
  p.toggle_focus = selected ? (whole || selection_changed) : selection_changed;
  return p;
}

ColorRowCell DebColorRowCell(int column, int left, int top, int bottom, int width) {
  ColorRowCell c;
  c.cell = {left, top, left + width, bottom};
  int text_left = left;
  // With left 0, top 0, bottom 16 and width 100, column 0 gives swatch {1, 1, 19, 15} and text
  // {22, 1, 98, 16}.
  if (column == 0) {
    c.swatch = shrink(ui::Rect{left, top, left + kColorSwatchWidth, bottom}, 1);
    text_left += kColorSwatchWidth;
  }
  c.text = {text_left + 2, top + 1, c.cell.right - 2, bottom};
  return c;
}
