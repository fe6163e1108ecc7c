// Byte classes of the lexer: one class word per byte, and the lead and
// trail bytes of the two two-byte encodings (Shift_JIS and EUC).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cc {

inline constexpr uint8_t kClassLetter = 0x01;  // letters and underscore
inline constexpr uint8_t kClassDigit = 0x02;
inline constexpr uint8_t kClassBlank = 0x04;   // white space other than the line feed
inline constexpr uint8_t kClassAlpha = 0x08;   // letters and underscore
inline constexpr uint8_t kClassHex = 0x20;
inline constexpr uint8_t kClassOctal = 0x40;

inline constexpr std::array<uint8_t, 256> kCharClasses = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[c] = kClassLetter | kClassAlpha;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = kClassLetter | kClassAlpha;
  t['_'] = kClassLetter | kClassAlpha;
  for (int c = '0'; c <= '9'; ++c) t[c] = kClassDigit | kClassHex | (c <= '7' ? kClassOctal : 0);
  for (int c = 'a'; c <= 'f'; ++c) t[c] |= kClassHex;
  for (int c = 'A'; c <= 'F'; ++c) t[c] |= kClassHex;
  for (int c : {' ', '\t', '\v', '\f', '\r'}) t[c] = kClassBlank;
  return t;
}();

// -1 (the end of input) has no class.
constexpr bool char_is(int c, uint8_t cls) { return c >= 0 && c < 256 && (kCharClasses[c] & cls) != 0; }
constexpr bool is_ident_char(int c) { return char_is(c, kClassLetter | kClassDigit); }
constexpr bool is_blank(int c) { return char_is(c, kClassBlank); }
constexpr bool is_digit(int c) { return char_is(c, kClassDigit); }
constexpr bool is_hex_digit(int c) { return char_is(c, kClassHex); }

// Two-byte characters: bit 0 lead byte, bit 1 trail byte.
inline constexpr uint8_t kMbLead = 0x01, kMbTrail = 0x02;

inline constexpr std::array<uint8_t, 256> kSjisClasses = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0x81; c <= 0x9f; ++c) t[c] |= kMbLead;
  for (int c = 0xe0; c <= 0xfc; ++c) t[c] |= kMbLead;
  for (int c = 0x40; c <= 0x7e; ++c) t[c] |= kMbTrail;
  for (int c = 0x80; c <= 0xfc; ++c) t[c] |= kMbTrail;
  return t;
}();

// EUC: JIS X 0208 in 0xA1-0xFE pairs, and the half-width kana after 0x8E.
inline constexpr std::array<uint8_t, 256> kEucClasses = [] {
  std::array<uint8_t, 256> t{};
  t[0x8e] |= kMbLead;
  for (int c = 0xa1; c <= 0xfe; ++c) t[c] |= kMbLead | kMbTrail;
  return t;
}();

constexpr bool mb_lead(int c, bool shift_jis) {
  return c >= 0 && c < 256 && ((shift_jis ? kSjisClasses : kEucClasses)[c] & kMbLead);
}
constexpr bool mb_trail(int c, bool shift_jis) {
  return c >= 0 && c < 256 && ((shift_jis ? kSjisClasses : kEucClasses)[c] & kMbTrail);
}

// One character of `count` bytes at `src` as its two wide bytes, the lead
// byte first (a single byte after a zero byte): 2 for a two-byte
// character, 1 for a single byte, 0 for no character (a null source, no
// bytes, or a zero byte: the result is zeroed unless the source is null),
// -1 for a lead byte whose trail byte lies past `count`. Without `out` the
// bytes go to a buffer of the routine's own.
inline int mb_to_wide(uint8_t* out, const uint8_t* src, size_t count, bool shift_jis) {
  static uint8_t own[2];
  if (!out) out = own;
  if (!src) return 0;
  if (count == 0 || src[0] == 0) {
    out[0] = out[1] = 0;
    return 0;
  }
  if (mb_lead(src[0], shift_jis) && (count < 2 || mb_trail(src[1], shift_jis))) {
    if (count < 2) return -1;
    out[0] = src[0];
    out[1] = src[1];
    return 2;
  }
  out[0] = 0;
  out[1] = src[0];
  return 1;
}

}  // namespace cc
