#include "toolchain/asm/heap.h"

#include <cstdint>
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

namespace {

size_t huge_rounded(size_t bytes) { return (bytes + kHugeBlock - 1) / kHugeBlock * kHugeBlock; }

}  // namespace

// A large block is mapped by itself, so that freeing it gives its pages
// back at once: from the allocator, the lists of branch sizing (about 50
// bytes a line of a large program), freed before the final pass, stayed
// resident beside everything that pass made.
void* arena_block(size_t bytes) {
  if (bytes < kHugeBlock) return std::malloc(bytes);
  const size_t rounded = huge_rounded(bytes);
  // Mapped with a huge page to spare, the unaligned ends then unmapped.
  void* mapped = mmap(nullptr, rounded + kHugeBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kHugeBlock - 1) & ~(uintptr_t{kHugeBlock} - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  const uintptr_t tail = start + rounded + kHugeBlock - (aligned + rounded);
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + rounded), tail);
  void* block = reinterpret_cast<void*>(aligned);
  // Only advice: without huge pages the block works the same.
  madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void arena_block_free(void* block, size_t bytes) {
  if (!block) return;
  if (bytes < kHugeBlock) {
    std::free(block);
    return;
  }
  pages::forget(block, huge_rounded(bytes));
  munmap(block, huge_rounded(bytes));
}

}  // namespace qasm
