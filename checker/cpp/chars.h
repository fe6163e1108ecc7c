// The character classes every scanner of the preprocessor shares: ASCII
// only (no locale is set), double-byte characters by the run's code.
#pragma once

#include <cstddef>

#include "checker/cpp/run_state.h"

namespace cpp {

inline bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool is_identifier_char(unsigned char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '$'; }
// Bytes 1 to 4, tab, vertical tab, form feed and space; not newline, not
// carriage return, not the paste mark.
inline bool is_blank(unsigned char c) {
  return (c >= 1 && c <= 4) || c == '\t' || c == '\v' || c == '\f' || c == ' ';
}

inline bool is_sjis_pair(unsigned char a, unsigned char b) {
  return ((a >= 0x81 && a <= 0x9F) || (a >= 0xE0 && a <= 0xFC)) && ((b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC));
}
inline bool is_euc_pair(unsigned char a, unsigned char b) { return a >= 0xA1 && a <= 0xF4 && b >= 0xA1 && b <= 0xFE; }

// True when the bytes at p (end excluded) start a double-byte character
// of the run's code.
inline bool is_double_byte(const CppRun& run, const char* p, const char* end) {
  if (end - p < 2) return false;
  const auto a = static_cast<unsigned char>(p[0]), b = static_cast<unsigned char>(p[1]);
  return run.sw.euc ? is_euc_pair(a, b) : is_sjis_pair(a, b);
}

// The length of the comment mark at a byte 1: with -C it carries its index.
inline size_t mark_length(const CppRun& run) { return run.sw.keep_comments ? kKeptCommentMarkLength : 1; }

// The length of the blank at text[i] (a comment mark with its index), 0
// when none stands there.
inline size_t blank_length(const CppRun& run, const char* text, size_t i, size_t length) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (!is_blank(c)) return 0;
  if (c == kCommentMark) {
    const size_t n = mark_length(run);
    return i + n <= length ? n : length - i;
  }
  return 1;
}

// Past the blanks at i.
inline size_t skip_blanks(const CppRun& run, const char* text, size_t i, size_t length) {
  while (i < length) {
    const size_t n = blank_length(run, text, i, length);
    if (n == 0) break;
    i += n;
  }
  return i;
}

}  // namespace cpp
