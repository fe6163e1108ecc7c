// Where the text goes in the control's client area: the left margin
// (16 pixels, or room for five-digit line numbers), the ruler band on top,
// the reserve on the right for the line-break and "[EOF]" marks.
#pragma once

#include <cstdint>

#include "ide/editor/view/geometry.h"

namespace uxo {

inline constexpr int kRulerHeight = 16;
inline constexpr int kPlainLeftEdge = 16;

struct TextLayout {
  Rect text;         // the text rectangle, in client pixels
  Rect right_strip;  // from the text's right edge to the client's
  int separator_x = 0;  // the line numbers' separator, when they show
  bool too_small = false;
};

// client: the client rectangle; display: the control's display bits.
TextLayout ComputeLayout(const Rect& client, int average_width, int line_height, uint8_t display);

}  // namespace uxo
