#include "common/frame/analyser_profile.h"

#include "platform/ascii.h"

namespace cap {

namespace {

int digit_value(unsigned char c) {
  if (plat::ascii_is_digit(c)) return c - '0';
  if (plat::ascii_is_alpha(c)) return plat::ascii_upper(c) - 'A' + 10;
  return 99;
}

bool is_hex_digit(unsigned char c) { return plat::ascii_hex_value(c) >= 0; }

// The radix of a letter of a prefix ("0x", "0b" ...), of an apostrophe
// form ("H'1F") or of a suffix ("1FH"); 0 for none.
int prefix_radix(char c) {
  switch (plat::ascii_upper(static_cast<unsigned char>(c))) {
    case 'B': return 2;
    case 'D': return 10;
    case 'O': return 8;
    case 'X': return 16;
    default: return 0;
  }
}
int apostrophe_radix(char c) {
  switch (plat::ascii_upper(static_cast<unsigned char>(c))) {
    case 'B': return 2;
    case 'D': return 10;
    case 'H': return 16;
    case 'O': return 8;
    default: return 0;
  }
}
int suffix_radix(char c) {
  switch (plat::ascii_upper(static_cast<unsigned char>(c))) {
    case 'B': return 2;
    case 'D': return 10;
    case 'H': return 16;
    case 'Q': return 8;
    default: return 0;
  }
}

// What may stand behind a number.
bool is_type_suffix(std::string_view s) {
  const std::string u = plat::ascii_upper_copy(s);
  return u.empty() || u == "L" || u == "U" || u == "LU" || u == "UL";
}

}  // namespace

NumberRead read_radix_number(std::string_view text, int32_t& value) {
  size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::string_view s = text.substr(at);
  if (s.empty()) return NumberRead::kEmpty;

  int radix = 0;
  size_t from = 0;
  size_t digits_end = std::string_view::npos;  // a suffix form's digits end here
  size_t rest_from = std::string_view::npos;
  // Digits and a radix letter that ends them: H or Q after the run of
  // hexadecimal digits, or B or D as its last (which are hexadecimal
  // digits themselves: "1BH" is hexadecimal, "11B" binary).
  size_t hex = 0;
  while (hex < s.size() && is_hex_digit(static_cast<unsigned char>(s[hex]))) ++hex;
  const int after_run = hex < s.size() ? suffix_radix(s[hex]) : 0;
  if (hex > 0 && (after_run == 16 || after_run == 8) && plat::ascii_is_digit(static_cast<unsigned char>(s[0]))) {
    radix = after_run;
    digits_end = hex;
    rest_from = hex + 1;
  } else if (hex > 1 && (suffix_radix(s[hex - 1]) == 2 || suffix_radix(s[hex - 1]) == 10) &&
             plat::ascii_is_digit(static_cast<unsigned char>(s[0])) &&
             !(s[0] == '0' && hex == 2)) {
    radix = suffix_radix(s[hex - 1]);
    digits_end = hex - 1;
    rest_from = hex;
  } else if (s.size() >= 2 && s[0] == '0' && prefix_radix(s[1]) != 0) {
    radix = prefix_radix(s[1]);
    from = 2;
  } else if (s.size() >= 2 && s[1] == '\'' && apostrophe_radix(s[0]) != 0) {
    radix = apostrophe_radix(s[0]);
    from = 2;
  } else if (s[0] == '0') {
    radix = 8;
  } else if (plat::ascii_is_digit(static_cast<unsigned char>(s[0]))) {
    radix = 10;
  } else {
    return NumberRead::kNotNumber;
  }

  uint64_t magnitude = 0;
  size_t i = from;
  const size_t stop = digits_end == std::string_view::npos ? s.size() : digits_end;
  for (; i < stop; ++i) {
    const int d = digit_value(static_cast<unsigned char>(s[i]));
    if (d >= radix) break;
    magnitude = magnitude * radix + d;
    if (magnitude > 0x80000000ull) magnitude = 0x80000001ull;
  }
  if (i == from) return NumberRead::kNotNumber;
  // A suffix form's digits must all be digits of its radix.
  if (digits_end != std::string_view::npos && i != digits_end) return NumberRead::kNotNumber;
  if (!is_type_suffix(s.substr(rest_from == std::string_view::npos ? i : rest_from))) return NumberRead::kNotNumber;
  if (magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return NumberRead::kOverflow;
  value = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
  return NumberRead::kOk;
}

}  // namespace cap
