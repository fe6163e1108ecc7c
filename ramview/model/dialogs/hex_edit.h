// The hexadecimal edit of the display-mode and Search dialogs: it takes
// hexadecimal digits only, as many as its maximum has, and with clamping
// puts the last value back when a key would leave its range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ramview {

class HexEdit {
 public:
  void set_hex_range(uint32_t min, uint32_t max, bool clamp);
  // The text as a number; 0xFFFFFFFF when it lies outside the range.
  uint32_t hex_value() const;
  void set_hex_value(uint32_t v);

  // A typed character (backspace '\b'); false when it was dropped.
  bool key(char c);
  // Pasted text: its hexadecimal digits, as far as the length allows.
  void paste(std::string_view text);
  void set_text(std::string_view text);
  const std::string& text() const { return text_; }
  size_t max_length() const { return max_length_; }
  bool modified() const { return modified_; }
  void set_modified(bool m) { modified_ = m; }
  uint32_t min() const { return min_; }
  uint32_t max() const { return max_; }

  static bool is_hex(std::string_view text);
  static size_t digits_of(uint32_t max);

 private:
  void change(std::string next);
  uint32_t min_ = 0;
  uint32_t max_ = 0xFFFF;
  bool clamp_ = false;
  size_t max_length_ = 4;
  std::string text_;
  bool modified_ = false;
};

}  // namespace ramview
