/*
 * Finds whole-word keywords in a row of code page 932 text. Row and words are lower-cased alike
 * when case is ignored, candidates inside a double-byte character are passed over, and the
 * neighbouring bytes decide whether a hit stands.
 */
#include "ide/editor/print/emphasis.h"

#include "ide/editor/text/cp932.h"

namespace uxo {
namespace {

bool word_byte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Lower-cases single-byte letters only: a trail byte keeps its value.
std::string lowered(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    // A trail byte may have the value of a capital letter, and changing it would make another
    // character.
    if (is_lead(c) && i + 1 < out.size()) {
      ++i;
      continue;
    }
    if (c >= 'A' && c <= 'Z') out[i] = char(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::vector<WordHit> FindKeywordHits(std::string_view row, std::span<const std::string> words, bool match_case) {
  std::vector<WordHit> hits;
  // hay may view low, so low must live as long. Lowering keeps the length, so offsets found in hay
  // hold for row too.
  const std::string low = match_case ? std::string() : lowered(row);
  const std::string_view hay = match_case ? row : std::string_view(low);
  // Character starts, so that a hit never begins on a trail byte.
  std::vector<bool> starts(hay.size() + 1, false);
  for (size_t i = 0; i < hay.size();) {
    starts[i] = true;
    i += (is_lead(static_cast<unsigned char>(hay[i])) && i + 1 < hay.size()) ? 2 : 1;
  }
  starts[hay.size()] = true;
  for (const std::string& w : words) {
    // An empty word would match without moving from, and the loop would not end.
    if (w.empty()) continue;
    const std::string lw = match_case ? std::string() : lowered(w);
    const std::string_view needle = match_case ? std::string_view(w) : std::string_view(lw);
    size_t from = 0;
    while (from < hay.size()) {
      size_t at = hay.find(needle, from);
      while (at != std::string_view::npos && !starts[at]) at = hay.find(needle, at + 1);
      if (at == std::string_view::npos) break;
      const size_t end = at + needle.size();
      // In "int print" the word "int" hits at 0; the one at 6 follows an "r" and is dropped.
      const bool before_ok = at == 0 || !word_byte(static_cast<unsigned char>(hay[at - 1]));
      const bool after_ok = end >= hay.size() || !word_byte(static_cast<unsigned char>(hay[end]));
      if (before_ok && after_ok) hits.push_back({at, needle.size()});
      if (end >= hay.size()) break;
      from = end;
    }
  }
  return hits;
}

}  // namespace uxo
