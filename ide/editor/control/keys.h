// Keys as the control handles them: virtual-key numbers, the modifiers and
// the Alt context of the key message.
#pragma once

#include <cstdint>

namespace uxo {

enum VirtualKey : int {
  kVkBack = 0x08,
  kVkTab = 0x09,
  kVkReturn = 0x0D,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkMenu = 0x12,
  kVkEscape = 0x1B,
  kVkPrior = 0x21,
  kVkNext = 0x22,
  kVkEnd = 0x23,
  kVkHome = 0x24,
  kVkLeft = 0x25,
  kVkUp = 0x26,
  kVkRight = 0x27,
  kVkDown = 0x28,
  kVkInsert = 0x2D,
  kVkDelete = 0x2E,
  kVkF1 = 0x70,
};

struct KeyRecord {
  int vk = 0;  // letters and digits as their upper-case ASCII codes
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool alt_context = false;  // the key came with Alt held
  int repeat = 1;
};

// The shift state of the stock key events: 1 Shift, 2 Ctrl, 4 Alt.
inline int16_t ShiftState(const KeyRecord& k) {
  return static_cast<int16_t>((k.shift ? 1 : 0) | (k.ctrl ? 2 : 0) | (k.alt ? 4 : 0));
}

}  // namespace uxo
