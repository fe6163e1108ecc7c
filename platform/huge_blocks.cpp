#include "platform/huge_blocks.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace plat {

namespace {

size_t rounded(size_t n) { return (n + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* allocate_zeroed(size_t n) {
  if (n < kHugePage) return std::calloc(n ? n : 1, 1);
  // No size near the end of the address space is had, and its rounding
  // would wrap.
  if (n > SIZE_MAX - 2 * kHugePage) return nullptr;
  const size_t size = rounded(n);
  // A huge page more than needed, so that an aligned start lies inside;
  // the ends outside it are given back at once.
  void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kHugePage - 1) & ~(uintptr_t{kHugePage} - 1);
  if (aligned > start) ::munmap(mapped, aligned - start);
  const uintptr_t end = start + size + kHugePage;
  if (end > aligned + size) ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
  void* block = reinterpret_cast<void*>(aligned);
  ::madvise(block, size, MADV_HUGEPAGE);
  return block;
}

void* allocate_zeroed_or_throw(size_t n) {
  while (true) {
    if (void* block = allocate_zeroed(n)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void free_zeroed(void* block, size_t n) {
  if (!block) return;
  if (n < kHugePage)
    std::free(block);
  else
    ::munmap(block, rounded(n));
}

}  // namespace plat
