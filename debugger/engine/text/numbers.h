// Numbers of the command language: the current radix, digits, the number
// parser with its radix prefixes, and a decimal writer for wide counters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "common/i64/i64.h"

// The radix prefixes, matched on two characters without regard to case.
struct RadixPrefix {
  char text[3];
  int radix;
};
inline constexpr RadixPrefix kRadixPrefixes[] = {
    {"0X", 16}, {"H'", 16}, {"D'", 10}, {"Q'", 8}, {"B'", 2},
};
static_assert(std::size(kRadixPrefixes) == 5);

struct RadixState {
  int radix = 16;
};
RadixState& radix_state();

// "0"-"9" 0-9, letters 10 up (after upper-casing), else -1.
int digit_value(char c);

void radix_set(int radix);
int radix_get();

// An optional "-" and the digits of the radix (overflow not detected);
// the position after the digits, or null without a valid first digit.
const char* num_scan_radix(const char* text, i64_value* out, int radix);
// An optional "-", an optional prefix that replaces the radix, then the
// digits; null when empty or when a "-" follows the prefix.
const char* num_scan(const char* text, i64_value* out, int radix);
// The whole text as a number: 0, else 6 (returned, not pushed).
int num_parse(const char* text, i64_value* out, int radix);
int num_parse_radix(const char* text, i64_value* out, int radix);
int num_parse_cur(const char* text, i64_value* out);
const char* num_scan_cur(const char* text, i64_value* out);

// high:low in decimal; the number of digits, or 0 (nothing written) when
// size is not larger than it. The value 0 writes nothing and answers 0.
int u64_to_dec_text(uint32_t high, uint32_t low, char* buf, size_t size);
