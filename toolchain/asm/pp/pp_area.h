// The preprocessor's two memory areas as its statistics see them: the
// constant area, counted in blocks of 65000 bytes (at most 256), and the
// malloc area, counted in bytes. The data itself lives in ordinary
// containers; these counts give the "@" statistics and the limit on
// permanent data.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qasm::pp {

class PpArea {
 public:
  static constexpr size_t kBlockSize = 65000;
  static constexpr uint32_t kMaxBlocks = 256;

  // False when the request cannot be had (the caller reports fatal 901).
  bool take_const(size_t bytes);
  void take_malloc(size_t bytes) { malloc_total_ += bytes; }

  uint32_t blocks() const { return blocks_; }
  uint64_t const_total() const { return uint64_t{blocks_} * kBlockSize; }
  uint64_t malloc_total() const { return malloc_total_; }

  bool print_blocks = false;

 private:
  bool open_block();
  uint32_t blocks_ = 0;
  size_t offset_ = 0;
  uint64_t malloc_total_ = 0;
};

}  // namespace qasm::pp
