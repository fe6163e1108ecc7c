#include "toolchain/cc/mp/branches/iv_range.h"

#include "toolchain/cc/mp/branches/fold_support.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {


bool inside(const OudRec* b, const ScrRec* s) {
  for (const ScrRec* r = b ? b->region : nullptr; r; r = r->parent)
    if (r == s) return true;
  return false;
}

bool block_defines(const OudRec* b, int32_t id) {
  const BvdRec* d = bvd(b->def);
  return !d || (d->flags & kBvdNotExact) || bv_test(d, id);
}

// The one operation of the loop that defines v, when it is an increment
// by a constant; its block in `where`.
GenRec* single_increment(CcRun& run, ScrRec* s, const IrRecord* v, OudRec*& where) {
  const int32_t id = operand_cid(v);
  for (ScrRec* c = s->first_child; c; c = next_sibling(c))
    if (!c->def || bv_test(bvd(c->def), id) || (bvd(c->def)->flags & kBvdNotExact)) return nullptr;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  GenRec* found = nullptr;
  for (OudRec* b = s->first; b; b = b->region_next) {
    if (!block_defines(b, id)) continue;
    if (b->region != s) return nullptr;
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (is_marker(g) || g->h.code == kGoEfu || !defines_id(run, g, id, d)) continue;
      if (found || !is_increment_of(g, v)) return nullptr;
      found = g;
      where = b;
    }
  }
  return found;
}

// The first transfer of the block's closing sequence after `from`.
GenRec* first_transfer_after(GenRec* from) {
  for (GenRec* x = from ? next_op(from) : nullptr; x; x = next_op(x))
    if (is_control_transfer(x)) return x;
  return nullptr;
}

// Whether every predecessor of the header from outside the loop is the
// back-target block, and (latch given) every one from inside is latch.
bool entered_from(const ScrRec* s, const OudRec* latch) {
  bool from_bt = false;
  for (IpdRec* p = s->top->predecessors; p; p = next_ipd(p)) {
    if (p->block == s->bt) {
      from_bt = true;
      continue;
    }
    if (!inside(p->block, s)) return false;
    if (latch && p->block != latch) return false;
  }
  return from_bt;
}

// The test that keeps the loop going and the relation under which it
// does: either the latch's branch back to the header right after the
// increment, or the header's own test with one way out of the loop.
GenRec* loop_test(const ScrRec* s, LoopRange& l, int& stay) {
  OudRec* top = s->top;
  if (GenRec* x = first_transfer_after(l.increment); x && l.latch != top) {
    stay = closing_relation(x, top);
    // Failing the test must leave the loop: a block of the loop reached
    // from there would see the variable past its bound.
    bool leaves = true;
    for (IsdRec* q = l.latch->successors; q; q = next_isd(q))
      leaves = leaves && (q->block == top || !inside(q->block, s));
    if (stay >= 0 && leaves && entered_from(s, l.latch)) return x;
  }
  l.header_unknown = true;
  // The header tests first: after the increment its block goes only to
  // the header.
  if (l.latch == top || block_defines(top, operand_cid(l.increment ? op_at(l.increment, 0) : nullptr))) return nullptr;
  for (IsdRec* q = l.latch->successors; q; q = next_isd(q))
    if (q->block != top) return nullptr;
  if (top->successor_count != 2 || !entered_from(s, nullptr)) return nullptr;
  GenRec* last = go_bt_last_operation(top);
  GenRec* x = last && is_control_transfer(last) ? last : first_transfer_after(last);
  if (!x || !is_relational_branch(x)) return nullptr;
  GenRec* after = first_transfer_after(x);
  if (after && (after->h.code != kGoGoto || first_transfer_after(after))) return nullptr;
  if (!is_kind(op_at(x, 0), kKindOud)) return nullptr;
  auto* target = reinterpret_cast<OudRec*>(op_at(x, 0));
  OudRec* other = nullptr;
  for (IsdRec* q = top->successors; q; q = next_isd(q))
    if (q->block != target) other = q->block;
  if (!other || inside(target, s) == inside(other, s)) return nullptr;
  stay = inside(target, s) ? x->h.code - kBranchLt : kNegated[x->h.code - kBranchLt];
  return x;
}

LoopRange work_out(CcRun& run, ScrRec* s, InvRec* r) {
  LoopRange l;
  IvInitRecord* init = r->init;
  IrRecord* v = r->variable;
  const int32_t id = operand_cid(v);
  l.type = v->data_kind;
  l.header = s->top;
  const TypeRange range = type_range(l.type);
  if (id < 0 || range.min > range.max || !s->top || !s->bt) return l;
  l.increment = single_increment(run, s, v, l.latch);
  if (!l.increment || l.increment != init->increment) return l;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  for (GenRec* p = last_op(s->bt); p && !init->initial_constant; p = prev_op(p)) {
    if (is_marker(p) || p->h.code == kGoEfu || !defines_id(run, p, id, d)) continue;
    if (p->h.code != kGoMove || op_at(p, 0) != v || !as_constant(op_at(p, 1))) return l;
    init->initial_constant = op_at(p, 1);
  }
  if (!init->initial_constant) return l;
  int stay = -1;
  GenRec* test = loop_test(s, l, stay);
  init->closing_branch = test;
  VarConst close;
  if (!test || test->h.data_kind != l.type || !var_const_compare(test, close) || close.var != v) return l;
  int64_t c0 = 0, c1 = 0, step = 0;
  if (!const_in_type(as_constant(init->initial_constant), l.type, c0) || !const_in_type(close.cnt, l.type, c1)) return l;
  const CntRec* s_cnt = as_constant(op_at(l.increment, 2)) ? as_constant(op_at(l.increment, 2)) : as_constant(op_at(l.increment, 1));
  if (!const_in_type(s_cnt, l.type, step) || step == 0) return l;
  if (l.increment->h.code == kGoSub) step = -step;
  const auto rel = static_cast<Relation>(stay);
  // Only when stepping past the closing constant does not wrap; c0 = c1
  // gives no range.
  if (step > 0 && c0 < c1 && (rel == kRelLt || rel == kRelLe)) {
    if ((rel == kRelLt ? c1 - 1 : c1) + step > range.max) return l;
    l.lo = c0, l.rel_lo = kRelGe, l.hi = c1, l.rel_hi = rel;
  } else if (step < 0 && c0 > c1 && (rel == kRelGt || rel == kRelGe)) {
    if ((rel == kRelGt ? c1 + 1 : c1) + step < range.min) return l;
    l.lo = c1, l.rel_lo = rel, l.hi = c0, l.rel_hi = kRelLe;
  } else {
    return l;
  }
  l.valid = true;
  return l;
}

bool in_true(Relation a, Relation e, uint8_t o) { return (kImplications[a][e].when_true & o) != 0; }
bool in_false(Relation a, Relation e, uint8_t o) { return (kImplications[a][e].when_false & o) != 0; }

}  // namespace

InvRec* RangeContext(CcRun& run, ScrRec* s, const IrRecord* v) {
  const MpSwitches& sw = run.mp.sw;
  if (!sw.mp_if_opt2 || (sw.mp_uflags & kUflagNoVariableFold) || !s->bt || !v || !is_integer_kind(v->data_kind)) return nullptr;
  InvRec* r = first_inv(s);
  while (r && r->variable != v) r = next_inv(r);
  if (!r || (r->cls != kInvSingleStepFirstBlock && r->cls != kInvSingleStep) || (r->flags & kInvEliminated) ||
      !r->init || r->init->unusable)
    return nullptr;
  IvInitRecord* init = r->init;
  if (init->increment) return r;
  OudRec* where = nullptr;
  init->increment = single_increment(run, s, v, where);
  if (!init->increment) {
    init->unusable = 1;
    return nullptr;
  }
  return r;
}

int IvRangeVerdict(CcRun& run, GenRec* g, OudRec* b, InvRec* r, ScrRec* s, LoopRanges& ranges) {
  auto it = ranges.find(r);
  if (it == ranges.end()) it = ranges.emplace(r, work_out(run, s, r)).first;
  const LoopRange& l = it->second;
  if (!l.valid || g->h.data_kind != l.type) return 2;
  // Before the header's test the variable is not yet known to be in
  // range, and after the increment it has left it.
  if (b == l.header && l.header_unknown) return 2;
  if (b == l.latch)
    for (GenRec* x = l.increment; x; x = next_op(x))
      if (x == g) return 2;
  VarConst later;
  int64_t c2 = 0;
  if (!var_const_compare(g, later) || later.var != r->variable || !const_in_type(later.cnt, l.type, c2)) return 2;
  const uint8_t bo = outcome(c2, l.lo), co = outcome(c2, l.hi);
  const Relation rel = later.rel;
  switch (rel) {
    case kRelEq:
      if (bo == kEqual && co == kEqual) return 1;
      return in_false(rel, l.rel_lo, bo) || in_false(rel, l.rel_hi, co) ? 0 : 2;
    case kRelGe:
    case kRelGt:
      if (in_true(rel, l.rel_lo, bo)) return 1;
      return in_false(rel, l.rel_hi, co) ? 0 : 2;
    case kRelLt:
    case kRelLe:
      if (in_true(rel, l.rel_hi, co)) return 1;
      return in_false(rel, l.rel_lo, bo) ? 0 : 2;
    case kRelNe:
      if (in_true(rel, l.rel_lo, bo) || in_true(rel, l.rel_hi, co)) return 1;
      return bo == kEqual && co == kEqual ? 0 : 2;
  }
  return 2;
}

}  // namespace cc
