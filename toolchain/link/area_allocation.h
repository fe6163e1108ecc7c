// Allocation by the ROM and RAM areas of -ro and -ra: best fit into the
// free blocks that absolute sections leave (-AL 1), and a free map of all
// areas from which every section no option fixes is given a first fit
// by its type (-AL 2).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "toolchain/link/run_state.h"

namespace lnk {

// The free space of an area: blocks of 24-bit addresses in address order,
// each from its first to its last byte.
class FreeBlocks {
 public:
  FreeBlocks() = default;
  FreeBlocks(uint32_t first, uint32_t last) { blocks_.emplace(first, last); }

  // Takes [first, last] out: a block inside it goes, one holding it is
  // split, one overlapping an end is shortened.
  void remove_range(uint32_t first, uint32_t last);
  void clear() { blocks_.clear(); }
  size_t count() const { return blocks_.size(); }
  // By first byte, to the last.
  const std::map<uint32_t, uint32_t>& blocks() const { return blocks_; }

 private:
  std::map<uint32_t, uint32_t> blocks_;
};

// Link step 11 for -AL 1 and -AL 2 (absolute output with areas).
void allocate_best_fit(LinkRun& run);
void allocate_free_map(LinkRun& run);

}  // namespace lnk
