// The addresses the data records of an output cover, so that a fill or
// padding area is written only where no data is: a loader applies records
// in order, and fill after the data would overwrite the program.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace convert {

class Coverage {
 public:
  // Addresses first..last (inclusive) hold data.
  void add(uint32_t first, uint32_t last) {
    // Data mostly comes in address order: a block that joins the last one
    // widens it, so the list stays short.
    if (!spans_.empty() && first >= spans_.back().first && first <= spans_.back().second + uint64_t{1}) {
      spans_.back().second = std::max(spans_.back().second, last);
      return;
    }
    spans_.emplace_back(first, last);
  }

  // Calls gap(first, last) for each part of first..last that no data
  // covers, in address order.
  template <class Gap>
  void gaps(uint32_t first, uint32_t last, Gap gap) {
    std::sort(spans_.begin(), spans_.end());
    uint64_t at = first;  // the next address not yet passed
    for (const auto& [a, b] : spans_) {
      if (at > last) return;
      if (b < at) continue;
      if (a > last) break;
      if (a > at) gap(static_cast<uint32_t>(at), static_cast<uint32_t>(a - 1));
      at = uint64_t{b} + 1;
    }
    if (at <= last) gap(static_cast<uint32_t>(at), last);
  }

 private:
  std::vector<std::pair<uint32_t, uint32_t>> spans_;
};

}  // namespace convert
