// The manager's texts are Shift-JIS byte strings: a lead byte and its
// trail byte are one character, and a trail byte is never taken for a
// separator, a dot, a quote or a bracket. Names built here (UTF-8 ones
// included) only ever hold '/' as a separator, which no trail byte is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/kanji.h"

// The length of the character at s[i]: 2 for a whole Shift-JIS pair, else 1.
// Inline, with the lead-byte test first: paths are walked a character at a
// time, and most of their bytes lead no pair.
inline size_t ManCharLen(std::string_view s, size_t i) {
  if (i + 1 >= s.size() || !plat::is_sjis_lead(static_cast<unsigned char>(s[i]))) return 1;
  return plat::is_sjis_pair(static_cast<unsigned char>(s[i]), static_cast<unsigned char>(s[i + 1])) ? 2 : 1;
}

// A separator of a path as the user writes one: '/' or '\', never the
// trail byte of a pair (callers step by ManCharLen).
inline bool ManIsSeparator(char c) { return c == '/' || c == '\\'; }

// Offset of the last separator (pairs skipped), or npos.
size_t ManLastSeparator(std::string_view path);
// True when the last character is a separator and not the trail of a pair.
bool ManEndsWithSeparator(std::string_view path);

// Blank, tab, carriage return, new line.
inline bool ManIsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
std::string ManTrim(std::string_view s);
std::string ManTrimRight(std::string_view s);

// ASCII letters without case, every other byte as it is.
bool ManEqualNoCase(std::string_view a, std::string_view b);
// The first offset of needle in s at a character boundary, or npos.
size_t ManFind(std::string_view s, std::string_view needle, size_t from = 0);
// The same, with ASCII letters compared without case.
size_t ManFindNoCase(std::string_view s, std::string_view needle, size_t from = 0);
// The first offset of a character of set (single bytes) at a character
// boundary, or npos: the second byte of a double-byte character (0x5C in
// "ソ" and "表") is never taken for one of them.
size_t ManFindAnyOf(std::string_view s, std::string_view set);

// Every separator made '/', pairs left as they are.
std::string ManSlashed(std::string_view path);
