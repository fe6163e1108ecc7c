/*
 * Holds the splash's state and leaves the window to the callbacks of the view; the shown flag
 * decides whether hiding, repainting and input reach it.
 */
#include "ide/main/splash/splash.h"

#include <algorithm>

namespace hq {

void Splash::Show() {
  if (!enabled_ || shown_ || !view_.show) return;
  // The view's answer becomes the state, so a window that could not be made can be tried again.
  shown_ = view_.show();
}

void Splash::Hide() {
  if (!shown_) return;
  // Cleared before the callback, so a Hide() called from within it returns at once.
  shown_ = false;
  if (view_.hide) view_.hide();
}

void Splash::Repaint() {
  if (shown_ && view_.repaint) view_.repaint();
}

bool Splash::FilterInput(int message) {
  if (!shown_) return false;
  for (const int m : kSplashClosingMessages)
    if (m == message) {
      Hide();
      break;
    }
  // False even after hiding, so the press still reaches its target.
  return false;
}

Splash& splash() {
  static Splash s;
  return s;
}

SplashLayout LayOutSplash(int picture_width, int picture_height, const std::array<int, 3>& widths, int line_height) {
  SplashLayout l;
  l.block_width = *std::max_element(widths.begin(), widths.end());
  l.block_x = l.block_width + 10 > picture_width ? 0 : picture_width - l.block_width - 10;
  const int block_height = 3 * line_height + 15;
  l.block_y = block_height > picture_height ? 0 : picture_height - block_height;
  for (size_t i = 0; i < 3; ++i) {
    l.x[i] = l.block_x + (l.block_width - widths[i]) / 2;
    l.y[i] = l.block_y + static_cast<int>(i) * (line_height + 5);
  }
  return l;
}

double SplashFontPoints(int average_char_width) { return average_char_width == 8 ? 11.5 : 9.0; }

}  // namespace hq
