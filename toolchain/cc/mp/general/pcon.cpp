// Constant propagation over a procedure: a variable whose only
// definition assigns it a constant, outside the entry block and on every
// path to the exits, is read as that constant, and its assignment goes
// when no read is left.
#include <vector>

#include "toolchain/cc/mp/general/copy_prop.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint8_t kCandidateAssignment = 2;

struct Candidate {
  GenRec* gen;
  OudRec* block;
  VarRec* var;
  IrRecord* value;
  int32_t cid;
  uint8_t kind;
  bool still_referenced;
};

// How many operations of the procedure define each id (up to 2): one
// pass, so that the single-definition test of each candidate is not a
// walk over its block.
std::vector<uint8_t> definition_counts(CcRun& run, PudRec* pud) {
  std::vector<uint8_t> count(static_cast<size_t>(run.mp.coord.glgbit_length) * 8, 0);
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  const size_t words = static_cast<size_t>(d->length) / 4;
  for (OudRec* b = first_block(pud); b; b = next_block(b))
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (is_marker(g)) continue;
      bv_reset(run, d);
      gen_sets(run, g, d, nullptr);
      for (size_t w = 0; w < words; ++w)
        for (uint32_t x = d->words()[w]; x;) {
          const int bit = __builtin_clz(x);
          x &= ~(0x80000000u >> bit);
          const size_t id = w * 32 + static_cast<size_t>(bit);
          if (id < count.size() && count[id] < 2) ++count[id];
        }
    }
  return count;
}

class Pcon {
 public:
  explicit Pcon(CcRun& run)
      : run_(run), pud_(run.mp.cur_pud), root_(reinterpret_cast<ScrRec*>(pud_->loop_root)), scratch_(run) {}

  void run() {
    a_ = scratch_.take();
    b_ = scratch_.take();
    b_bvnta(run_, b_);
    entry_ = first_block(pud_);
    while (entry_ && (entry_->flags_b & kBlockPseudo)) entry_ = next_block(entry_);
    defs_ = definition_counts(run_, pud_);
    gen_ref_ = scratch_.take();
    scan_root();
    if (!candidates_.empty()) substitute_regions();
    delete_assignments();
  }

 private:
  BvdRec* root_ref() { return bvd(root_->ref); }

  // The reads of candidates in g replaced; with follow_up a move left
  // behind is propagated (true when g was deleted).
  bool substitute(OudRec* o, GenRec*& g, bool follow_up) {
    bv_reset(run_, gen_ref_);
    gen_sets(run_, g, nullptr, gen_ref_);
    for (Candidate& c : candidates_) {
      if (c.still_referenced || !bv_test(gen_ref_, c.cid) || !bv_test(a_, c.cid)) continue;
      const ReplaceCounts n = ReplaceOperand(run_, &c.var->h, c.value, g, g, false);
      if (n.replaced == 0 || n.replaced < n.found) {
        c.still_referenced = true;
        bv_set(root_ref(), c.cid);
        bv_set(bvd(o->ref), c.cid);
      }
      if (n.replaced == 0) continue;
      if (!follow_up) continue;
      g = FoldGen(run_, o, g);
      if (g->h.code == kGoMove && propagate_and_drop(o, g)) return true;
    }
    return false;
  }

  // A move given to copy propagation and deleted when it may go.
  bool propagate_and_drop(OudRec* o, GenRec*& g) {
    for (const Candidate& c : candidates_)
      if (c.gen == g) return false;  // its deletion is decided at the end
    const Propagated p = PropagateMove(run_, g, o);
    if (!p.removable) return false;
    GenRec* prev = DeleteOperation(run_, o, g, true);
    g = prev;
    return true;
  }

  void consider(OudRec* o, GenRec* g) {
    IrRecord* dest = op_at(g, 0);
    IrRecord* src = op_at(g, 1);
    if (!is_kind(dest, kKindVar) || !is_kind(src, kKindCnt) || o == entry_) return;
    auto* x = reinterpret_cast<VarRec*>(dest);
    const int32_t k = x->cid;
    if (k < 0 || x->aliasbvd || !(o->flags_b & kBlockOnExitPaths)) return;
    if ((x->vflags & kVarVolatile) || x->volatile_mark || src->data_kind != x->h.data_kind) return;
    if (entry_)
      for (IrRecord* v : {entry_->def, entry_->ref, entry_->dbr, entry_->box})
        if (v && bv_test(bvd(v), k)) return;
    if (static_cast<size_t>(k) >= defs_.size() || defs_[static_cast<size_t>(k)] != 1) return;
    if (bv_test(a_, k)) {
      for (Candidate& c : candidates_)
        if (c.var == x) c.value = src;
    } else {
      candidates_.push_back({g, o, x, src, k, kCandidateAssignment, false});
      bv_set(a_, k);
    }
    bv_clear(root_ref(), k);
    bv_clear(bvd(o->ref), k);
    bv_clear(b_, k);
  }

  void scan_root() {
    b_bvada(run_, root_ref(), b_);
    for (OudRec* o = root_->first; o; o = o->region_next) {
      if (!candidates_.empty()) b_bvada(run_, bvd(o->ref), b_);
      for (GenRec* g = first_op(o); g && g->h.code != kGoEfu;) {
        if (g->h.code == kGoSid) {
          g = next_op(g);
          continue;
        }
        if (!candidates_.empty()) substitute(o, g, false);
        g = FoldGen(run_, o, g);
        if (g->h.code == kGoMove && is_kind(op_at(g, 1), kKindCnt)) {
          if (is_kind(op_at(g, 0), kKindVar)) {
            consider(o, g);
          } else if (is_kind(op_at(g, 0), kKindStd)) {
            GenRec* next = next_op(g);
            if (PropagateMove(run_, g, o).removable) DeleteOperation(run_, o, g, true);
            g = next;
            continue;
          }
        }
        g = next_op(g);
      }
    }
  }

  bool meets_a(const BvdRec* v) {
    BvdRec* m = scratch_.take();
    bv_and3(m, v, a_);
    return !bv_empty(m);
  }

  void substitute_regions() {
    BvScratchMark mark = bv_scratch_mark(run_);
    for (ScrRec* s = scr_next(1, root_); s; s = s == root_ ? nullptr : scr_next(1, s)) {
      if (s->ref && meets_a(bvd(s->ref))) {
        b_bvada(run_, bvd(s->ref), b_);
        for (OudRec* o = s->first; o; o = o->region_next) {
          if (!o->ref || !meets_a(bvd(o->ref))) continue;
          b_bvada(run_, bvd(o->ref), b_);
          for (GenRec* g = first_op(o); g && g->h.code != kGoEfu;) {
            if (g->h.code != kGoSid) {
              if (substitute(o, g, true)) {
                g = g ? next_op(g) : first_op(o);
                continue;
              }
            }
            g = next_op(g);
          }
          bv_scratch_release(run_, mark);
        }
        for (ScrRec* c = s->first_child; c; c = next_sibling(c))
          if (c->ref) b_bvora(run_, bvd(s->ref), bvd(c->ref));
      }
      bv_scratch_release(run_, mark);
      if (s == root_) break;
    }
    for (ScrRec* c = root_->first_child; c; c = next_sibling(c))
      if (c->ref) b_bvora(run_, root_ref(), bvd(c->ref));
  }

  void delete_assignments() {
    for (const Candidate& c : candidates_) {
      if (c.kind != kCandidateAssignment || c.still_referenced || bv_test(root_ref(), c.cid)) continue;
      const uint8_t cls = c.var->var_kind;
      if (cls == kVkExtrCom || cls == kVkExtrRef || cls == kVkStatic) continue;
      DeleteOperation(run_, c.block, c.gen, false);
      bv_clear(bvd(c.block->def), c.cid);
      bv_clear(bvd(c.block->dbr), c.cid);
      bv_clear(bvd(root_->def), c.cid);
    }
  }

  CcRun& run_;
  PudRec* pud_;
  ScrRec* root_;
  BvScratchScope scratch_;
  BvdRec* a_ = nullptr;
  BvdRec* b_ = nullptr;
  BvdRec* gen_ref_ = nullptr;
  OudRec* entry_ = nullptr;
  std::vector<uint8_t> defs_;
  std::vector<Candidate> candidates_;
};

}  // namespace

void pcon_propagate(CcRun& run) {
  go_set_subphase(run, "PCON");
  if (run.mp.sw.mp_uflags & 0x04) return;
  if (!run.mp.cur_pud->loop_root) return;
  Pcon(run).run();
}

}  // namespace cc
