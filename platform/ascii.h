// Character classes and case without a locale: bytes of 0x80 and above are
// never letters, so Shift-JIS and EUC texts pass through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace plat {

constexpr bool ascii_is_alpha(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool ascii_is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
// 0 to 15 for a hexadecimal digit of either case, -1 for any other byte.
constexpr int ascii_hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
constexpr unsigned char ascii_upper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// The text with its ASCII letters in upper case.
inline std::string ascii_upper_copy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(ascii_upper(static_cast<unsigned char>(c)));
  return out;
}

// Equal when only the case of ASCII letters differs.
constexpr bool ascii_iequal(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_upper(static_cast<unsigned char>(a[i])) != ascii_upper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The characters an identifier starts with, and those it goes on with.
constexpr bool is_identifier_start(unsigned char c) { return ascii_is_alpha(c) || c == '_'; }
constexpr bool is_identifier_char(unsigned char c) { return ascii_is_alpha(c) || ascii_is_digit(c) || c == '_'; }

// A letter or '_', then letters, digits or '_'.
constexpr bool is_identifier(std::string_view s) {
  if (s.empty() || !is_identifier_start(static_cast<unsigned char>(s[0]))) return false;
  for (char ch : s.substr(1))
    if (!is_identifier_char(static_cast<unsigned char>(ch))) return false;
  return true;
}

static_assert(ascii_iequal("kq51339", "KQ51339") && !ascii_iequal("a", "ab"));
static_assert(is_identifier("_a1") && !is_identifier("1a") && !is_identifier("a-b") && !is_identifier(""));

}  // namespace plat
