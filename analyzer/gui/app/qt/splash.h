// The splash window of the start, shown for a second and a half by a
// timer while the main window is made (the interface never waits).
#pragma once

class QWidget;

namespace cinspect {

inline constexpr int kSplashMs = 1500;
// The splash (it deletes itself when its time is up).
QWidget* show_splash();

}  // namespace cinspect
