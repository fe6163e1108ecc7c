// The splash window of the start: drawn by the program, shown for a second
// and a half by a timer while the main window is made (the interface
// never waits for it).
#pragma once

class QWidget;

namespace cverify {

inline constexpr int kSplashMs = 1500;
QWidget* show_splash(bool japanese);

}  // namespace cverify
