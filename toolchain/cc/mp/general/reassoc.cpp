// The reassociation rules of common-expression elimination: an earlier
// operation of the block whose result a later one alone reads folded
// into the later one, so that chains of constants, shifts, negations and
// products shrink to one operation before the search for an equal
// expression.
#include "toolchain/cc/mp/general/local_rules.h"

#include <cstdio>
#include <string>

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

constexpr int32_t kXStrictCompares = 0x08, kDumpReassoc = 0x100;
constexpr unsigned kFoldAddOp = 5, kFoldSubOp = 6, kFoldMultOp = 7, kFoldOrOp = 11, kFoldAndOp = 12;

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



// (-x) ± (-y), both negations just before G: -(x ± y).
bool negated_pair(CcRun& run, OudRec* o, GenRec* g) {
  const unsigned k = g->h.data_kind;
  GenRec* n1 = adjacent_source(g, 1);
  GenRec* n2 = adjacent_source(g, 2);
  if (!n1 || !n2 || n1 == n2 || !is_negation(n1) || !is_negation(n2)) return false;
  if (n1->h.data_kind != k || n2->h.data_kind != k) return false;
  IrRecord* x = inverted_operand(n1);
  IrRecord* y = inverted_operand(n2);
  if (!x || !y || x->data_kind != k || y->data_kind != k) return false;
  ReassocDump dump(run, o, n1, g);
  IrRecord* t = op_at(g, 1);
  recode_gen(run, o, n1, g->h.code, x, y);
  g = recode_gen(run, o, g, kGoSub, &zero_const(run.ir, k)->h, t);
  DeleteOperation(run, o, n2, true);
  dump.after(g);
  return true;
}

// (a | b) & (a | c) as a | (b & c), (a & b) | (a & c) as a & (b | c).
bool distribution(CcRun& run, OudRec* o, GenRec* g) {
  const unsigned k = g->h.data_kind;
  const uint16_t inner = g->h.code == kGoAnd ? kGoOr : kGoAnd;
  GenRec* n1 = adjacent_source(g, 1);
  GenRec* n2 = adjacent_source(g, 2);
  if (!n1 || !n2 || n1 == n2 || n1->h.code != inner || n2->h.code != inner) return false;
  if (n1->h.data_kind != k || n2->h.data_kind != k) return false;
  for (unsigned i = 1; i <= 2; ++i)
    for (unsigned j = 1; j <= 2; ++j) {
      IrRecord* a = op_at(n1, i);
      if (a != op_at(n2, j)) continue;
      IrRecord* b = op_at(n1, 3 - i);
      IrRecord* c = op_at(n2, 3 - j);
      if (a->data_kind != k || b->data_kind != k || c->data_kind != k) return false;
      ReassocDump dump(run, o, n1, g);
      IrRecord* t = op_at(g, 1);
      recode_gen(run, o, n1, g->h.code, b, c);
      g = recode_gen(run, o, g, inner, a, t);
      DeleteOperation(run, o, n2, true);
      dump.after(g);
      return true;
    }
  return false;
}

bool factoring(CcRun& run, OudRec* o, GenRec* g) {
  const Factor f = find_factor(g, false);
  if (!f.n1) return false;
  ReassocDump dump(run, o, f.n1, g);
  apply_factor(run, o, g, f);
  dump.after(g);
  return true;
}

// A product of the two operations just before it: two negations cancel;
// one, just before the product, moves outwards.
bool mult_negations(CcRun& run, OudRec* o, GenRec* g) {
  const unsigned k = g->h.data_kind;
  GenRec* n[3] = {nullptr, adjacent_source(g, 1), adjacent_source(g, 2)};
  if (!n[1] || !n[2] || n[1] == n[2] || n[1]->h.data_kind != k || n[2]->h.data_kind != k) return false;
  IrRecord* x[3] = {nullptr, is_negation(n[1]) ? inverted_operand(n[1]) : nullptr,
                    is_negation(n[2]) ? inverted_operand(n[2]) : nullptr};
  for (unsigned i = 1; i <= 2; ++i)
    if (x[i] && x[i]->data_kind != k) return false;
  if (x[1] && x[2]) {
    ReassocDump dump(run, o, n[2], g);
    SetOperandSlot(op_slot(g, 1), x[1]);
    SetOperandSlot(op_slot(g, 2), x[2]);
    DeleteOperation(run, o, n[1], true);
    DeleteOperation(run, o, n[2], true);
    dump.after(g);
    return true;
  }
  const unsigned i = x[1] ? 1 : x[2] ? 2 : 0;
  if (!i || n[i] != previous(g)) return false;
  ReassocDump dump(run, o, n[i], g);
  IrRecord* t = op_at(g, i);
  IrRecord* u = op_at(g, 3 - i);
  if (i == 1) recode_gen(run, o, n[i], kGoMult, x[i], u);
  else recode_gen(run, o, n[i], kGoMult, u, x[i]);
  g = recode_gen(run, o, g, kGoSub, &zero_const(run.ir, k)->h, t);
  dump.after(g);
  return true;
}

// Conditional branches to the goto's own target just before it change
// nothing: either way control reaches the target.
bool goto_cleanup(CcRun& run, OudRec* o, GenRec* g) {
  IrRecord* target = op_at(g, 0);
  bool deleted = false;
  for (GenRec* p = previous(g); p && p->h.code >= kGoBlt && p->h.code <= kGoBne && op_at(p, 0) == target;
       p = previous(g)) {
    DeleteGenCascade(run, p, o, false);
    deleted = true;
  }
  return deleted;
}

// (x + c1) compared with c2 as x with c2 - c1, (x - c1) as x with c2 + c1,
// on signed values whose sums are not expected to wrap; a bound that the
// type cannot hold leaves the compare.
bool compare_chain(CcRun& run, OudRec* o, GenRec* g) {
  const unsigned k = g->h.data_kind;
  if (k != kDkI2 && k != kDkI4) return false;
  CntRec* c2 = as_cnt(op_at(g, 2));
  IrRecord* t = op_at(g, 1);
  if (!c2 || c2->h.data_kind != k || !t || t->data_kind != k) return false;
  GenRec* n = foldable_source(run, g, t);
  if (!n || (n->h.code != kGoAdd && n->h.code != kGoSub) || n->h.data_kind != k) return false;
  const unsigned cs = as_cnt(op_at(n, 2)) ? 2 : n->h.code == kGoAdd && as_cnt(op_at(n, 1)) ? 1 : 0;
  if (!cs) return false;
  CntRec* c1 = as_cnt(op_at(n, cs));
  IrRecord* x = op_at(n, 3 - cs);
  if (c1->h.data_kind != k || !x || x->kind == kKindCnt || x->data_kind != k) return false;
  const bool add = n->h.code == kGoAdd;
  const int64_t v = add ? const_int_value(c2) - const_int_value(c1) : const_int_value(c2) + const_int_value(c1);
  const unsigned bits = type_bits(k);
  if (v < -(int64_t{1} << (bits - 1)) || v >= (int64_t{1} << (bits - 1))) return false;
  CntRec* c = FoldConverted(run, add ? kFoldSubOp : kFoldAddOp, k, c2, c1);
  if (!c) return false;
  ReassocDump dump(run, o, n, g);
  SetOperandSlot(op_slot(g, 1), x);
  SetOperandSlot(op_slot(g, 2), &c->h);
  DeleteOperation(run, o, n, true);
  dump.after(g);
  return true;
}

// The identities of and, or and exor with 0 and -1: the code, the
// constant, and whether the result is that constant or the other
// operand.
struct Identity {
  uint16_t code;
  int32_t value;
  bool gives_constant;
};
constexpr Identity kIdentities[] = {
    {kGoAnd, 0, true}, {kGoAnd, -1, false}, {kGoOr, 0, false}, {kGoOr, -1, true}, {kGoExor, 0, false},
};

bool identity(CcRun& run, OudRec* o, GenRec* g) {
  const unsigned k = g->h.data_kind;
  if (k != kDkI2 && k != kDkI4) return false;
  IrRecord* a = op_at(g, 1);
  IrRecord* b = op_at(g, 2);
  if (!a || !b || a->data_kind != k || b->data_kind != k) return false;
  CntRec* c = as_cnt(b) ? as_cnt(b) : as_cnt(a);
  IrRecord* other = c == as_cnt(b) ? a : b;
  if (!c || other->kind == kKindCnt) return false;
  const int64_t v = const_int_value(c);
  for (const Identity& row : kIdentities) {
    if (row.code != g->h.code || row.value != v) continue;
    RewriteSimplified(run, o, g, Simplified{true, false, row.gives_constant ? &c->h : other});
    return true;
  }
  return false;
}

}  // namespace

bool reassoc_dispatch(CcRun& run, GenRec* g, OudRec* o) {
  const uint16_t code = g->h.code;
  if (code == kGoGoto) return goto_cleanup(run, o, g);
  if (!reassoc_type(g->h.data_kind)) return false;
  if ((code >= kGoLt && code <= kGoNe) || (code >= kGoBlt && code <= kGoBne))
    return (run.mp.sw.mp_Xflags & kXStrictCompares) && compare_chain(run, o, g);
  switch (code) {
    case kGoAdd:
      return constant_chain(run, o, g) || negated_pair(run, o, g) || factoring(run, o, g) ||
             added_negation(run, o, g);
    case kGoSub:
      return constant_chain(run, o, g) || negated_pair(run, o, g) || cancel(run, o, g) || factoring(run, o, g) ||
             added_negation(run, o, g);
    case kGoMult: return constant_chain(run, o, g) || mult_negations(run, o, g);
    case kGoAnd: case kGoOr: return and_or_chain(run, o, g) || identity(run, o, g) || distribution(run, o, g);
    case kGoExor: return identity(run, o, g);
    case kGoShftll: case kGoShftrl: case kGoShftla: case kGoShftra: return shift_chain(run, o, g);
    case kGoUmin: case kGoNot: return cancel(run, o, g);
    default: return false;
  }
}

}  // namespace cc
