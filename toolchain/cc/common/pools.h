// The compiler's memory pools: bump allocation from lists of pages, freed
// or rewound as a whole at fixed points of the run. Every page carries a
// magic word and an end mark in its last data byte, so that pool_check
// finds an overwrite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace cc {

inline constexpr uint32_t kPoolMagic = 0xCC55CC55;
inline constexpr uint8_t kPoolEndMark = 0x7F;
inline constexpr uint32_t kPoolPageUnit = 4096;
// The header a page is asked for beside its data, as the page sizes count
// it (the host's header may be larger; it is added on top).
inline constexpr uint32_t kPoolHeaderCount = 16;

struct PoolPage {
  uint32_t magic;
  uint32_t size;  // data bytes, a multiple of 4096
  uint32_t used;  // handed out since the page last became current
  PoolPage* next_page;
  unsigned char* data() { return reinterpret_cast<unsigned char*>(this + 1); }
};

using PageAlloc = void* (*)(size_t);
using PageFree = void (*)(void*);

struct MemPool {
  uint32_t magic;
  PoolPage* first_page;
  PoolPage* current_page;
  uint32_t current_size;
  uint32_t page_size;
  unsigned char* last;
  unsigned char* next;
  unsigned char* end;  // the current page's end mark
  uint32_t align;
  PageAlloc page_alloc;
  PageFree page_free;
};

MemPool* pool_create(uint32_t size, uint32_t align, PageAlloc page_alloc, PageFree page_free);
void* pool_alloc(MemPool* pool, size_t n);
void* pool_alloc_fresh(MemPool* pool, size_t n);
void pool_new_page(MemPool* pool, size_t want);
void pool_rewind(MemPool* pool);
void pool_release(MemPool* pool);
void pool_reset(MemPool* pool);
void pool_destroy(MemPool* pool);
// False, with its line printed, at the first damaged page; the caller ends
// the run (pools_check ends it).
bool pool_check(const MemPool* pool, std::FILE* out);
void pool_print_stats(const MemPool* pool, std::FILE* out);
void pool_dump_pages(const MemPool* pool, std::FILE* list, std::FILE* out);
// (size + 4) / 4 words from p as "%.8lx ", a line end before every eight.
void dump_words(const void* p, size_t size, std::FILE* out);

// The six pools of a run, in the order they are made.
struct Pools {
  MemPool* temp = nullptr;
  MemPool* msg = nullptr;
  MemPool* perm = nullptr;
  MemPool* common = nullptr;
  MemPool* local = nullptr;
  MemPool* bvd = nullptr;
  MemPool* current = nullptr;  // temp or perm
};

// The sizes each pool is made with; a program built on the front end may
// start its pools smaller than the compiler does.
struct PoolSizes {
  uint32_t temp;
  uint32_t msg;
  uint32_t perm;
  uint32_t common;
  uint32_t local;
  uint32_t bvd;
};
inline constexpr PoolSizes kCompilerPoolSizes{.temp = 0x7FFF, .msg = 1024, .perm = 0x1FFFF, .common = 0x1FFFF,
                                              .local = 0x2FFF, .bvd = 0x7FFF};

void pools_init(Pools& pools, const PoolSizes& sizes = kCompilerPoolSizes);
void pools_reset_phase(Pools& pools);
void pools_reset_all(Pools& pools);
void pools_destroy(Pools& pools);
// Ends the process abnormally (exit 3) at a damaged pool.
void pools_check(const Pools& pools, std::FILE* out);
void pools_print_stats(const Pools& pools, std::FILE* out);
void pools_dump_pages(const Pools& pools, std::FILE* out);

void* common_alloc(Pools& p, size_t n);
void* perm_alloc(Pools& p, size_t n);
void* msg_alloc(Pools& p, size_t n);
void* temp_zalloc(Pools& p, size_t n);
void* cur_zalloc(Pools& p, size_t n);
void* local_alloc(Pools& p, size_t n);
void* local_alloc_fresh(Pools& p, size_t n);
void* bvd_alloc(Pools& p, size_t n);
// Blocks for records that hold pointers: the pools align to 4 bytes, as
// their sizes count, and the host's pointers want 8; four spare bytes
// let the block start on the host's alignment.
void* perm_alloc_host(Pools& p, size_t n);
void* perm_zalloc_host(Pools& p, size_t n);
void* cur_zalloc_host(Pools& p, size_t n);
void* temp_zalloc_host(Pools& p, size_t n);
void* local_zalloc_host(Pools& p, size_t n);
inline void pool_select_temp(Pools& p) { p.current = p.temp; }
inline void pool_select_perm(Pools& p) { p.current = p.perm; }
inline bool pool_is_temp_current(const Pools& p) { return p.current == p.temp; }

}  // namespace cc
