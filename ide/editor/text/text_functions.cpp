/*
 * Scans byte strings for blanks, line breaks and patterns, and derives a length limit for display
 * lines. The multibyte searches step by char_length from the start of the buffer, since only the
 * bytes before it tell whether a byte is a trail byte. A caller must therefore pass a buffer that
 * begins on a character boundary.
 */
#include "ide/editor/text/text_functions.h"

#include <cstring>

#include "ide/editor/text/cp932.h"

namespace uxo {

size_t CountLeadingBlanks(std::string_view line) {
  size_t n = 0;
  while (n < line.size() && (line[n] == ' ' || line[n] == '\t')) ++n;
  return n;
}

bool NormalizeLineBreaks(std::string& text) {
  // CR and LF are never trail bytes, so a plain scan finds every break.
  size_t lone = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++lone;
  if (lone == 0) return false;
  std::string out;
  // Each lone LF grows the text by one byte, so this is the exact final size.
  out.reserve(text.size() + lone);
  for (size_t i = 0; i < text.size(); ++i) {
    // The test reads the source, not the output, so in "\n\n" both breaks get their own CR.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  text.swap(out);
  return true;
}

size_t FindSubstring(std::string_view buffer, std::string_view pattern, bool multibyte) {
  // The size check also keeps the subtraction below from wrapping around.
  if (pattern.empty() || buffer.size() < pattern.size()) return kNotFound;
  const size_t last = buffer.size() - pattern.size();
  if (!multibyte) {
    const size_t at = buffer.find(pattern);
    return at == std::string_view::npos ? kNotFound : at;
  }
  // Candidates come from memchr; the character walk that tells a trail
  // byte from a character start moves forward only, so the whole search
  // stays linear.
  size_t walk = 0;
  size_t from = 0;
  const char first = pattern[0];
  while (from <= last) {
    const void* hit = std::memchr(buffer.data() + from, first, last - from + 1);
    if (!hit) return kNotFound;
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - buffer.data());
    while (walk < at) walk += char_length(buffer, walk);
    // A hit on a trail byte leaves walk beyond it. For a backslash in 0x83 0x5C 0x5C the hit at 1
    // moves walk to 2 and is refused; the hit at 2 matches.
    if (walk == at && std::memcmp(buffer.data() + at, pattern.data(), pattern.size()) == 0) return at;
    from = at + 1;
  }
  return kNotFound;
}

size_t FindFirstOf(std::string_view buffer, std::initializer_list<std::string_view> candidates, int& index,
                   bool multibyte) {
  index = -1;
  size_t count = 0;
  for (std::string_view c : candidates) {
    if (c.empty()) break;
    ++count;
  }
  if (count == 0) return kNotFound;
  for (size_t i = 0; i < buffer.size(); i += multibyte ? char_length(buffer, i) : 1) {
    int found = -1;
    int k = 0;
    for (std::string_view c : candidates) {
      if (static_cast<size_t>(k) == count) break;
      // There is no break after a match, so a later candidate overwrites an earlier one. The size
      // test must come first to keep memcmp inside the buffer.
      if (buffer.size() - i >= c.size() && std::memcmp(buffer.data() + i, c.data(), c.size()) == 0) found = k;
      ++k;
    }
    if (found >= 0) {
      index = found;
      return i;
    }
  }
  return kNotFound;
}

size_t FindFirstOfChars(std::string_view text, std::string_view set) {
  // Only single-byte characters are compared, so neither byte of a pair can match a member of set.
  for (size_t i = 0; i < text.size(); i += char_length(text, i))
    if (char_length(text, i) == 1 && set.find(text[i]) != std::string_view::npos) return i;
  return kNotFound;
}

int MaxDisplayLineChars(int average_char_width, bool& no_limit) {
  const int width = average_char_width < 1 ? 1 : average_char_width;
  const int q = 32767 / width;
  // Width 32 gives 1023, below the bound, and 1023 * 9 / 10 = 920. Width 31 gives 1057 and no
  // limit.
  if (q < 1025) {
    no_limit = false;
    return q * 9 / 10;
  }
  no_limit = true;
  return -1;
}

}  // namespace uxo
