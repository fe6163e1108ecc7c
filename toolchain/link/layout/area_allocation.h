// Allocation by the ROM and RAM areas of -ro and -ra: best fit into the
// free blocks that absolute sections leave (-AL 1), and a free map of all
// areas from which every section no option fixes is given a first fit
// by its type (-AL 2).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "toolchain/link/driver/run_state.h"
#include "toolchain/link/layout/layout_state.h"

namespace lnk {

// The free space of an area: blocks of 24-bit addresses in address order,
// each from its first to its last byte.
class FreeBlocks {
 public:
  FreeBlocks() = default;
  FreeBlocks(uint32_t first, uint32_t last) { add(first, last); }

  // Takes [first, last] out: a block inside it goes, one holding it is
  // split, one overlapping an end is shortened.
  void remove_range(uint32_t first, uint32_t last);
  void clear();
  size_t count() const { return blocks_.size(); }
  // By first byte, to the last.
  const std::map<uint32_t, uint32_t>& blocks() const { return blocks_; }
  // The first block at or after `from` that holds at least `length` bytes.
  std::optional<std::pair<uint32_t, uint32_t>> first_with(uint32_t length, uint32_t from) const;

 private:
  // Blocks by the highest bit of their length, so that a search for room
  // passes over the many small gaps that alignment leaves without looking
  // at each (bench/area_bench.sh, 20000 sections by -AL 2: 1.07 s when
  // every block was looked at, 0.05 s so).
  static constexpr size_t kLengthClasses = 25;
  static size_t length_class(uint64_t length);
  void add(uint32_t first, uint32_t last);
  void drop(std::map<uint32_t, uint32_t>::iterator it);

  std::map<uint32_t, uint32_t> blocks_;
  std::array<std::set<uint32_t>, kLengthClasses> by_length_;
};

// The allocation methods of absolute output with areas: best fit inside
// each area (-AL 1) and the free map of all areas (-AL 2).
void allocate_best_fit(LinkContext& run, LayoutState& layout);
void allocate_free_map(LinkContext& run, LayoutState& layout);

}  // namespace lnk
