// Branches whose outcome is known folded away: constant operands, equal
// operands, an unsigned compare with zero, a pointer just given an
// address, a dominating test of the same variable and the range of a
// loop's induction variable; table jumps on a constant index; and the
// blocks no branch reaches any more taken out of their regions.
#include <unordered_set>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/branches/branch_relations.h"
#include "toolchain/cc/mp/branches/fold_support.h"
#include "toolchain/cc/mp/branches/iv_range.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/if_regions.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kGotbl = 154, kStop = 157, kBbtesteq = 77, kBbtestne = 78;
constexpr uint32_t kSpecialBlocks = 0x1000000 | 0x2000000;
// The dominating tests looked at, and the blocks searched for a
// redefinition between a test and the branch it decides.
constexpr int kDominatorTests = 4;
constexpr size_t kPathBudget = 64;

constexpr uint8_t kFoldOfRelation[6] = {kFoldLt, kFoldLe, kFoldEq, kFoldGe, kFoldGt, kFoldNe};

struct BranchFold {
  CcRun& run;
  PudRec* pud;
  std::unordered_set<OudRec*> dead;
  OnlyDefinitions only_defs;
  LoopRanges ranges;
};

bool logical_kind(unsigned k) { return k == kDkL1 || k == kDkL4 || k == kDkChar; }

// 1 taken, 0 not, 2 when the fold gives nothing.
int eval_const_branch(CcRun& run, const GenRec* g, const CntRec* a, const CntRec* b) {
  const CntRec* r = FoldConverted(run, kFoldOfRelation[branch_relation(g)], g->h.data_kind, a, b);
  if (!r) return 2;
  return const_is_zero(r) ? 0 : 1;
}

bool is_volatile_var(const IrRecord* r) {
  if (!is_kind(r, kKindVar)) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return (v->vflags & kVarVolatile) || v->volatile_mark;
}

// The equal-operand rule: the same variable, temporary or compiler
// variable on both sides (a volatile one may read two values).
bool same_operand(const GenRec* g) {
  const IrRecord* a = op_at(g, 1);
  const IrRecord* b = op_at(g, 2);
  if (!a || a != b) return false;
  if (is_volatile_var(a)) return false;
  return a->kind == kKindVar || a->kind == kKindPrg || a->kind == kKindStd;
}

// A constant whose value must fit the branch's type exactly; logical
// types hold only 0 and 1.
bool usable_constant(CcRun& run, const GenRec* g, const CntRec* c) {
  const unsigned t = g->h.data_kind;
  if (c->h.data_kind != t) {
    bool lossy = false;
    const CntRec* x = convert_const(run.ir, t, c, &lossy);
    if (!x || lossy || arith_status) return false;
    c = x;
  }
  if (logical_kind(t)) {
    const int64_t v = const_int_value(c);
    return v == 0 || v == 1;
  }
  return true;
}

// 1 or 0 for a pointer compared with 0 after p = &object with nothing
// changing p in between (in the branch's own block).
bool plain_object_address(const GenRec* p, const IrRecord* var) {
  if ((p->h.code != kGoAddr && p->h.code != kGoAddrb) || op_at(p, 0) != var) return false;
  const IrRecord* m = op_at(p, 1);
  if (!is_memref(m)) return false;
  const auto* ref = reinterpret_cast<const MemRefRec*>(m);
  return is_kind(ref->base, kKindVar) && !ref->index && !ref->offset;
}

int address_not_null(CcRun& run, const GenRec* g, const IrRecord* var, bool var_first) {
  const unsigned t = g->h.data_kind;
  auto as_one = [&] {
    CntRec* one = one_const(run.ir, t);
    CntRec* zero = zero_const(run.ir, t);
    return var_first ? eval_const_branch(run, g, one, zero) : eval_const_branch(run, g, zero, one);
  };
  // A temporary has its one definition.
  if (is_kind(var, kKindStd)) {
    const IrRecord* d = reinterpret_cast<const StdRec*>(var)->def;
    return d && d->kind == kKindLgh && plain_object_address(reinterpret_cast<const GenRec*>(d), var) ? as_one() : 2;
  }
  const int32_t id = operand_cid(var);
  if (id < 0) return 2;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  for (GenRec* p = prev_op(g); p; p = prev_op(p)) {
    if (is_marker(p)) continue;
    bv_reset(run, d);
    const bool inexact = gen_sets(run, p, d, nullptr);
    if (!inexact && !bv_test(d, id)) continue;
    return plain_object_address(p, var) ? as_one() : 2;
  }
  return 2;
}

int zero_compare(const GenRec* g, bool var_first) {
  const IrRecord* a = op_at(g, 1);
  const IrRecord* b = op_at(g, 2);
  if (!dk_is_unsigned_int(g->h.data_kind) || !dk_is_unsigned_int(a->data_kind) || !dk_is_unsigned_int(b->data_kind))
    return 2;
  const Relation r = branch_relation(g);
  if (var_first) return r == kRelLt ? 0 : r == kRelGe ? 1 : 2;
  return r == kRelLe ? 1 : r == kRelGt ? 0 : 2;
}

// The successor of d that every path from d to the branch takes, when
// there is one: a block entered only from d that dominates the branch's
// block (it lies on the dominator chain walked so far).
OudRec* deciding_successor(const OudRec* d, const std::vector<OudRec*>& chain) {
  for (IsdRec* s = d->successors; s; s = next_isd(s))
    for (OudRec* c : chain)
      if (c == s->block && c->predecessor_count == 1) return c;
  return nullptr;
}

// Whether v may change on a way from x (entered from its dominator) to
// b: every block between them is searched, at most a budget of them.
bool may_change_between(OudRec* x, OudRec* b, int32_t id) {
  std::vector<OudRec*> work{b};
  std::unordered_set<OudRec*> seen{b};
  while (!work.empty()) {
    OudRec* y = work.back();
    work.pop_back();
    const BvdRec* def = bvd(y->def);
    if (!def || (def->flags & kBvdNotExact) || bv_test(def, id)) return true;
    if (y == x) continue;
    for (IpdRec* p = y->predecessors; p; p = next_ipd(p)) {
      if (!p->block) return true;
      if (seen.insert(p->block).second) {
        if (seen.size() > kPathBudget) return true;
        work.push_back(p->block);
      }
    }
  }
  return false;
}

// v's relation with c2 from the tests of the blocks that dominate b.
int imply_from_dominators(CcRun& run, const GenRec* g, ScrRec* s, OudRec* b, const IrRecord* v, int64_t c2,
                          Relation later) {
  const int32_t id = operand_cid(v);
  if (id < 0) return 2;
  std::vector<OudRec*> chain{b};
  OudRec* a = b;
  for (int tests = 0; tests < kDominatorTests; ++tests) {
    if (a == s->top) break;
    OudRec* d = a->idom;
    if (!d || d == a) break;
    chain.push_back(d);
    a = d;
    GenRec* t = IfBranchGen(d);
    if (!t || t->h.code < kBranchLt || t->h.code > kGoBne || t->h.data_kind != g->h.data_kind) continue;
    if (d->successor_count != 2) continue;
    OudRec* x = deciding_successor(d, chain);
    if (!x) continue;
    VarConst vc;
    if (!var_const_compare(t, vc) || vc.var != v) continue;
    int64_t c1 = 0;
    if (!const_in_type(vc.cnt, g->h.data_kind, c1)) continue;
    if (may_change_between(x, b, id)) continue;
    auto* target = reinterpret_cast<OudRec*>(op_at(t, 0));
    Relation earlier = vc.rel;
    const TypeRange tr = type_range(g->h.data_kind);
    if (earlier == kRelLt && c1 > tr.min) earlier = kRelLe, c1 -= 1;
    else if (earlier == kRelGt && c1 < tr.max) earlier = kRelGe, c1 += 1;
    if (x != target) earlier = kNegated[earlier];
    const int v1 = implied(later, earlier, outcome(c2, c1));
    if (v1 != 2) return v1;
  }
  (void)run;
  return 2;
}

// The verdict on a branch comparing a variable with a constant.
int var_const_verdict(BranchFold& st, GenRec* g, ScrRec* s, OudRec* b) {
  CcRun& run = st.run;
  // Against zero the compared value may be any operand.
  const CntRec* k1 = as_constant(op_at(g, 1));
  const CntRec* k2 = as_constant(op_at(g, 2));
  if ((k1 != nullptr) != (k2 != nullptr) && const_is_zero(k1 ? k1 : k2)) {
    const bool var_first = k2 != nullptr;
    int verdict = address_not_null(run, g, op_at(g, var_first ? 1 : 2), var_first);
    if (verdict == 2) verdict = zero_compare(g, var_first);
    if (verdict != 2) return verdict;
  }
  VarConst vc;
  if (!var_const_compare(g, vc)) return 2;
  int verdict = 2;
  int64_t c2 = 0;
  if (const_in_type(vc.cnt, g->h.data_kind, c2)) {
    verdict = imply_from_dominators(run, g, s, b, vc.var, c2, vc.rel);
    if (verdict == 2)
      if (InvRec* r = RangeContext(run, s, vc.var)) verdict = IvRangeVerdict(run, g, b, r, s, st.ranges);
  }
  return verdict;
}

// Whether b still reaches t after its closing sequence changed: a
// transfer names it or b falls through into it.
bool still_reaches(const OudRec* b, const OudRec* t) {
  bool falls_through = true;
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    const unsigned c = g->h.code;
    if (!(kOperations[c].flags & kOpBitControl) && !(c == kGoCallpe && is_kind(op_at(g, 0), kKindBtl))) continue;
    if (c == kGotbl) {
      const IrRecord* r = op_at(g, 0);
      if (!is_kind(r, kKindBtl)) return true;
      const auto* tab = reinterpret_cast<const BtlRec*>(r);
      for (unsigned i = 0; i <= tab->count; ++i)
        if (tab->targets()[i] == t) return true;
      falls_through = false;
      continue;
    }
    const unsigned at = c == kGoBct ? 2 : 0;
    const IrRecord* target = op_at(g, at);
    if (!is_kind(target, kKindOud)) return true;  // a transfer whose ways are not named here
    if (target == &t->h) return true;
    if (c == kGoGoto || c == kStop || c == 138 || c == 155) falls_through = false;
  }
  return falls_through && next_block(b) == t;
}

void drop_dead_edges(BranchFold& st, OudRec* b);

// A block no edge enters any more is out of the graph, and so are the
// blocks only it entered; blocks entered from elsewhere stay.
void note_unreached(BranchFold& st, OudRec* t) {
  std::vector<OudRec*> work{t};
  while (!work.empty()) {
    OudRec* y = work.back();
    work.pop_back();
    if (y->predecessor_count != 0 || st.dead.count(y)) continue;
    if (!y->prev || y == reinterpret_cast<OudRec*>(st.pud->first_block) ||
        y == reinterpret_cast<OudRec*>(st.pud->end_block) || (y->flags_a & kBlockAddressTaken) || !y->region)
      continue;
    if (y->region->top == y || y->region->bt == y) continue;
    bool heads = false;
    for (ScrRec* r = y->region->first_child; r && !heads; r = next_sibling(r)) heads = r->bt == y || r->top == y;
    if (heads) continue;
    st.dead.insert(y);
    while (IsdRec* s = y->successors) {
      OudRec* n = s->block;
      IsdRec* gone = n ? oud_unlink(y, n) : nullptr;
      if (!gone) {
        y->successors = next_isd(s);
        --y->successor_count;
        continue;
      }
      oud_release(st.run, gone, nullptr);
      if (n && n->predecessor_count == 0) work.push_back(n);
    }
  }
}

void drop_dead_edges(BranchFold& st, OudRec* b) {
  std::vector<OudRec*> gone;
  for (IsdRec* s = b->successors; s; s = next_isd(s))
    if (s->block && !still_reaches(b, s->block)) gone.push_back(s->block);
  for (OudRec* t : gone) {
    oud_release(st.run, oud_unlink(b, t), nullptr);
    if (t->predecessor_count == 0) note_unreached(st, t);
  }
}

bool protected_sid(CcRun& run, const GenRec* g) {
  if (g->h.code != kGoSid || !run.mp.sw.mp_debug_mode) return false;
  const IrRecord* s = op_at(g, 0);
  if (!is_kind(s, kKindSib)) return false;
  const uint8_t k = reinterpret_cast<const SibRec*>(s)->line_kind;
  return k == kSibKindBlockOpen || k == kSibKindBlockClose;
}

// Every operation from `first` up to the block's end goes.
void truncate_from(CcRun& run, OudRec* b, GenRec* first) {
  for (GenRec* g = first; g && g->h.code != kGoEfu;) {
    GenRec* next = next_op(g);
    if (!protected_sid(run, g)) DeleteOperation(run, b, g, true);
    g = next;
  }
}

void truncate_after_goto(CcRun& run, OudRec* b, GenRec* from) { truncate_from(run, b, next_op(from)); }

// The branch out, with what only fed its compared operands; the
// operation after its old place is returned.
GenRec* delete_branch(CcRun& run, OudRec* b, GenRec* g) {
  GenRec* next = next_op(g);
  DeleteGenCascade(run, g, b, false);
  return next;
}

// The branch replaced by a jump to its target; the jump is returned.
GenRec* branch_to_goto(CcRun& run, OudRec* b, GenRec* g) {
  IrRecord* target = op_at(g, 0);
  GenRec* next = delete_branch(run, b, g);
  GenRec* go = next ? gen_insert(run, b, next, true, kGoGoto) : gen_insert(run, b, last_op(b), false, kGoGoto);
  op_slot(go, 0) = target;
  return go;
}

GenRec* apply_verdict(BranchFold& st, OudRec* b, GenRec* g, int verdict) {
  if (verdict == 1) {
    GenRec* go = branch_to_goto(st.run, b, g);
    truncate_after_goto(st.run, b, go);
    drop_dead_edges(st, b);
    return nullptr;  // nothing after a jump
  }
  GenRec* next = delete_branch(st.run, b, g);
  drop_dead_edges(st, b);
  return next;
}

// A table jump on a constant index goes to its case, or to the default.
bool fold_table_jump(BranchFold& st, OudRec* b, GenRec* g) {
  const CntRec* k = as_constant(op_at(g, 1));
  IrRecord* r = op_at(g, 0);
  if (!k || !is_kind(r, kKindBtl) || !is_integer_kind(k->h.data_kind)) return false;
  auto* tab = reinterpret_cast<BtlRec*>(r);
  const int64_t i = const_int_value(k);
  OudRec* to = i < 0 || i >= tab->count ? tab->targets()[tab->count] : tab->targets()[i];
  if (!to) return false;
  GenRec* next = next_op(g);
  DeleteGenCascade(st.run, g, b, false);
  if (to != next_block(b)) {
    GenRec* go = next ? gen_insert(st.run, b, next, true, kGoGoto) : gen_insert(st.run, b, last_op(b), false, kGoGoto);
    op_slot(go, 0) = &to->h;
    truncate_after_goto(st.run, b, go);
  } else {
    truncate_from(st.run, b, next);
  }
  drop_dead_edges(st, b);
  return true;
}

// N, between b and g's target, holds nothing: the branch around it does
// nothing.
bool is_bypass_block(CcRun& run, const OudRec* b, const GenRec* g) {
  if (b->successor_count != 2) return false;
  const IrRecord* target = op_at(g, 0);
  OudRec* n = next_block(b);
  if (!n || &n->h == target || n->predecessor_count != 1 || n->successor_count != 1) return false;
  if (&n->successors->block->h != target || n->predecessors->block != b) return false;
  if (next_block(n) != n->successors->block) return false;
  for (GenRec* x = first_op(n); x; x = next_op(x))
    if ((x->h.code != kGoSid && x->h.code != kGoEfu) || protected_sid(run, x)) return false;
  return true;
}

bool integer_branch(const GenRec* g) {
  const unsigned c = g->h.code;
  if (c < kBranchLt || c > kGoBne) return false;
  const unsigned t = g->h.data_kind;
  return is_integer_kind(t) || logical_kind(t);
}

void fold_block(BranchFold& st, ScrRec* s, OudRec* b) {
  CcRun& run = st.run;
  MpSwitches& sw = run.mp.sw;
  GenRec* start = go_bt_last_operation(b);
  GenRec* g = start ? next_op(start) : first_op(b);
  bool changed = false;
  while (g && g->h.code != kGoEfu) {
    const unsigned c = g->h.code;
    if (c == kGoGoto || c == kStop) break;
    if (c == kGotbl) {
      if (fold_table_jump(st, b, g)) changed = true;
      break;
    }
    if (c == kBbtesteq || c == kBbtestne) {
      g = next_op(g);  // no evaluation of a bit test
      continue;
    }
    if (!integer_branch(g)) {
      g = next_op(g);
      continue;
    }
    IrRecord* to = op_at(g, 0);
    if (!is_kind(to, kKindOud)) break;
    auto* target = reinterpret_cast<OudRec*>(to);
    NarrowCompareConst(run, g, st.only_defs);
    if (run.opt.exclude_marked_blocks && (target->flags_a & kSpecialBlocks)) break;
    const CntRec* a = as_constant(op_at(g, 1));
    const CntRec* k = as_constant(op_at(g, 2));
    int verdict = 2;
    if (a && k) {
      if (!usable_constant(run, g, a) || !usable_constant(run, g, k)) break;
      verdict = eval_const_branch(run, g, a, k);
      if (verdict == 2) break;
    } else if (!changed) {
      if (same_operand(g)) {
        verdict = (c == kBranchLt + kRelLe || c == kBranchLt + kRelEq || c == kBranchLt + kRelGe) ? 1 : 0;
      } else if (sw.mp_if_opt2 && !(sw.mp_uflags & kUflagNoVariableFold) && target != s->top) {
        verdict = var_const_verdict(st, g, s, b);
      }
    }
    if (verdict == 2) {
      GenRec* next = next_op(g);
      if (next && next->h.code == kGoEfu && is_bypass_block(run, b, g)) {
        delete_branch(run, b, g);
        drop_dead_edges(st, b);
        break;
      }
      g = next;
      continue;
    }
    changed = true;
    g = apply_verdict(st, b, g, verdict);
  }
}

// The dead blocks out of every region's block list and exit list.
void drop_dead_from_regions(BranchFold& st, ScrRec* root) {
  if (st.dead.empty()) return;
  for (ScrRec* r = scr_next(1, root); r; r = r == root ? nullptr : scr_next(1, r)) {
    OudRec* last = nullptr;
    OudRec** at = &r->first;
    for (OudRec* b = r->first; b; b = b->region_next) {
      if (st.dead.count(b)) continue;
      *at = b;
      at = &b->region_next;
      last = b;
    }
    *at = nullptr;
    r->last = last;
    auto** e = reinterpret_cast<IrRecord**>(&r->exits);
    while (*e) {
      auto* x = reinterpret_cast<EolRec*>(*e);
      if (x->block && st.dead.count(x->block)) *e = x->h.link;
      else e = &x->h.link;
    }
  }
}

void reset_ranges(ScrRec* s) {
  for (InvRec* v = first_inv(s); v; v = next_inv(v))
    if (IvInitRecord* i = v->init) {
      i->initial_constant = nullptr;
      i->closing_branch = nullptr;
      i->increment = nullptr;
      i->unusable = 0;
    }
}

}  // namespace

void ConstFoldIf(CcRun& run) {
  PudRec* pud = run.mp.cur_pud;
  auto* root = pud ? reinterpret_cast<ScrRec*>(pud->loop_root) : nullptr;
  if (!root || root->h.kind != kKindScr) return;
  go_set_subphase(run, "CFIF");
  BranchFold st{run, pud, {}, {}, {}};
  std::vector<OudRec*> blocks;
  for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s)) {
    reset_ranges(s);
    blocks.clear();
    for (OudRec* b = s->first; b; b = b->region_next) blocks.push_back(b);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
      OudRec* b = *it;
      if ((b->flags_b & kBlockPseudo) || st.dead.count(b) || b->region != s) continue;
      fold_block(st, s, b);
    }
  }
  drop_dead_from_regions(st, root);
}

}  // namespace cc
