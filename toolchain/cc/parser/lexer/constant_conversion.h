// The conversions the lexer calls for its literals: integer digits to a
// 32-bit value with the "too large" warnings, floating text to float or
// double with the range warnings, and the length of a two-byte character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cc {

class Diagnostics;

// The digits of an integer literal in base 2, 8, 10 or 16 (no prefix, no
// suffix). The value wraps at 32 bits; false after the "too large" warning.
bool int_literal_value(Diagnostics& diag, std::string_view digits, int base, uint32_t& out);
// The same digits in 64 bits, for the 64-bit long long: the value wraps at
// 64 bits, with the same "too large" warning.
bool int_literal_value64(Diagnostics& diag, std::string_view digits, int base, uint64_t& out);

struct DigitsResult {
  uint32_t value = 0;
  size_t end = 0;         // where the number ended; 0 when no digit was read
  bool overflow = false;  // an accumulation step passed 2^32 - 1
};
// Leading white space, one sign, and with base 0 the base chosen by the
// prefix (0x: 16, 0: 8, else 10); base 16 skips an optional 0x. The first
// character not below the base ends the number.
DigitsResult digits_to_ulong(std::string_view text, int base);

// The text of a floating constant without its suffix.
bool float_literal_value(Diagnostics& diag, std::string_view text, float& out);
bool double_literal_value(Diagnostics& diag, std::string_view text, double& out);

// 0 for no byte, 2 for a lead byte followed by a trail byte of the
// encoding, -1 for a lead byte with nothing after it, else 1.
int mb_char_length(const unsigned char* text, size_t length, bool shift_jis);
// The same, with the character's value: one byte, or lead × 256 + trail.
int mb_char_value(const unsigned char* text, size_t length, bool shift_jis, uint16_t& value);

}  // namespace cc
