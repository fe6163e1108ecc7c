/*
 * Keeps a bar's first-toggle flag in the profile, passes gripper double clicks on to the bar, and
 * tracks which bar is active. The flag is loaded, used and cleared by the next toggle, and written
 * back by save_flag.
 */
#include "common/srcgui/model/bar_frame.h"

#include <cstdio>

namespace srcgui {

void CBarFrame::load_flag(const plat::AppProfile& profile) {
  first_toggle_ = 1;
  if (!keeps_flag()) return;
  const std::string text = profile.get_string(key_.section, key_.key, "");
  int value = 0;
  // Catches what follows the number: "0" converts one item and is taken, while "0 x" converts two
  // and an empty string gives EOF, so both leave the flag at 1.
  char rest = 0;
  // Exactly one integer; anything after it makes the value malformed.
  if (std::sscanf(text.c_str(), "%d %c", &value, &rest) == 1) first_toggle_ = value;
}

void CBarFrame::save_flag(plat::AppProfile& profile) const {
  if (keeps_flag()) profile.write_string(key_.section, key_.key, std::to_string(first_toggle_));
}

std::optional<CResizeBar::Toggle> CBarFrame::on_double_click(Point p, Point bar_docked_at) {
  if (HitTest(p) >= 0) return std::nullopt;
  const CResizeBar::Toggle t = bar_.toggle_docking(keeps_flag() && first_toggle_ != 0, bar_docked_at);
  first_toggle_ = 0;
  return t;
}

ui::CommandChain bar_chain(CBarFrame& frame) { return ui::CommandChain({frame.active_view_target(), &frame}); }

void ActiveBar::TrackFocusBar(CResizeBar* bar, bool window_given, CResizeBar* window_bar) {
  if (window_given) {
    if (window_bar == nullptr) {
      if (raise_window) raise_window();
      return;
    }
    bar = window_bar;
  }
  // Set before the callbacks run, so they already see the new active bar.
  active_ = bar;
  if (bar != nullptr) {
    if (activate) activate(bar);
  } else if (focus_child_or_frame) {
    focus_child_or_frame();
  }
}

void ActiveBar::bar_hidden(CResizeBar* bar) {
  // Without the null test, a null bar would match the state with no active bar and move the focus.
  if (bar != nullptr && bar == active_) TrackFocusBar(nullptr, false, nullptr);
}

}  // namespace srcgui
