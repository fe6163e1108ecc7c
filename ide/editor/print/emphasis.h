// The keywords of one kind in a printed row, each where it stands as a
// whole word.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace uxo {

struct WordHit {
  size_t offset = 0;
  size_t length = 0;
};

// Hits in row order of word after word of the list; without match_case
// single-byte letters compare without case. A hit stands when the bytes
// around it are neither letters, digits nor "_".
std::vector<WordHit> FindKeywordHits(std::string_view row, std::span<const std::string> words, bool match_case);

}  // namespace uxo
