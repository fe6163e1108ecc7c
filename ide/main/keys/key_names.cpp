#include "ide/main/keys/key_names.h"

#include <charconv>

namespace hq {

std::string FormatKeyName(const KeyCombo& key) {
  std::string text;
  if (key.alt) text += "Alt+";
  if (key.shift) text += "Shift+";
  if (key.ctrl) text += "Ctrl+";
  if (key.code >= 112 && key.code <= 135) {
    text += 'F';
    text += std::to_string(key.code - 111);
  } else {
    text += static_cast<char>(key.code);
  }
  return text;
}

KeyCombo ParseKeyName(std::string_view text) {
  KeyCombo k;
  auto take = [&](std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
  };
  // Exact case and only in this order: "Ctrl+Shift+A" leaves "Shift+A".
  k.alt = take("Alt+");
  k.shift = take("Shift+");
  k.ctrl = take("Ctrl+");
  if (text.size() == 1) {
    k.code = static_cast<unsigned char>(text[0]);
  } else if (text.size() > 1 && text[0] == 'F') {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), n);
    k.code = (ec == std::errc() && end == text.data() + text.size() && n >= 1 && n <= 24) ? n + 111 : 0;
  }
  return k;
}

}  // namespace hq
