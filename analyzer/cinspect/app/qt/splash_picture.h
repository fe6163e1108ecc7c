// The analyser's splash: its icon, name and version on the shared splash
// window, shown for a second and a half while the main window is made
// (the interface never waits).
#pragma once

class QWidget;

namespace cinspect {

inline constexpr int kSplashMs = 1500;
// The splash (it goes by itself when its time is up).
QWidget* show_splash();

}  // namespace cinspect
