// The IDE's splash picture without a window system: where its three lines
// (the product line and the two notices) stand on it, and their size.
#pragma once

#include <array>

namespace hq {

inline constexpr int kSplashMilliseconds = 2000;

// Where the block of three lines goes on the picture: right-aligned with a
// margin of 10 and at the bottom, or at the edge when it does not fit;
// each line centred in the block's width, h + 5 apart.
struct SplashLayout {
  int block_x = 0, block_y = 0, block_width = 0;
  std::array<int, 3> x{}, y{};
};
SplashLayout LayOutSplash(int picture_width, int picture_height, const std::array<int, 3>& widths, int line_height);
// The text's size: 11.5 points when the font's average character width is
// 8 pixels, else 9.
double SplashFontPoints(int average_char_width);

}  // namespace hq
