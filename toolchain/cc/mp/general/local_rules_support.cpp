// The tests and rewrites the pair rules and the reassociation rules
// share.
#include "toolchain/cc/mp/general/local_rules_support.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc::local_rules {

namespace {

constexpr unsigned kFoldAddOp = 5, kFoldSubOp = 6;

// Whether n comes before g in g's block (a forward walk stops at the
// block's end).
bool earlier_in_block(GenRec* n, GenRec* g) {
  // Starts after n, so an operation is not earlier than itself.
  for (GenRec* q = next_op(n); q; q = next_op(q))
    if (q == g) return true;
  return false;
}

}  // namespace

// A temporary with exactly one use can be folded into its reader and its definition then dropped,
// as nobody else needs the value. Null for anything else.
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

// Width in bits of an integer kind, or 0 for any other kind, which shift_pair takes as a refusal.
unsigned type_bits(unsigned k) {
  switch (k) {
    case kDkI1: case kDkU1: return 8;
    case kDkI2: case kDkU2: return 16;
    case kDkI4: case kDkU4: return 32;
    case kDkI8: case kDkU8: return 64;
    default: return 0;
  }
}

// Skips statement markers, so two operations count as neighbours even when a source statement
// begins between them.
GenRec* previous(GenRec* g) {
  GenRec* p = prev_op(g);
  while (p && p->h.code == kGoSid) p = prev_op(p);
  return p;
}

// The operation and the temporary must name each other; a temporary whose def points elsewhere is
// not taken as p's result.
bool defines_temp(const GenRec* p, const StdRec* t) { return op_at(p, 0) == &t->h && t->def == &p->h; }


// Turns g into a move of v and deletes p. The rewrite comes first, so that the temporary has lost
// its reader when its definition goes. c.g is updated because the caller continues from the
// operation before it. On false nothing has changed.
bool move_and_drop(PairCtx& c, IrRecord* v) {
  // The rewrite takes a value of the operation's own type only.
  if (!v || v->data_kind != c.g->h.data_kind) return false;
  Simplified s{true, false, v};
  c.g = RewriteSimplified(c.run, c.o, c.g, s);
  DeleteOperation(c.run, c.o, c.p, true);
  return true;
}

// Two shifts of the same code and type merge when both counts and their sum are below the width.
// On 32 bits, counts 3 and 4 pass with sum 7, while 20 and 12 give 32 and are refused, since a
// single shift by the full width is not a usable count.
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
// Rewrites (x shift 3) shift 4 as x shift 7. The new count is built before any operand is touched,
// so a failed conversion or fold leaves both operations as they were.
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
// No bit is set in both x and its complement, so the result is zero whatever x holds.
bool do_and_complement(PairCtx& c) { return move_and_drop(c, &zero_const(c.run.ir, c.g->h.data_kind)->h); }

bool or_complement(PairCtx& c) {
  const unsigned k = c.g->h.data_kind;
  const bool typed = k == kDkI1 || k == kDkI2 || k == kDkI4 || k == kDkU1 || k == kDkU2 || k == kDkU4;
  return typed && with_complement(c);
}
// x or its complement sets every bit. The constant is folded as 0 - 1 in the operation's type,
// which gives -1 when signed and 255 for an unsigned byte.
bool do_or_complement(PairCtx& c) {
  const unsigned k = c.g->h.data_kind;
  CntRec* ones = FoldConverted(c.run, kFoldSubOp, k, zero_const(c.run.ir, k), one_const(c.run.ir, k));
  return ones && move_and_drop(c, &ones->h);
}

// Whether n's operands still hold the same values at g, so that n's work may be done there
// instead. The variables n reads are collected in ref, and each operation between the two must set
// none of them. Constants and temporaries are skipped; any other operand, or a variable without an
// id, gives false. n must come before g in the block.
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
    // def is emptied for each operation, as gen_sets adds to it.
    bv_reset(run, def);
    if (gen_sets(run, q, def, nullptr)) return false;
    for (int32_t w = 0; w < def->length / 4; ++w)
      if (def->words()[w] & ref->words()[w]) return false;
  }
  return true;
}

// The operation computing r, at any distance before g in the block, if g's side may take over its
// operands. adjacent_source is the stricter form by position.
GenRec* foldable_source(CcRun& run, GenRec* g, IrRecord* r) {
  StdRec* t = single_use_temp(r);
  if (!t || !t->def) return nullptr;
  auto* n = reinterpret_cast<GenRec*>(t->def);
  if (!defines_temp(n, t) || !earlier_in_block(n, g) || !valid_for(run, n, g)) return nullptr;
  return n;
}

bool reassoc_type(unsigned k) { return k == kDkI2 || k == kDkI4 || k == kDkU2 || k == kDkU4; }

// What lies under a negation or a complement. Both kinds are accepted, so a caller that wants only
// one must test the code first, as chain_negation does with is_negation.
IrRecord* inverted_operand(GenRec* g) {
  if (g->h.code == kGoUmin || g->h.code == kGoNot) return op_at(g, 1);
  if (g->h.code == kGoSub && is_zero_int(op_at(g, 1))) return op_at(g, 2);
  return nullptr;
}


bool is_negation(GenRec* g) { return g->h.code == kGoUmin || (g->h.code == kGoSub && is_zero_int(op_at(g, 1))); }

// Finds the operation computing operand i only if it is one of the two before g, statement markers
// not counted. When both operands of g have different sources found this way, those two fill both
// places and nothing else lies between, so find_factor needs no valid_for test.
GenRec* adjacent_source(GenRec* g, unsigned i) {
  StdRec* t = single_use_temp(op_at(g, i));
  if (!t || !t->def) return nullptr;
  auto* n = reinterpret_cast<GenRec*>(t->def);
  if (!defines_temp(n, t)) return nullptr;
  GenRec* p = previous(g);
  if (p == n) return n;
  return p && previous(p) == n ? n : nullptr;
}

// Gives g a new code and two new operands while keeping its result, type and flags. The model is a
// stack record with its operand slots right behind it. Callers that go on using the operation must
// take the returned one.
GenRec* recode_gen(CcRun& run, OudRec* o, GenRec* g, uint16_t code, IrRecord* a, IrRecord* b) {
  struct {
    GenRec g;
    IrRecord* ops[3];
  } model{};
  model.g.h.code = code;
  model.g.h.data_kind = g->h.data_kind;
  model.g.flags = g->flags;
  model.g.flags2 = g->flags2;
  model.ops[0] = op_at(g, 0);
  model.ops[1] = a;
  model.ops[2] = b;
  return RewriteGen(run, o, &model.g, g, true);
}

// Looks for a factor common to the two products g adds or subtracts. For t1 = x * z, t2 = y * z,
// the pair (2, 2) matches with a = z, b = x and c = y. Operands are compared as records, not by
// value. An empty n1 means no factor. With same_kind, each product's two operands must be of one
// record kind.
Factor find_factor(GenRec* g, bool same_kind) {
  const unsigned k = g->h.data_kind;
  if ((g->h.code != kGoAdd && g->h.code != kGoSub) || !reassoc_type(k)) return {};
  GenRec* n1 = adjacent_source(g, 1);
  GenRec* n2 = adjacent_source(g, 2);
  if (!n1 || !n2 || n1 == n2 || n1->h.code != kGoMult || n2->h.code != kGoMult) return {};
  if (n1->h.data_kind != k || n2->h.data_kind != k) return {};
  auto one_kind = [](GenRec* n) { return op_at(n, 1)->kind == op_at(n, 2)->kind; };
  if (same_kind && (!one_kind(n1) || !one_kind(n2))) return {};
  // The later positions win: (2, 2) is tried first.
  for (unsigned i = 2; i >= 1; --i)
    for (unsigned j = 2; j >= 1; --j) {
      IrRecord* a = op_at(n1, i);
      if (a != op_at(n2, j)) continue;
      // Positions are 1 and 2, so 3 - i is the other operand of the product.
      IrRecord* b = op_at(n1, 3 - i);
      IrRecord* c = op_at(n2, 3 - j);
      if (a->data_kind != k || b->data_kind != k || c->data_kind != k) return {};
      return {n1, n2, a, b, c};
    }
  return {};
}

// x * z - y * z becomes t1 = x - y, then t1 * z. The first product's operation is reused for the
// sum or difference and keeps t1 as its result; b comes from n1 and c from n2, so a subtraction
// keeps its order. n2 goes last, once g no longer reads it.
void apply_factor(CcRun& run, OudRec* o, GenRec*& g, const Factor& f) {
  IrRecord* t1 = op_at(g, 1);
  recode_gen(run, o, f.n1, g->h.code, f.b, f.c);
  g = recode_gen(run, o, g, kGoMult, t1, f.a);
  DeleteOperation(run, o, f.n2, true);
}

namespace {

// The negation a chain of single-use products leads to from r (operand 2
// of each product first), with the product reading it; the depth bounds
// the walk.
struct ChainNegation {
  GenRec* negation = nullptr;
  GenRec* reader = nullptr;
  unsigned slot = 0;
};
ChainNegation chain_negation(CcRun& run, GenRec* g, GenRec* reader, unsigned slot, unsigned depth) {
  // Validity is tested up to g, the root of the chain, even when the reader is a product nested
  // further down.
  GenRec* n = foldable_source(run, g, op_at(reader, slot));
  if (!n || n->h.data_kind != g->h.data_kind) return {};
  // The front end writes -x as umin: it cancels as 0 - x does.
  if (is_negation(n)) {
    IrRecord* x = inverted_operand(n);
    if (!(is_var_or_prg(x) || is_kind(x, kKindStd)) || x->data_kind != g->h.data_kind) return {};
    return {n, reader, slot};
  }
  if (n->h.code != kGoMult || depth == 0) return {};
  // Everything under operand 1 is searched before operand 2, and the first negation found wins.
  for (unsigned s = 1; s <= 2; ++s)
    if (ChainNegation c = chain_negation(run, g, n, s, depth - 1); c.negation) return c;
  return {};
}

}  // namespace

// Two negated factors cancel: (-x) * (y * (-z)) becomes x * (y * z). One negation is needed under
// each operand of g, and both are found before anything is edited, so a refusal changes nothing.
// Up to eight nested products are passed through on each side.
bool bypass_negations(CcRun& run, OudRec* o, GenRec* g) {
  if (g->h.code != kGoMult || !reassoc_type(g->h.data_kind)) return false;
  constexpr unsigned kDepth = 8;
  const ChainNegation a = chain_negation(run, g, g, 1, kDepth);
  if (!a.negation) return false;
  const ChainNegation b = chain_negation(run, g, g, 2, kDepth);
  if (!b.negation || b.negation == a.negation) return false;
  for (const ChainNegation& c : {a, b}) {
    // The reader is pointed at the bare operand first, which leaves the negation without a use
    // before it is deleted.
    SetOperandSlot(op_slot(c.reader, c.slot), inverted_operand(c.negation));
    DeleteOperation(run, o, c.negation, true);
  }
  return true;
}

}  // namespace cc::local_rules
