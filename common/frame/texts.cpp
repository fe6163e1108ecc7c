/*
 * Formats numbers as fixed-width text, reads hex digits and looks up built-in messages by number.
 */
#include "common/frame/texts.h"

#include <cstdio>

#include "platform/ascii.h"

namespace frame {

namespace {

const msg::Entry kBuiltins[] = {
    {3, kCannotOpenBuiltin, 9998, " Can not open file ($1)"},
    {3, kNoMemoryBuiltin, 9001, " Insufficient memory"},
};

}  // namespace

// Digits fill from the right and higher ones are cut: 42 in width 4 gives "0042", 1234 in width 3
// gives "234".
std::string decimal_text(uint16_t value, int width) {
  std::string s(static_cast<size_t>(width > 0 ? width : 0), '0');
  unsigned v = value;
  for (size_t i = s.size(); i-- > 0; v /= 10) s[i] = static_cast<char>('0' + v % 10);
  return s;
}

std::string hex_text(uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(value));
  return buf;
}

// A character that is no hex digit gives 16, above any digit's value.
int hex_digit_value(char c) {
  const int v = plat::ascii_hex_value(static_cast<unsigned char>(c));
  return v < 0 ? 16 : v;
}

const msg::Entry* builtin_message(uint16_t number) {
  for (const msg::Entry& e : kBuiltins)
    if (e.key == number) return &e;
  return nullptr;
}

}  // namespace frame
