#include "debugger/engine/debug_info/name_set.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

inline constexpr int kErrTable = 269;
inline constexpr uint32_t kLeastBuckets = 100, kMostBuckets = 200000, kBucketsPerModule = 50;
inline constexpr size_t kLaterBlock = 4096;

struct Cell {
  const char* name;
  Cell* next;
};

struct NameSetState {
  bool exists = false;
  bool failed = false;  // the last making ran out of memory
  std::vector<Cell*> heads;
  std::vector<Cell*> tails;
  std::vector<void*> blocks;
  char* room = nullptr;
  size_t left = 0;
};
NameSetState g_set;

void release() {
  for (void* b : g_set.blocks) std::free(b);
  g_set.blocks.clear();
  g_set.heads.clear();
  g_set.tails.clear();
  g_set.room = nullptr;
  g_set.left = 0;
  g_set.exists = false;
}

Cell* new_cell() {
  NameSetState& s = g_set;
  constexpr size_t n = (sizeof(Cell) + 3) & ~size_t{3};
  if (s.left < n) {
    void* b = std::malloc(kLaterBlock);
    if (!b) return nullptr;
    s.blocks.push_back(b);
    s.room = static_cast<char*>(b);
    s.left = kLaterBlock;
  }
  Cell* c = reinterpret_cast<Cell*>(s.room);
  s.room += n;
  s.left -= n;
  return c;
}

}  // namespace

uint32_t name_set_hash(const char* name) {
  uint32_t h = 0;
  for (const char* p = name; *p; ++p) h = h * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
  return h;
}

uint32_t name_set_buckets_for(uint32_t modules) {
  uint64_t b = uint64_t{modules} * kBucketsPerModule;
  if (b < kLeastBuckets) b = kLeastBuckets;
  if (b > kMostBuckets) b = kMostBuckets;
  return static_cast<uint32_t>(b);
}

int name_set_make(uint32_t buckets, uint32_t expected) {
  NameSetState& s = g_set;
  if (s.exists) return -1;
  s.failed = false;
  if (buckets == 0) buckets = 1;
  try {
    s.heads.assign(buckets, nullptr);
    s.tails.assign(buckets, nullptr);
    const size_t first = (size_t{buckets} + expected) * 8;
    void* b = std::malloc(first);
    if (!b) throw std::bad_alloc();
    s.blocks.push_back(b);
    s.room = static_cast<char*>(b);
    s.left = first;
  } catch (const std::bad_alloc&) {
    release();
    s.failed = true;
    return kErrTable;
  }
  s.exists = true;
  return 0;
}

int name_set_insert(const char* name) {
  NameSetState& s = g_set;
  if (!s.exists) return s.failed ? kErrTable : kNameKnown;
  const size_t bucket = name_set_hash(name) % s.heads.size();
  for (const Cell* c = s.heads[bucket]; c; c = c->next)
    if (std::strcmp(c->name, name) == 0) return kNameKnown;
  Cell* c = new_cell();
  if (!c) {
    release();
    s.failed = true;
    return kErrTable;
  }
  c->name = name;
  c->next = nullptr;
  if (s.tails[bucket]) s.tails[bucket]->next = c;
  else s.heads[bucket] = c;
  s.tails[bucket] = c;
  return kNameAdded;
}

void name_set_free() {
  release();
  g_set.failed = false;
}

bool name_set_exists() { return g_set.exists; }
