// Key names as menu labels, the key dialogs and the profile's "Key%d"
// lines spell them: "Alt+", "Shift+", "Ctrl+" in this order, then F1-F24
// or the key's letter.
#pragma once

#include <string>
#include <string_view>

namespace hq {

struct KeyCombo {
  int code = 0;
  bool shift = false, ctrl = false, alt = false;
};

std::string FormatKeyName(const KeyCombo& key);
// Code 0 for a text that names no key (it has no row).
KeyCombo ParseKeyName(std::string_view text);

}  // namespace hq
