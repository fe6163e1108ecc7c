#include "debugger/engine/debug_info/pool.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Every piece starts on a pointer's alignment, which the records of
// pointers carved from the pool need.
inline constexpr size_t kPoolAlign = alignof(void*);

struct PoolBlock {
  PoolBlock* next;
  uint32_t used;  // a multiple of kPoolAlign
  alignas(8) unsigned char data[kPoolBlockSize];
};

struct PoolState {
  PoolBlock* first = nullptr;
  PoolBlock* last = nullptr;
  size_t blocks = 0;
};
PoolState g_pool;

bool from_pool(uint32_t flags) { return (flags & kAllocPool) && !(flags & kAllocHeap); }

}  // namespace

void* dbg_pool_alloc(size_t size) {
  if (size > kPoolBlockSize) return nullptr;
  PoolState& p = g_pool;
  if (!p.last || p.last->used + size > kPoolBlockSize) {
    auto* b = static_cast<PoolBlock*>(std::malloc(sizeof(PoolBlock)));
    if (!b) return nullptr;
    b->next = nullptr;
    b->used = 0;
    if (p.last) p.last->next = b;
    else p.first = b;
    p.last = b;
    ++p.blocks;
  }
  void* at = p.last->data + p.last->used;
  p.last->used = static_cast<uint32_t>((p.last->used + size + kPoolAlign - 1) & ~(kPoolAlign - 1));
  return at;
}

void* dbg_alloc(size_t size, uint32_t flags) {
  void* p = from_pool(flags) ? dbg_pool_alloc(size) : std::malloc(size ? size : 1);
  if (p && (flags & kAllocZero)) std::memset(p, 0, size);
  return p;
}

void dbg_free(void* p, uint32_t flags) {
  if (!from_pool(flags)) std::free(p);
}

void dbg_pool_free_all() {
  PoolState& p = g_pool;
  for (PoolBlock* b = p.first; b;) {
    PoolBlock* next = b->next;
    std::free(b);
    b = next;
  }
  p = PoolState{};
}

size_t dbg_pool_blocks() { return g_pool.blocks; }

const char* dbg_pool_text(const char* text) {
  const size_t n = std::strlen(text) + 1;
  if (n > kPoolBlockSize) return nullptr;
  auto* copy = static_cast<char*>(dbg_pool_alloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}
