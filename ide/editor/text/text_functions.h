// The text functions every part of the editor shares: multibyte-aware
// searches for a string and for the first of several, line-break
// normalisation of text that enters the store, the leading-blank count of
// automatic indentation and the display-line length limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace uxo {

inline constexpr size_t kNotFound = std::string_view::npos;

// Leading space and tab bytes.
size_t CountLeadingBlanks(std::string_view line);

// Makes every line break of text CR LF: a lone LF becomes CR LF, a CR
// that no LF follows stays as it is. False, text unchanged, when it held
// no lone LF.
bool NormalizeLineBreaks(std::string& text);

// The first offset of pattern in buffer, or kNotFound. With multibyte, an
// offset on the trail byte of a double-byte character (characters
// counted from the buffer's start) is no match. An empty pattern is never
// found.
size_t FindSubstring(std::string_view buffer, std::string_view pattern, bool multibyte);

// The earliest occurrence of any candidate, and its index in index (-1
// when none occurs). When two occur at one offset the later candidate in
// the list wins, so over CR LF and LF a CR LF break is reported as CR LF.
// An empty candidate ends the list. One pass: the scan stops at the first
// offset where a candidate matches.
size_t FindFirstOf(std::string_view buffer, std::initializer_list<std::string_view> candidates, int& index,
                   bool multibyte);

// The first offset of any single byte of set in text (characters stepped
// over whole), or kNotFound.
size_t FindFirstOfChars(std::string_view text, std::string_view set);

// The characters a display line may hold for the average character width
// (the window's 16-bit coordinates), -1 with no_limit set when the width
// poses no limit.
int MaxDisplayLineChars(int average_char_width, bool& no_limit);

}  // namespace uxo
