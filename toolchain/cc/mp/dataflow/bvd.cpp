/*
 * Allocates bit vectors and runs the set operations on them, word by word. The length comes from
 * the open scope's glgbit_length at the time of the call, so two vectors may differ in length, and
 * the checked binary operations work on the common part. Memory comes from the run's bit-vector
 * pool, from a pool emptied when a collect begins, or from a pool shared by nested BvOwnScope
 * objects. Scratch vectors form a stack whose nodes are kept for reuse.
 */
#include "toolchain/cc/mp/dataflow/bvd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "toolchain/cc/common/heap.h"
#include "toolchain/cc/mp/cid/cid_records.h"
#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// A procedure's products of a data-flow collect; the unit's own stay
// where they were, and are reused by the next collect as before.
bool collect_product(const CcRun& run) {
  const MpState& mp = run.mp;
  return mp.collecting && mp.coord.open && mp.coord.open != mp.cidinfo;
}

// A block of a pool on the host's pointer alignment (the pools give 4),
// with its header set.
BvdRec* vector_in(MemPool* pool, size_t bytes) {
  // Four spare bytes leave room to step from a 4-byte to an 8-byte boundary. Only the header is
  // zeroed; the bits hold whatever the pool gave.
  auto* b = static_cast<unsigned char*>(pool_alloc(pool, sizeof(BvdRec) + bytes + 4));
  if (reinterpret_cast<uintptr_t>(b) % alignof(BvdRec)) b += 4;
  auto* v = reinterpret_cast<BvdRec*>(b);
  std::memset(v, 0, sizeof(BvdRec));
  v->h.kind = kKindBvd;
  return v;
}

// From the bit-vector pool, or the collect's pool for what a collect
// makes for a procedure.
BvdRec* raw_vector(CcRun& run, size_t bytes, bool of_collect) {
  return vector_in(of_collect && collect_product(run) ? run.mp.collect_pool.get() : run.pools.bvd, bytes);
}

int32_t current_length(const CcRun& run) { return run.mp.coord.glgbit_length; }

int common_words(const BvdRec* a, const BvdRec* b) { return std::min(a->length, b->length) / 4; }

[[noreturn]] void zero_length(const CcRun& run, const char* name) {
  std::fprintf(stderr, " < %s : bit-vector-length=0 >\n", name);
  mp_internal_error(run, kMpErrorVectorLength);
}

}  // namespace

void bv_collect_begin(CcRun& run) {
  MpState& mp = run.mp;
  if (!mp.collect_pool) mp.collect_pool.reset(pool_create(kCompilerPoolSizes.bvd, 4, mem_zalloc, mem_free));
  else pool_release(mp.collect_pool.get());
  MpCoord& c = mp.coord;
  c.alias_tb = nullptr;
  c.alias_ts = 0;
  for (BvdRec** v : {&c.pv_visible, &c.pv_visible_fp, &c.pv_visible_other, &c.pv_param, &c.pv_aggregate,
                     &c.pv_uplevel, &c.pv_asm, &c.pv_extra, &c.pv_all_vars, &c.pv_locals})
    *v = nullptr;
  // What the procedures' records held, as the id assignment clears it.
  for (CidInfo* r = mp.cidinfo ? next_cidinfo(mp.cidinfo) : nullptr; r; r = next_cidinfo(r)) {
    // The walk starts after the unit's own record, which therefore keeps its vectors.
    r->alias_tb = nullptr;
    r->alias_ts = 0;
    for (BvdRec** v : {&r->pv_visible, &r->pv_param, &r->pv_aggregate, &r->pv_reserved, &r->pv_uplevel, &r->pv_asm,
                       &r->pv_extra, &r->pv_all_vars, &r->pv_locals, &r->further[0], &r->further[1],
                       &r->pv_visible_fp, &r->pv_visible_other})
      *v = nullptr;
  }
  mp.collecting = true;
}

void bv_collect_end(CcRun& run) { run.mp.collecting = false; }

void* bv_collect_zalloc_host(CcRun& run, size_t n) {
  if (!collect_product(run)) return perm_zalloc_host(run.pools, n);
  auto* b = static_cast<unsigned char*>(pool_alloc(run.mp.collect_pool.get(), n + 4));
  if (reinterpret_cast<uintptr_t>(b) % alignof(void*)) b += 4;
  std::memset(b, 0, n);
  return b;
}

void bv_collect_release(CcRun& run) {
  run.mp.collect_pool.reset();
  run.mp.collecting = false;
}

BvOwnScope::BvOwnScope(CcRun& run) : run_(run) {
  MpState& mp = run.mp;
  if (!mp.own_pool) mp.own_pool.reset(pool_create(kCompilerPoolSizes.bvd, 4, mem_zalloc, mem_free));
  ++mp.own_depth;
}

BvOwnScope::~BvOwnScope() {
  MpState& mp = run_.mp;
  // Nested scopes share the pool, so vectors of an inner scope last until the outermost one ends;
  // emptying it earlier would pull the outer scope's vectors away.
  if (--mp.own_depth == 0) pool_release(mp.own_pool.get());
}

BvdRec* BvOwnScope::take() {
  // Rounds to a multiple of 4 with at least 12 bytes to spare: a length of 8 gives 20, and 0 gives
  // 12, which covers the word that bv_reset clears even at length 0.
  BvdRec* v = vector_in(run_.mp.own_pool.get(), static_cast<size_t>((current_length(run_) + 15) & ~3));
  bv_reset(run_, v);
  return v;
}

BvdRec* bv_alloc(CcRun& run) {
  const int32_t n = current_length(run);
  BvdRec* v = raw_vector(run, static_cast<size_t>((n + 15) & ~3), true);
  v->length = static_cast<int16_t>(n);
  return v;
}

void bv_reset(CcRun& run, BvdRec* v) {
  const int32_t n = current_length(run);
  v->flags = 0;
  v->h.kind = kKindBvd;
  v->length = static_cast<int16_t>(n);
  std::memset(v->bytes(), 0, static_cast<size_t>(std::max(n, 4)));
}

BvdRec* bv_new(CcRun& run) {
  BvdRec* v = bv_alloc(run);
  bv_reset(run, v);
  return v;
}

BvdRec* bv_ready(CcRun& run, BvdRec*& slot) {
  // Reuse goes by the recorded length, not the room: a 64-byte vector reset at 32 bytes is
  // replaced when 64 are needed again. Other pointers to the old vector do not follow the slot.
  if (!slot || slot->length < current_length(run)) slot = bv_alloc(run);
  bv_reset(run, slot);
  return slot;
}

BvdRec* bv_ready(CcRun& run, IrRecord*& slot) {
  auto* v = reinterpret_cast<BvdRec*>(slot);
  bv_ready(run, v);
  slot = &v->h;
  return v;
}

void b_bvora(CcRun& run, BvdRec* dst, const BvdRec* src) {
  const int n = common_words(dst, src);
  if (n == 0) zero_length(run, "b_bvora");
  uint32_t* d = dst->words();
  const uint32_t* s = src->words();
  for (int i = 0; i < n; ++i) d[i] |= s[i];
  if (src->flags & kBvdNotExact) dst->flags |= kBvdNotExact;
}

void b_bveoa(CcRun& run, BvdRec* dst, const BvdRec* src) {
  const int n = common_words(dst, src);
  if (n == 0) zero_length(run, "b_bveoa");
  uint32_t* d = dst->words();
  const uint32_t* s = src->words();
  for (int i = 0; i < n; ++i) d[i] ^= s[i];
  if (src->flags & kBvdNotExact) dst->flags |= kBvdNotExact;
}

// Words of dst beyond src's length are left as they are, not cleared, and dst's flags do not
// change.
void b_bvada(CcRun& run, BvdRec* dst, const BvdRec* src) {
  const int n = common_words(dst, src);
  if (n == 0) zero_length(run, "b_bvada");
  uint32_t* d = dst->words();
  const uint32_t* s = src->words();
  for (int i = 0; i < n; ++i) d[i] &= s[i];
}

// Flips the whole area, bits that belong to no tracked item included, so the result needs a mask,
// as df_busy_on_exit applies with the visible set.
void b_bvnta(CcRun& run, BvdRec* dst) {
  const int n = dst->length / 4;
  if (n == 0) zero_length(run, "b_bvnta");
  uint32_t* d = dst->words();
  for (int i = 0; i < n; ++i) d[i] = ~d[i];
}

void bv_and3(BvdRec* dst, const BvdRec* a, const BvdRec* b) {
  const int n = std::min({dst->length, a->length, b->length}) / 4;
  uint32_t* d = dst->words();
  for (int i = 0; i < n; ++i) d[i] = a->words()[i] & b->words()[i];
}

// Runs over dst's length alone, so box, ref and dbr must be at least that long. An id in dbr drops
// out even when ref holds it.
void bv_live_in(BvdRec* dst, const BvdRec* box, const BvdRec* ref, const BvdRec* dbr) {
  const int n = dst->length / 4;
  uint32_t* d = dst->words();
  for (int i = 0; i < n; ++i) d[i] = (box->words()[i] | ref->words()[i]) & ~dbr->words()[i];
}

void bv_dbr_merge(BvdRec* dbr, const BvdRec* a, const BvdRec* b, const BvdRec* ref) {
  const int n = dbr->length / 4;
  uint32_t* d = dbr->words();
  for (int i = 0; i < n; ++i)
    if (const uint32_t w = a->words()[i]) d[i] |= w & b->words()[i] & ~ref->words()[i];
}

// The byte operations go by the ids' order: byte j holds ids 8j to 8j+7,
// the most significant byte of its word first.
namespace {

// Works on the word's value, so the host's byte order does not matter. Byte 5 is in word 1 with a
// shift of 24 - 8 = 16: bits 23 to 16, ids 40 to 47.
unsigned get_byte(const unsigned char* area, size_t j) {
  uint32_t w;
  std::memcpy(&w, area + j / 4 * 4, 4);
  return w >> (24 - 8 * (j % 4)) & 0xffu;
}

// Rewrites the word around the byte, so the area must reach to the end of that word.
void put_byte(unsigned char* area, size_t j, unsigned value) {
  uint32_t w;
  std::memcpy(&w, area + j / 4 * 4, 4);
  const unsigned shift = 24 - 8 * (j % 4);
  w = (w & ~(0xffu << shift)) | (value & 0xffu) << shift;
  std::memcpy(area + j / 4 * 4, &w, 4);
}

}  // namespace

// Whole words hold one byte four times, so memset suits them; the tail goes by id order. With n =
// 6 the tail is ids 32 to 47, the upper half of word 1, where a plain memset on a little-endian
// host would fill the lower half.
void bv_fill(unsigned char* area, unsigned char byte, size_t n) {
  const size_t whole = n / 4 * 4;
  std::memset(area, byte, whole);
  for (size_t j = whole; j < n; ++j) put_byte(area, j, byte);
}

void bv_copy(unsigned char* dst, const unsigned char* src, size_t n) {
  const size_t whole = n / 4 * 4;
  std::memcpy(dst, src, whole);
  for (size_t j = whole; j < n; ++j) put_byte(dst, j, get_byte(src, j));
}

int bv_compare(const unsigned char* a, const unsigned char* b, size_t n) {
  const size_t whole = n / 4 * 4;
  if (std::memcmp(a, b, whole) != 0) return 1;
  for (size_t j = whole; j < n; ++j)
    if (get_byte(a, j) != get_byte(b, j)) return 1;
  return 0;
}

// Id 37 is bit 31 - 5 = 26 of word 1. An id of -1 or one past the length reads as absent, and
// bv_set and bv_clear ignore it, so callers need not test for untracked items.
bool bv_test(const BvdRec* v, int32_t id) {
  return id >= 0 && id / 32 < v->length / 4 && (v->words()[id / 32] >> (31 - id % 32) & 1u);
}

void bv_set(BvdRec* v, int32_t id) {
  if (id >= 0 && id / 32 < v->length / 4) v->words()[id / 32] |= 1u << (31 - id % 32);
}

void bv_clear(BvdRec* v, int32_t id) {
  if (id >= 0 && id / 32 < v->length / 4) v->words()[id / 32] &= ~(1u << (31 - id % 32));
}

// Replaces the flags rather than merging them; dst keeps its length and whatever lies past the
// common part.
void bv_assign(BvdRec* dst, const BvdRec* src) {
  const int n = common_words(dst, src);
  std::memcpy(dst->words(), src->words(), static_cast<size_t>(n) * 4);
  dst->flags = src->flags;
}

bool bv_empty(const BvdRec* v) {
  for (int i = 0; i < v->length / 4; ++i)
    if (v->words()[i]) return false;
  return true;
}

BvScratchMark bv_scratch_mark(const CcRun& run) { return {run.mp.scratch_top}; }

BvdRec* bv_scratch_take(CcRun& run) {
  MpState& mp = run.mp;
  // scratch_top must point to a node even before the first take. That bottom node only anchors the
  // list: its vector is not handed out.
  MpScratchNode* top = mp.scratch_top;
  if (top->next) {
    mp.scratch_top = top->next;
  } else {
    auto* node = static_cast<MpScratchNode*>(local_zalloc_host(run.pools, sizeof(MpScratchNode)));
    // A scratch vector outlives the collect that may take it first.
    node->vector = raw_vector(run, kScratchBytes, false);
    top->next = node;
    mp.scratch_top = node;
  }
  BvdRec* v = mp.scratch_top->vector;
  bv_reset(run, v);
  return v;
}

// Nodes above the mark stay linked and later takes hand out the same vectors again, so a vector
// taken after the mark must not be used past this point.
void bv_scratch_release(CcRun& run, BvScratchMark mark) { run.mp.scratch_top = static_cast<MpScratchNode*>(mark.top); }

}  // namespace cc
