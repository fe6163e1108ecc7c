// Bit vectors over coordinate ids: the record, its allocation from the
// bit-vector pool at the current length, the set operations and the
// scratch-vector stack. Id k is bit 31 - k mod 32 of word k / 32, so id 0
// is the most significant bit of the first word.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolchain/cc/common/ir/ir_kinds.h"

namespace cc {

struct CcRun;

inline constexpr uint8_t kBvdAliasExact = 0x01,  // an alias vector whose item's size is known
                         kBvdNotExact = 0x02;    // the set may hold more than it shows
inline constexpr int32_t kScratchBytes = 1048;   // 1024 bytes of bits, the header and slack

// Record kind 75.
struct BvdRec {
  IrRecord h;
  uint8_t flags;
  int16_t length;  // bytes of the bit area, a multiple of 4
  uint32_t* words() { return reinterpret_cast<uint32_t*>(this + 1); }
  const uint32_t* words() const { return reinterpret_cast<const uint32_t*>(this + 1); }
  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(this + 1); }
  const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(this + 1); }
};

// The procedures' products of a data-flow collect (their alias tables
// and vectors, their procedure vectors): begin empties their pool and
// forgets every pointer into it (the procedures' coordinate records' and
// the open scope's), end closes the collect; what a procedure's scope
// makes in between comes from that pool. Release frees it at the end of
// the phase.
void bv_collect_begin(CcRun& run);
void bv_collect_end(CcRun& run);
void bv_collect_release(CcRun& run);
// A zeroed block for pointers, from the collect's pool for a procedure's
// scope inside a collect, else from the permanent one.
void* bv_collect_zalloc_host(CcRun& run, size_t n);

// A vector of the current length, its bits not cleared.
BvdRec* bv_alloc(CcRun& run);
// Flags and bits cleared, kind and the current length set.
void bv_reset(CcRun& run, BvdRec* v);
// The vector in the slot made ready and empty: reused when long enough,
// else a new one.
BvdRec* bv_ready(CcRun& run, IrRecord*& slot);
BvdRec* bv_ready(CcRun& run, BvdRec*& slot);
// A new empty vector of the current length.
BvdRec* bv_new(CcRun& run);

// The checked operations stop the compiler at a common length of 0.
void b_bvora(CcRun& run, BvdRec* dst, const BvdRec* src);
void b_bveoa(CcRun& run, BvdRec* dst, const BvdRec* src);
void b_bvada(CcRun& run, BvdRec* dst, const BvdRec* src);
void b_bvnta(CcRun& run, BvdRec* dst);
void bv_and3(BvdRec* dst, const BvdRec* a, const BvdRec* b);
// dst = (box | ref) & ~dbr over dst's length.
void bv_live_in(BvdRec* dst, const BvdRec* box, const BvdRec* ref, const BvdRec* dbr);
// Where a word of a is not 0: dbr |= a & b & ~ref.
void bv_dbr_merge(BvdRec* dbr, const BvdRec* a, const BvdRec* b, const BvdRec* ref);
void bv_fill(unsigned char* area, unsigned char byte, size_t n);
void bv_copy(unsigned char* dst, const unsigned char* src, size_t n);
int bv_compare(const unsigned char* a, const unsigned char* b, size_t n);
bool bv_test(const BvdRec* v, int32_t id);
void bv_set(BvdRec* v, int32_t id);
void bv_clear(BvdRec* v, int32_t id);
// Copies src's bits (the common length) and its flags into dst.
void bv_assign(BvdRec* dst, const BvdRec* src);
bool bv_empty(const BvdRec* v);

// Scratch vectors: take returns an empty vector of the current length;
// release goes back to the mark that take's caller remembered.
struct BvScratchMark {
  void* top;
};
BvScratchMark bv_scratch_mark(const CcRun& run);
BvdRec* bv_scratch_take(CcRun& run);
void bv_scratch_release(CcRun& run, BvScratchMark mark);

// Takes scratch vectors for a scope and releases them on every way out.
class BvScratchScope {
 public:
  explicit BvScratchScope(CcRun& run) : run_(run), mark_(bv_scratch_mark(run)) {}
  ~BvScratchScope() { bv_scratch_release(run_, mark_); }
  BvScratchScope(const BvScratchScope&) = delete;
  BvScratchScope& operator=(const BvScratchScope&) = delete;
  BvdRec* take() { return bv_scratch_take(run_); }

 private:
  CcRun& run_;
  BvScratchMark mark_;
};

// Vectors a stage keeps to itself, of the current length: made by take()
// while the scope stands and freed when the outermost scope of the run
// ends, so that a stage run once a procedure leaves nothing behind for
// the whole unit to hold.
class BvOwnScope {
 public:
  explicit BvOwnScope(CcRun& run);
  ~BvOwnScope();
  BvOwnScope(const BvOwnScope&) = delete;
  BvOwnScope& operator=(const BvOwnScope&) = delete;
  BvdRec* take();

 private:
  CcRun& run_;
};

}  // namespace cc
