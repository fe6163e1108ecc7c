// A second if on the same test merged into the first.
#include "toolchain/cc/mp/branches/arm_sets.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/if_regions.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Merges an if into an earlier one in the same region that makes the same test, so the test runs
// once. For each block that ends in an if, the pass looks up the dominator chain for a match, then
// checks that the later arms can run ahead of everything between the two ifs. The later arms'
// operations are appended to the earlier arms, liveness is widened over the path between, and the
// later if becomes a plain fall-through to its join. These steps must keep that order, since each
// reads sets or links that the next one depends on or destroys.
constexpr int32_t kUSkipIfSteps = 0x400000;
constexpr int32_t kIfFlagDumpMerge = 0x8;
// How many dominators above the later if are asked for the earlier one.
constexpr int kDominatorSearch = 3;

// One matched pair of ifs. A nonzero pair value is treated as "this if has an else arm"; the then
// arm is the block right after the if, and the else arm is the target of its branch.
struct SameIfPair {
  GenRec* earlier_branch = nullptr;
  OudRec* earlier_if = nullptr;
  OudRec* earlier_join = nullptr;
  uint32_t earlier_pair = 0;
  GenRec* later_branch = nullptr;
  OudRec* later_if = nullptr;
  OudRec* later_join = nullptr;
  uint32_t later_pair = 0;
};

OudRec* branch_target(const GenRec* g) { return reinterpret_cast<OudRec*>(op_at(g, 0)); }

// Used only in debug mode, where a later if whose block holds a scope open or close marker is left
// alone.
bool debug_block_marker(const OudRec* b) {
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    if (g->h.code != kGoSid) continue;
    const IrRecord* o = op_at(g, 0);
    if (!is_kind(o, kKindSib)) continue;
    const auto* sib = reinterpret_cast<const SibRec*>(o);
    if (sib->line_kind == kSibKindBlockOpen || sib->line_kind == kSibKindBlockClose) return true;
  }
  return false;
}

class Combiner {
 public:
  explicit Combiner(CcRun& run) : run_(run) {}
  void procedure();

 private:
  bool find_same_if(OudRec* b, ScrRec* s, SameIfPair& p);
  bool same_test(GenRec* l, GenRec* e, OudRec* bl, OudRec* be);
  bool test_operands_changed(GenRec* l, OudRec* bl, OudRec* be);
  bool can_merge(const SameIfPair& p);
  bool arm_independent(OudRec* arm, const BvdRec* d, const BvdRec* r);
  void splice(OudRec* from, OudRec* to);
  void widen_busy(const SameIfPair& p, OudRec* then_to, OudRec* else_to, OudRec* then_from, OudRec* else_from);
  void remove_merged(const SameIfPair& p, ScrRec* s);
  void unlink_from_region(ScrRec* s, OudRec* b);

  CcRun& run_;
};

// Collects what is defined from bl up the dominator chain, stopping before be, and intersects it
// with what the test reads. Anything that can't be settled, such as an operand that is neither
// variable nor constant, a block without a def set or an inexact set, counts as changed.
bool Combiner::test_operands_changed(GenRec* l, OudRec* bl, OudRec* be) {
  const IrRecord* x = op_at(l, 1);
  const IrRecord* y = op_at(l, 2);
  auto simple = [](const IrRecord* o) { return is_var_or_prg(o) || is_kind(o, kKindCnt); };
  if (is_kind(x, kKindCnt) && is_kind(y, kKindCnt)) return false;
  if (!simple(x) || !simple(y)) return true;
  BvScratchScope scratch(run_);
  BvdRec* defs = scratch.take();
  BvdRec* ref = scratch.take();
  OudRec* b = bl;
  for (; b && b != be; b = b->idom) {
    if (!b->def) return true;
    b_bvora(run_, defs, bvd(b->def));
    ExtraUses(run_, b, nullptr, defs);
  }
  // The walk must end at be; running off the chain means be does not dominate bl.
  if (b != be || (defs->flags & kBvdNotExact)) return true;
  if (gen_sets(run_, l, nullptr, ref)) return true;
  b_bvada(run_, defs, ref);
  // Item 0 is the memory item and would give a match that names no variable.
  bv_clear(defs, 0);
  return !bv_empty(defs);
}

// Operand 0, the branch target, is left out of the comparison. Operands are matched by position,
// so a < b does not match b > a.
bool Combiner::same_test(GenRec* l, GenRec* e, OudRec* bl, OudRec* be) {
  if (l->h.code != e->h.code || l->h.data_kind != e->h.data_kind) return false;
  if (!op_same(run_, op_at(l, 1), op_at(e, 1)) || !op_same(run_, op_at(l, 2), op_at(e, 2))) return false;
  return !test_operands_changed(l, bl, be);
}

bool Combiner::find_same_if(OudRec* b, ScrRec* s, SameIfPair& p) {
  GenRec* l = IfBranchGen(b);
  if (!l) return false;
  OudRec* t = next_block(b);
  if (!t || !IsIfShape(run_, b, t, branch_target(l), p.later_pair)) return false;
  OudRec* d = b->idom;
  GenRec* e = nullptr;
  // The search also ends on leaving region s, because the merge edits only that region's block
  // list.
  for (int n = 1; n <= kDominatorSearch && d && d->region == s; ++n, d = d->idom) {
    GenRec* g = IfBranchGen(d);
    if (g && same_test(l, g, b, d)) {
      e = g;
      break;
    }
    if (d == s->top && g) break;
  }
  if (!e) return false;
  OudRec* dt = next_block(d);
  if (!dt || !IsIfShape(run_, d, dt, branch_target(e), p.earlier_pair)) return false;
  if (t->region != s || dt->region != s || branch_target(l)->region != s || branch_target(e)->region != s)
    return false;
  p.earlier_branch = e;
  p.earlier_if = d;
  p.earlier_join = dt->successors->block;
  p.later_branch = l;
  p.later_if = b;
  p.later_join = t->successors->block;
  // The arms that go must not be exits of the region.
  return p.earlier_join->region == s && p.later_join->region == s;
}

// d and r hold what the blocks being jumped over define and read. The arm may move only if it
// writes nothing in d or r and reads nothing in d. With x = 1; between the ifs, an arm doing y =
// 2; passes, while y = x; fails on the last test because x is in both ar and d.
bool Combiner::arm_independent(OudRec* arm, const BvdRec* d, const BvdRec* r) {
  GenRec* end = ClosingStart(arm);
  for (GenRec* g = first_op(arm); g && g != end; g = next_op(g)) {
    const uint8_t f = kOperations[g->h.code].flags;
    if ((f & kOpBitCall) && !is_kind(op_at(g, 1), kKindInd)) return false;
    if ((f & (kOpBitBarrier | kOpBitControl)) && !(f & kOpBitMarker)) return false;
    if (TouchesVolatile(g)) return false;
  }
  // A temporary set outside the arm might not be available at the new place.
  if (!TempsDefinedWithin(first_op(arm), end)) return false;
  BvScratchScope scratch(run_);
  BvdRec* ad = scratch.take();
  BvdRec* ar = scratch.take();
  BvdRec* m = scratch.take();
  GenRangeSets(run_, first_op(arm), end, ad, ar, nullptr);
  if ((ad->flags | ar->flags) & kBvdNotExact) return false;
  // The memory item stands for no variable of its own: every named one
  // that a store may reach has its own id in the sets.
  bv_clear(ad, 0);
  bv_clear(ar, 0);
  bv_and3(m, ad, d);
  if (!bv_empty(m)) return false;
  bv_and3(m, ad, r);
  if (!bv_empty(m)) return false;
  bv_and3(m, ar, d);
  return bv_empty(m);
}

// Gathers the sets from the later if up to and including the earlier join, since moved code will
// run before all of these blocks.
bool Combiner::can_merge(const SameIfPair& p) {
  BvScratchScope scratch(run_);
  BvdRec* d = scratch.take();
  BvdRec* r = scratch.take();
  OudRec* b = p.later_if;
  for (;; b = b->idom) {
    if (!b || !b->def || !b->ref) return false;
    b_bvora(run_, d, bvd(b->def));
    b_bvora(run_, r, bvd(b->ref));
    ExtraUses(run_, b, r, d);
    if (b == p.earlier_join) break;
    // Meeting the earlier if first means its join does not dominate the later if, so the path
    // between is not the simple one needed.
    if (b == p.earlier_if) return false;
  }
  if ((d->flags | r->flags) & kBvdNotExact) return false;
  if (!arm_independent(next_block(p.later_if), d, r)) return false;
  return !p.later_pair || arm_independent(branch_target(p.later_branch), d, r);
}

// Moves all operations of from, except its closing sequence, to the end of to but ahead of that
// block's closing sequence, so the earlier arm's own work still runs first. An arm with nothing to
// move is left untouched.
void Combiner::splice(OudRec* from, OudRec* to) {
  GenRec* first = first_op(from);
  GenRec* end = ClosingStart(from);
  if (!first || first == end) return;
  // Found before the chain is cut, because cutting clears end->prev.
  GenRec* last = end ? prev_op(end) : last_op(from);
  // Out of from as one chain.
  if (end) end->prev = nullptr;
  from->first_op = end ? &end->h : nullptr;
  if (!end) from->last_op = nullptr;
  // Into to before its closing sequence.
  GenRec* at = ClosingStart(to);
  GenRec* before = at ? prev_op(at) : last_op(to);
  first->prev = before ? &before->h : nullptr;
  if (before) before->h.link = &first->h;
  else to->first_op = &first->h;
  last->h.link = at ? &at->h : nullptr;
  if (at) at->prev = &last->h;
  else to->last_op = &last->h;
  // widen_busy reads the def set of to and needs the moved definitions in it.
  RecomputeLocalSets(run_, to);
  RecomputeLocalSets(run_, from);
}

// What the moved arms define and what was live after them is now live
// from the earlier arms through every block up to the later if.
void Combiner::widen_busy(const SameIfPair& p, OudRec* then_to, OudRec* else_to, OudRec* then_from,
                          OudRec* else_from) {
  BvScratchScope scratch(run_);
  BvdRec* w = scratch.take();
  for (OudRec* a : {then_from, else_from}) {
    if (!a) continue;
    if (a->box) b_bvora(run_, w, bvd(a->box));
  }
  for (OudRec* a : {then_to, else_to}) {
    if (!a) continue;
    if (a->def) b_bvora(run_, w, bvd(a->def));
  }
  auto add = [&](OudRec* b) { b_bvora(run_, bv_ready(run_, b->box), w); };
  for (OudRec* a : {then_to, else_to})
    if (a) add(a);
  // Blocks with several predecessors also pass the set to their side entries, which the dominator
  // chain alone would miss.
  for (OudRec* b = p.later_if; b && b != p.earlier_if; b = b->idom) {
    add(b);
    if (b->predecessor_count > 1 && b->idom)
      for (OudRec* y : SideEntryList(run_, b)) add(y);
  }
}

// b must be on the region's list: the scan needs the block before it, and first and last are
// adjusted when b sits at either end.
void Combiner::unlink_from_region(ScrRec* s, OudRec* b) {
  OudRec* prev = nullptr;
  for (OudRec* x = s->first; x && x != b; x = x->region_next) prev = x;
  if (prev) prev->region_next = b->region_next;
  else if (s->first == b) s->first = b->region_next;
  if (s->last == b) s->last = prev;
  b->region_next = nullptr;
}

// Bypasses the later arms and leaves a single edge from bl to j. The arms are looked up first,
// because relinking bl and deleting its branch lose the way to them.
void Combiner::remove_merged(const SameIfPair& p, ScrRec* s) {
  OudRec* bl = p.later_if;
  OudRec* j = p.later_join;
  OudRec* t = next_block(bl);
  OudRec* e = p.later_pair ? branch_target(p.later_branch) : nullptr;
  bl->h.link = &j->h;
  j->prev = bl;
  DeleteOperation(run_, bl, p.later_branch, true);
  // The first successor and predecessor entries are reused for the one remaining edge, and the
  // rest of each list is dropped.
  IsdRec* keep = bl->successors;
  keep->block = j;
  keep->h.link = nullptr;
  bl->successors = keep;
  bl->successor_count = 1;
  IpdRec* in = j->predecessors;
  in->block = bl;
  in->h.link = nullptr;
  j->predecessors = in;
  j->predecessor_count = 1;
  unlink_from_region(s, t);
  if (e) unlink_from_region(s, e);
}

// After a merge b stays on the list with its arms unlinked, so the walk goes on at the block after
// them.
void Combiner::procedure() {
  PudRec* pud = run_.mp.cur_pud;
  auto* root = reinterpret_cast<ScrRec*>(pud->loop_root);
  if (!root || root->h.kind != kKindScr) return;
  for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s)) {
    for (OudRec* b = s->first; b; b = b->region_next) {
      if (b->flags_b & kBlockPseudo) continue;
      if (run_.mp.sw.mp_debug_mode && debug_block_marker(b)) continue;
      SameIfPair p;
      if (!find_same_if(b, s, p) || !can_merge(p) || !IsClosedPath(run_, p.earlier_if, p.later_if)) continue;
      // The later if has an else arm but the earlier one has none, so a block is inserted on the
      // earlier if's branch edge to receive it. else_to is read only after this, so that it names
      // the new block and not the join.
      if (!p.earlier_pair && p.later_pair) {
        OudRec* n = InsertEdgeBlock(run_, p.earlier_if, next_block(p.earlier_if), branch_target(p.earlier_branch),
                                    p.earlier_branch);
        AddSuccessorsBusy(run_, n);
        p.earlier_pair = 1;
      }
      OudRec* then_to = next_block(p.earlier_if);
      OudRec* then_from = next_block(p.later_if);
      OudRec* else_to = p.later_pair ? branch_target(p.earlier_branch) : nullptr;
      OudRec* else_from = p.later_pair ? branch_target(p.later_branch) : nullptr;
      splice(then_from, then_to);
      if (p.later_pair) splice(else_from, else_to);
      widen_busy(p, then_to, else_to, then_from, else_from);
      remove_merged(p, s);
      if (run_.mp.sw.mp_if_flags & kIfFlagDumpMerge) mp_dump_region(run_, pud, s, "after Ifopt2GenMove");
    }
    if (s == root) break;
  }
}

}  // namespace

void Ifopt2(CcRun& run) {
  if (run.mp.sw.mp_uflags & kUSkipIfSteps) return;
  Combiner(run).procedure();
}

}  // namespace cc
