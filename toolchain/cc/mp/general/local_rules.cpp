// The local rules of common-expression elimination. The pair rules
// merge an operation with the one computing the single-use temporary it
// reads just before it; the compare normalisation of a block turns a
// test of a compare's result into that result, a strict compare with a
// constant into a non-strict one, and an equality branch that can never
// hold on a masked value into a test of two constants.
#include "toolchain/cc/mp/general/local_rules.h"

#include <cstdio>
#include <string>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int32_t kXPairRulesOnly = 0x80, kXStrictCompares = 0x08, kDumpReassoc = 0x100;
constexpr uint16_t kGoLe = 57, kGoEq = 58, kGoGe = 59, kGoGt = 60, kGoBeq = 162;
constexpr unsigned kFoldSubOp = 6, kFoldAddOp = 5, kFoldOrOp = 11, kFoldAndOp = 12, kFoldNeOp = 15;

StdRec* single_use_temp(IrRecord* r) {
  if (!is_kind(r, kKindStd)) return nullptr;
  auto* s = reinterpret_cast<StdRec*>(r);
  return s->uses == 1 ? s : nullptr;
}

CntRec* as_cnt(IrRecord* r) { return is_kind(r, kKindCnt) ? reinterpret_cast<CntRec*>(r) : nullptr; }

bool is_zero_int(const IrRecord* r) {
  const auto* c = is_kind(r, kKindCnt) ? reinterpret_cast<const CntRec*>(r) : nullptr;
  return c && is_small_signed(c->h.data_kind) && const_is_zero(c);
}

unsigned type_bits(unsigned k) {
  switch (k) {
    case kDkI1: case kDkU1: return 8;
    case kDkI2: case kDkU2: return 16;
    case kDkI4: case kDkU4: return 32;
    case kDkI8: case kDkU8: return 64;
    default: return 0;
  }
}

// The operation before g, statement markers passed over.
GenRec* previous(GenRec* g) {
  GenRec* p = prev_op(g);
  while (p && p->h.code == kGoSid) p = prev_op(p);
  return p;
}

bool defines_temp(const GenRec* p, const StdRec* t) { return op_at(p, 0) == &t->h && t->def == &p->h; }

struct PairCtx {
  CcRun& run;
  OudRec* o;
  GenRec* g;
  GenRec* p;
  StdRec* t;  // the temporary p computes and g reads
};

// g becomes a move of v; p, whose temporary g no longer reads, goes.
bool move_and_drop(PairCtx& c, IrRecord* v) {
  // The rewrite takes a value of the operation's own type only.
  if (!v || v->data_kind != c.g->h.data_kind) return false;
  Simplified s{true, false, v};
  c.g = RewriteSimplified(c.run, c.o, c.g, s);
  DeleteOperation(c.run, c.o, c.p, true);
  return true;
}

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

bool shift_pair(PairCtx& c) {
  if (c.g->h.code != c.p->h.code || c.g->h.data_kind != c.p->h.data_kind || op_at(c.g, 1) != &c.t->h) return false;
  const CntRec* c1 = as_cnt(op_at(c.p, 2));
  const CntRec* c2 = as_cnt(op_at(c.g, 2));
  const unsigned bits = type_bits(c.g->h.data_kind);
  if (!c1 || !c2 || !bits || !is_integer_kind(c1->h.data_kind) || !is_integer_kind(c2->h.data_kind)) return false;
  if (type_bits(c1->h.data_kind) > bits || type_bits(c2->h.data_kind) > bits) return false;
  const int64_t a = const_int_value(c1), b = const_int_value(c2);
  const int64_t n = static_cast<int64_t>(bits);
  return a >= 0 && a < n && b >= 0 && b < n && a + b < n;
}
bool do_shift_pair(PairCtx& c) {
  CntRec* c1 = as_cnt(op_at(c.p, 2));
  CntRec* c2 = as_cnt(op_at(c.g, 2));
  if (c1->h.data_kind != c2->h.data_kind) c1 = convert_const(c.run.ir, c2->h.data_kind, c1);
  CntRec* k = c1 ? FoldConverted(c.run, kFoldAddOp, c2->h.data_kind, c1, c2) : nullptr;
  if (!k) return false;
  SetOperandSlot(op_slot(c.g, 1), op_at(c.p, 1));
  SetOperandSlot(op_slot(c.g, 2), &k->h);
  DeleteOperation(c.run, c.o, c.p, true);
  return true;
}

// x op ~x, in either order, with x a variable or temporary (any operand
// when the result is a temporary).
bool with_complement(PairCtx& c) {
  IrRecord* x = op_at(c.p, 1);
  IrRecord* a = op_at(c.g, 1);
  IrRecord* b = op_at(c.g, 2);
  if (!((a == x && b == &c.t->h) || (b == x && a == &c.t->h))) return false;
  return is_kind(op_at(c.g, 0), kKindStd) || is_var_or_prg(x) || is_kind(x, kKindStd);
}
bool do_and_complement(PairCtx& c) { return move_and_drop(c, &zero_const(c.run.ir, c.g->h.data_kind)->h); }

bool or_complement(PairCtx& c) {
  const unsigned k = c.g->h.data_kind;
  const bool typed = k == kDkI1 || k == kDkI2 || k == kDkI4 || k == kDkU1 || k == kDkU2 || k == kDkU4;
  return typed && with_complement(c);
}
bool do_or_complement(PairCtx& c) {
  const unsigned k = c.g->h.data_kind;
  CntRec* ones = FoldConverted(c.run, kFoldSubOp, k, zero_const(c.run.ir, k), one_const(c.run.ir, k));
  return ones && move_and_drop(c, &ones->h);
}

bool not_pair(PairCtx& c) { return op_at(c.g, 1) == &c.t->h; }
bool do_not_pair(PairCtx& c) { return move_and_drop(c, op_at(c.p, 1)); }

// The pair rules: G's code, P's code, the condition, the rewrite.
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
};

// The loop's control record allows the rules: without one the eopt
// switch decides.
bool rules_allowed(const CcRun& run) { return run.mp.sw.mp_eopt_b != 0; }

bool is_compare(unsigned code) { return code >= kGoLt && code <= kGoNe; }

// N's operands not set between N and G (constants and temporaries cannot
// be), and N's result read by G alone.
bool valid_for(CcRun& run, GenRec* n, GenRec* g) {
  const IrRecord* t = op_at(n, 0);
  const StdRec* s = single_use_temp(const_cast<IrRecord*>(t));
  if (!s) return false;
  BvScratchScope scratch(run);
  BvdRec* ref = scratch.take();
  BvdRec* def = scratch.take();
  for (unsigned i = 1; i < op_count(n); ++i) {
    IrRecord* op = op_at(n, i);
    if (!op || op->kind == kKindCnt || is_temp(op)) continue;
    if (!is_var_or_prg(op)) return false;
    const int32_t id = operand_cid(op);
    if (id < 0) return false;
    bv_set(ref, id);
  }
  for (GenRec* q = next_op(n); q && q != g; q = next_op(q)) {
    bv_reset(run, def);
    if (gen_sets(run, q, def, nullptr)) return false;
    for (int32_t w = 0; w < def->length / 4; ++w)
      if (def->words()[w] & ref->words()[w]) return false;
  }
  return true;
}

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

// Whether n comes before g in g's block (a forward walk stops at the
// block's end).
bool earlier_in_block(GenRec* n, GenRec* g) {
  for (GenRec* q = next_op(n); q; q = next_op(q))
    if (q == g) return true;
  return false;
}

// The operation computing r, when r is a single-use temporary computed
// earlier in g's block and valid to fold into g.
GenRec* foldable_source(CcRun& run, GenRec* g, IrRecord* r) {
  StdRec* t = single_use_temp(r);
  if (!t || !t->def) return nullptr;
  auto* n = reinterpret_cast<GenRec*>(t->def);
  if (!defines_temp(n, t) || !earlier_in_block(n, g) || !valid_for(run, n, g)) return nullptr;
  return n;
}

bool reassoc_type(unsigned k) { return k == kDkI2 || k == kDkI4 || k == kDkU2 || k == kDkU4; }

constexpr unsigned kFoldMultOp = 7;

// Constant chains: G's code, N's code, and the fold that combines G's
// constant (first) with N's: N's operation, inverted under a sub G.
struct ConstantChain {
  uint16_t g;
  uint16_t n;
  unsigned fold;
};
constexpr ConstantChain kConstantChains[] = {
    {kGoAdd, kGoAdd, kFoldAddOp},   {kGoAdd, kGoSub, kFoldSubOp}, {kGoSub, kGoAdd, kFoldSubOp},
    {kGoSub, kGoSub, kFoldAddOp},   {kGoMult, kGoMult, kFoldMultOp}, {kGoAnd, kGoAnd, kFoldAndOp},
    {kGoOr, kGoOr, kFoldOrOp},
};

// The constant operand of an operation of the chains: the last one only
// when a sub is involved; its index, or 0.
unsigned constant_slot(GenRec* g, bool last_only) {
  const bool a = as_cnt(op_at(g, 1)) != nullptr, b = as_cnt(op_at(g, 2)) != nullptr;
  if (a == b) return 0;
  if (b) return 2;
  return last_only ? 0 : 1;
}

void dump_gen_line(const GenRec* q, const GenRec* n, const GenRec* g) {
  const char* tag = q == g ? "base" : q == n ? "targ" : "    ";
  std::fprintf(stderr, "%s::%x:(%2x),(%2x):", tag, q->h.serial, q->h.code, q->h.data_kind);
  const unsigned count = op_count(const_cast<GenRec*>(q));
  auto operand = [&](unsigned i) {
    const IrRecord* r = op_at(const_cast<GenRec*>(q), i);
    std::fprintf(stderr, " [%x](%x)", r ? r->kind : 0u, r ? r->serial : 0u);
  };
  auto constant = [&](unsigned i, const char* name) {
    if (const CntRec* c = as_cnt(op_at(const_cast<GenRec*>(q), i)); c && is_integer_kind(c->h.data_kind))
      std::fprintf(stderr, " %s:%d ", name, static_cast<int>(const_int_value(c)));
  };
  if (count == 3) {
    for (unsigned i = 0; i < 3; ++i) operand(i);
    constant(1, "cnt_op2");
    constant(2, "cnt_op3");
  } else if (count == 2) {
    operand(0);
    operand(1);
    std::fprintf(stderr, "             ");
    constant(1, "cnt_op2");
  } else {
    std::fprintf(stderr, "    OPE_NUM is not 2 & 3 ");
  }
  std::fprintf(stderr, "\n");
}

void dump_block(OudRec* o, const GenRec* n, const GenRec* g) {
  for (GenRec* q = first_op(o); q; q = next_op(q)) dump_gen_line(q, n, g);
}

// The reassociation dump around one rewrite.
struct ReassocDump {
  bool on;
  OudRec* o;
  ReassocDump(CcRun& run, OudRec* block, const GenRec* n, const GenRec* g)
      : on((run.mp.sw.mp_subdump & kDumpReassoc) != 0), o(block) {
    if (!on) return;
    std::fprintf(stderr, "%s\n", std::string(69, '*').c_str());
    std::fprintf(stderr, "<<< targ=%x base=%x >>>\n", n->h.serial, g->h.serial);
    std::fprintf(stderr, "=== Before action : OUD=%x\n", o->h.serial);
    dump_block(o, n, g);
  }
  void after(const GenRec* g) {
    if (!on) return;
    std::fprintf(stderr, "%s\n", std::string(69, '-').c_str());
    std::fprintf(stderr, "=== After  action : OUD=%x\n", o->h.serial);
    dump_block(o, nullptr, g);
  }
};

// x op c1 computed earlier, then (x op c1) op' c2: x op' (c2 fold c1).
bool constant_chain(CcRun& run, OudRec* o, GenRec* g) {
  for (const ConstantChain& rule : kConstantChains) {
    if (rule.g != g->h.code) continue;
    const bool g_sub = g->h.code == kGoSub;
    const unsigned gc = constant_slot(g, g_sub);
    if (!gc) continue;
    const unsigned gv = 3 - gc;
    GenRec* n = foldable_source(run, g, op_at(g, gv));
    if (!n || n->h.code != rule.n || n->h.data_kind != g->h.data_kind) continue;
    if (n->h.code == kGoSub && gc != 2) continue;
    const unsigned nc = constant_slot(n, g_sub || n->h.code == kGoSub);
    if (!nc) continue;
    CntRec* c2 = as_cnt(op_at(g, gc));
    CntRec* c1 = as_cnt(op_at(n, nc));
    const unsigned k = g->h.data_kind;
    if (c1->h.data_kind != k || c2->h.data_kind != k) continue;
    CntRec* c = FoldConverted(run, rule.fold, k, c2, c1);
    if (!c) continue;
    ReassocDump dump(run, o, n, g);
    SetOperandSlot(op_slot(g, gv), op_at(n, 3 - nc));
    SetOperandSlot(op_slot(g, gc), &c->h);
    DeleteOperation(run, o, n, true);
    dump.after(g);
    return true;
  }
  return false;
}

// A shift of an earlier shift by constant counts: one shift by the sum.
bool shift_chain(CcRun& run, OudRec* o, GenRec* g) {
  GenRec* n = foldable_source(run, g, op_at(g, 1));
  if (!n || n->h.code != g->h.code) return false;
  PairCtx c{run, o, g, n, reinterpret_cast<StdRec*>(op_at(g, 1))};
  if (!shift_pair(c)) return false;
  ReassocDump dump(run, o, n, g);
  if (!do_shift_pair(c)) return false;
  dump.after(g);
  return true;
}

// The operand a negation (0 - x or umin x) or a complement inverts.
IrRecord* inverted_operand(GenRec* g) {
  if (g->h.code == kGoUmin || g->h.code == kGoNot) return op_at(g, 1);
  if (g->h.code == kGoSub && is_zero_int(op_at(g, 1))) return op_at(g, 2);
  return nullptr;
}

// A negation of a negation, a complement of a complement: the innermost
// operand.
bool cancel(CcRun& run, OudRec* o, GenRec* g) {
  IrRecord* t = inverted_operand(g);
  if (!t) return false;
  GenRec* n = foldable_source(run, g, t);
  if (!n || n->h.data_kind != g->h.data_kind) return false;
  IrRecord* x = inverted_operand(n);
  if (!x || (g->h.code == kGoNot) != (n->h.code == kGoNot)) return false;
  if (x->data_kind != g->h.data_kind) return false;
  PairCtx c{run, o, g, n, reinterpret_cast<StdRec*>(t)};
  ReassocDump dump(run, o, n, g);
  move_and_drop(c, x);
  dump.after(c.g);
  return true;
}

// y + (-x) and (-x) + y as y - x, y - (-x) as y + x.
bool added_negation(CcRun& run, OudRec* o, GenRec* g) {
  for (unsigned ti = 2; ti >= 1; --ti) {
    if (ti == 1 && g->h.code == kGoSub) break;
    IrRecord* t = op_at(g, ti);
    GenRec* n = foldable_source(run, g, t);
    if (!n || n->h.data_kind != g->h.data_kind || n->h.code == kGoNot) continue;
    IrRecord* x = inverted_operand(n);
    IrRecord* y = op_at(g, 3 - ti);
    if (!x || x->data_kind != g->h.data_kind || !y || y->data_kind != g->h.data_kind) continue;
    ReassocDump dump(run, o, n, g);
    // y's slot first, so that the order is y then x.
    SetOperandSlot(op_slot(g, 1), y);
    SetOperandSlot(op_slot(g, 2), x);
    g->h.code = g->h.code == kGoAdd ? kGoSub : kGoAdd;
    DeleteOperation(run, o, n, true);
    dump.after(g);
    return true;
  }
  return false;
}

// a op (a op b), in any arrangement, as a op b; and x op ~x as 0 or -1.
bool and_or_chain(CcRun& run, OudRec* o, GenRec* g) {
  if (constant_chain(run, o, g)) return true;
  for (unsigned ti = 1; ti <= 2; ++ti) {
    IrRecord* t = op_at(g, ti);
    GenRec* n = foldable_source(run, g, t);
    if (!n || n->h.data_kind != g->h.data_kind) continue;
    IrRecord* a = op_at(g, 3 - ti);
    if (n->h.code == g->h.code && !as_cnt(a) && !as_cnt(op_at(n, 1)) && !as_cnt(op_at(n, 2))) {
      IrRecord* b = op_at(n, 1) == a ? op_at(n, 2) : op_at(n, 2) == a ? op_at(n, 1) : nullptr;
      if (!b) continue;
      ReassocDump dump(run, o, n, g);
      SetOperandSlot(op_slot(g, ti), b);
      DeleteOperation(run, o, n, true);
      dump.after(g);
      return true;
    }
    const unsigned k = g->h.data_kind;
    if (n->h.code != kGoNot || (k != kDkI2 && k != kDkI4)) continue;
    PairCtx c{run, o, g, n, reinterpret_cast<StdRec*>(t)};
    if (!with_complement(c)) continue;
    ReassocDump dump(run, o, n, g);
    const bool done = g->h.code == kGoAnd ? do_and_complement(c) : do_or_complement(c);
    dump.after(c.g);
    return done;
  }
  return false;
}

}  // namespace

bool reassoc_dispatch(CcRun& run, GenRec* g, OudRec* o) {
  if (!reassoc_type(g->h.data_kind)) return false;
  switch (g->h.code) {
    case kGoAdd: return constant_chain(run, o, g) || added_negation(run, o, g);
    case kGoMult: return constant_chain(run, o, g);
    case kGoAnd: case kGoOr: return and_or_chain(run, o, g);
    case kGoSub: return constant_chain(run, o, g) || cancel(run, o, g) || added_negation(run, o, g);
    case kGoShftll: case kGoShftrl: case kGoShftla: case kGoShftra: return shift_chain(run, o, g);
    case kGoUmin: case kGoNot: return cancel(run, o, g);
    default: return false;
  }
}

bool simp_pair(CcRun& run, GenRec* g, OudRec* o, GenRec*& next) {
  if (!(run.mp.sw.mp_Xflags & kXPairRulesOnly) && !rules_allowed(run)) return false;
  GenRec* p = previous(g);
  if (!p) return false;
  for (const PairRule& r : kPairRules) {
    if (r.g != g->h.code || r.p != p->h.code) continue;
    StdRec* t = single_use_temp(op_at(p, 0));
    if (!t || !defines_temp(p, t)) break;
    PairCtx c{run, o, g, p, t};
    if (!r.applies(c) || !r.apply(c)) break;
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
