// Two hexadecimal digits a byte, as the image formats write and read them.
#pragma once

#include <cstdint>

namespace convert {

inline constexpr char kUpperDigits[] = "0123456789ABCDEF";

// Writes value as width upper-case digits, most significant first.
inline char* put_hex(char* out, uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) out[i] = kUpperDigits[value & 0xF], value >>= 4;
  return out + width;
}
inline char* put_byte(char* out, uint8_t b) {
  out[0] = kUpperDigits[b >> 4];
  out[1] = kUpperDigits[b & 0xF];
  return out + 2;
}

// The value of an upper-case digit, -1 for anything else.
constexpr int upper_digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
// The value of a digit of either case, -1 for anything else.
constexpr int any_digit_value(int c) {
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return upper_digit_value(c);
}
static_assert(upper_digit_value('a') == -1 && any_digit_value('a') == 10 && any_digit_value('G') == -1);

}  // namespace convert
