// The splash window of a program's start, without a window system:
// whether it may show, the one that is shown, what closes it. The window
// and the picture on it are the view's (set_view): each program gives its
// own picture and texts (common/ui/qt/splash_window.h).
#pragma once

#include <functional>

namespace ui {

// The key and mouse presses that close the splash (they still reach
// their target): key and system key down, the three buttons in the client
// and the non-client area.
inline constexpr int kSplashClosingMessages[] = {0x100, 0x104, 0x201, 0x204, 0x207, 0xA1, 0xA4, 0xA7};

class Splash {
 public:
  struct View {
    std::function<bool()> show;  // false when the window could not be made
    std::function<void()> hide;
    std::function<void()> repaint;
  };
  void set_view(View view) { view_ = std::move(view); }

  void Enable(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Nothing unless enabled and none is shown.
  void Show();
  void Hide();
  void Repaint();
  // Every key and mouse message before the program sees it: a closing one
  // hides the splash. Never consumes the message.
  bool FilterInput(int message);
  bool shown() const { return shown_; }

 private:
  View view_;
  bool enabled_ = false, shown_ = false;
};

// The process's one splash.
Splash& splash();

}  // namespace ui
