/*
 * Advances an offset through blocks that are only counted, never allocated; when open_block
 * refuses at the limit, take_const passes the refusal on.
 */
#include "toolchain/asm/pp/pp_area.h"

#include <cstdio>

namespace qasm::pp {

bool PpArea::open_block() {
  if (blocks_ >= kMaxBlocks) return false;
  ++blocks_;
  offset_ = 0;
  if (print_blocks)
    std::printf("--- PPconst_init(): PPconst_cnt=%u PPconst_size=%u\n", blocks_, static_cast<unsigned>(kBlockSize));
  return true;
}

bool PpArea::take_const(size_t bytes) {
  bytes = (bytes + 3) & ~size_t{3};
  if (bytes > kBlockSize) return false;
  // The rest of a block is given up: at offset 64000 a request for 2000 opens the next block and
  // ends at 2000.
  if (blocks_ == 0 || offset_ + bytes > kBlockSize) {
    if (!open_block()) return false;
  }
  offset_ += bytes;
  return true;
}

}  // namespace qasm::pp
