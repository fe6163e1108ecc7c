// The local rules of common-expression elimination. The pair rules
// merge an operation with the ones computing the single-use temporaries
// it reads just before it; the compare normalisation of a block turns a
// test of a compare's result into that result, a strict compare with a
// constant into a non-strict one, and an equality branch that can never
// hold on a masked value into a test of two constants.
#include "toolchain/cc/mp/general/local_rules.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/local_rules_support.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

using namespace local_rules;

constexpr int32_t kXPairRulesOnly = 0x80, kXStrictCompares = 0x08;
constexpr uint16_t kGoLe = 57, kGoEq = 58, kGoGe = 59, kGoGt = 60, kGoBeq = 162;
constexpr unsigned kFoldSubOp = 6, kFoldAddOp = 5, kFoldOrOp = 11, kFoldAndOp = 12, kFoldNeOp = 15;

bool move_back(PairCtx& c) {
  IrRecord* a = op_at(c.p, 1);
  return op_at(c.g, 1) == &c.t->h && is_var_or_prg(op_at(c.g, 0)) && op_at(c.g, 0) == a;
}
bool do_move_back(PairCtx& c) { return move_and_drop(c, op_at(c.p, 1)); }

bool negation_pair(PairCtx& c) {
  return is_kind(op_at(c.g, 0), kKindStd) && op_at(c.g, 2) == &c.t->h && is_zero_int(op_at(c.g, 1)) &&
         is_zero_int(op_at(c.p, 1)) && op_at(c.g, 1)->data_kind == op_at(c.p, 1)->data_kind &&
         c.g->h.data_kind == c.p->h.data_kind;
}
bool do_negation_pair(PairCtx& c) { return move_and_drop(c, op_at(c.p, 2)); }

bool not_pair(PairCtx& c) { return op_at(c.g, 1) == &c.t->h; }
bool do_not_pair(PairCtx& c) { return move_and_drop(c, op_at(c.p, 1)); }

bool products(PairCtx&) { return true; }
bool do_factor(PairCtx& c) {
  const Factor f = find_factor(c.g, true);
  if (!f.n1) return false;
  apply_factor(c.run, c.o, c.g, f);
  return true;
}
bool do_bypass(PairCtx& c) { return bypass_negations(c.run, c.o, c.g); }

// The pair rules: G's code, P's code (any, and no temporary P computes
// for G, when 0), the condition, the rewrite.
struct PairRule {
  uint16_t g;
  uint16_t p;
  bool (*applies)(PairCtx&);
  bool (*apply)(PairCtx&);
};
constexpr PairRule kPairRules[] = {
    {kGoMove, kGoMove, move_back, do_move_back},
    {kGoSub, kGoSub, negation_pair, do_negation_pair},
    {kGoShftll, kGoShftll, shift_pair, do_shift_pair},
    {kGoShftrl, kGoShftrl, shift_pair, do_shift_pair},
    {kGoShftla, kGoShftla, shift_pair, do_shift_pair},
    {kGoShftra, kGoShftra, shift_pair, do_shift_pair},
    {kGoAnd, kGoNot, with_complement, do_and_complement},
    {kGoOr, kGoNot, or_complement, do_or_complement},
    {kGoNot, kGoNot, not_pair, do_not_pair},
    {kGoAdd, kGoMult, products, do_factor},
    {kGoSub, kGoMult, products, do_factor},
    {kGoMult, 0, products, do_bypass},
};

// The loop's control record allows the rules: without one the eopt
// switch decides.
bool rules_allowed(const CcRun& run) { return run.mp.sw.mp_eopt_b != 0; }

bool is_compare(unsigned code) { return code >= kGoLt && code <= kGoNe; }

uint16_t negated_compare(uint16_t code) {
  switch (code) {
    case kGoLt: return kGoGe;
    case kGoGe: return kGoLt;
    case kGoLe: return kGoGt;
    case kGoGt: return kGoLe;
    case kGoEq: return kGoNe;
    default: return kGoEq;
  }
}

bool unsigned_small(unsigned k) { return k == kDkU1 || k == kDkU2 || k == kDkU4; }

// t == 1, t != 0 (and, the compare negated, t == 0, t != 1) of a
// compare's result t: the result itself.
void compare_of_compare(CcRun& run, OudRec* o, GenRec*& g) {
  if (g->h.code != kGoEq && g->h.code != kGoNe) return;
  const CntRec* c = as_cnt(op_at(g, 2));
  if (!c || !is_small_signed(c->h.data_kind)) return;
  const bool zero = const_is_zero(c), one = const_is_one(run.ir, c);
  if (!zero && !one) return;
  IrRecord* t = op_at(g, 1);
  if (!single_use_temp(t)) return;
  auto* n = reinterpret_cast<GenRec*>(reinterpret_cast<StdRec*>(t)->def);
  if (!n || !is_compare(n->h.code) || unsigned_small(n->h.data_kind) || op_at(n, 0) != t) return;
  // N must lie earlier in this block.
  bool earlier = false;
  for (GenRec* q = prev_op(g); q && !earlier; q = prev_op(q)) earlier = q == n;
  if (!earlier || !valid_for(run, n, g)) return;
  if (t->data_kind != op_at(g, 0)->data_kind || t->data_kind != g->h.data_kind) return;
  if ((g->h.code == kGoEq) == zero) n->h.code = negated_compare(n->h.code);
  Simplified s{true, false, t};
  g = RewriteSimplified(run, o, g, s);
}

// x < c as x <= c - 1, x > c as x >= c + 1, unless c is the bound.
void strict_compare(CcRun& run, GenRec* g) {
  if (g->h.code != kGoLt && g->h.code != kGoGt) return;
  const unsigned k = g->h.data_kind;
  if (!(k == kDkI1 || k == kDkI2 || k == kDkI4 || unsigned_small(k))) return;
  if (!is_kind(op_at(g, 0), kKindStd)) return;
  IrRecord* a = op_at(g, 1);
  IrRecord* b = op_at(g, 2);
  if (!a || !b || (a->kind == kKindCnt && b->kind == kKindCnt)) return;
  if (a->kind == kKindCnt) {
    op_slot(g, 1) = b;
    op_slot(g, 2) = a;
    g->h.code = g->h.code == kGoLt ? kGoGt : kGoLt;
  }
  CntRec* c = as_cnt(op_at(g, 2));
  if (!c || c->h.data_kind != k) return;
  const int64_t v = const_int_value(c);
  const unsigned bits = type_bits(k);
  const bool is_unsigned = unsigned_small(k);
  const int64_t lo = is_unsigned ? 0 : -(int64_t{1} << (bits - 1));
  const int64_t hi = is_unsigned ? (int64_t{1} << bits) - 1 : (int64_t{1} << (bits - 1)) - 1;
  const bool less = g->h.code == kGoLt;
  if (less ? v <= lo : v >= hi) return;
  CntRec* n = FoldConverted(run, less ? kFoldSubOp : kFoldAddOp, k, c, one_const(run.ir, k));
  if (!n) return;
  SetOperandSlot(op_slot(g, 2), &n->h);
  g->h.code = less ? kGoLe : kGoGe;
}

// An equality branch on t = x & m (x | m) with (m & c) != c ((m | c) !=
// c) cannot find t equal to c: it tests m against c instead.
void masked_branch(CcRun& run, OudRec* o, GenRec* g) {
  if (g->h.code != kGoBne && g->h.code != kGoBeq) return;
  IrRecord* t = op_at(g, 1);
  CntRec* c = as_cnt(op_at(g, 2));
  if (!c || !is_kind(t, kKindStd)) return;
  GenRec* n = prev_op(g);
  while (n && n->h.code != kGoAnd && n->h.code != kGoOr) n = prev_op(n);
  if (!n || op_at(n, 0) != t) return;
  CntRec* m = as_cnt(op_at(n, 2));
  if (!m) m = as_cnt(op_at(n, 1));
  if (!m || !is_integer_kind(m->h.data_kind)) return;
  if (op_at(n, 1)->data_kind != c->h.data_kind && op_at(n, 2)->data_kind != c->h.data_kind) return;
  CntRec* mc = FoldConverted(run, n->h.code == kGoAnd ? kFoldAndOp : kFoldOrOp, c->h.data_kind, m, c);
  if (!mc) return;
  CntRec* differs = FoldConverted(run, kFoldNeOp, c->h.data_kind, mc, c);
  if (!differs || const_is_zero(differs)) return;
  SetOperandSlot(op_slot(g, 1), &m->h);
  if (reinterpret_cast<StdRec*>(t)->uses == 0 && MP_reds(run, n, o)) DeleteOperation(run, o, n, true);
}

}  // namespace

bool simp_pair(CcRun& run, GenRec* g, OudRec* o, GenRec*& next) {
  if (!(run.mp.sw.mp_Xflags & kXPairRulesOnly) && !rules_allowed(run)) return false;
  GenRec* p = previous(g);
  for (const PairRule& r : kPairRules) {
    if (!p) break;
    if (r.g != g->h.code || (r.p && r.p != p->h.code)) continue;
    StdRec* t = single_use_temp(op_at(p, 0));
    if (r.p && (!t || !defines_temp(p, t))) continue;
    PairCtx c{run, o, g, p, t};
    if (!r.applies(c) || !r.apply(c)) continue;
    next = prev_op(c.g);
    return true;
  }
  if (run.mp.sw.mp_Xflags & kXPairRulesOnly) return false;
  if (!reassoc_dispatch(run, g, o)) return false;
  next = prev_op(g);
  return true;
}

void cmp_normalise_block(CcRun& run, OudRec* o) {
  if (run.mp.sw.mp_Xflags & kXPairRulesOnly) return;
  for (GenRec* g = last_op(o); g;) {
    GenRec* before = prev_op(g);
    compare_of_compare(run, o, g);
    if (run.mp.sw.mp_Xflags & kXStrictCompares) strict_compare(run, g);
    masked_branch(run, o, g);
    g = before;
  }
}

}  // namespace cc
