/*
 * Holds a hexadecimal text and keeps user input within a length and, with clamping, a range. Typed
 * and pasted characters both go through change, which applies the limits and sets the modified
 * flag. set_text and set_hex_value bypass the limits and leave the flag as it is.
 */
#include "ramview/model/dialogs/hex_edit.h"

#include <cstdio>
#include <cstdlib>

namespace ramview {

namespace {

bool hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

uint64_t parse(const std::string& s) {
  uint64_t v = 0;
  for (char c : s) {
    if (!hex_digit(c)) break;
    // Setting bit 0x20 makes a capital letter small, so B and b both give 11.
    v = v * 16 + static_cast<uint64_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    // Stops once 32 bits are exceeded, so that a long text cannot wrap round to a small number.
    if (v > 0xFFFFFFFFull) return v;
  }
  return v;
}

std::string hex_of(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%X", v);
  return b;
}

}  // namespace

bool HexEdit::is_hex(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!hex_digit(c)) return false;
  return true;
}

// 100 needs 3 digits and FFFF needs 4; a maximum of 0 still gets one. The test n < 8 keeps the
// shift below 32.
size_t HexEdit::digits_of(uint32_t max) {
  size_t n = 1;
  while (n < 8 && (max >> (4 * n)) != 0) ++n;
  return n;
}

void HexEdit::set_hex_range(uint32_t min, uint32_t max, bool clamp) {
  min_ = min;
  max_ = max;
  clamp_ = clamp;
  max_length_ = digits_of(max);
}

uint32_t HexEdit::hex_value() const {
  const uint64_t v = parse(text_);
  if (v < min_ || v > max_) return 0xFFFFFFFFu;
  return static_cast<uint32_t>(v);
}

void HexEdit::set_hex_value(uint32_t v) { text_ = hex_of(v); }

void HexEdit::set_text(std::string_view text) { text_ = std::string(text); }

void HexEdit::change(std::string next) {
  if (next.size() > max_length_) return;
  if (clamp_) {
    // With the range 1 to FF and the text 5, a backspace would leave an empty text, which reads as
    // 0, so 5 is put back.
    const uint64_t before = is_hex(text_) ? parse(text_) : min_;
    const uint64_t after = parse(next);
    if (after < min_ || after > max_) next = hex_of(static_cast<uint32_t>(before));
  }
  text_ = std::move(next);
  modified_ = true;
}

bool HexEdit::key(char c) {
  if (c == '\b') {
    if (text_.empty()) return true;
    change(text_.substr(0, text_.size() - 1));
    return true;
  }
  if (!hex_digit(c) || text_.size() >= max_length_) return false;
  change(text_ + c);
  return true;
}

void HexEdit::paste(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (hex_digit(c)) digits += c;
  std::string next = text_ + digits;
  if (next.size() > max_length_) next.resize(max_length_);
  change(std::move(next));
}

}  // namespace ramview
