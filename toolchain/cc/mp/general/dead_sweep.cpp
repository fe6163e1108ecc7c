#include "toolchain/cc/mp/general/dead_sweep.h"

#include <cstdio>

#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kCodeCmove = 64, kCodeBstore = 73;
constexpr int32_t kUKeepStores = 0x100;
constexpr int32_t kXDeleteCmove = 0x4000000;

enum class Verdict { kKeep, kRemove, kUndecided };
constexpr int kScanDepth = 256;

bool meets(const BvdRec* a, const BvdRec* b) {
  if (!a || !b) return false;
  const int n = (a->length < b->length ? a->length : b->length) / 4;
  const uint32_t* x = a->words();
  const uint32_t* y = b->words();
  for (int i = 0; i < n; ++i)
    if (x[i] & y[i]) return true;
  return false;
}

// What the store writes (d) and what its address is computed from (u):
// its stored value left out, so a store of x does not count as a read of x.
bool store_sets(CcRun& run, GenRec* s, BvdRec* d, BvdRec* u) {
  IrRecord*& value = op_slot(s, 1);
  IrRecord* keep = value;
  value = nullptr;
  dflow_ge(run, s, d, u, nullptr);
  value = keep;
  return (d->flags & kBvdNotExact) || (u->flags & kBvdNotExact);
}

bool bit_field(const IrRecord* r) { return is_memref(r) && (reinterpret_cast<const MemRefRec*>(r)->marks & kRefBitField); }

// A writes all that S wrote: the same address by the same family of
// stores, and a bit-field store only over the same bits.
bool overwrites(CcRun& run, const GenRec* a, const GenRec* s) {
  const IrRecord* x = op_at(a, 0);
  const IrRecord* y = op_at(s, 0);
  if ((a->h.code >> 8) != (s->h.code >> 8) || !op_same(run, x, y)) return false;
  if ((a->h.code & 255) == kCodeBstore || (s->h.code & 255) == kCodeBstore || bit_field(x) || bit_field(y)) {
    if (a->h.code != s->h.code || !is_memref(x) || !is_memref(y)) return false;
    const auto* m = reinterpret_cast<const MemRefRec*>(x);
    const auto* n = reinterpret_cast<const MemRefRec*>(y);
    return m->bit_offset == n->bit_offset && m->bit_width == n->bit_width;
  }
  return true;
}

struct StoreSets {
  GenRec* s;
  BvdRec* d;
  BvdRec* u;
};

// The operations from `from` on: a read of the stored location keeps the
// store, an overwrite of the same address by the same family of stores
// makes it dead, a change of what its address is computed from keeps it.
Verdict scan_ops(CcRun& run, const StoreSets& st, GenRec* from, BvScratchScope& scratch) {
  BvdRec* ad = scratch.take();
  BvdRec* au = scratch.take();
  int looked = 0;
  for (GenRec* a = from; a; a = next_op(a)) {
    if (is_marker(a)) continue;
    // A fixed depth keeps a block of many stores linear; past it the
    // store stays.
    if (++looked > kScanDepth) return Verdict::kKeep;
    bv_reset(run, ad);
    bv_reset(run, au);
    dflow_ge(run, a, ad, au, nullptr);
    if (meets(au, st.d) || (au->flags & kBvdNotExact)) return Verdict::kKeep;
    if (meets(ad, st.d) && overwrites(run, a, st.s)) return Verdict::kRemove;
    if (meets(ad, st.u) || (ad->flags & kBvdNotExact)) return Verdict::kKeep;
  }
  return Verdict::kUndecided;
}

// The store's value followed into block t, whose only way in is from the
// store's block; undecided at t's end keeps the store.
bool block_test(CcRun& run, const StoreSets& st, OudRec* t, BvScratchScope& scratch) {
  if (st.s->h.code == kCodeCmove) return false;
  if (!meets(st.d, bvd(t->ref)) && !meets(st.d, bvd(t->box))) return true;
  return scan_ops(run, st, first_op(t), scratch) == Verdict::kRemove;
}

bool single_way(const OudRec* t) { return t && t->predecessor_count == 1 && t->successor_count == 1; }

bool defines_any(const OudRec* t, const BvdRec* v) { return meets(bvd(t->def), v); }

Verdict past_block_end(CcRun& run, const StoreSets& st, OudRec* b, BvScratchScope& scratch) {
  if (!meets(st.d, bvd(b->box))) return Verdict::kRemove;
  if (b->successor_count == 1 && b->successors) {
    OudRec* t = b->successors->block;
    if (t && t->predecessor_count == 1 && block_test(run, st, t, scratch)) return Verdict::kRemove;
    return Verdict::kKeep;
  }
  if (b->successor_count != 2 || !b->successors || !next_isd(b->successors)) return Verdict::kKeep;
  OudRec* t1 = b->successors->block;
  OudRec* t2 = next_isd(b->successors)->block;
  if (!single_way(t1) || !single_way(t2) || defines_any(t1, st.u) || defines_any(t2, st.u)) return Verdict::kKeep;
  const int32_t v = operand_cid(op_at(st.s, 0));
  if (v < 0) return Verdict::kKeep;
  auto defs = [v](const OudRec* t) { return bv_test(bvd(t->def), v); };
  auto refs = [v](const OudRec* t) { return bv_test(bvd(t->ref), v); };
  if (defs(t1) && defs(t2) && !refs(t1) && !refs(t2))
    return block_test(run, st, t1, scratch) && block_test(run, st, t2, scratch) ? Verdict::kRemove : Verdict::kKeep;
  if (!defs(t1) && !defs(t2) && !refs(t1) && !refs(t2) && t1->successors && t2->successors) {
    OudRec* j = t1->successors->block;
    if (j && j == t2->successors->block && j->region == b->region && block_test(run, st, j, scratch))
      return Verdict::kRemove;
  }
  return Verdict::kKeep;
}

// A store through a variable that stands for storage of its own (an
// overlaid object) is kept.
bool kept_by_base(const GenRec* s) {
  if (s->h.code != kGoStore && s->h.code != kCodeBstore) return false;
  const IrRecord* a = op_at(s, 0);
  if (!is_kind(a, kKindBxd)) return false;
  const IrRecord* base = reinterpret_cast<const MemRefRec*>(a)->base;
  return is_kind(base, kKindVar) && reinterpret_cast<const VarRec*>(base)->storage;
}

bool removable_store(CcRun& run, GenRec* s, OudRec* b) {
  if (run.mp.sw.mp_uflags & kUKeepStores) return false;
  if (op_count(s) < 2 || !op_at(s, 0)) return false;
  BvScratchScope scratch(run);
  const StoreSets st{s, scratch.take(), scratch.take()};
  if (store_sets(run, s, st.d, st.u) || bv_empty(st.d)) return false;
  if (!b->ref || !b->box) return false;
  if (!meets(st.d, bvd(b->ref)) && !meets(st.d, bvd(b->box))) return true;
  switch (scan_ops(run, st, next_op(s), scratch)) {
    case Verdict::kKeep: return false;
    case Verdict::kRemove: return true;
    case Verdict::kUndecided: return past_block_end(run, st, b, scratch) == Verdict::kRemove;
  }
  return false;
}

// The trace lines are Shift-JIS bytes, written as they are.
constexpr char kTraceHead[] =
    "          ++ \x88\xc8\x89\xba\x82\xcc\x8c\xbe\x82\xaa\x8f\x9c\x8b\x8e\x89\xc2\x94\x5c\x82\xc6\x94\xbb\x92"
    "\x66\x82\xb3\x82\xea\x82\xdc\x82\xb5\x82\xbd ++\n";
constexpr char kTraceModule[] = "           + \x94\xbb\x92\xe8mod --> ";

void trace(const char* module, const ScrRec* r, const OudRec* b, const GenRec* g) {
  std::fputs(kTraceHead, stderr);
  std::fprintf(stderr, "%s%s\n", kTraceModule, module);
  std::fprintf(stderr, "           + scr     --> %x\n", static_cast<unsigned>(r->id));
  std::fprintf(stderr, "           + oud     --> %x\n", static_cast<unsigned>(b->label));
  std::fprintf(stderr, "           + lgh     --> %x\n", static_cast<unsigned>(g->h.serial));
}

}  // namespace

bool MP_reda(CcRun& run, GenRec* s, OudRec* b) {
  if (!removable_store(run, s, b)) return false;
  if (s->h.code == kCodeCmove && !(run.mp.sw.mp_xflags & kXDeleteCmove)) return false;
  return !kept_by_base(s);
}

void MP_Sweep_DeadCode(CcRun& run, PudRec* pud) {
  auto* root = reinterpret_cast<ScrRec*>(pud->loop_root);
  if (!root || root->h.kind != kKindScr) return;
  const MpSwitches& sw = run.mp.sw;
  for (ScrRec* r = scr_next(1, root); r; r = r == root ? nullptr : scr_next(1, r)) {
    for (OudRec* b = r->first; b; b = b->region_next) {
      for (GenRec* g = last_op(b); g;) {
        GenRec* before = prev_op(g);
        const bool store = g->h.code == kGoStore;
        bool dead = false;
        if (store) dead = !sw.mp_opt_S[7] && MP_reda(run, g, b);
        else if (!is_marker(g)) dead = !sw.mp_opt_S[8] && MP_reds(run, g, b);
        if (dead) {
          if (sw.mp_opt_S_i) trace(store ? "MP_reda" : "MP_reds", r, b, g);
          DeleteOperation(run, b, g, true);
        }
        g = before;
      }
    }
    if (r == root) break;
  }
}

}  // namespace cc
