// The keyboard's lock states for the status bar's CAP, NUM and SCRL
// indicators, read from the keyboard LEDs the kernel exposes
// (/sys/class/leds/<device>::capslock and so on), which the display
// server keeps in step with its own lock state. A machine without such
// LEDs (a remote or virtual display) shows every lock off. Linux knows no
// KANA lock: its indicator is always off.
#pragma once

#include <string>

namespace ui {

struct LockStates {
  bool caps = false;
  bool num = false;
  bool scroll = false;
  bool operator==(const LockStates&) const = default;
};

// A lock is on when any keyboard's LED of it has a non-zero brightness.
LockStates read_lock_states(const std::string& leds_dir = "/sys/class/leds");

}  // namespace ui
