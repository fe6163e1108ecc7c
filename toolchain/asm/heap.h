// The assembler's two heap areas: the constant area, handed out in pieces
// that live for the whole run, and individually freed zero-filled pieces.
// Both keep statistics for the "@" test argument.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qasm {

class Heap {
 public:
  virtual ~Heap() = default;

  static constexpr size_t kFirstBlockSize = 65000;
  static constexpr size_t kMinBlockSize = 64;

  // HMconst_init: a new zero-filled constant block; when the block cannot
  // be had its size is halved (and stays halved) down to kMinBlockSize.
  // 0, or -1 when no block could be made.
  int const_init();
  // A piece of the constant area, rounded up to a multiple of 4; it must
  // end strictly before the block's end. nullptr when no block fits.
  void* const_alloc(size_t size);
  // A zero-filled piece that can be freed; nullptr when memory ran out.
  void* alloc(size_t size);
  void free(void* piece);

  uint32_t const_blocks() const { return block_count_; }
  size_t block_size() const { return block_size_; }
  uint64_t const_total() const { return const_total_; }
  uint64_t malloc_total() const { return malloc_total_; }

  // When set, each new block prints its line.
  bool print_blocks = false;

 protected:
  // Allocation of a raw block, replaceable so tests can make it fail.
  virtual std::unique_ptr<uint8_t[]> allocate_block(size_t size);

 private:
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;
  size_t block_size_ = kFirstBlockSize;
  size_t offset_ = 0;
  uint32_t block_count_ = 0;
  uint64_t const_total_ = 0;
  uint64_t malloc_total_ = 0;
};

}  // namespace qasm
