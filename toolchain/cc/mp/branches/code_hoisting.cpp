// Work both arms of an if do, done once before the branch.
#include <vector>

#include "toolchain/cc/common/ir/ir_dump.h"
#include "toolchain/cc/mp/branches/arm_sets.h"
#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/general/copy_prop.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/if_regions.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int32_t kUSkipIfSteps = 0x400000;
constexpr uint32_t kJoinMark = 0x40;
// Nested diamonds are followed this deep; a deeper arm is no arm.
constexpr int kMaxNesting = 64;
// Rounds on one region while both arms keep changing.
constexpr int kMaxRounds = 16;

// The codes whose computation may be done once for both arms.
constexpr uint16_t kHoistableCodes[] = {1,  5,  6,  7,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19, 20,
                                        21, 22, 23, 30, 32, 33, 34, 35, 36, 43, 46, 48, 49, 50, 51,
                                        56, 57, 58, 59, 60, 61, 65, 66, 67, 68, 69, 70, 72, 218};

struct HoistableTable {
  bool code[kOperationCodes] = {};
  constexpr HoistableTable() {
    for (uint16_t c : kHoistableCodes) code[c] = true;
  }
};
constexpr HoistableTable kHoistable{};

struct HoistGen {
  GenRec* gen;
  bool paired = false;
};
struct HoistPair {
  GenRec* then_gen;
  GenRec* else_gen;
};

// Collection of an arm stops at the first operation that may change what
// follows in ways the sets do not show.
bool ends_arm_scan(const GenRec* g) {
  return (kOperations[g->h.code].flags & (kOpBitControl | kOpBitCall | kOpBitBarrier)) != 0 &&
         !(kOperations[g->h.code].flags & kOpBitMarker);
}

// Finds if-then-else diamonds region by region and moves work common to both arms in front of the
// branch. collect_regions fills the list from head_ to tail_; region then repeats candidate_set,
// collect_gens, pair_gens and hoist on each entry, and arm_to_move leaves a move from the new
// temporary in each arm. The blocks' local sets guide the choice, so hoist and region bring them
// up to date after their changes.
class Hoister {
 public:
  explicit Hoister(CcRun& run) : run_(run) {}

  void procedure();

 private:
  OudRec* join_of(OudRec* x);
  OudRec* arm_end(OudRec* arm, int depth);
  OudRec* visit_if_diamond(OudRec* b, int depth);
  void collect_regions(ScrRec* s);
  bool candidate_set(Iflbo* i);
  void arm_defined_set(OudRec* b, BvdRec* out);
  std::vector<HoistGen> collect_gens(OudRec* arm, const Iflbo* i);
  std::vector<HoistPair> pair_gens(std::vector<HoistGen>& lt, std::vector<HoistGen>& le);
  bool store_alias(const HoistPair& p);
  bool hoist(Iflbo* i, const HoistPair& p);
  void arm_to_move(OudRec* arm, GenRec* g, IrRecord* t);
  bool propagate_arm(OudRec* arm);
  void region(Iflbo* i);

  CcRun& run_;
  Iflbo* head_ = nullptr;
  Iflbo* tail_ = nullptr;
};

OudRec* Hoister::join_of(OudRec* x) {
  // A chain of empty blocks is followed no further than the procedure
  // has blocks.
  for (uint32_t steps = 0; x && steps <= run_.ir.block_number; ++steps) {
    if (!first_op(x)) return nullptr;
    if (x->flags_a & kJoinMark) return x;
    for (GenRec* g = first_op(x); g; g = next_op(g))
      if (is_real(g)) return x;
    // An empty block with one successor is stepped over, so arms that reach the same join through
    // different empty blocks still compare equal. With no successor or several, the block itself
    // is the answer.
    if (x->successor_count != 1) return x;
    x = x->successors->block;
  }
  return x;
}

OudRec* Hoister::arm_end(OudRec* arm, int depth) {
  if (arm->successor_count == 1) return arm->successors->block;
  // An arm that ends in a branch counts as an arm if it heads a complete diamond itself; that
  // diamond's join is then where the arm ends.
  if (arm->successor_count == 2 && depth < kMaxNesting) return visit_if_diamond(arm, depth + 1);
  return nullptr;
}

OudRec* Hoister::visit_if_diamond(OudRec* b, int depth) {
  GenRec* g = IfBranchGen(b);
  if (!g) return nullptr;
  b->flags_b |= kBlockVisit;
  if (b->successor_count != 2) return nullptr;
  OudRec* t = next_block(b);
  auto* e = reinterpret_cast<OudRec*>(op_at(g, 0));
  if (!t || t->predecessor_count != 1 || t->idom != b || e->idom != b) return nullptr;
  if (t->region != b->region || e->region != b->region) return nullptr;
  OudRec* t_end = arm_end(t, depth);
  if (!t_end) return nullptr;
  OudRec* e_end = arm_end(e, depth);
  if (!e_end) return nullptr;
  t_end = join_of(t_end);
  e_end = join_of(e_end);
  // An if without an else is refused here: its branch target is the join, which has the then arm
  // as a second predecessor.
  if (e->predecessor_count != 1 || !t_end || t_end != e_end) return nullptr;
  // Nested diamonds were added while the arms were followed, so an inner one precedes its outer
  // one in the list. What it hoists lands in the outer diamond's arm block, where the outer one
  // may pick it up in turn.
  Iflbo* i = NewIflbo(run_);
  i->branch_gen = g;
  i->if_oud = b;
  i->then_oud = t;
  i->else_oud = e;
  i->pair_attr = 1;
  if (tail_) tail_->h.h.link = &i->h.h;
  else head_ = i;
  tail_ = i;
  return t_end;
}

void Hoister::collect_regions(ScrRec* s) {
  head_ = tail_ = nullptr;
  for (OudRec* b = s->first; b;) {
    if (b->flags_b & kBlockPseudo) {
      b = b->region_next;
      continue;
    }
    // procedure marks the last block beforehand, so the walk of a region ends there as well as at
    // any diamond head already visited.
    if (b->flags_b & kBlockVisit) break;
    OudRec* j = visit_if_diamond(b, 0);
    // A join outside the region ends the walk as its end would.
    b = j ? (j->region == s ? j : nullptr) : b->region_next;
  }
}

void Hoister::arm_defined_set(OudRec* b, BvdRec* out) {
  GenRangeSets(run_, first_op(b), nullptr, nullptr, nullptr, out);
  const BvdRec* ref = bvd(b->ref);
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    const unsigned c = g->h.code;
    if (c != kGoLoad && c != kGoAddr && c != kGoAddrb && c != kGoConv && c != kGoBload) continue;
    const int32_t id = operand_cid(op_at(g, 1));
    if (id < 0) {
      // An operand that has no id and is no constant cannot be shown in a bit set. The set is then
      // flagged inexact, and candidate_set gives up the whole diamond.
      if (!is_kind(op_at(g, 1), kKindCnt)) out->flags |= kBvdNotExact;
      continue;
    }
    if (!ref || !bv_test(ref, id)) bv_set(out, id);
  }
}

bool Hoister::candidate_set(Iflbo* i) {
  BvScratchScope scratch(run_);
  BvdRec* ct = scratch.take();
  BvdRec* ce = scratch.take();
  BvdRec* dt = scratch.take();
  BvdRec* de = scratch.take();
  if (!i->then_oud->ref || !i->else_oud->ref) return false;
  bv_assign(ct, bvd(i->then_oud->ref));
  bv_assign(ce, bvd(i->else_oud->ref));
  arm_defined_set(i->then_oud, dt);
  arm_defined_set(i->else_oud, de);
  if ((ct->flags | ce->flags | dt->flags | de->flags) & kBvdNotExact) return false;
  // A candidate is what an arm reads without defining it, and both arms must agree. If one arm
  // reads {3,5} and defines 5 while the other reads {3,7} and defines 7, {3} is left.
  b_bvnta(run_, dt);
  b_bvada(run_, ct, dt);
  b_bvnta(run_, de);
  b_bvada(run_, ce, de);
  b_bvada(run_, ct, ce);
  bv_clear(ct, 0);
  if (bv_empty(ct)) return false;
  i->path_ref_bvd = bv_new(run_);
  bv_assign(i->path_ref_bvd, ct);
  i->path_ref_bvd->flags = 0;
  return true;
}

std::vector<HoistGen> Hoister::collect_gens(OudRec* arm, const Iflbo* i) {
  std::vector<HoistGen> out;
  const bool overflowed = run_.mp.coord.overflow != 0;
  BvScratchScope scratch(run_);
  BvdRec* earlier = scratch.take();  // what the arm's earlier operations define
  BvdRec* d = scratch.take();
  BvdRec* r = scratch.take();
  for (GenRec* g = first_op(arm); g; g = next_op(g)) {
    if (ends_arm_scan(g)) break;
    if (!is_real(g)) continue;
    bv_reset(run_, d);
    bv_reset(run_, r);
    const bool inexact = gen_sets(run_, g, d, r);
    bool ok = kHoistable.code[g->h.code] && !inexact && op_count(g) >= 2 && !TouchesVolatile(g);
    const IrRecord* res = op_at(g, 0);
    ok = ok && res && (is_var_or_prg(res) || is_kind(res, kKindStd)) &&
         (is_integer_kind(res->data_kind) || is_float_kind(res->data_kind));
    for (unsigned k = 1; ok && k < op_count(g); ++k) {
      const IrRecord* o = op_at(g, k);
      if (is_kind(o, kKindCnt)) continue;
      const int32_t id = operand_cid(o);
      ok = (is_var_or_prg(o) || is_memref(o)) && id >= 0 && !(overflowed && id == 0);
      // A descriptor's parts must be there before the branch as well.
      if (ok && is_memref(o)) {
        const auto* m = reinterpret_cast<const MemRefRec*>(o);
        ok = !is_temp(m->base) && !is_temp(m->index) && !is_temp(m->offset) && !is_temp(m->extra);
      }
    }
    if (ok) {
      BvScratchScope inner(run_);
      BvdRec* m = inner.take();
      bv_and3(m, r, i->path_ref_bvd);
      // At least one operand must be a candidate, so an operation on constants alone is not taken.
      ok = !bv_empty(m);
      // What an earlier operation of the arm defines is not the value the
      // branch sees.
      bv_and3(m, r, earlier);
      // For x = a + b; y = x + c the second operation is refused, because x is already in the set
      // of earlier definitions.
      ok = ok && bv_empty(m);
    }
    if (ok) out.push_back({g});
    // Added after the tests, so an operation's own result does not count against it, and for
    // rejected operations too, since they also change what later ones read.
    b_bvora(run_, earlier, d);
  }
  return out;
}

std::vector<HoistPair> Hoister::pair_gens(std::vector<HoistGen>& lt, std::vector<HoistGen>& le) {
  std::vector<HoistPair> out;
  for (HoistGen& t : lt) {
    const GenRec* a = t.gen;
    for (HoistGen& e : le) {
      const GenRec* b = e.gen;
      // Each else operation serves one pair at most. Results may be different variables: x = a + b
      // and y = a + b pair as long as code and data kinds agree.
      if (e.paired || a->h.code != b->h.code || a->h.data_kind != b->h.data_kind) continue;
      if (op_at(a, 0)->data_kind != op_at(b, 0)->data_kind) continue;
      bool same = true;
      for (unsigned k = 1; same && k < op_count(a); ++k) {
        const IrRecord* x = op_at(a, k);
        const IrRecord* y = op_at(b, k);
        // Operands are compared position by position, so a + b does not pair with b + a.
        same = x == y || ((is_memref(x) || is_kind(x, kKindCnt)) && op_same(run_, x, y));
      }
      if (!same) continue;
      t.paired = e.paired = true;
      out.push_back({t.gen, e.gen});
      break;
    }
  }
  return out;
}

// A load is not done before the branch when an earlier operation of
// either arm may write what it reads.
bool Hoister::store_alias(const HoistPair& p) {
  const unsigned code = p.then_gen->h.code;
  if (code != kGoLoad && code != kGoBload) return false;
  // Both arms are searched back to their first operation. Addresses are not compared: a store to
  // anything is enough to keep the load where it is.
  for (const GenRec* l : {p.then_gen, p.else_gen})
    for (const GenRec* g = prev_op(l); g; g = prev_op(g)) {
      const unsigned c = g->h.code;
      if (c == kGoStore || c == 73 /* bstore */ || c == 64 /* cmove */ || c == 71 /* cset */ ||
          (kOperations[c].flags & kOpBitCall))
        return true;
    }
  return false;
}

void Hoister::arm_to_move(OudRec* arm, GenRec* g, IrRecord* t) {
  IrRecord* res = op_at(g, 0);
  // The old operands' uses are taken back before the recoding replaces them, and the move's own
  // are counted at the end; in another order the counts would be taken from the wrong records.
  AdjustUseCounts(g, -1);
  const uint32_t keep = g->flags;
  GenRec* m = gen_recode(run_, arm, g, kGoMove);
  m->flags = keep;
  m->h.data_kind = t->data_kind;
  op_slot(m, 0) = res;
  op_slot(m, 1) = t;
  if (is_kind(res, kKindStd)) reinterpret_cast<StdRec*>(res)->def = &m->h;
  AdjustUseCounts(m, 1);
}

bool Hoister::hoist(Iflbo* i, const HoistPair& p) {
  PrgRec* t = NewGeneratedTemp(run_, op_at(p.then_gen, 0)->data_kind);
  // The sets below are indexed by this id, so a temporary without a positive one cannot be used.
  // Nothing has been changed yet, and the pair stays as it was.
  if (t->cid <= 0) return false;
  GenRec* g = gen_copy(run_, p.then_gen, i->if_oud, i->branch_gen, true, true);
  // The copy will define t, so the record of the original result is pointed back at the arm's
  // operation.
  if (IrRecord* res = op_at(p.then_gen, 0); is_kind(res, kKindStd)) reinterpret_cast<StdRec*>(res)->def = &p.then_gen->h;
  op_slot(g, 0) = &t->h;
  arm_to_move(i->then_oud, p.then_gen, &t->h);
  arm_to_move(i->else_oud, p.else_gen, &t->h);
  // The if block's sets: t is defined at its end and read in both arms.
  OudRec* b = i->if_oud;
  bv_set(bv_ready(run_, b->def), t->cid);
  bv_set(bv_ready(run_, b->dbr), t->cid);
  bv_set(bv_ready(run_, b->box), t->cid);
  BvScratchScope scratch(run_);
  BvdRec* r = scratch.take();
  // The reads move along with the operation: they join the if block's own set, which candidate_set
  // consults when this block is an arm of an outer diamond.
  dflow_ge(run_, g, nullptr, r, nullptr);
  b_bvora(run_, bvd(b->ref), r);
  for (ScrRec* s = b->region; s; s = s->parent)
    for (IrRecord* v : {s->def, s->ref})
      if (v) bv_set(bvd(v), t->cid);
  return true;
}

bool Hoister::propagate_arm(OudRec* arm) {
  bool changed = false;
  for (GenRec* g = first_op(arm); g;) {
    // Fetched in advance, as g may be deleted below.
    GenRec* next = next_op(g);
    if (g->h.code == kGoMove && PropagateMove(run_, g, arm).removable) {
      DeleteOperation(run_, arm, g, true);
      changed = true;
    }
    g = next;
  }
  return changed;
}

// Hoisting one operation can free the next. With x = a + b; y = x * c in both arms, round one
// hoists a + b into t; if the moves to x can be propagated away, both arms hold t * c, which round
// two hoists. An arm without such a change offers nothing new, so the rounds end.
void Hoister::region(Iflbo* i) {
  for (int round = 0; round < kMaxRounds && candidate_set(i); ++round) {
    std::vector<HoistGen> lt = collect_gens(i->then_oud, i);
    std::vector<HoistGen> le = collect_gens(i->else_oud, i);
    int hoisted = 0;
    for (const HoistPair& p : pair_gens(lt, le))
      if (!store_alias(p) && hoist(i, p)) ++hoisted;
    RecomputeLocalSets(run_, i->then_oud);
    RecomputeLocalSets(run_, i->else_oud);
    if (!hoisted) break;
    // Both results are computed before the test, so the second arm is tidied even when the first
    // did not change.
    const bool then_changed = propagate_arm(i->then_oud);
    const bool else_changed = propagate_arm(i->else_oud);
    RecomputeLocalSets(run_, i->then_oud);
    RecomputeLocalSets(run_, i->else_oud);
    if (!then_changed || !else_changed) break;
  }
}

void Hoister::procedure() {
  PudRec* pud = run_.mp.cur_pud;
  auto* root = reinterpret_cast<ScrRec*>(pud->loop_root);
  if (!root || root->h.kind != kKindScr || run_.mp.coord.overflow) return;
  for (OudRec* b = first_block(pud); b; b = next_block(b)) b->flags_b &= static_cast<uint16_t>(~kBlockVisit);
  if (pud->last_block) reinterpret_cast<OudRec*>(pud->last_block)->flags_b |= kBlockVisit;
  // The root region comes last: the walk ends as soon as it has been handled.
  for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s)) {
    collect_regions(s);
    if (run_.mp.sw.mp_code_hoisting_msg && head_) DumpHoistRegions(&head_->h);
    for (Iflbo* i = head_; i; i = reinterpret_cast<Iflbo*>(i->h.h.link)) region(i);
    if (s == root) break;
  }
}

}  // namespace

void CodeHoisting(CcRun& run) {
  const MpSwitches& sw = run.mp.sw;
  if (!sw.mp_code_hoisting) return;
  // The force switch overrides the skip bit, but not the main switch tested above.
  if ((sw.mp_uflags & kUSkipIfSteps) && !sw.mp_force_code_hoisting) return;
  if (sw.mp_code_hoisting_msg) dump_procedures(run.ir, run.unit);
  Hoister(run).procedure();
}

}  // namespace cc
