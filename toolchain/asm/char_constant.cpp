/*
 * Turns the text of character constants into bytes, applying escapes first and then packing the
 * result into one 32-bit value. The scans run left to right and look for a double-byte character
 * before anything else, because its second byte may equal a backslash. The kanji argument selects
 * the pairing rule throughout.
 */
#include "toolchain/asm/char_constant.h"

#include "platform/ascii.h"
#include "platform/kanji.h"

namespace qasm {
namespace {

int hex_digit(char c) { return plat::ascii_hex_value(static_cast<unsigned char>(c)); }

bool is_octal(char c) { return c >= '0' && c <= '7'; }

char simple_escape(char c) {
  switch (c) {
    case 'n': return '\x0A';
    case 't': return '\x09';
    case 'b': return '\x08';
    case 'r': return '\x0D';
    case 'f': return '\x0C';
    case 'a': return '\x07';
    case 'v': return '\x0B';
    default: return c;  // \\ \' \" \? and every other character stand for themselves
  }
}

}  // namespace

bool is_double_byte(unsigned char first, unsigned char second, int kanji) {
  return plat::is_double_byte(first, second, kanji == kKanjiEuc);
}

size_t whole_characters(std::string_view text, size_t limit, int kanji) {
  size_t i = 0;
  while (i < text.size() && i < limit) {
    const bool pair = i + 1 < text.size() &&
                      is_double_byte(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]), kanji);
    const size_t step = pair ? 2 : 1;
    // A pair that would cross the limit is left out whole: two pairs with limit 3 give 2.
    if (i + step > limit) break;
    i += step;
  }
  return i;
}

std::string apply_escapes(std::string_view text, int kanji) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (i + 1 < text.size() && is_double_byte(c, static_cast<unsigned char>(text[i + 1]), kanji)) {
      out.append(text.substr(i, 2));
      i += 2;
      continue;
    }
    if (c != '\\' || i + 1 >= text.size()) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // A double-byte character after a backslash is kept whole: its second
    // byte may be a backslash that must not start an escape.
    if (i + 2 < text.size() &&
        is_double_byte(static_cast<unsigned char>(text[i + 1]), static_cast<unsigned char>(text[i + 2]), kanji)) {
      out.append(text.substr(i + 1, 2));
      i += 3;
      continue;
    }
    char e = text[i + 1];
    i += 2;
    if (e == 'x') {
      // With no hexadecimal digit after the x the value stays 0, so a zero byte is written.
      int value = 0;
      for (int n = 0; n < 2 && i < text.size() && hex_digit(text[i]) >= 0; ++n) value = value * 16 + hex_digit(text[i++]);
      out += static_cast<char>(value);
    } else if (is_octal(e)) {
      int value = e - '0';
      for (int n = 0; n < 2 && i < text.size() && is_octal(text[i]); ++n) value = value * 8 + (text[i++] - '0');
      // Three octal digits reach 511, so only the low eight bits are kept: \400 is 256 and gives a
      // zero byte.
      out += static_cast<char>(value & 0xFF);
    } else {
      out += simple_escape(e);
    }
  }
  return out;
}

CharValue character_value(std::string_view content, int kanji) {
  CharValue result;
  for (char c : apply_escapes(content, kanji)) {
    // The unsigned cast stops bytes from 0x80 up sign-extending over the earlier ones. AB gives
    // 0x4142; a fifth byte pushes the first out but is still counted, so fits() turns false.
    result.value = (result.value << 8) | static_cast<unsigned char>(c);
    ++result.bytes;
  }
  return result;
}

}  // namespace qasm
