/*
 * Hands out memory by moving a pointer through chained pages; single blocks are not freed, only
 * whole pools are rewound, reset or destroyed. Each pool has a current page, and a request that
 * does not fit moves on to a later page or a new one. The pools_ functions apply this to the run's
 * named pools, with current as an alias for one of them. pools_init has to come before the
 * allocation wrappers, which use the pool pointers untested.
 */
#include "toolchain/cc/common/pools.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

#include "toolchain/cc/common/heap.h"

namespace cc {

namespace {

// Rounds up to a multiple of to: 5 with to = 4 gives (5 + 3) / 4 * 4 = 8, and 0 stays 0.
uint32_t round_up(size_t n, uint32_t to) {
  const size_t r = (n + to - 1) / to * to;
  // A request beyond 32 bits cannot be met: the heap is exhausted.
  if (r > UINT32_MAX - kPoolPageUnit) heap_exhausted();
  return static_cast<uint32_t>(r);
}

// Restarts a page from its first byte. The old contents are not cleared, so a reused page holds
// stale data even in a pool whose pages come from mem_zalloc. The end pointer is the address of
// the end mark, not one past it.
void make_current(MemPool* pool, PoolPage* page) {
  page->used = 0;
  pool->current_page = page;
  pool->current_size = page->size;
  pool->last = pool->next = page->data();
  pool->end = page->data() + page->size - 1;
}

// The size counts the data only; the header is added on top. The last data byte takes the end mark
// that pool_check looks for.
PoolPage* obtain_page(MemPool* pool, uint32_t size) {
  auto* page = static_cast<PoolPage*>(pool->page_alloc(sizeof(PoolPage) + size));
  page->magic = kPoolMagic;
  page->size = size;
  page->used = 0;
  page->next_page = nullptr;
  page->data()[size - 1] = kPoolEndMark;
  return page;
}

}  // namespace

MemPool* pool_create(uint32_t size, uint32_t align, PageAlloc page_alloc, PageFree page_free) {
  auto* pool = static_cast<MemPool*>(mem_zalloc(sizeof(MemPool)));
  pool->magic = kPoolMagic;
  // No page is obtained yet; the first allocation does that. A size of 0 gives the smallest page,
  // one kPoolPageUnit.
  pool->page_size = round_up(size == 0 ? 1 : size, kPoolPageUnit);
  pool->align = align == 0 ? 4 : align;
  pool->page_alloc = page_alloc;
  pool->page_free = page_free;
  return pool;
}

void pool_new_page(MemPool* pool, size_t want) {
  uint32_t s = pool->page_size;
  if (want >= s) s = round_up(want, kPoolPageUnit);
  PoolPage* chosen;
  if (pool->current_page && pool->current_page->next_page) {
    PoolPage* following = pool->current_page->next_page;
    // A page left over from before a rewind is taken only when larger than s. Otherwise the new
    // page is linked in front of it, so the rest of the chain stays reachable for pool_release.
    if (following->size > s) {
      chosen = following;
    } else {
      chosen = obtain_page(pool, s);
      chosen->next_page = following;
      pool->current_page->next_page = chosen;
    }
  } else {
    chosen = obtain_page(pool, s);
    if (pool->current_page)
      pool->current_page->next_page = chosen;
    else
      pool->first_page = chosen;
  }
  make_current(pool, chosen);
}

void* pool_alloc(MemPool* pool, size_t n) {
  // A request of 0 bytes leaves next where it is, so the following block gets the same address.
  size_t r = round_up(n, pool->align);
  // At least one byte stays free before the end mark.
  while (!pool->current_page || static_cast<size_t>(pool->end - pool->next) <= r) {
    // Asking for twice the request plus the header count ensures that the page fits: with r = 100
    // and a count of 16 it has at least 216 bytes, and 215 > 100 ends the loop.
    pool_new_page(pool, 2 * r + kPoolHeaderCount);
    r = round_up(n, pool->align);
  }
  pool->last = pool->next;
  pool->next += r;
  pool->current_page->used += static_cast<uint32_t>(r);
  return pool->last;
}

// Moves to another page even when the current one has room; what was free there stays unused, and
// later blocks follow this one.
void* pool_alloc_fresh(MemPool* pool, size_t n) {
  const uint32_t r = round_up(n, pool->align);
  pool_new_page(pool, size_t{r} + kPoolHeaderCount);
  // A page of r + 16 bytes or more always leaves room after r.
  pool->last = pool->next;
  pool->next += r;
  pool->current_page->used += r;
  return pool->last;
}

// Keeps the pages for reuse, but blocks handed out earlier will be overwritten. Later pages keep
// their used counts until they become current again.
void pool_rewind(MemPool* pool) {
  pool->current_page = pool->first_page;
  if (pool->first_page) make_current(pool, pool->first_page);
}

void pool_release(MemPool* pool) {
  for (PoolPage* p = pool->first_page; p;) {
    // Read before the page is freed, as the link lies inside the page.
    PoolPage* next = p->next_page;
    pool->page_free(p);
    p = next;
  }
  pool->first_page = pool->current_page = nullptr;
  pool->last = pool->next = pool->end = nullptr;
}

// Leaves the pool with one page whose first four bytes are already taken, not with an empty chain.
void pool_reset(MemPool* pool) {
  pool_release(pool);
  pool_alloc(pool, 4);
}

void pool_destroy(MemPool* pool) {
  if (!pool) return;
  pool_release(pool);
  mem_free(pool);
}

bool pool_check(const MemPool* pool, std::FILE* out) {
  if (pool->magic != kPoolMagic) {
    std::fputs("internal error: memory corrupted\n", out);
    return false;
  }
  for (PoolPage* p = pool->first_page; p; p = p->next_page) {
    if (p->magic != kPoolMagic) {
      std::fprintf(out, "ERROR:pool parity:addr(%#lx),value(%#x)\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)),
                   p->magic);
      return false;
    }
    // A changed mark means that something wrote past the last block of the page; a block
    // overrunning its neighbour inside the page goes unnoticed here.
    const unsigned char* mark = p->data() + p->size - 1;
    if (*mark != kPoolEndMark) {
      std::fprintf(out, "ERROR:pool end mark:addr(%#lx),value(%c)\n",
                   static_cast<unsigned long>(reinterpret_cast<uintptr_t>(mark)), *mark);
      return false;
    }
  }
  return true;
}

void pool_print_stats(const MemPool* pool, std::FILE* out) {
  int pages = 0;
  int current = 0;
  uint64_t total = 0, unused = 0;
  for (PoolPage* p = pool->first_page; p; p = p->next_page) {
    if (p == pool->current_page) current = pages;
    ++pages;
    total += p->size;
    unused += p->size - p->used;
  }
  const double percent = total ? 100.0 * static_cast<double>(unused) / static_cast<double>(total) : 0.0;
  std::fprintf(out, "\tNumber of pages:%d Allocated: %d Kbytes Unused %d bytes %f%%\n", pages,
               static_cast<int>(total / 1000), static_cast<int>(unused), percent);
  std::fprintf(out, "\tManager used:%d bytes", 44 + 16 * pages);
  std::fprintf(out, "\tCurrent page no:%d\n", current);
}

void dump_words(const void* p, size_t size, std::FILE* out) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  // Rounds up past the end: a size of 8 gives 3 words, or 12 bytes, so up to four bytes beyond
  // size must be readable.
  const size_t words = (size + 4) / 4;
  for (size_t i = 0; i < words; ++i) {
    if (i % 8 == 0) std::fputc('\n', out);
    uint32_t w;
    std::memcpy(&w, bytes + 4 * i, 4);
    std::fprintf(out, "%.8lx ", static_cast<unsigned long>(w));
  }
  std::fputc('\n', out);
}

void pool_dump_pages(const MemPool* pool, std::FILE* list, std::FILE* out) {
  int i = 0;
  for (PoolPage* p = pool->first_page; p; p = p->next_page, ++i) {
    std::fprintf(list, "page: %d; size %d\n", i, static_cast<int>(p->size));
    // From the header on: (size + 4) / 4 words stay inside header and data.
    dump_words(p, p->size, out);
  }
}

// Pages of temp and msg come from mem_alloc and those of the other four from mem_zalloc, so users
// of temp who need zeros go through the zalloc wrappers.
void pools_init(Pools& pools, const PoolSizes& sizes) {
  pools.temp = pool_create(sizes.temp, 4, mem_alloc, mem_free);
  pools.msg = pool_create(sizes.msg, 4, mem_alloc, mem_free);
  pools.perm = pool_create(sizes.perm, 4, mem_zalloc, mem_free);
  pools.common = pool_create(sizes.common, 4, mem_zalloc, mem_free);
  pools.local = pool_create(sizes.local, 4, mem_zalloc, mem_free);
  pools.bvd = pool_create(sizes.bvd, 4, mem_zalloc, mem_free);
  pools.current = pools.temp;
}

// Leaves perm, common and bvd alone, so the IR records in perm outlive a phase; pointers into
// temp, local and msg do not.
void pools_reset_phase(Pools& pools) {
  pool_reset(pools.temp);
  pool_reset(pools.local);
  pool_reset(pools.msg);
}

void pools_reset_all(Pools& pools) {
  // The common pool is not in the list and keeps its contents.
  for (MemPool* p : {pools.temp, pools.msg, pools.perm, pools.local, pools.bvd}) pool_reset(p);
}

void pools_destroy(Pools& pools) {
  // Goes through the addresses so that each pointer can be nulled; a second call then does
  // nothing, as pool_destroy accepts null. The current pointer is an alias and is only cleared.
  for (MemPool** p : {&pools.temp, &pools.msg, &pools.perm, &pools.common, &pools.local, &pools.bvd}) {
    pool_destroy(*p);
    *p = nullptr;
  }
  pools.current = nullptr;
}

void pools_check(const Pools& pools, std::FILE* out) {
  for (const MemPool* p : {pools.common, pools.perm, pools.local, pools.temp, pools.msg, pools.bvd}) {
    if (pool_check(p, out)) continue;
    // _exit skips the stdio buffers, so the report is flushed first.
    std::fflush(out);
    // As the C library's abort ends a run, without its signal and core.
    static const char kText[] = "abnormal program termination\n";
    (void)!write(2, kText, sizeof kText - 1);
#ifdef M513_FUZZ
    std::abort();  // so that a fuzzer keeps the input
#endif
    _exit(3);
  }
}

void pools_print_stats(const Pools& pools, std::FILE* out) {
  const struct {
    const char* label;
    const MemPool* pool;
  } rows[] = {{"common:", pools.common}, {"perm:", pools.perm}, {"local:", pools.local},
              {"temp:", pools.temp},     {"msg:", pools.msg},   {"bvd:", pools.bvd}};
  for (const auto& r : rows) {
    std::fputs(r.label, out);
    pool_print_stats(r.pool, out);
  }
}

void pools_dump_pages(const Pools& pools, std::FILE* out) {
  const struct {
    const char* label;
    const MemPool* pool;
  } rows[] = {{"\ncommon:\n", pools.common}, {"\nperm:\n", pools.perm}, {"local:\n", pools.local},
              {"temp:\n", pools.temp},       {"msg:\n", pools.msg},     {"bvd:\n", pools.bvd}};
  for (const auto& r : rows) {
    std::fputs(r.label, out);
    pool_dump_pages(r.pool, out, out);
  }
}

void* common_alloc(Pools& p, size_t n) { return pool_alloc(p.common, n); }
void* perm_alloc(Pools& p, size_t n) { return pool_alloc(p.perm, n); }
void* msg_alloc(Pools& p, size_t n) { return pool_alloc(p.msg, n); }
void* temp_zalloc(Pools& p, size_t n) { return std::memset(pool_alloc(p.temp, n), 0, n); }
void* cur_zalloc(Pools& p, size_t n) { return std::memset(pool_alloc(p.current, n), 0, n); }
void* local_alloc(Pools& p, size_t n) { return pool_alloc(p.local, n); }
void* local_alloc_fresh(Pools& p, size_t n) { return pool_alloc_fresh(p.local, n); }
void* bvd_alloc(Pools& p, size_t n) { return pool_alloc(p.bvd, n); }

namespace {
// Pool blocks are aligned to 4, while a record with 8-byte pointers needs 8. A block at address 20
// has remainder 4 and moves to 24. Callers therefore ask for n + 4 bytes, so that the shifted
// block still ends inside its own space.
void* host_aligned(void* block) {
  auto* b = static_cast<unsigned char*>(block);
  return reinterpret_cast<uintptr_t>(b) % alignof(void*) ? b + 4 : b;
}
}  // namespace

void* perm_alloc_host(Pools& p, size_t n) { return host_aligned(pool_alloc(p.perm, n + 4)); }
void* perm_zalloc_host(Pools& p, size_t n) { return std::memset(perm_alloc_host(p, n), 0, n); }
void* cur_zalloc_host(Pools& p, size_t n) { return std::memset(host_aligned(pool_alloc(p.current, n + 4)), 0, n); }
void* temp_zalloc_host(Pools& p, size_t n) { return std::memset(host_aligned(pool_alloc(p.temp, n + 4)), 0, n); }
void* local_zalloc_host(Pools& p, size_t n) { return std::memset(host_aligned(pool_alloc(p.local, n + 4)), 0, n); }

}  // namespace cc
