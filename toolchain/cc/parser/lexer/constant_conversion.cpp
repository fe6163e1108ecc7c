/*
 * Turns the text of numeric literals into values and measures one- or two-byte characters. Integer
 * text is accumulated digit by digit with wrap-around, floating text goes through strtod, and a
 * value out of range is reported as a warning while the result is still stored. The functions keep
 * no state between calls; the encoding and the diagnostics come from the caller.
 */
#include "toolchain/cc/parser/lexer/constant_conversion.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/lexer/char_classes.h"

namespace cc {

namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  // Not below any supported base, so the digit loops stop here.
  return 99;
}

void warn(Diagnostics& diag, uint16_t number, std::string_view text) {
  diag.warning_of(number, {std::string(text)});
}

// strtod reads the C locale's point, and wants a terminated text.
double text_to_double(std::string_view text, bool& range_error) {
  const std::string s(text);
  // strtod leaves errno alone on success, so an old ERANGE would otherwise be taken for this
  // text's.
  errno = 0;
  const double v = std::strtod(s.c_str(), nullptr);
  range_error = errno == ERANGE;
  return v;
}

uint16_t too_large_number(int base) {
  return base == 2 ? m::kBinaryTooLarge : base == 8 ? m::kOctalTooLarge : base == 10 ? m::kDecimalTooLarge : m::kHexTooLarge;
}

}  // namespace

DigitsResult digits_to_ulong(std::string_view t, int base) {
  DigitsResult r;
  size_t i = 0;
  while (i < t.size() && (is_blank(static_cast<unsigned char>(t[i])) || t[i] == '\n')) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  // The prefix counts only with a hex digit after it: with base 0, "0x1F" gives 31 and end 4,
  // while "0xg" is read as octal 0 and ends at 1, before the x.
  const bool hex_prefix = i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X') &&
                          i + 2 < t.size() && digit_value(t[i + 2]) < 16;
  if (base == 0) base = hex_prefix ? 16 : i < t.size() && t[i] == '0' ? 8 : 10;
  if (base == 16 && hex_prefix) i += 2;
  const size_t first = i;
  uint32_t v = 0;
  for (; i < t.size() && digit_value(t[i]) < base; ++i) {
    // v is below 2^32 here, so the step fits in 64 bits. "4294967296" sets overflow on its last
    // digit and wraps to 0.
    const uint64_t next = static_cast<uint64_t>(v) * static_cast<unsigned>(base) + static_cast<unsigned>(digit_value(t[i]));
    if (next > UINT32_MAX) r.overflow = true;
    v = static_cast<uint32_t>(next);
  }
  // Blanks or a sign alone leave end at 0, so the caller sees that nothing was read.
  if (i == first) return r;
  // Negation is modulo 2^32: "-1" gives 4294967295.
  r.value = negative ? 0u - v : v;
  r.end = i;
  return r;
}

bool int_literal_value(Diagnostics& diag, std::string_view digits, int base, uint32_t& out) {
  const DigitsResult r = digits_to_ulong(digits, base);
  out = r.value;
  if (!r.overflow) return true;
  warn(diag, too_large_number(base), digits);
  return false;
}

// Unlike the 32-bit path, this takes no blanks, sign or prefix, and base must not be 0: the first
// character would end the loop.
bool int_literal_value64(Diagnostics& diag, std::string_view digits, int base, uint64_t& out) {
  uint64_t v = 0;
  bool overflow = false;
  for (const char c : digits) {
    const unsigned d = static_cast<unsigned>(digit_value(c));
    if (d >= static_cast<unsigned>(base)) break;
    const unsigned __int128 next = static_cast<unsigned __int128>(v) * static_cast<unsigned>(base) + d;
    if (next > UINT64_MAX) overflow = true;
    v = static_cast<uint64_t>(next);
  }
  out = v;
  if (!overflow) return true;
  warn(diag, too_large_number(base), digits);
  return false;
}

bool float_literal_value(Diagnostics& diag, std::string_view text, float& out) {
  bool range_error = false;
  const double v = text_to_double(text, range_error);
  if (range_error || v > 3.4028235e38) warn(diag, m::kFloatRange, text);
  out = static_cast<float>(v);
  return true;
}

bool double_literal_value(Diagnostics& diag, std::string_view text, double& out) {
  bool range_error = false;
  out = text_to_double(text, range_error);
  if (range_error) warn(diag, m::kDoubleRange, text);
  return true;
}

// The value is left untouched for length 0, but holds the lead byte when -1 is returned. In
// Shift_JIS, 0x83 0x5C gives 0x835C and 2.
int mb_char_value(const unsigned char* text, size_t length, bool shift_jis, uint16_t& value) {
  if (length == 0) return 0;
  value = text[0];
  if (!mb_lead(text[0], shift_jis)) return 1;
  if (length < 2) return -1;
  if (!mb_trail(text[1], shift_jis)) return 1;
  value = static_cast<uint16_t>(text[0] << 8 | text[1]);
  return 2;
}

int mb_char_length(const unsigned char* text, size_t length, bool shift_jis) {
  uint16_t value;
  return mb_char_value(text, length, shift_jis, value);
}

}  // namespace cc
