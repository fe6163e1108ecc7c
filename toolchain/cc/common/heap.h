// The checked heap of the compiler: no caller tests for a null block, an
// exhausted heap ends the run with F9006C.
#pragma once

#include <cstddef>

namespace cc {

// Count 0 gives null without allocating.
void* mem_alloc(size_t n);
void* mem_zalloc(size_t n);
// Count 0 gives null and leaves the block alone.
void* mem_realloc(void* block, size_t n);
void mem_free(void* block);

// What an exhausted heap does: the fixed line, then the end of the run
// with 3 (set by the run; the default prints and exits the process).
using HeapExhausted = void (*)();
void set_heap_exhausted(HeapExhausted on_exhausted);
[[noreturn]] void heap_exhausted();
// Makes a failed `new` (the standard containers of the run) end the run
// as an exhausted heap does, in place of an uncaught std::bad_alloc.
void heap_exhausted_on_new();

}  // namespace cc
