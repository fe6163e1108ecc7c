// The splash window's rules without a window system: whether it may show,
// the one that is shown, what closes it, and where its three lines stand
// on the picture. The window itself is the program's (set_view).
#pragma once

#include <array>
#include <functional>

namespace hq {

// The key and mouse presses that close the splash (they still reach
// their target): key and system key down, the three buttons in the client
// and the non-client area.
inline constexpr int kSplashClosingMessages[] = {0x100, 0x104, 0x201, 0x204, 0x207, 0xA1, 0xA4, 0xA7};
inline constexpr int kSplashMilliseconds = 2000;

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
  // Every key and mouse message before the modules see it: a closing one
  // hides the splash. Never consumes the message.
  bool FilterInput(int message);
  bool shown() const { return shown_; }

 private:
  View view_;
  bool enabled_ = false, shown_ = false;
};

// The process's one splash.
Splash& splash();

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
