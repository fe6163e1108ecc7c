/*
 * Wraps the C allocation functions so that a failed request calls the exhausted-heap hook instead
 * of returning null. The hook is one process-wide pointer, shared with the handler for a failed
 * new.
 */
#include "toolchain/cc/common/heap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace cc {

namespace {

void default_exhausted() {
  std::fputs("*** F9006C: virtual memory exhausted\n", stdout);
  std::fflush(stdout);
  std::exit(3);
}

HeapExhausted g_on_exhausted = default_exhausted;

}  // namespace

// A null argument restores the default, so the pointer can be called without a test.
void set_heap_exhausted(HeapExhausted on_exhausted) { g_on_exhausted = on_exhausted ? on_exhausted : default_exhausted; }

void heap_exhausted() {
  g_on_exhausted();
  // The hook must not return; a run that does ends here all the same.
  std::exit(3);
}

void heap_exhausted_on_new() {
  std::set_new_handler([] { heap_exhausted(); });
}

void* mem_alloc(size_t n) {
  if (n == 0) return nullptr;
  void* p = std::malloc(n);
  if (!p) heap_exhausted();
  return p;
}

void* mem_zalloc(size_t n) {
  if (n == 0) return nullptr;
  void* p = std::calloc(1, n);
  if (!p) heap_exhausted();
  return p;
}

void* mem_realloc(void* block, size_t n) {
  // Size 0 returns before realloc, whose own behaviour for it varies and may free the block.
  if (n == 0) return nullptr;
  void* p = std::realloc(block, n);
  if (!p) heap_exhausted();
  return p;
}

void mem_free(void* block) { std::free(block); }

}  // namespace cc
