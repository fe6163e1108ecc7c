// Strength reduction of the loop's candidates: a simple function of an
// induction variable v becomes a variable r of its own, computed once
// before the loop and stepped right after v's increment, so that r equals
// the function of v wherever the loop reads it.
#include <map>
#include <tuple>
#include <utility>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/iv_support.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// v's increment: its code, the side v takes and the step.
struct Increment {
  GenRec* gen;
  OudRec* block;
  unsigned code;
  uint8_t side;
  IrRecord* step;
};

Increment increment_of(const IvRecord* iv) {
  GenRec* g = iv->increment;
  return {g, iv->block, g->h.code, iv->side, op_at(g, iv->side == 1 ? 2 : 1)};
}

bool plain_variable(const IrRecord* r) {
  if (!is_var_or_prg(r) || operand_cid(r) <= 0) return false;
  if (r->kind != kKindVar) return true;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return !(v->flags1 & kVar1NotPlain) && !(v->vflags & kVarVolatile) && !v->volatile_mark;
}

// An operand whose value at the end of the back-target block is its
// value throughout the loop, so the computation may move there.
bool movable_invariant(CcRun& run, const IrRecord* c) {
  if (is_kind(c, kKindCnt)) return is_integer_kind(c->data_kind);
  return plain_variable(c) && InvariantClass(run, c) == kInvInvariant;
}

// The increment still as collected: v = v op s or v = s op v.
bool increment_intact(const IvRecord* iv, const IrRecord* v) {
  const GenRec* g = iv->increment;
  return g && (g->h.code == kGoAdd || g->h.code == kGoSub) && op_at(g, 0) == v &&
         op_at(g, iv->side == 1 ? 1 : 2) == v;
}

bool contains(const GenRec* from, const GenRec* g) {
  for (const GenRec* p = from; p; p = next_op(p))
    if (p == g) return true;
  return false;
}

struct Plan {
  IvDerivedKind kind = kDerivedNone;
  unsigned code = 0;       // the update's code
  uint8_t side = 1;        // r's operand in the update: 1 operand 2, 2 operand 3
  IrRecord* step = nullptr;
};

class Reducer {
 public:
  Reducer(CcRun& run, ScrRec* scr) : run_(run), scr_(scr), ind_(run.mp.mps.go.induction) {}

  void reduce(const ReductionCandidate& c) {
    GenRec* g = c.gen;
    const unsigned code = g->h.code;
    // The call form and the conversion are left as they are.
    if (c.form == kFormConversion || code == kGoCallpe || code == kGoConv) return;
    if (code != kGoAdd && code != kGoSub && code != kGoMult) return;
    IrRecord* a = op_at(g, 1);
    IrRecord* b = op_at(g, 2);
    IrRecord* v = c.form == kFormInvariantFirst ? b : a;
    IrRecord* other = c.form == kFormInvariantFirst ? a : b;
    const unsigned type = g->h.data_kind;
    if (!is_integer_kind(type) || !plain_variable(v) || v->data_kind != type) return;
    IvRecord* iv = FindBasicIv(run_, operand_cid(v));
    if (!iv || !increment_intact(iv, v) || iv->increment->h.data_kind != type) return;
    const Increment inc = increment_of(iv);
    if (!movable_invariant(run_, inc.step)) return;
    const bool reversed = inc.code == kGoSub && inc.side == 2;  // v = s - v
    Plan p;
    if (c.form == kFormTwoVariables) {
      if (code == kGoMult || reversed || !plan_sum(c, v, other, inc, p)) return;
    } else {
      if (!movable_invariant(run_, other)) return;
      if (code == kGoMult) {
        const int sign = is_kind(other, kKindCnt) ? cnt_sign(reinterpret_cast<const CntRec*>(other)) : 0;
        p.kind = sign > 0 ? kDerivedMultPositive : sign < 0 ? kDerivedMultNegative : kDerivedMultOther;
        p.code = inc.code;
        p.side = inc.side;
        p.step = IvBoundValue(run_, kGoMult, inc.step, other, type, false);
      } else {
        if (reversed) return;
        const bool from = code == kGoSub && c.form == kFormInvariantFirst;  // c - v
        p.kind = from ? kDerivedSubtractFrom : kDerivedAddSub;
        p.code = from ? (inc.code == kGoAdd ? kGoSub : kGoAdd) : inc.code;
        p.step = inc.step;
      }
    }
    if (!p.step) return;
    // The same function of v reduced before in this loop: its variable
    // already holds the value wherever the loop reads it.
    const Key key = key_of(g);
    if (auto it = made_.find(key); it != made_.end()) {
      reuse(c, it->second);
      return;
    }
    if (IrRecord* r = apply(c, iv, inc, p)) made_.emplace(key, r);
  }

 private:
  // x = v ± w with both induction variables stepped in one block; the
  // step of x is the sum of theirs with their signs.
  bool plan_sum(const ReductionCandidate& c, IrRecord* v, IrRecord* w, const Increment& iv_inc, Plan& p) {
    const unsigned type = c.gen->h.data_kind;
    if (!plain_variable(w) || w->data_kind != type) return false;
    IvRecord* iw = FindBasicIv(run_, operand_cid(w));
    if (!iw || iw == FindBasicIv(run_, operand_cid(v)) || !increment_intact(iw, w) ||
        iw->increment->h.data_kind != type)
      return false;
    const Increment wi = increment_of(iw);
    if (wi.block != iv_inc.block || (wi.code == kGoSub && wi.side == 2) || !movable_invariant(run_, wi.step))
      return false;
    if (c.block == wi.block) {
      const GenRec* after = next_op(c.gen);
      if (contains(after, iv_inc.gen) != contains(after, wi.gen)) return false;
    }
    const bool v_down = iv_inc.code == kGoSub;
    const bool w_down = (wi.code == kGoSub) != (c.gen->h.code == kGoSub);
    p.kind = kDerivedSumOfTwo;
    if (v_down == w_down) {
      p.code = v_down ? kGoSub : kGoAdd;
      p.step = IvBoundValue(run_, kGoAdd, iv_inc.step, wi.step, type, false);
    } else {
      p.code = kGoAdd;
      p.step = v_down ? IvBoundValue(run_, kGoSub, wi.step, iv_inc.step, type, false)
                      : IvBoundValue(run_, kGoSub, iv_inc.step, wi.step, type, false);
    }
    return true;
  }

  // x itself may be the new variable: nothing reads its old value
  // across the places where it would now change.
  bool result_serves(const ReductionCandidate& c, const Increment& inc) {
    IrRecord* x = op_at(c.gen, 0);
    if (!plain_variable(x)) return false;
    const int32_t k = operand_cid(x);
    OudRec* bt = scr_->bt;
    if ((bt->box && bv_test(bvd(bt->box), k)) || (bt->ref && bv_test(bvd(bt->ref), k))) return false;
    if (!inc.block->box || bv_test(bvd(inc.block->box), k)) return false;
    if (scr_->box && bv_test(bvd(scr_->box), k)) return false;
    BvScratchScope scratch(run_);
    BvdRec* r = scratch.take();
    BvdRec* d = scratch.take();
    for (GenRec* p = next_op(inc.gen); p; p = next_op(p)) {
      if (is_marker(p)) continue;
      bv_reset(run_, r);
      bv_reset(run_, d);
      // The definitions too: without them the scan skips what a stored
      // descriptor reads.
      if (gen_sets(run_, p, d, r) || bv_test(r, k)) return false;
    }
    return OnlyDefinitionInRegion(run_, c.gen, c.block, scr_);
  }

  using Key = std::tuple<unsigned, unsigned, const IrRecord*, const IrRecord*>;
  static Key key_of(const GenRec* g) {
    const IrRecord* a = op_at(g, 1);
    const IrRecord* b = op_at(g, 2);
    if (g->h.code != kGoSub && b->serial < a->serial) std::swap(a, b);
    return {g->h.code, g->h.data_kind, a, b};
  }

  // G becomes the move x := r.
  void reuse(const ReductionCandidate& c, IrRecord* r) {
    GenRec* g = c.gen;
    IrRecord* x = op_at(g, 0);
    const uint8_t type = g->h.data_kind;
    AdjustUseCounts(g, -1);
    GenRec* m = gen_recode(run_, c.block, g, kGoMove);
    m->h.data_kind = type;
    op_slot(m, 0) = x;
    SetOperandSlot(op_slot(m, 1), r);
    if (is_temp(x)) reinterpret_cast<StdRec*>(x)->def = &m->h;
    IvNoteInserted(run_, m, c.block, scr_);
  }

  // The reduced variable, or none when nothing was done.
  IrRecord* apply(const ReductionCandidate& c, IvRecord* iv, const Increment& inc, const Plan& p) {
    GenRec* g = c.gen;
    OudRec* bt = scr_->bt;
    IrRecord* x = op_at(g, 0);
    const unsigned type = g->h.data_kind;
    IrRecord* r = nullptr;
    if (result_serves(c, inc)) {
      r = x;
    } else {
      if (!TempIdAvailable(run_)) return nullptr;
      r = &NewGeneratedTemp(run_, type)->h;
      GenRec* m = gen_insert(run_, c.block, g, false, kGoMove);
      m->h.data_kind = static_cast<uint8_t>(type);
      op_slot(m, 0) = x;
      op_slot(m, 1) = r;
      if (is_temp(x)) reinterpret_cast<StdRec*>(x)->def = &m->h;
      op_slot(g, 0) = r;
      IvNoteInserted(run_, m, c.block, scr_);
    }
    const int32_t rk = operand_cid(r);
    bool before = false;
    GenRec* pos = BtAppendPoint(bt, before);
    if (before) gen_move_before(c.block, g, bt, pos);
    else gen_move_after(c.block, g, bt, pos);
    {
      BvScratchScope scratch(run_);
      BvdRec* d = scratch.take();
      BvdRec* rf = scratch.take();
      gen_sets(run_, g, d, rf);
      const bool read_there = bt->ref && bv_test(bvd(bt->ref), rk);
      if (bt->def) b_bvora(run_, bvd(bt->def), d);
      if (bt->ref) b_bvora(run_, bvd(bt->ref), rf);
      if (bt->dbr && !read_there) bv_set(bvd(bt->dbr), rk);
      if (scr_->work_a) b_bvora(run_, bvd(scr_->work_a), d);
      if (c.block->dbr) bv_clear(bvd(c.block->dbr), rk);
    }
    GenRec* u = gen_insert(run_, inc.block, inc.gen, false, p.code);
    u->h.data_kind = static_cast<uint8_t>(type);
    u->flags |= kGenSingleIncrement | kGenInvariantStep;
    op_slot(u, 0) = r;
    SetOperandSlot(op_slot(u, p.side == 1 ? 1 : 2), r);
    SetOperandSlot(op_slot(u, p.side == 1 ? 2 : 1), p.step);
    const Simplified s = SimplifyGen(run_, u);
    if (s.changed) {
      u = RewriteSimplified(run_, inc.block, u, s);
      IvNoteInserted(run_, u, inc.block, scr_);
      return r;
    }
    IvNoteInserted(run_, u, inc.block, scr_);
    IvInitRecord* init = NewIvInit(run_);
    init->step = p.step;
    init->derived_from = iv->inv;
    init->subtract = p.code == kGoSub;
    init->flags = r->kind == kKindVar ? InitFlagsFor(r) : 0;
    InvRec* inv = NewInvRecord(run_, r, init,
                               static_cast<uint8_t>((inc.block->flags_b & kBlockOnExitPaths) ? kInvSingleStepFirstBlock
                                                                                           : kInvSingleStep));
    PushInv(scr_, inv);
    if (rk <= 0) return r;
    IvRecord d;
    d.increment = u;
    d.block = inc.block;
    d.side = p.side;
    d.cid = rk;
    d.inv = inv;
    d.derived = p.kind;
    d.derived_gen = g;
    d.candidate_form = c.form;
    d.flags = kIvMadeBySrcc;
    ind_.ivs.push_back(d);
    iv->derived_from_this = &ind_.ivs.back();
    ind_.by_cid.emplace(rk, &ind_.ivs.back());
    return r;
  }

  CcRun& run_;
  ScrRec* scr_;
  MpsInduction& ind_;
  std::map<Key, IrRecord*> made_;
};

}  // namespace

void srcc_reduce(CcRun& run) {
  go_set_subphase(run, "SRCC");
  ScrRec* scr = run.mp.mps.region.cur_scr;
  MpsInduction& ind = run.mp.mps.go.induction;
  if (!StrengthCandidatesAllowed(run) || ind.candidates.empty() || ind.ivs.empty() || !scr || !scr->bt) return;
  // Once the ids have run out the new variables would all be the memory
  // item, which no loop can step.
  if (!TempIdAvailable(run) || !go_bt_last_operation(scr->bt) || !EnteredOnlyThroughBt(scr)) return;
  Reducer reducer(run, scr);
  // Each reduction may append induction records; the candidates stay.
  for (size_t i = 0; i < ind.candidates.size(); ++i) reducer.reduce(ind.candidates[i]);
  RefreshLoopBusy(run);
}

}  // namespace cc
