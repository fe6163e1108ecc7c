// The checker's splash: a check mark, its name and targets on the shared
// splash window, shown for a second and a half while the main window is
// made (the interface never waits for it).
#pragma once

class QWidget;

namespace cverify {

inline constexpr int kSplashMs = 1500;
QWidget* show_splash(bool japanese);

}  // namespace cverify
