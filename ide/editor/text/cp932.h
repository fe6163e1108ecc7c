// Character classes of the editor's text, which is code page 932 (Shift
// JIS) bytes: single bytes 0x00-0x7F and 0xA1-0xDF, and double-byte
// characters of a lead byte (0x81-0x9F, 0xE0-0xFC) and a trail byte
// (0x40-0x7E, 0x80-0xFC). The tables are our own, so every search and
// conversion gives the same answer under any locale of the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kanji.h"

namespace uxo {

constexpr bool is_lead(unsigned char c) { return plat::is_sjis_lead(c); }
constexpr bool is_trail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
constexpr bool is_pair(unsigned char lead, unsigned char trail) { return is_lead(lead) && is_trail(trail); }
constexpr bool is_half_katakana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }
// An ASCII letter or digit, or the underscore: bytes of 0x80 and above
// never join a word, so katakana and double-byte characters stand apart.
constexpr bool is_word_byte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
constexpr bool is_ascii_alpha(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_ascii_digit(unsigned char c) { return c >= '0' && c <= '9'; }

inline unsigned char byte_at(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

// Bytes of the character at s[i]: 2 for a lead byte whose trail follows,
// else 1 (a lone lead byte is a character of its own).
inline size_t char_length(std::string_view s, size_t i) {
  return i + 1 < s.size() && is_pair(byte_at(s, i), byte_at(s, i + 1)) ? 2 : 1;
}

// True when cutting the text after its first n bytes splits no double-byte
// character (n = 0 included).
bool IsCharBoundary(std::string_view text, size_t n);

// Moves pos past one character and gives 0; gives 1, pos unchanged, when
// the byte there starts no valid character: a lone lead byte, 0x7F, 0x80,
// 0xA0, 0xFD-0xFF, NUL. Control bytes 0x01-0x1F are characters.
int StepChar(std::string_view text, size_t& pos);

// The start of the character that holds s[pos]: pos, or pos - 1 when
// pos is the trail byte of a pair. Walks from from, a character start
// at or before pos.
size_t char_start_at(std::string_view s, size_t from, size_t pos);

// Lower case as the editor folds it: ASCII letters, and the full-width
// Latin letters of code page 932; trail bytes are never touched.
void lower_multibyte(std::string& s);

// The single-byte form of a double-byte character (full-width ASCII,
// punctuation and katakana), or -1 when it has none.
int to_single_byte(unsigned char lead, unsigned char trail);

// The editor selects no locale: classification is these tables. Kept for
// the callers that ask for the system's one before they classify text.
inline void UseSystemLocale() {}

}  // namespace uxo
