/*
 * Compares two byte strings in one pass, folding ASCII letters except in the trail byte of a
 * Shift-JIS pair.
 */
#include "platform/nocase.h"

#include "platform/kanji.h"

namespace plat {

namespace {

char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool equal_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  bool trail = false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (trail) {
      if (a[i] != b[i]) return false;
      trail = false;
      continue;
    }
    if (fold(a[i]) != fold(b[i])) return false;
    // Folding leaves lead bytes alone, so both strings hold the same one here and testing a is
    // enough.
    trail = is_sjis_lead(static_cast<unsigned char>(a[i])) && i + 1 < a.size();
  }
  return true;
}

}  // namespace plat
