/*
 * Finds a cheaper equivalent of one operation from its constant or identical operands, and
 * rewrites the operation in place. SimplifyGen only reads the operation and answers with a
 * Simplified; RewriteSimplified turns that answer into a move or a subtraction from zero and keeps
 * use counts and definition links in step. FoldGen chains the two for codes in the fold class,
 * while FoldOperator asks the same question about two loose operands without touching any block.
 * RewriteGen instead copies a whole model operation over an existing one. An unchanged answer
 * means the operation stays as it is; it does not signal an error.
 */
#include "toolchain/cc/mp/general/simplify.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr unsigned kFoldAddOp = 5, kFoldSubOp = 6, kFoldMultOp = 7, kFoldDivOp = 8, kFoldModOp = 9,
                   kFoldOrOp = 11, kFoldAndOp = 12, kFoldExorOp = 13, kFoldNotOp = 4, kFoldCallForm = 24;

// The fold code of each compare, lt to ne.
constexpr unsigned kCompareFolds[] = {16, 17, 14, 19, 18, 15};

struct ShiftFold {
  uint16_t code;
  unsigned fold;
};
constexpr ShiftFold kShiftFolds[] = {{kGoShftla, 20}, {kGoShftra, 21}, {kGoShftll, 22}, {kGoShftrl, 23}};

// The codes of the fold class.
constexpr uint16_t kFoldClass[] = {kGoAdd, kGoSub, kGoMult,  kGoDiv,  kGoMod,    kGoMax,  kGoMin,  kGoSqrt,
                                   kGoShftll, kGoShftrl, kGoShftla, kGoShftra, kGoConv, kGoAnd, kGoOr, kGoExor,
                                   kGoNot, 56, 57, 58, 59, 60, 61, kGoBload, kGoCallpe, kGoUmin, 99};

const CntRec* as_cnt(const IrRecord* r) { return is_kind(r, kKindCnt) ? reinterpret_cast<const CntRec*>(r) : nullptr; }
bool is_int_const(const CntRec* c) { return c && is_integer_kind(c->h.data_kind); }
bool logical_or_int(unsigned k) { return is_integer_kind(k) || k == kDkL1 || k == kDkL4; }

// Gives null for anything it will not fold, which callers take as "leave the operation alone".
// Only the not operation may come without b. The result type may be logical (L1 or L4), but the
// operands must be integer or floating constants.
CntRec* fold(CcRun& run, unsigned op, unsigned type, const CntRec* a, const CntRec* b) {
  if (!a || (b == nullptr && op != kFoldNotOp)) return nullptr;
  if (!is_integer_kind(type) && !is_float_kind(type) && !(type == kDkL1 || type == kDkL4)) return nullptr;
  if (!is_integer_kind(a->h.data_kind) && !is_float_kind(a->h.data_kind)) return nullptr;
  if (b && !is_integer_kind(b->h.data_kind) && !is_float_kind(b->h.data_kind)) return nullptr;
  // Constants are shared records: the folded mark (which also means
  // placed in memory) is left off.
  return FoldConverted(run, op, type, a, b);
}

// The class of an integer or floating constant (ConstClass stops on other
// kinds).
bool const_class(CcRun& run, const CntRec* c, int32_t& cls) {
  if (!c) return false;
  const unsigned k = c->h.data_kind;
  if (!is_integer_kind(k) && !is_float_kind(k)) return false;
  cls = ConstClass(run, c);
  return true;
}

bool is_minus_one_small(CcRun& run, const CntRec* c) {
  int32_t cls = 0;
  return c && is_small_signed(c->h.data_kind) && const_class(run, c, cls) && cls == -1;
}

Simplified move_of(IrRecord* v) { return Simplified{true, false, v}; }
Simplified neg_of(IrRecord* v) { return Simplified{true, true, v}; }
// A failed fold (null) becomes the unchanged answer, so callers can pass the result of fold
// straight through.
Simplified folded(CntRec* c) { return c ? move_of(&c->h) : Simplified{}; }

}  // namespace

bool in_fold_class(unsigned code) {
  for (uint16_t c : kFoldClass)
    if (c == code) return true;
  return false;
}

Simplified SimplifyGen(CcRun& run, const GenRec* g) {
  // This switch bit turns all simplification off; FoldOperator repeats the test because its fold
  // 24 path never comes through here.
  if (run.mp.sw.mp_uflags & 0x1) return {};
  const unsigned code = g->h.code;
  const unsigned type = g->h.data_kind;
  IrRecord* a = op_at(g, 1);
  IrRecord* b = op_at(g, 2);
  const CntRec* ca = as_cnt(a);
  const CntRec* cb = as_cnt(b);
  const bool both = ca && cb;
  int32_t cls = 0;
  switch (code) {
    case kGoAdd:
      // With two constants the fold alone decides: if it fails, the neutral-operand tests below
      // are not tried.
      if (both) return folded(fold(run, kFoldAddOp, type, ca, cb));
      // Only an integer zero counts as neutral. In floating arithmetic -0.0 + 0.0 is +0.0, so x +
      // 0.0 is not always x.
      if (is_int_const(ca) && const_is_zero(ca) && b) return move_of(b);
      if (is_int_const(cb) && const_is_zero(cb) && a) return move_of(a);
      return {};
    case kGoSub:
      // x - x is 0 for integers only: a floating infinity or NaN gives NaN.
      if (a && a == b && is_integer_kind(type) && a->data_kind == type) return move_of(&zero_const(run.ir, type)->h);
      if (both) return folded(fold(run, kFoldSubOp, type, ca, cb));
      // Only a zero on the right is dropped; 0 - x is already the form that a negation is
      // rewritten to.
      if (is_int_const(cb) && const_is_zero(cb) && a) return move_of(a);
      return {};
    case kGoMult: {
      if (both) return folded(fold(run, kFoldMultOp, type, ca, cb));
      if (is_float_kind(type) || !(ca || cb)) return {};
      const CntRec* c = ca ? ca : cb;
      IrRecord* other = ca ? b : a;
      if (!other || !const_class(run, c, cls)) return {};
      // The zero operand itself serves as the product. If its kind is not the operation's,
      // RewriteSimplified converts it before use.
      if (cls == 0) return move_of(const_cast<IrRecord*>(&c->h));
      if (cls == 1 && is_integer_kind(other->data_kind)) return move_of(other);
      // x * -1 becomes 0 - x.
      if (is_minus_one_small(run, c)) return neg_of(other);
      return {};
    }
    case kGoDiv:
      if (both) return folded(fold(run, kFoldDivOp, type, ca, cb));
      if (cb && is_integer_kind(cb->h.data_kind) && const_class(run, cb, cls) && cls == 1 && a) return move_of(a);
      if (ca && !cb && is_integer_kind(ca->h.data_kind) && const_class(run, ca, cls) && cls == 0) return move_of(a);
      if (is_minus_one_small(run, cb) && a) return neg_of(a);
      return {};
    case kGoMod:
      return both ? folded(fold(run, kFoldModOp, type, ca, cb)) : Simplified{};
    case kGoExor:
      return both && logical_or_int(type) ? folded(fold(run, kFoldExorOp, type, ca, cb)) : Simplified{};
    case kGoNot:
      return ca && logical_or_int(type) ? folded(fold(run, kFoldNotOp, type, ca, nullptr)) : Simplified{};
    case kGoMax:
    case kGoMin: {
      if (!both) return {};
      // Both compares must fold before a side is picked. For max(3, 7) the fold of 3 < 7 is one,
      // so a loses and b, 7, is moved; for min(3, 7) the fold of 3 > 7 is not one, so a, 3, is
      // moved. Equal operands give a.
      CntRec* gt = fold(run, 18, type, ca, cb);
      CntRec* lt = fold(run, 16, type, ca, cb);
      if (!gt || !lt) return {};
      const bool a_wins = code == kGoMax ? !const_is_one(run.ir, lt) : !const_is_one(run.ir, gt);
      return move_of(a_wins ? a : b);
    }
    case kGoShftll:
    case kGoShftrl:
    case kGoShftla:
    case kGoShftra: {
      for (const ShiftFold& s : kShiftFolds)
        if (s.code == code && both) return folded(fold(run, s.fold, type, ca, cb));
      // A shift by integer zero leaves a, but for kGoShftll only when the type is I4 or U4.
      if (is_int_const(cb) && const_is_zero(cb) && a) {
        if (code == kGoShftll && type != kDkI4 && type != kDkU4) return {};
        return move_of(a);
      }
      return {};
    }
    case kGoAnd: {
      if (!ca) return {};
      if (both) return logical_or_int(type) ? folded(fold(run, kFoldAndOp, type, ca, cb)) : Simplified{};
      if (!is_small_signed(ca->h.data_kind) || !b) return {};
      cls = ConstClass(run, ca);
      // All ones in operand 1 leaves operand 2; zero there is itself the result.
      if (cls == -1) return move_of(b);
      if (cls == 0) return move_of(a);
      return {};
    }
    case kGoOr: {
      if (both) return logical_or_int(type) ? folded(fold(run, kFoldOrOp, type, ca, cb)) : Simplified{};
      // With one constant, on either side: all ones gives the constant,
      // zero the other operand.
      const CntRec* c = ca ? ca : cb;
      IrRecord* other = ca ? b : a;
      if (!c || !other || !is_small_signed(c->h.data_kind)) return {};
      cls = ConstClass(run, c);
      if (cls == -1) return move_of(const_cast<IrRecord*>(&c->h));
      if (cls == 0) return move_of(other);
      return {};
    }
    default:
      // The code's distance from kGoLt picks the fold: kGoLt is index 0 and gives 16, kGoNe is
      // index 5 and gives 15. The compare codes must therefore stay consecutive and in the table's
      // order.
      if (code >= kGoLt && code <= kGoNe && both) return folded(fold(run, kCompareFolds[code - kGoLt], type, ca, cb));
      return {};
  }
}

GenRec* RewriteSimplified(CcRun& run, OudRec* block, GenRec* g, const Simplified& given) {
  if (!given.changed) return g;
  Simplified s = given;
  IrRecord* result = op_at(g, 0);
  // The new move or sub is of the operation's own type: a constant of
  // another kind is converted when no value is lost; another operand of
  // another kind leaves the operation alone.
  if (s.value->data_kind != g->h.data_kind) {
    const CntRec* c = as_cnt(s.value);
    if (!c) return g;
    bool lossy = false;
    CntRec* k = convert_const(run.ir, g->h.data_kind, c, &lossy);
    if (!k || lossy || arith_status) return g;
    s.value = &k->h;
  }
  // Flags, type and result are read before gen_recode; after it only n is used.
  const uint32_t flags = g->flags, flags2 = g->flags2;
  const uint8_t type = g->h.data_kind;
  // The old operands' uses come off while g still holds them, and the new ones are counted once
  // the slots of n are filled. Moving either call would count the wrong operands.
  AdjustUseCounts(g, -1);
  GenRec* n = gen_recode(run, block, g, s.negate ? kGoSub : kGoMove);
  n->flags = flags;
  n->flags2 = flags2;
  op_slot(n, 0) = result;
  if (s.negate) {
    n->h.data_kind = type;
    op_slot(n, 1) = &zero_const(run.ir, type)->h;
    op_slot(n, 2) = s.value;
  } else {
    n->h.data_kind = type;
    op_slot(n, 1) = s.value;
  }
  AdjustUseCounts(n, 1);
  // The temporary must name the rewritten operation as its definition, because the subscript walk
  // follows def to look through temporaries.
  if (is_temp(result)) reinterpret_cast<StdRec*>(result)->def = &n->h;
  return n;
}

// Callers must go on with the returned operation rather than g, since a rewrite passes through
// gen_recode.
GenRec* FoldGen(CcRun& run, OudRec* block, GenRec* g) {
  if (!in_fold_class(g->h.code)) return g;
  return RewriteSimplified(run, block, g, SimplifyGen(run, g));
}

Folded FoldOperator(CcRun& run, IrRecord* a, IrRecord* b, unsigned fold_op, unsigned type) {
  if (run.mp.sw.mp_uflags & 0x1) return {};
  const CntRec* ca = as_cnt(a);
  const CntRec* cb = as_cnt(b);
  if (fold_op == kFoldCallForm) {
    // For fold 24 an integer one on either side gives a: operands 1 and 7 give 1, operands 7 and 1
    // give 7.
    if (is_int_const(ca) && const_is_one(run.ir, ca)) return {true, a};
    if (is_int_const(cb) && const_is_one(run.ir, cb)) return {true, a};
    if (ca && cb) {
      CntRec* r = fold(run, kFoldCallForm, type, ca, cb);
      if (r) return {true, &r->h};
    }
    return {};
  }
  static constexpr uint16_t kCodeOf[] = {0, 0, 0, 0, 0, kGoAdd, kGoSub, kGoMult, kGoDiv};
  // Keeps the index into kCodeOf within its filled entries, 5 to 8.
  if (fold_op < kFoldAddOp || fold_op > kFoldDivOp) return {};
  // The operation as a GEN of its own would be simplified the same way,
  // the negations left out.
  struct {
    GenRec g;
    IrRecord* ops[3];
  } probe{};
  probe.g.h.kind = kKindLgh;
  probe.g.h.code = kCodeOf[fold_op];
  probe.g.h.data_kind = static_cast<uint8_t>(type);
  // Slot 0 stays null, as SimplifyGen looks only at operands 1 and 2.
  probe.ops[1] = a;
  probe.ops[2] = b;
  Simplified s = SimplifyGen(run, &probe.g);
  // Folded has no place for a sign, so x * -1 comes back as not folded. A value that is returned
  // is an operand or a constant record, never part of the probe, and so outlives this call.
  if (!s.changed || s.negate) return {};
  return {true, s.value};
}

// Without adjust the use counts are left entirely to the caller. The model needs at least as many
// operands as the re-coded target, and its operand 0 replaces the target's result too.
GenRec* RewriteGen(CcRun& run, OudRec* block, const GenRec* model, GenRec* target, bool adjust) {
  if (adjust) AdjustUseCounts(target, -1);
  GenRec* n = gen_recode(run, block, target, model->h.code);
  n->h.data_kind = model->h.data_kind;
  n->flags = model->flags;
  n->flags2 = model->flags2;
  for (unsigned i = 0; i < op_count(n); ++i) op_slot(n, i) = op_at(model, i);
  if (adjust) AdjustUseCounts(n, 1);
  IrRecord* r = op_at(n, 0);
  if (is_temp(r)) {
    reinterpret_cast<StdRec*>(r)->def = &n->h;
    // A paired temporary has up to two component records, and each one present must point at the
    // new definition as well.
    if (r->kind == kKindCtd) {
      auto* c = reinterpret_cast<CtdRec*>(r);
      if (c->first_std) c->first_std->def = &n->h;
      if (c->second_std) c->second_std->def = &n->h;
    }
  }
  return n;
}

}  // namespace cc
