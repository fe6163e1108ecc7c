/*
 * Computes the text rectangle and its margins from the client size, the cell size and the display
 * bits, in one function without state.
 */
#include "ide/editor/view/layout.h"

#include "ide/editor/control/uxoed_ctrl.h"

namespace uxo {

TextLayout ComputeLayout(const Rect& client, int w, int h, uint8_t display) {
  TextLayout l;
  const bool numbers = display & kDispNumbers;
  l.text.left = numbers ? 5 * w + 24 : kPlainLeftEdge;
  l.text.top = (display & kDispRuler) ? kRulerHeight : 0;
  l.text.bottom = client.bottom;
  // With both marks on, only the [EOF] reserve applies: five cells, not six.
  const int reserve = (display & kDispEof) ? 5 * w : (display & kDispLineBreaks) ? w : 0;
  // If the reserve does not fit, right falls back to left, which gives width 0.
  l.text.right = client.width() - l.text.left > reserve ? client.right - reserve : l.text.left;
  l.right_strip = Rect{l.text.right, l.text.top, client.right, l.text.bottom};
  l.separator_x = numbers ? (w + 4) * 5 : 0;
  // w and h are tested themselves, since a width of 0 would pass against w = 0.
  l.too_small = !(l.text.width() >= w && l.text.height() >= h && w > 0 && h > 0);
  return l;
}

}  // namespace uxo
