/*
 * Turns the text of an option value into a 32-bit number in one pass, taking the base from the
 * prefix and writing the caller's value only on success.
 */
#include "toolchain/convert/option_number.h"

namespace convert {

OptionNumber read_option_number(std::string_view text, uint32_t& value) {
  int base = 10;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // An empty text and a bare "0x" both end here, since no digit is left to read.
  if (text.empty()) return OptionNumber::kNotANumber;
  uint64_t v = 0;
  bool over = false;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return OptionNumber::kNotANumber;
    v = v * base + d;
    if (v > 0xFFFFFFFFu) {
      over = true;
      v = 0x100000000u;  // stays above the limit without overflowing
    }
  }
  if (over) return OptionNumber::kTooLarge;
  value = static_cast<uint32_t>(v);
  return OptionNumber::kRead;
}

}  // namespace convert
