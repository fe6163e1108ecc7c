// Japanese double-byte codes. Texts are bytes and are never converted on
// output except between Shift-JIS and EUC, which map onto each other
// arithmetically through JIS X 0208 row and cell numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// The codes a text can be in, numbered as the tools' languages are.
enum TextCode : int { kAscii = 0, kSjis = 1, kEuc = 2 };

// The first byte of a Shift-JIS double-byte character: the one lead-byte
// test of the suite.
constexpr bool is_sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// A single-byte katakana of Shift-JIS (0xA0 counted in), which the tools'
// word readers never take as the first byte of a pair.
constexpr bool is_single_katakana(unsigned char c) { return c >= 0xA0 && c <= 0xDF; }

// Pairs: a Shift-JIS lead byte and a trail 0x40-0xFC but 0x7F; EUC bytes
// 0xA1-0xFE.
bool is_sjis_pair(unsigned char first, unsigned char second);
bool is_euc_pair(unsigned char first, unsigned char second);

// One double-byte character of the code (Shift-JIS, or EUC when euc): a
// single-byte katakana never starts one.
bool is_double_byte(unsigned char first, unsigned char second, bool euc);

// The option analyser's test of a pair: kAscii for a single byte, kSjis for
// a Shift-JIS pair (lead byte, second 0x40-0xFC), else kEuc for an EUC
// pair (first 0xA1-0xF4, second 0xA0-0xFF). With katakana_single a
// single-byte katakana is a character of its own.
TextCode pair_code(unsigned char first, unsigned char second, bool katakana_single);

// In place: each pair that passes pair_code is put into the given code
// (a Shift-JIS pair becomes EUC for kEuc, an EUC pair Shift-JIS for kSjis);
// other bytes, and a lone lead byte at the end, stay.
void convert_code(std::string& text, TextCode code);

// The code the names of files are read in, set by a tool from its
// language: kSjis or kEuc where the language is Japanese in that code, so
// that the second byte of a pair is never taken for a separator or a dot;
// kAscii, the default, where every byte is itself, as a UTF-8 name (which
// Shift-JIS would misread) needs.
void set_name_code(TextCode code);
TextCode name_code();
// The length of the character of a name at s[i] in the name code: 2 for
// a whole pair, else 1.
size_t name_char_length(std::string_view s, size_t i);

// Converts one pair; false when the pair does not map.
bool sjis_pair_to_euc(unsigned char& first, unsigned char& second);
bool euc_pair_to_sjis(unsigned char& first, unsigned char& second);

// Whole-text conversions: pairs are converted, single bytes kept, a lone
// lead byte at the end kept. EUC's 0x8E prefix of a half-width katakana
// goes, leaving the katakana byte Shift-JIS has for it.
std::string sjis_to_euc(std::string_view sjis);
std::string euc_to_sjis(std::string_view euc);

}  // namespace plat
