/*
 * Tracks whether the splash is up and calls the view's functions only when that state allows it.
 */
#include "common/ui/model/splash.h"

namespace ui {

void Splash::Show() {
  if (!enabled_ || shown_ || !view_.show) return;
  shown_ = view_.show();
}

void Splash::Hide() {
  if (!shown_) return;
  // Cleared before the view is called, so a Hide made from within view_.hide returns at once.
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
  return false;
}

Splash& splash() {
  static Splash s;
  return s;
}

}  // namespace ui
