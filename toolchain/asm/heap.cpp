#include "toolchain/asm/heap.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace qasm {

std::unique_ptr<uint8_t[]> Heap::allocate_block(size_t size) {
  return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size]());
}

int Heap::const_init() {
  for (;;) {
    if (auto block = allocate_block(block_size_)) {
      blocks_.push_back(std::move(block));
      offset_ = 0;
      ++block_count_;
      const_total_ += block_size_;
      if (print_blocks)
        std::printf("--- HMconst_init(): HMconst_cnt=%u HMconst_size=%u\n", block_count_,
                    static_cast<unsigned>(block_size_));
      return 0;
    }
    if (block_size_ / 2 < kMinBlockSize) return -1;
    block_size_ /= 2;
  }
}

void* Heap::const_alloc(size_t size) {
  size = (size + 3) & ~size_t{3};
  if (size >= block_size_) return nullptr;
  if (blocks_.empty() || offset_ + size >= block_size_) {
    if (const_init() != 0 || size >= block_size_) return nullptr;
  }
  void* piece = blocks_.back().get() + offset_;
  offset_ += size;
  return piece;
}

void* Heap::alloc(size_t size) {
  malloc_total_ += size;
  return std::calloc(1, size ? size : 1);
}

void Heap::free(void* piece) { std::free(piece); }

void* arena_block(size_t bytes) {
  if (bytes < kHugeBlock) return std::malloc(bytes);
  const size_t rounded = (bytes + kHugeBlock - 1) / kHugeBlock * kHugeBlock;
  void* block = std::aligned_alloc(kHugeBlock, rounded);
  // Only advice: without huge pages the block works the same.
  if (block) madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void arena_block_free(void* block, size_t) { std::free(block); }

}  // namespace qasm
