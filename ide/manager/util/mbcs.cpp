#include "ide/manager/util/mbcs.h"

#include "platform/kanji.h"
#include "platform/nocase.h"

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

size_t ManLastSeparator(std::string_view path) {
  // '/' is never the second byte of a pair: the last one is a separator
  // and a character begins after it, so only a backslash past it needs
  // the walk by characters.
  size_t found = path.rfind('/');
  const size_t from = found == std::string_view::npos ? 0 : found + 1;
  if (path.find('\\', from) == std::string_view::npos) return found;
  for (size_t i = from; i < path.size();) {
    const size_t n = ManCharLen(path, i);
    if (n == 1 && ManIsSeparator(path[i])) found = i;
    i += n;
  }
  return found;
}

bool ManEndsWithSeparator(std::string_view path) {
  return !path.empty() && ManLastSeparator(path) == path.size() - 1;
}

std::string ManTrimRight(std::string_view s) {
  // A trailing blank is never the trail of a pair (trail bytes are 0x40
  // and above), so the bytes can be dropped from the end as they come.
  size_t end = s.size();
  while (end > 0 && ManIsSpace(s[end - 1])) --end;
  return std::string(s.substr(0, end));
}

std::string ManTrim(std::string_view s) {
  size_t begin = 0;
  while (begin < s.size() && ManIsSpace(s[begin])) ++begin;
  return ManTrimRight(s.substr(begin));
}

bool ManEqualNoCase(std::string_view a, std::string_view b) { return plat::equal_nocase(a, b); }

size_t ManFind(std::string_view s, std::string_view needle, size_t from) {
  if (needle.empty()) return from <= s.size() ? from : std::string_view::npos;
  // A needle starting with a byte that never ends a pair is found where a
  // character starts by the plain search: "%(", ")", "./" and the like.
  const auto first = static_cast<unsigned char>(needle[0]);
  if (first < 0x40 || first == 0x7F || first > 0xFC) return s.find(needle, from);
  for (size_t i = from; i + needle.size() <= s.size(); i += ManCharLen(s, i))
    if (s.compare(i, needle.size(), needle) == 0) return i;
  return std::string_view::npos;
}

size_t ManFindNoCase(std::string_view s, std::string_view needle, size_t from) {
  if (needle.empty()) return from <= s.size() ? from : std::string_view::npos;
  for (size_t i = from; i + needle.size() <= s.size(); i += ManCharLen(s, i)) {
    size_t k = 0;
    while (k < needle.size() && fold(s[i + k]) == fold(needle[k])) ++k;
    if (k == needle.size()) return i;
  }
  return std::string_view::npos;
}

std::string ManSlashed(std::string_view path) {
  std::string s(path);
  if (path.find('\\') == std::string_view::npos) return s;
  for (size_t i = 0; i < s.size(); i += ManCharLen(s, i))
    if (s[i] == '\\') s[i] = '/';
  return s;
}

size_t ManFindAnyOf(std::string_view s, std::string_view set) {
  for (size_t i = 0; i < s.size(); i += ManCharLen(s, i))
    if (set.find(s[i]) != std::string_view::npos) return i;
  return std::string_view::npos;
}
