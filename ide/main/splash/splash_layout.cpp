/*
 * Computes the place of the splash's text lines and their font size from plain numbers, so it
 * needs no window.
 */
#include "ide/main/splash/splash_layout.h"

#include <algorithm>

namespace hq {

SplashLayout LayOutSplash(int picture_width, int picture_height, const std::array<int, 3>& widths, int line_height) {
  SplashLayout l;
  l.block_width = *std::max_element(widths.begin(), widths.end());
  l.block_x = l.block_width + 10 > picture_width ? 0 : picture_width - l.block_width - 10;
  // Three lines with 5 pixels below each: a line height of 16 gives 63.
  const int block_height = 3 * line_height + 15;
  l.block_y = block_height > picture_height ? 0 : picture_height - block_height;
  for (size_t i = 0; i < 3; ++i) {
    // Centres within the block: widths 200 and 100 shift the shorter line by 50.
    l.x[i] = l.block_x + (l.block_width - widths[i]) / 2;
    l.y[i] = l.block_y + static_cast<int>(i) * (line_height + 5);
  }
  return l;
}

double SplashFontPoints(int average_char_width) { return average_char_width == 8 ? 11.5 : 9.0; }

}  // namespace hq
