// Induction variable elimination and the loop test's exchange: a test of
// i against an invariant bound becomes the equal test of a variable
// strength reduction derived from i, i is recomputed where a loop exit
// still needs it, and an increment nothing reads any more goes.
#include <algorithm>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/iv_support.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int32_t kUNoElimination = 0x400;
constexpr uint16_t kGoBle = 161, kGoBeq = 162, kGoBge = 163, kGoBgt = 164;

struct IvTest {
  GenRec* gen;
  OudRec* block;
  uint8_t side;  // 1: the variable is operand 2
  IvRecord* iv;
};

bool is_compare_branch(unsigned code) { return code >= kGoBlt && code <= kGoBne; }

uint16_t reversed(uint16_t code) {
  switch (code) {
    case kGoBlt: return kGoBgt;
    case kGoBgt: return kGoBlt;
    case kGoBle: return kGoBge;
    case kGoBge: return kGoBle;
    default: return code;
  }
}

const CntRec* int_cnt(const IrRecord* r) {
  return is_kind(r, kKindCnt) && is_integer_kind(r->data_kind) ? reinterpret_cast<const CntRec*>(r) : nullptr;
}

bool in_type(int64_t v, unsigned type) {
  const unsigned bits = kDataKinds[type].size * 8u;
  if (bits >= 64) return false;
  if (dk_is_signed_int(type)) return v >= -(int64_t{1} << (bits - 1)) && v < (int64_t{1} << (bits - 1));
  return v >= 0 && v < (int64_t{1} << bits);
}

// A variable only this procedure's code reads: an automatic variable
// (neither volatile nor accessed otherwise) or a compiler variable.
bool local_variable(const IrRecord* r) {
  if (is_kind(r, kKindPrg)) return true;
  if (!is_kind(r, kKindVar)) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return v->var_kind == kVkAutomatic && !(v->flags1 & kVar1NotPlain) && !(v->vflags & kVarVolatile) &&
         !v->volatile_mark && !(v->flag_word & kVarWAddressTaken);
}

bool encloses(const ScrRec* outer, const ScrRec* s) {
  for (const ScrRec* q = s ? s->parent : nullptr; q; q = q->parent)
    if (q == outer) return true;
  return false;
}

class Eliminator {
 public:
  Eliminator(CcRun& run, ScrRec* scr, BvScratchScope& scratch)
      : run_(run), scr_(scr), ind_(run.mp.mps.go.induction), scratch_(scratch), n_(scratch.take()),
        l_(scratch.take()), tmp_(scratch.take()), defs_(scratch.take()) {}

  void run() {
    exits_busy(true);
    BvdRec* loop_ref = bvd(scr_->ref);
    bv_reset(run_, loop_ref);
    for (ScrRec* c = scr_->first_child; c; c = next_sibling(c))
      if (c->ref) {
        b_bvora(run_, n_, bvd(c->ref));
        b_bvora(run_, loop_ref, bvd(c->ref));
      }
    for (const IvRecord& r : ind_.ivs)
      if (r.cid > 0) bv_set(l_, r.cid);
    for (OudRec* b = scr_->first; b; b = b->region_next) collect_block(b);
    for (IvTest& t : tests_) exchange_all(t);
    exits_busy(false);
    drop_increments();
    OudRec* bt = scr_->bt;
    if (bt->box) {
      // What the back-target block's exit holds alive is what one of its
      // successors reads.
      BvdRec* in = scratch_.take();
      for (IsdRec* s = bt->successors; s; s = next_isd(s)) {
        if (!s->block || !s->block->box || !s->block->ref || !s->block->dbr) continue;
        bv_reset(run_, tmp_);
        BusyOnEntry(run_, s->block, tmp_);
        b_bvora(run_, in, tmp_);
      }
      if (bt->successors) b_bvada(run_, bvd(bt->box), in);
    }
    RefreshLoopBusy(run_);
  }

 private:
  bool in_l(const IrRecord* r) const {
    const int32_t k = operand_cid(r);
    return is_var_or_prg(r) && k > 0 && bv_test(l_, k);
  }

  // The scan leaves out the operands an operation only defines, and with
  // them the parts their descriptors read, unless it is given a
  // definition vector too.
  void add_refs(const GenRec* g, BvdRec* to) {
    bv_reset(run_, defs_);
    gen_sets(run_, g, defs_, to);
  }

  void collect_block(OudRec* b) {
    BvdRec* ref = bvd(b->ref);
    if (!ref) return;
    bv_reset(run_, ref);
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      const unsigned code = g->h.code;
      if (code == kGoSid) continue;
      if (is_compare_branch(code) && dk_is_signed_int(g->h.data_kind)) {
        IrRecord* a = op_at(g, 1);
        IrRecord* c = op_at(g, 2);
        const uint8_t side = in_l(a) ? 1 : in_l(c) ? 2 : 0;
        if (side) {
          IrRecord* v = side == 1 ? a : c;
          IrRecord* bound = side == 1 ? c : a;
          IvRecord* iv = FindBasicIv(run_, operand_cid(v));
          if (iv && InvariantClass(run_, bound) == kInvInvariant) {
            tests_.push_back({g, b, side, iv});
            continue;
          }
        }
      }
      if ((code == kGoAdd || code == kGoSub) && is_integer_kind(g->h.data_kind) && in_l(op_at(g, 0))) continue;
      add_refs(g, ref);
    }
    b_bvora(run_, n_, ref);
    b_bvora(run_, bvd(scr_->ref), ref);
  }

  void exchange_all(IvTest& t) {
    while (t.iv) {
      if (bv_test(n_, t.iv->cid) || !TestExchange(t)) {
        add_refs(t.gen, n_);
        add_refs(t.gen, bvd(scr_->ref));
        add_refs(t.gen, bvd(t.block->ref));
        return;
      }
    }
  }

  // The constant i holds when the loop is entered: the last definition
  // of i before it is a move of a constant.
  const CntRec* entry_constant(const IvRecord* r) {
    OudRec* b = scr_->bt;
    for (int hop = 0; hop < 2 && b; ++hop) {
      for (GenRec* g = last_op(b); g; g = prev_op(g)) {
        if (is_marker(g)) continue;
        bv_reset(run_, tmp_);
        if (gen_sets(run_, g, tmp_, nullptr)) return nullptr;
        if (!bv_test(tmp_, r->cid)) continue;
        if (g->h.code == kGoMove && op_at(g, 0) == op_at(r->increment, 0)) return int_cnt(op_at(g, 1));
        return nullptr;
      }
      b = b->predecessor_count == 1 && b->predecessors ? b->predecessors->block : nullptr;
    }
    return nullptr;
  }

  // The values i may take at its tests: from its entry value to a step
  // past the farthest constant bound it is tested against, one of them
  // closing the loop. None when that cannot be told.
  bool value_hull(const IvRecord* r, int64_t& lo, int64_t& hi) {
    const CntRec* i0 = entry_constant(r);
    const GenRec* inc = r->increment;
    const CntRec* s = int_cnt(op_at(inc, r->side == 1 ? 2 : 1));
    if (!i0 || !s || (inc->h.code == kGoSub && r->side == 2)) return false;
    lo = hi = const_int_value(i0);
    bool closing = false;
    for (const IvTest& t : tests_) {
      if (t.iv != r) continue;
      const CntRec* b = int_cnt(op_at(t.gen, t.side == 1 ? 2 : 1));
      if (!b) return false;
      lo = std::min(lo, const_int_value(b));
      hi = std::max(hi, const_int_value(b));
      // An equality test may be passed over; an order test stops i at the
      // bound (give or take a step).
      const unsigned code = t.gen->h.code;
      if (code == kGoBeq || code == kGoBne) continue;
      for (const EolRec* e = scr_->exits; e && !closing; e = next_eol(e)) closing = e->block == t.block;
    }
    const int64_t step = const_int_value(s);
    lo -= step < 0 ? -step : step;
    hi += step < 0 ? -step : step;
    return closing;
  }

  // j = f(i) as strength reduction made it: f at x, false when the value
  // leaves the type.
  static bool derived_value(IvDerivedKind k, unsigned code, int form, int64_t c, int64_t x, unsigned type,
                            int64_t& out) {
    switch (k) {
      case kDerivedAddSub: out = code == kGoAdd ? x + c : form == kFormInvariantFirst ? c - x : x - c; break;
      case kDerivedSubtractFrom: out = c - x; break;
      case kDerivedMultPositive: out = x * c; break;
      default: return false;
    }
    return in_type(out, type);
  }

  bool TestExchange(IvTest& t) {
    go_set_subphase(run_, "TSTR");
    IvRecord* r = t.iv;
    IvRecord* d = r->derived_from_this;
    if (!d || !d->derived_gen) return false;
    const IvDerivedKind k = d->derived;
    if (k != kDerivedAddSub && k != kDerivedSubtractFrom && k != kDerivedMultPositive) return false;
    GenRec* g = d->derived_gen;
    const unsigned type = g->h.data_kind;
    for (unsigned i = 0; i < op_count(g); ++i)
      if (!op_at(g, i) || op_at(g, i)->data_kind != op_at(g, 0)->data_kind) return false;
    if (t.gen->h.data_kind != type) return false;
    // Only constants give a bound that cannot wrap where i does not: the
    // new bound and every value j takes at the tests must lie in the type.
    const CntRec* c = int_cnt(op_at(g, d->candidate_form == kFormInvariantFirst ? 1 : 2));
    const CntRec* b = int_cnt(op_at(t.gen, t.side == 1 ? 2 : 1));
    if (!c || !b) return false;
    int64_t lo = 0, hi = 0, flo = 0, fhi = 0, bound = 0;
    const int64_t cv = const_int_value(c);
    if (!derived_value(k, g->h.code, d->candidate_form, cv, const_int_value(b), type, bound)) return false;
    // i ± c and c - i are one to one in the type's arithmetic, so an
    // equality holds of j exactly when it holds of i; an order, or a
    // product, only while j does not wrap at the values i takes.
    const unsigned tc = t.gen->h.code;
    const bool exact = (tc == kGoBeq || tc == kGoBne) && k != kDerivedMultPositive;
    if (!exact && (!value_hull(r, lo, hi) || !derived_value(k, g->h.code, d->candidate_form, cv, lo, type, flo) ||
                   !derived_value(k, g->h.code, d->candidate_form, cv, hi, type, fhi)))
      return false;
    IrRecord* nb = IvConstant(run_, type, bound, true);
    IrRecord* j = op_at(d->increment, 0);
    if (!nb || !j) return false;
    const bool reverse = k == kDerivedSubtractFrom || (k == kDerivedAddSub && g->h.code == kGoSub &&
                                                        d->candidate_form == kFormInvariantFirst);
    if (reverse) t.gen->h.code = reversed(t.gen->h.code);
    SetOperandSlot(op_slot(t.gen, t.side == 1 ? 1 : 2), j);
    SetOperandSlot(op_slot(t.gen, t.side == 1 ? 2 : 1), nb);
    t.iv = d;
    return true;
  }

  // With first: the exits with several predecessors make their reads
  // needed. Without: i is recomputed at the others that read it.
  void exits_busy(bool first) {
    for (EolRec* e = scr_->exits; e; e = next_eol(e)) {
      if (!e->block) continue;
      for (IsdRec* s = e->block->successors; s; s = next_isd(s)) {
        OudRec* t = s->block;
        if (!t || !encloses(t->region, scr_) || !t->box || !t->ref || !t->dbr) continue;
        if (first && t->predecessor_count > 1) {
          bv_reset(run_, tmp_);
          BusyOnEntry(run_, t, tmp_);
          b_bvora(run_, n_, tmp_);
        } else if (!first && t->predecessor_count == 1) {
          RestoreIvAtExit(t);
        }
      }
    }
  }

  void RestoreIvAtExit(OudRec* t) {
    BvdRec* o = scratch_.take();
    BusyOnEntry(run_, t, o);
    BvdRec* d = scratch_.take();
    BvdRec* rf = scratch_.take();
    for (IvRecord& r : ind_.ivs) {
      IvRecord* dv = r.derived_from_this;
      if (!dv || r.cid <= 0 || !bv_test(o, r.cid) || bv_test(n_, r.cid) || !dv->derived_gen) continue;
      // Only a sum or difference is undone exactly after a wrap; j / c is
      // not i once j has wrapped.
      if (dv->derived != kDerivedAddSub && dv->derived != kDerivedSubtractFrom) continue;
      GenRec* g = dv->derived_gen;
      IrRecord* i = op_at(r.increment, 0);
      IrRecord* j = op_at(dv->increment, 0);
      IrRecord* c = op_at(g, dv->candidate_form == kFormInvariantFirst ? 1 : 2);
      if (!i || !j || !c || i->data_kind != j->data_kind) continue;
      // j = c - i gives i = c - j; j = i + c gives i = j - c; j = i - c
      // gives i = j + c.
      const bool from = dv->derived == kDerivedSubtractFrom ||
                        (g->h.code == kGoSub && dv->candidate_form == kFormInvariantFirst);
      const unsigned code = from || g->h.code == kGoAdd ? kGoSub : kGoAdd;
      IrRecord* x = from ? c : j;
      IrRecord* y = from ? j : c;
      GenRec* first = first_op(t);
      if (!first) {
        bv_set(n_, r.cid);
        continue;
      }
      GenRec* u = gen_insert(run_, t, first, first->h.code != kGoSid, code);
      u->h.data_kind = i->data_kind;
      op_slot(u, 0) = i;
      SetOperandSlot(op_slot(u, 1), x);
      SetOperandSlot(op_slot(u, 2), y);
      bv_reset(run_, d);
      bv_reset(run_, rf);
      gen_sets(run_, u, d, rf);
      b_bvora(run_, o, rf);
      bv_clear(o, r.cid);
      b_bvora(run_, bvd(t->ref), rf);
      b_bvora(run_, bvd(t->def), d);
      b_bvora(run_, bvd(t->dbr), d);
      if (scr_->work_a) b_bvora(run_, bvd(scr_->work_a), rf);
      if (scr_->box) {
        b_bvora(run_, bvd(scr_->box), rf);
        bv_clear(bvd(scr_->box), r.cid);
      }
    }
    b_bvora(run_, n_, o);
  }

  void drop_increments() {
    for (IvRecord& r : ind_.ivs) {
      GenRec* g = r.increment;
      if (!g || r.cid <= 0) continue;
      if (bv_test(n_, r.cid) || !local_variable(op_at(g, 0))) {
        add_refs(g, bvd(r.block->ref));
        add_refs(g, bvd(scr_->ref));
        continue;
      }
      DeleteOperation(run_, r.block, g, true);
      r.increment = nullptr;
      if (r.block->def) bv_clear(bvd(r.block->def), r.cid);
      if (scr_->def) bv_clear(bvd(scr_->def), r.cid);
      if (scr_->work_b) bv_clear(bvd(scr_->work_b), r.cid);
      r.flags |= kIvEliminated;
      if (r.inv) r.inv->flags |= kInvEliminated;
    }
  }

  CcRun& run_;
  ScrRec* scr_;
  MpsInduction& ind_;
  BvScratchScope& scratch_;
  BvdRec* n_;
  BvdRec* l_;
  BvdRec* tmp_;
  BvdRec* defs_;
  std::vector<IvTest> tests_;
};

}  // namespace

void InductionVarElim(CcRun& run) {
  ScrRec* scr = run.mp.mps.region.cur_scr;
  if ((run.mp.sw.mp_uflags & kUNoElimination) || run.mp.mps.go.induction.ivs.empty() || !scr || !scr->bt ||
      !scr->ref || !scr->def)
    return;
  go_set_subphase(run, "TSTR");
  BvScratchScope scratch(run);
  Eliminator(run, scr, scratch).run();
}

}  // namespace cc
