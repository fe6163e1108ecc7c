// Sorting 64-bit keys by their value, for the orders the link builds from
// keys that are unique (an address over a table index): a least-digit-
// first radix sort of 16-bit digits, in linear time, where std::sort's
// n log n comparisons grew faster than the input (at 800 000 sections
// they were 2% of the link). A digit every key shares is passed over, so
// keys of few significant bits cost a pass or two. Keys compare as numbers,
// so the order is std::sort's exactly.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lnk {

inline void sort_keys(std::vector<uint64_t>& keys) {
  constexpr size_t kSmall = 1024;  // below this std::sort is as quick
  constexpr int kDigits = 4;
  constexpr size_t kBuckets = size_t{1} << 16;
  const size_t n = keys.size();
  if (n < kSmall) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  // Every digit's counts in one pass over the keys.
  std::unique_ptr<std::array<uint32_t, kBuckets>[]> counts(new std::array<uint32_t, kBuckets>[kDigits]());
  for (uint64_t key : keys)
    for (int d = 0; d < kDigits; ++d) ++counts[d][(key >> (16 * d)) & 0xFFFF];
  std::vector<uint64_t> other(n);
  uint64_t* from = keys.data();
  uint64_t* to = other.data();
  for (int d = 0; d < kDigits; ++d) {
    auto& count = counts[d];
    const int shift = 16 * d;
    if (count[(from[0] >> shift) & 0xFFFF] == n) continue;
    uint32_t start = 0;
    for (uint32_t& c : count) {
      const uint32_t k = c;
      c = start;
      start += k;
    }
    for (size_t i = 0; i < n; ++i) {
      const uint64_t key = from[i];
      to[count[(key >> shift) & 0xFFFF]++] = key;
    }
    std::swap(from, to);
  }
  if (from != keys.data()) keys.swap(other);
}

}  // namespace lnk
