/*
 * Rewrites number texts and cuts lists on plain strings, with no state kept between calls.
 * DebRadixPrefixToHex checks and gathers the digits, then has DebWriteHexDigits print them and
 * append whatever followed. DebSplitString stands alone.
 */
#include "debugger/windows/bases/services/expression_text.h"

#include <cctype>
#include <cstdio>

#include "debugger/engine/errors.h"
#include "debugger/engine/values/typed_values.h"

std::string DebWriteHexDigits(uint64_t value, const std::string& rest) {
  char digits[24];
  uint32_t high = static_cast<uint32_t>(value >> 32), low = static_cast<uint32_t>(value);
  if (high != 0)
    std::snprintf(digits, sizeof digits, "%08X%08X", high, low);
  else
    std::snprintf(digits, sizeof digits, "%08X", low);
  return digits + rest;
}

// For example B'101.B has first 2 and end 5, gathers the value 5 and becomes H'00000005.B; blanks
// before the mark are kept.
int DebRadixPrefixToHex(const std::string& text, std::string& out) {
  out = text;
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos || at + 1 >= text.size() || text[at + 1] != '\'') return 0;
  char mark = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  int bits = mark == 'B' ? 1 : mark == 'Q' ? 3 : 0;
  if (bits == 0) return 0;
  size_t first = at + 2, end = text.find('.', first);
  if (end == std::string::npos) end = text.size();
  uint64_t value = 0;
  bool bad = end == first;
  // The room test looks at the top bits before the shift: an octal digit needs the upper three
  // clear, or the shift would push them out.
  for (size_t i = first; i < end && !bad; ++i) {
    int d = text[i] - '0';
    // Digits past 64 bits would be lost: such a number is refused too.
    bad = d < 0 || d >= (1 << bits) || (value >> (64 - bits)) != 0;
    value = value << bits | static_cast<uint64_t>(d);
  }
  if (bad) {
    err_push(kErrOperand);
    return -1;
  }
  out = text.substr(0, at) + "H'" + DebWriteHexDigits(value, text.substr(end));
  return 0;
}

void DebSplitString(const std::string& text, const std::string& separator, std::vector<std::string>& out) {
  if (separator.empty()) {
    if (!text.empty()) out.push_back(text);
    return;
  }
  size_t at = 0;
  // At the last piece next is the text's size, so the step past it ends the loop; a,,b cut at a
  // comma gives a and b.
  while (at <= text.size()) {
    size_t next = text.find(separator, at);
    if (next == std::string::npos) next = text.size();
    if (next > at) out.push_back(text.substr(at, next - at));
    at = next + separator.size();
  }
}
