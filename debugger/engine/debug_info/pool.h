// The block pool of the debug information: symbols, types and their
// derivations are carved from blocks of 32 KB that are freed all at once
// when the information is unloaded, so loading a program of a hundred
// thousand symbols costs a few dozen allocations.
#pragma once

#include <cstddef>
#include <cstdint>

// Allocation flags: bit 0 zero-fills, bit 1 takes the block from the
// pool, bit 2 forces a heap block even with bit 1.
inline constexpr uint32_t kAllocZero = 0x1;
inline constexpr uint32_t kAllocPool = 0x2;
inline constexpr uint32_t kAllocHeap = 0x4;
inline constexpr size_t kPoolBlockSize = 32768;

// Null when no memory (or, from the pool, for a request above a block).
void* dbg_alloc(size_t size, uint32_t flags);
// Frees heap blocks; pool blocks stay until dbg_pool_free_all.
void dbg_free(void* p, uint32_t flags);
void dbg_pool_free_all();
// The pool itself: every request rounded up to a pointer's alignment.
void* dbg_pool_alloc(size_t size);
// How many blocks the pool holds, for the tests and the benchmark.
size_t dbg_pool_blocks();

// A copy of text in the pool; null when the pool is exhausted.
const char* dbg_pool_text(const char* text);
