#include "toolchain/cc/mp/branches/fold_support.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int32_t kNoIfFold = 0x800000;
constexpr uint32_t kVarNotNarrowed = 0x4000 | 0x800;

const CntRec* as_cnt(const IrRecord* r) { return is_kind(r, kKindCnt) ? reinterpret_cast<const CntRec*>(r) : nullptr; }

bool relational(const GenRec* g) { return g->h.code >= kBranchLt && g->h.code <= kGoBne; }

bool is_transfer(const GenRec* g) {
  return (kOperations[g->h.code].flags & kOpBitControl) || (g->h.code == kGoCallpe && is_kind(op_at(g, 0), kKindBtl));
}

bool defines(CcRun& run, const GenRec* g, int32_t id, BvdRec* scratch) {
  bv_reset(run, scratch);
  const bool inexact = gen_sets(run, g, scratch, nullptr);
  return inexact || bv_test(scratch, id);
}

// v = v + c, v = c + v or v = v - c.
bool is_increment_of(const GenRec* g, const IrRecord* v) {
  if (op_at(g, 0) != v) return false;
  const IrRecord* a = op_at(g, 1);
  const IrRecord* b = op_at(g, 2);
  if (g->h.code == kGoAdd) return (a == v && as_cnt(b)) || (b == v && as_cnt(a));
  if (g->h.code == kGoSub) return a == v && as_cnt(b);
  return false;
}

bool small_signed(unsigned k) { return k == kDkI1 || k == kDkI2 || k == kDkI4; }
bool small_unsigned(unsigned k) { return k == kDkU1 || k == kDkU2 || k == kDkU4; }

// The only definition of the variable in the procedure when it is a
// move of a constant.
const CntRec* only_constant_definition(CcRun& run, const VarRec* v) {
  const int32_t id = v->cid;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  const CntRec* found = nullptr;
  int defs = 0;
  for (OudRec* b = first_block(run.mp.cur_pud); b; b = next_block(b)) {
    const BvdRec* bd = bvd(b->def);
    if (!bd || (bd->flags & kBvdNotExact)) return nullptr;
    if (!bv_test(bd, id)) continue;
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (is_marker(g) || g->h.code == kGoEfu || !defines(run, g, id, d)) continue;
      if (++defs > 1 || g->h.code != kGoMove || op_at(g, 0) != &v->h || !as_cnt(op_at(g, 1))) return nullptr;
      found = as_cnt(op_at(g, 1));
    }
  }
  return found;
}

}  // namespace

int closing_relation(const GenRec* g, const OudRec* header) {
  if (!relational(g)) return -1;
  const int rel = g->h.code - kBranchLt;
  if (op_at(g, 0) == &header->h) return rel;
  // The front end's latch leaves on the test and jumps back after it.
  for (GenRec* x = next_op(g); x; x = next_op(x)) {
    if (!is_transfer(x)) continue;
    return x->h.code == kGoGoto && op_at(x, 0) == &header->h ? kNegated[rel] : -1;
  }
  return -1;
}

Relation branch_relation(const GenRec* g) { return static_cast<Relation>(g->h.code - kBranchLt); }

bool var_const_compare(const GenRec* g, VarConst& out) {
  if (!relational(g)) return false;
  IrRecord* a = op_at(g, 1);
  IrRecord* b = op_at(g, 2);
  auto variable = [](const IrRecord* r) { return is_var_or_prg(r) && operand_cid(r) > 0; };
  if (variable(a) && as_cnt(b)) {
    out = {a, as_cnt(b), branch_relation(g)};
    return true;
  }
  if (variable(b) && as_cnt(a)) {
    out = {b, as_cnt(a), kMirrored[branch_relation(g)]};
    return true;
  }
  return false;
}

TypeRange type_range(unsigned k) {
  switch (k) {
    case kDkI1: return {-128, 127};
    case kDkI2: return {-32768, 32767};
    case kDkI4: return {INT32_MIN, INT32_MAX};
    case kDkU1: return {0, 255};
    case kDkU2: return {0, 65535};
    case kDkU4: return {0, UINT32_MAX};
    default: return {1, 0};
  }
}

bool const_in_type(const CntRec* c, unsigned k, int64_t& value) {
  if (!c || !is_integer_kind(c->h.data_kind)) return false;
  const TypeRange r = type_range(k);
  if (r.min > r.max || c->h.data_kind == kDkI8 || c->h.data_kind == kDkU8) return false;
  value = const_int_value(c);
  return value >= r.min && value <= r.max;
}

void NarrowCompareConst(CcRun& run, GenRec* g, OnlyDefinitions& known) {
  for (unsigned i = 1; i <= 2; ++i) {
    IrRecord* o = op_at(g, i);
    const CntRec* other = as_cnt(op_at(g, 3 - i));
    if (!is_kind(o, kKindVar) || !other) continue;
    const auto* v = reinterpret_cast<const VarRec*>(o);
    if (!var_is_class5(v) || (v->flag_word & kVarNotNarrowed) || v->cid <= 0) continue;
    const unsigned a = o->data_kind, b = other->h.data_kind;
    if (!(small_signed(a) && small_signed(b)) && !(small_unsigned(a) && small_unsigned(b))) continue;
    auto it = known.find(v->cid);
    if (it == known.end()) it = known.emplace(v->cid, only_constant_definition(run, v)).first;
    if (it->second) SetOperandSlot(op_slot(g, i), const_cast<IrRecord*>(&it->second->h));
    return;
  }
}

InvRec* RangeContext(CcRun& run, ScrRec* s, const IrRecord* v) {
  const MpSwitches& sw = run.mp.sw;
  if (!sw.mp_if_opt2 || (sw.mp_uflags & kNoIfFold) || !s->bt || !v || !is_integer_kind(v->data_kind)) return nullptr;
  InvRec* r = first_inv(s);
  while (r && r->variable != v) r = next_inv(r);
  if (!r || r->cls != kInvSingleStepFirstBlock || (r->flags & kInvEliminated) || !r->init || r->init->unusable)
    return nullptr;
  IvInitRecord* init = r->init;
  if (init->increment) return r;
  const int32_t id = operand_cid(v);
  GenRec* candidate = nullptr;
  for (EolRec* e = s->exits; e; e = next_eol(e)) {
    OudRec* x = e->block;
    if (!x || !x->def || !bv_test(bvd(x->def), id)) continue;
    GenRec* from = go_bt_last_operation(x);
    int transfers = 0;
    for (GenRec* g = from; g; g = next_op(g)) {
      if (!is_transfer(g)) continue;
      if (++transfers == 2) {
        candidate = nullptr;
        break;
      }
      const bool closes = (relational(g) && closing_relation(g, s->top) >= 0) ||
                          (g->h.code == kGoBct && op_at(g, 2) == &s->top->h);
      if (!closes) continue;
      candidate = nullptr;
      for (GenRec* p = from; p && !candidate; p = prev_op(p))
        if (is_increment_of(p, v)) candidate = p;
    }
  }
  if (!candidate) {
    init->unusable = 1;
    return nullptr;
  }
  init->increment = candidate;
  return r;
}

int IvRangeVerdict(CcRun& run, GenRec* g, OudRec* b, InvRec* r, ScrRec* s) {
  IvInitRecord* init = r->init;
  IrRecord* v = r->variable;
  const int32_t id = operand_cid(v);
  GenRec* inc = init->increment;
  const unsigned t = g->h.data_kind;
  const TypeRange range = type_range(t);
  if (!inc || id < 0 || v->data_kind != t || range.min > range.max) return 2;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  if (!init->initial_constant) {
    for (GenRec* p = last_op(s->bt); p; p = prev_op(p)) {
      if (is_marker(p) || p->h.code == kGoEfu || !defines(run, p, id, d)) continue;
      if (p->h.code == kGoMove && op_at(p, 0) == v && as_cnt(op_at(p, 1))) {
        init->initial_constant = op_at(p, 1);
        // The closing branch is looked for once, found or not.
        GenRec* closing = nullptr;
        bool several = false;
        for (EolRec* e = s->exits; e && !several; e = next_eol(e)) {
          if (!e->block) continue;
          for (GenRec* x = go_bt_last_operation(e->block); x; x = next_op(x)) {
            if (x->h.code == kGoBct) {
              closing = nullptr;  // a count-down latch gives no range here
              several = true;
              break;
            }
            VarConst vc;
            if (closing_relation(x, s->top) < 0 || !var_const_compare(x, vc) || vc.var != v) continue;
            if (!closing) {
              closing = x;
            } else if (closing->h.code != x->h.code || closing->h.data_kind != x->h.data_kind ||
                       op_at(closing, 1) != op_at(x, 1) || op_at(closing, 2) != op_at(x, 2)) {
              closing = nullptr;
              several = true;
              break;
            }
          }
        }
        init->closing_branch = several ? nullptr : closing;
      }
      break;
    }
  }
  GenRec* closing = init->closing_branch;
  int64_t c0 = 0, c1 = 0, c2 = 0, step = 0;
  VarConst close, later;
  if (!init->initial_constant || !closing || closing->h.data_kind != t) return 2;
  if (!var_const_compare(closing, close) || !var_const_compare(g, later)) return 2;
  if (op_at(closing, 0) != &s->top->h) close.rel = kNegated[close.rel];
  if (!const_in_type(as_cnt(init->initial_constant), t, c0) || !const_in_type(close.cnt, t, c1) ||
      !const_in_type(later.cnt, t, c2))
    return 2;
  const CntRec* s_cnt = as_cnt(op_at(inc, 2)) ? as_cnt(op_at(inc, 2)) : as_cnt(op_at(inc, 1));
  if (!const_in_type(s_cnt, t, step) || step == 0) return 2;
  if (inc->h.code == kGoSub) step = -step;

  // Every way back to the header goes through the increment and then the
  // closing test, in one block: the header sees c0 and the values that
  // passed the test.
  OudRec* latch = nullptr;
  for (IpdRec* p = s->top->predecessors; p; p = next_ipd(p)) {
    if (p->block == s->bt) continue;
    if (latch && p->block != latch) return 2;
    latch = p->block;
  }
  if (!latch) return 2;
  bool inc_seen = false, closes = false;
  for (GenRec* x = first_op(latch); x; x = next_op(x)) {
    if (x == inc) {
      inc_seen = true;
    } else if (is_transfer(x)) {
      closes = inc_seen && x == closing;
      break;
    }
  }
  if (!closes) return 2;
  // After the increment the variable has left the range.
  if (b == latch)
    for (GenRec* x = inc; x; x = next_op(x))
      if (x == g) return 2;

  // The range, only when stepping past the closing constant does not
  // wrap; c0 = c1 gives none.
  int64_t lo = 0, hi = 0;
  Relation rel_lo = kRelGe, rel_hi = kRelLe;
  if (step > 0 && c0 < c1 && (close.rel == kRelLt || close.rel == kRelLe)) {
    if ((close.rel == kRelLt ? c1 - 1 : c1) + step > range.max) return 2;
    lo = c0, rel_lo = kRelGe, hi = c1, rel_hi = close.rel;
  } else if (step < 0 && c0 > c1 && (close.rel == kRelGt || close.rel == kRelGe)) {
    if ((close.rel == kRelGt ? c1 + 1 : c1) + step < range.min) return 2;
    lo = c1, rel_lo = close.rel, hi = c0, rel_hi = kRelLe;
  } else {
    return 2;
  }
  const uint8_t bo = outcome(c2, lo), co = outcome(c2, hi);
  const Relation rel = later.rel;
  auto in_true = [](Relation a, Relation e, uint8_t o) { return (kImplications[a][e].when_true & o) != 0; };
  auto in_false = [](Relation a, Relation e, uint8_t o) { return (kImplications[a][e].when_false & o) != 0; };
  switch (rel) {
    case kRelEq:
      if (bo == kEqual && co == kEqual) return 1;
      return in_false(rel, rel_lo, bo) || in_false(rel, rel_hi, co) ? 0 : 2;
    case kRelGe:
    case kRelGt:
      if (in_true(rel, rel_lo, bo)) return 1;
      return in_false(rel, rel_hi, co) ? 0 : 2;
    case kRelLt:
    case kRelLe:
      if (in_true(rel, rel_hi, co)) return 1;
      return in_false(rel, rel_lo, bo) ? 0 : 2;
    case kRelNe:
      if (in_true(rel, rel_lo, bo) || in_true(rel, rel_hi, co)) return 1;
      return bo == kEqual && co == kEqual ? 0 : 2;
  }
  return 2;
}

}  // namespace cc
