// Blocks for a run's large tables and record arenas, laid on whole huge
// pages: a link of a million sections touches hundreds of megabytes of
// fresh memory, and each 4 KiB page of it cost a page fault (about a
// third of the link's time went to them), where a huge page takes one
// fault for 2 MiB; a table read at random also misses the TLB far less.
// Smaller blocks come from the C library as before.
#pragma once

#include <cstddef>

namespace plat {

inline constexpr size_t kHugePage = size_t{2} << 20;

// n zero bytes, aligned for any object: from kHugePage bytes on mapped by
// themselves on a huge-page boundary and marked for transparent huge
// pages (only advice: without them the block works the same), below that
// from calloc. nullptr when memory ran out: the caller reports it as its
// allocations do.
void* allocate_zeroed(size_t n);
// The same, memory running out handled as operator new handles it: the
// new-handler runs (a tool's reserve is given back) and std::bad_alloc is
// thrown when none is left.
void* allocate_zeroed_or_throw(size_t n);
// A block of allocate_zeroed, with the n it was made with; null is ignored.
void free_zeroed(void* block, size_t n);

}  // namespace plat
