// Escapes and character constants, as both the preprocessor and the front
// end read them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qasm {

// The Japanese code of option kanji: 1 Shift-JIS, 2 EUC.
enum KanjiCode : int { kKanjiSjis = 1, kKanjiEuc = 2 };

// True when the two bytes form one double-byte character: a lead byte with
// bit 7 set outside the single-byte katakana range, and a pair valid in the
// chosen code.
bool is_double_byte(unsigned char first, unsigned char second, int kanji);

// The length of the longest start of `text` of at most `limit` bytes that
// does not end inside a double-byte character.
size_t whole_characters(std::string_view text, size_t limit, int kanji);

// The text with its escapes applied: \n \t \b \r \f \\ \' \" \a \v \?,
// \x and up to two hexadecimal digits, a backslash and up to three octal
// digits; before any other character the backslash is dropped. Double-byte
// characters are copied as they are.
std::string apply_escapes(std::string_view text, int kanji);

// The bytes of a character constant's content after escapes, packed first
// byte highest (a longer content keeps its last four bytes).
struct CharValue {
  uint32_t value = 0;
  size_t bytes = 0;
  bool fits() const { return bytes <= 4; }
};
CharValue character_value(std::string_view content, int kanji);

}  // namespace qasm
