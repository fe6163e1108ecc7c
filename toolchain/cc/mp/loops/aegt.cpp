// Array elements kept in scalars across the loop: an element whose
// address the loop does not change, and that nothing else in the loop
// can touch, lives in a generated temporary; it is loaded once at the end
// of the back-target block and, when the loop stores it, written back
// once at the start of the block the loop leaves to.
//
// Only accesses in blocks that every pass to the exit goes through take
// part, so a store in the loop has run before the write-back can.
#include <cstring>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/general/copy_prop.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int32_t kUNoAegt = 0x20;
constexpr uint8_t kOperandUnsuitable = 0x01;
// Every access of memory names the memory item besides its own ids; with
// exact sets the own ids tell whether two accesses meet, so the item is
// left out of those tests.
constexpr int32_t kMemoryItem = 0;

enum Direction : uint8_t { kLoad = 0, kStore = 1 };

struct AegtEntry {
  int16_t id;
  MemRefRec* element;
  GenRec* access;
  OudRec* block;
  Direction direction;
  PrgRec* temp = nullptr;
  bool same_direction = false;
  bool unusable = false;
};

struct ExitTarget {
  OudRec* exit_block = nullptr;
  OudRec* target = nullptr;
  bool single = false;
};

bool wide_element(unsigned k) { return k == kDkI4 || k == kDkU4 || k == kDkR4 || k == kDkR8 || k == kDkR16; }

// The element a load reads or a store writes, when it is one.
MemRefRec* element_of(GenRec* g) {
  IrRecord* e = nullptr;
  if (g->h.code == kGoLoad) e = op_at(g, 1);
  else if (g->h.code == kGoStore) e = op_at(g, 0);
  return is_memref(e) ? reinterpret_cast<MemRefRec*>(e) : nullptr;
}

void set_bit(IrRecord* v, int32_t c) {
  if (v && c >= 0) bv_set(bvd(v), c);
}

bool meets(const BvdRec* a, const BvdRec* b) {
  const int n = (a->length < b->length ? a->length : b->length) / 4;
  for (int i = 0; i < n; ++i)
    if (a->words()[i] & b->words()[i]) return true;
  return false;
}

// An access met in a block every pass to the exit goes through.
struct Examined {
  GenRec* gen;
  MemRefRec* element;
};

class Aegt {
 public:
  explicit Aegt(CcRun& run) : run_(run), scr_(run.mp.mps.region.cur_scr) {}

  void run() {
    if (!scr_ || scr_->level == 0 || !scr_->bt || (run_.mp.sw.mp_uflags & kUNoAegt) || run_.mp.coord.overflow) return;
    if (scr_->first_child || !scr_->exits || !exit_target()) return;
    if (!scr_->def || !scr_->ref || !scr_->box || !scr_->bt->def) return;
    BvScratchScope scratch(run_);
    unsafe_ = scratch.take();
    touched_ = scratch.take();
    blocked_ = scratch.take();
    def_ = scratch.take();
    ref_ = scratch.take();
    for (OudRec* b = scr_->first; b; b = b->region_next)
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (!note_access(b, g)) return;
    for (const Examined& x : examined_) judge(x);
    collect();
    group();
    for (AegtEntry& e : entries_) rewrite(e);
    RefreshLoopBusy(run_);
  }

 private:
  bool in_loop(const OudRec* b) const { return b && b->region == scr_; }

  bool exit_target() {
    if (next_eol(scr_->exits)) return false;
    OudRec* e = scr_->exits->block;
    if (!e) return false;
    int outside = 0;
    for (IsdRec* s = e->successors; s; s = next_isd(s))
      if (!in_loop(s->block)) {
        ++outside;
        exit_.target = s->block;
      }
    if (!exit_.target) return false;
    exit_.exit_block = e;
    exit_.single = outside == 1 && exit_.target->predecessor_count == 1;
    return true;
  }

  // An address the loop does not change: constants, and variables it
  // does not define.
  bool steady_part(const IrRecord* p) const {
    if (!p || is_kind(p, kKindCnt)) return true;
    if (!is_var_or_prg(p) || operand_cid(p) < 0) return false;
    return !bv_test(bvd(scr_->def), operand_cid(p));
  }
  bool steady_address(const MemRefRec* m) const {
    if (is_kind(m->base, kKindVar) && (reinterpret_cast<const VarRec*>(m->base)->vflags & kVarVolatile)) return false;
    if (m->marks & kRefV) return false;
    // A bxd's base is the object itself; any other reference's base holds
    // the address, as a pointer stepped through the loop does.
    if (m->h.kind != kKindBxd && !steady_part(m->base)) return false;
    return steady_part(m->index) && steady_part(m->offset) && (!(m->flags & kRefHasExtra) || steady_part(m->extra));
  }

  // What a store into the element would define and read (its address).
  void store_sets(const GenRec* like, MemRefRec* e, BvdRec* d, BvdRec* r) {
    struct {
      GenRec g;
      IrRecord* ops[2];
    } probe{};
    probe.g.h.kind = kKindLgh;
    probe.g.h.code = kGoStore;
    probe.g.h.data_kind = like->h.data_kind;
    probe.ops[0] = &e->h;
    bv_reset(run_, d);
    bv_reset(run_, r);
    dflow_ge(run_, &probe.g, d, r, nullptr);
  }

  // Everything the loop reads or writes other than through the accesses
  // of the blocks every pass to the exit goes through is unsafe. False
  // when a set is not exact: the loop is left alone.
  bool note_access(OudRec* b, GenRec* g) {
    if (is_marker(g) || g->h.code == kGoEfu) return true;
    bv_reset(run_, def_);
    bv_reset(run_, ref_);
    if (gen_sets(run_, g, def_, ref_)) return false;
    MemRefRec* e = element_of(g);
    if (e && e->cid > 0 && (b->flags_b & kBlockOnExitPaths)) {
      // Looked at as a store into its element: its address is read.
      if (g->h.code == kGoLoad) {
        BvScratchScope scratch(run_);
        BvdRec* d = scratch.take();
        store_sets(g, e, d, ref_);
      }
      b_bvora(run_, unsafe_, ref_);
      bv_set(touched_, e->cid);
      examined_.push_back({g, e});
      return true;
    }
    b_bvora(run_, unsafe_, def_);
    b_bvora(run_, unsafe_, ref_);
    b_bvora(run_, touched_, def_);
    b_bvora(run_, touched_, ref_);
    return true;
  }

  // An access that may write what the loop touches elsewhere makes all it
  // names unsafe; a narrow element or a moving address only its own.
  void judge(const Examined& x) {
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    BvdRec* r = scratch.take();
    store_sets(x.gen, x.element, d, r);
    const int32_t id = x.element->cid;
    bv_clear(d, id);
    bv_clear(d, kMemoryItem);
    if (meets(d, touched_)) {
      store_sets(x.gen, x.element, d, r);
      b_bvora(run_, unsafe_, d);
      b_bvora(run_, unsafe_, r);
      return;
    }
    if (!wide_element(x.element->h.data_kind) || !steady_address(x.element)) bv_set(unsafe_, id);
    ++accesses_[id];
  }

  bool element_unsafe(const GenRec* g, MemRefRec* e) {
    if ((e->flags & kOperandUnsuitable) || e->cid <= 0) return true;
    if (bv_test(unsafe_, e->cid)) return true;
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    BvdRec* r = scratch.take();
    store_sets(g, e, d, r);
    bv_clear(d, kMemoryItem);
    if (!meets(d, unsafe_)) return false;
    bv_set(unsafe_, e->cid);
    return true;
  }

  // The blocks from the exit block up the dominator chain to the header,
  // each from its last operation to its first.
  void collect() {
    OudRec* header = scr_->first;
    for (OudRec* b = exit_.exit_block; b && in_loop(b); b = b->idom) {
      for (GenRec* g = last_op(b); g; g = prev_op(g)) {
        MemRefRec* e = element_of(g);
        if (!e) continue;
        if (g->h.code == kGoLoad) {
          if (element_unsafe(g, e)) {
            if (e->cid >= 0) bv_set(blocked_, e->cid);
          } else {
            entries_.push_back(AegtEntry{e->cid, e, g, b, kLoad});
          }
        } else if (!element_unsafe(g, e)) {
          if (bv_test(blocked_, e->cid)) bv_set(unsafe_, e->cid);
          else entries_.push_back(AegtEntry{e->cid, e, g, b, kStore});
        }
      }
      if (b == header) break;
    }
    // Every access of an element must be one of its entries: one left in
    // memory would miss the scalar's value.
    std::unordered_map<int32_t, int> seen;
    for (const AegtEntry& e : entries_) ++seen[e.id];
    for (const auto& [id, n] : accesses_)
      if (seen[id] != n) bv_set(unsafe_, id);
  }

  // Entries of one element share a temporary when they all name the same
  // place; two places under one id are left in memory.
  void group() {
    std::unordered_map<int32_t, size_t> first;
    std::unordered_map<int32_t, bool> has_store;
    for (size_t i = 0; i < entries_.size(); ++i) {
      AegtEntry& e = entries_[i];
      if (bv_test(unsafe_, e.id)) continue;
      if (e.direction == kStore) has_store[e.id] = true;
      auto [it, fresh] = first.emplace(e.id, i);
      if (!fresh && !op_same(run_, &entries_[it->second].element->h, &e.element->h)) bv_set(unsafe_, e.id);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
      AegtEntry& e = entries_[i];
      if (bv_test(unsafe_, e.id) || (!exit_.single && has_store[e.id])) {
        e.unusable = true;
        continue;
      }
      const AegtEntry& f = entries_[first[e.id]];
      if (first[e.id] == i) {
        e.temp = NewGeneratedTemp(run_, e.element->h.data_kind);
        if (e.temp->cid <= 0) e.unusable = true;
      } else {
        e.temp = f.temp;
        e.unusable = f.unusable;
        e.same_direction = f.direction == e.direction;
      }
    }
  }

  MemRefRec* copy_element(const MemRefRec* m) {
    auto* c = reinterpret_cast<MemRefRec*>(ir_new_record(run_.ir, m->h.kind, m->h.data_kind, sizeof(MemRefRec)));
    const IrRecord h = c->h;
    std::memcpy(static_cast<void*>(c), m, sizeof(MemRefRec));
    c->h = h;
    return c;
  }

  void address_refs(IrRecord* v, const MemRefRec* m) {
    for (const IrRecord* p : {m->base, m->index, m->offset})
      if (is_var_or_prg(p)) set_bit(v, operand_cid(p));
    if ((m->flags & kRefHasExtra) && is_var_or_prg(m->extra)) set_bit(v, operand_cid(m->extra));
  }

  void rewrite(AegtEntry& e) {
    if (!e.temp || e.unusable) return;
    IrRecord* t = &e.temp->h;
    const int32_t c = e.temp->cid;
    GenRec* g = e.access;
    OudRec* b = e.block;
    const Direction dir = e.direction;
    // Load, store and move take two operands each: the record stays.
    AdjustUseCounts(g, -1);
    g->h.code = kGoMove;
    if (dir == kStore) op_slot(g, 0) = t;
    else op_slot(g, 1) = t;
    g->h.data_kind = t->data_kind;
    AdjustUseCounts(g, 1);
    if (dir == kStore) {
      set_bit(b->def, c);
      set_bit(b->box, c);
      set_bit(scr_->def, c);
    } else {
      set_bit(b->ref, c);
      set_bit(scr_->ref, c);
    }
    set_bit(scr_->work_a, c);
    if (PropagateMove(run_, g, b).removable) DeleteOperation(run_, b, g, true);
    if (e.same_direction) return;
    if (dir == kLoad) {
      OudRec* bt = scr_->bt;
      GenRec* pos = go_bt_last_operation(bt);
      if (!pos) return;
      GenRec* l = gen_insert(run_, bt, pos, false, kGoLoad);
      l->h.data_kind = t->data_kind;
      op_slot(l, 0) = t;
      op_slot(l, 1) = &copy_element(e.element)->h;
      set_bit(bt->def, c);
      set_bit(bt->dbr, c);
      set_bit(bt->box, c);
      address_refs(bt->ref, e.element);
      set_bit(bt->ref, e.id);
    } else {
      OudRec* x = exit_.target;
      GenRec* first = first_op(x);
      if (!first) return;
      const bool after = is_marker(first);
      GenRec* s = gen_insert(run_, x, first, !after, kGoStore);
      s->h.data_kind = t->data_kind;
      op_slot(s, 0) = &copy_element(e.element)->h;
      op_slot(s, 1) = t;
      set_bit(x->ref, c);
      address_refs(x->ref, e.element);
      set_bit(x->def, e.id);
      set_bit(scr_->box, c);
      set_bit(exit_.exit_block->box, c);
    }
  }

  CcRun& run_;
  ScrRec* scr_;
  ExitTarget exit_;
  BvdRec* unsafe_ = nullptr;   // U
  BvdRec* touched_ = nullptr;  // T
  BvdRec* blocked_ = nullptr;  // V: loads that stay loads
  BvdRec* def_ = nullptr;
  BvdRec* ref_ = nullptr;
  std::vector<Examined> examined_;
  std::vector<AegtEntry> entries_;
  std::unordered_map<int32_t, int> accesses_;
};

}  // namespace

void ArrayToScalar(CcRun& run) {
  go_set_subphase(run, "AEGT");
  Aegt(run).run();
}

}  // namespace cc
