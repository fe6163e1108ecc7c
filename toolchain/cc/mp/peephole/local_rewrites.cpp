/*
 * Rewrites short patterns of copies, conversions, multiplications, compares and increments. Each
 * rule gets one operation and answers the one to go on from, or null when it was deleted.
 * ForwardCopy and CompareDifference look back to the operation that made a value, while
 * ReuseConversion and SinkIncrement look ahead; ConversionTrips can follow a variable into further
 * blocks. A rule that reads a value at another place first checks that it has not changed in
 * between, or reads a copy made earlier.
 */
#include "toolchain/cc/mp/peephole/local_rewrites.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/inline/inline_ir.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/peephole/peephole_support.h"
#include "toolchain/cc/mp/general/successor_walk.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool defines_with_result(const GenRec* g) { return kOperations[g->h.code].flags & (kOpBitResult | kOpBitCall); }

// The widenings that keep every value: 1 those whose round trip the
// stage reuses, 2 those into floating types whose value any narrower
// conversion may take from the source; 0 any other.
int widening_group(unsigned s, unsigned w) {
  // I2 to I4 gives 1, U1 to R4 gives 2, I4 to R4 gives 0 because R4 cannot hold every 32-bit
  // integer.
  const bool small_signed = s == kDkI1 || s == kDkI2, small_unsigned = s == kDkU1 || s == kDkU2;
  if ((small_signed && w == kDkI4) || (small_unsigned && w == kDkU4) || (s == kDkR4 && w == kDkR8)) return 1;
  if ((small_signed || small_unsigned) && w == kDkR4) return 2;
  if ((small_signed || small_unsigned || s == kDkI4 || s == kDkU4) && w == kDkR8) return 2;
  return 0;
}

bool group2_target(unsigned k) {
  return (k >= kDkI1 && k <= kDkI4) || (k >= kDkU1 && k <= kDkU4) || k == kDkR4 || k == kDkR8;
}

class ConversionTrips {
 public:
  ConversionTrips(CcRun& run, OudRec* b, GenRec* c)
      : run_(run), b_(b), c_(c), t_(op_at(c, 0)), x_(op_at(c, 1)), s_(c->h.data_kind),
        w_(t_ ? t_->data_kind : 0), group_(t_ && x_ && x_->data_kind == s_ ? widening_group(s_, w_) : 0) {}

  void run() {
    if (!group_ || is_kind(x_, kKindCnt)) return;
    StdRec* temp = as_std(t_);
    single_use_ = temp && temp->uses == 1;
    if (!walk(b_, next_op(c_))) return;
    // A variable's value goes on into the blocks that only this one
    // reaches; the copy then lives across them.
    if (group_ != 1 || !is_var_or_prg(t_) || operand_cid(t_) <= 0) return;
    PropagateToSuccessors(run_, b_, c_, t_, [this](OudRec* y) {
      const bool open = walk(y, first_op(y));
      // DeleteDeadAssignments takes a variable outside box for unread after the block, so the
      // copy's id is added wherever it may be carried.
      if (n_ && y->box && n_->cid > 0) bv_set(bvd(y->box), n_->cid);
      return open;
    });
    if (n_ && b_->box && n_->cid > 0) bv_set(bvd(b_->box), n_->cid);
  }

 private:
  // From p to the block's end; whether t stayed as it was.
  bool walk(OudRec* b, GenRec* p) {
    for (; p; p = next_op(p)) {
      if (p->h.code == kGoConv && op_at(p, 1) == t_ && p->h.data_kind == w_) rewrite(b, p);
      if (changes(run_, p, t_)) return false;
    }
    return true;
  }

  void rewrite(OudRec* b, GenRec* p) {
    IrRecord* y = op_at(p, 0);
    if (!y) return;
    // With x as I2 and t as I4, converting t back to I2 becomes a move of the copy.
    if (y->data_kind == s_) {
      if (!copy()) return;
      p->h.code = kGoMove;
      p->h.data_kind = static_cast<uint8_t>(s_);
      SetOperandSlot(op_slot(p, 1), &n_->h);
      return;
    }
    // This path reads x itself with no copy, so x must be unchanged up to p: an I4 sent through R8
    // into I2 is converted from I4 directly.
    if (group_ == 2 && single_use_ && b == b_ && group2_target(y->data_kind) && !changed_between(run_, c_, p, x_)) {
      p->h.data_kind = static_cast<uint8_t>(s_);
      SetOperandSlot(op_slot(p, 1), x_);
    }
  }

  // The copy of x the first conversion then reads: made at the first
  // round trip, none once the coordinate ids have run out.
  bool copy() {
    if (n_) return true;
    if (run_.mp.coord.overflow) return false;
    n_ = NewGeneratedTemp(run_, s_);
    if (n_->cid == 0) return false;
    // The copy is taken before the first conversion, so later changes to x do not reach it. The
    // conversion reads it too.
    GenRec* m = gen_insert(run_, b_, c_, true, kGoMove);
    m->h.data_kind = static_cast<uint8_t>(s_);
    op_slot(m, 0) = &n_->h;
    op_slot(m, 1) = x_;
    SetOperandSlot(op_slot(c_, 1), &n_->h);
    AdjustUseCounts(m, 1);
    return true;
  }

  CcRun& run_;
  OudRec* b_;
  GenRec* c_;
  IrRecord* t_;
  IrRecord* x_;
  unsigned s_, w_;
  int group_;
  bool single_use_ = false;
  PrgRec* n_ = nullptr;
};

bool register_operand(const IrRecord* r) {
  if (!r) return false;
  if (r->kind == kKindStd || r->kind == kKindPrg) return true;
  return r->kind == kKindVar && (reinterpret_cast<const VarRec*>(r)->flag_word & kVarWRegister);
}

bool is_constant(const IrRecord* r, int64_t v) {
  return is_kind(r, kKindCnt) && is_integer_kind(r->data_kind) && const_int_value(reinterpret_cast<const CntRec*>(r)) == v;
}

GenRec* emit_before(CcRun& run, OudRec* b, GenRec* at, unsigned code, uint8_t kind, IrRecord* r, IrRecord* x,
                    IrRecord* y) {
  GenRec* g = gen_insert(run, b, at, true, code);
  g->h.data_kind = kind;
  op_slot(g, 0) = r;
  op_slot(g, 1) = x;
  op_slot(g, 2) = y;
  if (StdRec* s = as_std(r)) s->def = &g->h;
  AdjustUseCounts(g, 1);
  return g;
}

// The operation of the block before `at` that last set the operand.
GenRec* last_setter(CcRun& run, OudRec* b, GenRec* at, IrRecord* t) {
  // A temporary is looked up by its definer, a variable by the nearest earlier operation that
  // changes it; null means neither stands earlier in the block.
  if (is_temp(t)) {
    GenRec* d = std_definer(t);
    for (GenRec* p = prev_op(at); p; p = prev_op(p))
      if (p == d) return d;
    return nullptr;
  }
  (void)b;
  for (GenRec* p = prev_op(at); p; p = prev_op(p))
    if (changes(run, p, t)) return p;
  return nullptr;
}

bool is_compare_branch(const GenRec* g) {
  return g->h.code < kSecondCodeSet && kOperations[g->h.code].flags == kOpCompareBranch && op_count(g) == 3;
}
constexpr uint16_t kBeq = 162, kBne = 165, kBceq = 170, kBcne = 173;

}  // namespace

GenRec* ForwardCopy(CcRun& run, OudRec* b, GenRec* g) {
  if (g->h.code != kGoMove || run.mp.sw.mp_opt_j || (run.mp.sw.mp_xflags & kXNoCopyForward)) return g;
  IrRecord* d = op_at(g, 0);
  StdRec* t = as_std(op_at(g, 1));
  GenRec* p = prev_op(g);
  // The temporary must be made by the operation directly before and read only here: add t, a, b
  // with move d, t becomes add d, a, b.
  if (!d || !t || t->uses != 1 || !p || t->def != &p->h || op_at(p, 0) != &t->h || !defines_with_result(p)) return g;
  if (d->data_kind != t->h.data_kind || d == &t->h) return g;
  // The move goes while it still names t, so that its use is given back; then p takes d.
  DeleteOperation(run, b, g, true);
  op_slot(p, 0) = d;
  if (StdRec* s = as_std(d)) s->def = &p->h;
  t->def = nullptr;
  // Null sends FirstPeephole back to the operation before, p, whose new result may allow another
  // rule.
  return nullptr;
}

GenRec* ReuseConversion(CcRun& run, OudRec* b, GenRec* g) {
  if (g->h.code != kGoConv || (run.mp.sw.mp_xflags & kXNoConvTrips)) return g;
  ConversionTrips(run, b, g).run();
  return g;
}

GenRec* ExpandMultiplyBy204(CcRun& run, OudRec* b, GenRec* g) {
  const unsigned k = g->h.data_kind;
  if (g->h.code != kGoMult || (k != kDkI4 && k != kDkU4)) return g;
  IrRecord* x = op_at(g, 1);
  if (is_constant(x, 204)) x = op_at(g, 2);
  else if (!is_constant(op_at(g, 2), 204)) return g;
  if (!register_operand(x) || x->data_kind != k) return g;
  const uint8_t kind = static_cast<uint8_t>(k);
  auto constant = [&](uint32_t v) { return &int_const(run.ir, k, 0, v)->h; };
  StdRec* t1 = new_std(run, k);
  StdRec* t2 = new_std(run, k);
  StdRec* t3 = new_std(run, k);
  // 204 is 3 * 17 * 4. For x = 5 the steps give 15, 240 and 255, and g itself multiplies 255 by 4
  // to 1020.
  emit_before(run, b, g, kGoMult, kind, &t1->h, x, constant(3));
  emit_before(run, b, g, kGoMult, kind, &t2->h, &t1->h, constant(16));
  emit_before(run, b, g, kGoAdd, kind, &t3->h, &t1->h, &t2->h);
  AdjustUseCounts(g, -1);
  // g stays as the last step, so its result operand and place are untouched; its new constant 4
  // keeps the rule from matching it again.
  op_slot(g, 1) = &t3->h;
  op_slot(g, 2) = constant(4);
  AdjustUseCounts(g, 1);
  return g;
}

GenRec* CompareDifference(CcRun& run, OudRec* b, GenRec* g) {
  if (!is_compare_branch(g) || (run.mp.sw.mp_xflags & kXNoZeroCompare) || !is_integer_kind(g->h.data_kind)) return g;
  IrRecord* l = op_at(g, 1);
  IrRecord* r = op_at(g, 2);
  const bool zero_right = is_constant(r, 0);
  const bool zero_left = !zero_right && is_constant(l, 0);
  if (!zero_right && !zero_left) return g;
  IrRecord* t = zero_right ? l : r;
  if (!(is_temp(t) || is_kind(t, kKindVar))) return g;
  // t - 0 compared as unsigned keeps no order of x and y: only equality
  // carries over.
  const unsigned code = g->h.code;
  if (dk_is_unsigned_int(g->h.data_kind) && code != kBeq && code != kBne && code != kBceq && code != kBcne) return g;
  // The nearest setter must be the subtraction itself; a later change of t would make the compare
  // mean something else.
  GenRec* s = last_setter(run, b, g, t);
  if (!s || s->h.code != kGoSub || op_at(s, 0) != t || s->h.data_kind != g->h.data_kind) return g;
  IrRecord* x = op_at(s, 1);
  IrRecord* y = op_at(s, 2);
  // The difference's own write counts: i = i - k leaves no old i to compare.
  if (!x || !y || x == t || y == t || is_memref(x) || is_memref(y) || changes(run, s, x) || changes(run, s, y) ||
      changed_between(run, s, g, x) || changed_between(run, s, g, y))
    return g;
  // The branch code stays, so the sides must keep their order: 0 < x - y becomes y < x, with y on
  // the left.
  SetOperandSlot(op_slot(g, 1), zero_right ? x : y);
  SetOperandSlot(op_slot(g, 2), zero_right ? y : x);
  return g;
}

GenRec* SinkIncrement(CcRun& run, OudRec* b, GenRec* g) {
  if (!(run.mp.sw.mp_Xflags & kXUpSinkIncrement)) return g;
  // The pair is seen from the copy, or from the increment when a copy was
  // forwarded into it.
  GenRec* m = g->h.code == kGoMove ? g : prev_op(g);
  if (!m || m->h.code != kGoMove) return g;
  StdRec* t = as_std(op_at(m, 0));
  IrRecord* v = op_at(m, 1);
  GenRec* n = next_op(m);
  if (!t || t->def != &m->h || !is_kind(v, kKindVar) || operand_cid(v) <= 0 || !n) return g;
  // The pair is t = v, then v = t + 4 or t - 4, with any constant. Since t holds the old value,
  // the write of v can wait.
  if ((n->h.code != kGoAdd && n->h.code != kGoSub) || op_at(n, 0) != v || op_at(n, 1) != &t->h ||
      !is_kind(op_at(n, 2), kKindCnt))
    return g;
  GenRec* p = next_op(n);
  while (p && p->h.code != kGoEfu && !(kOperations[p->h.code].flags & kOpBitControl) && !reads(run, p, v) &&
         !changes(run, p, v))
    p = next_op(p);
  if (p == next_op(n)) return g;
  // A null p means the block's end was reached without a stop, so the increment goes last.
  if (p) gen_move_before(b, n, b, p);
  else gen_move_after(b, n, b, last_op(b));
  // Going on from the copy lets the driver visit the operations that moved up between the two.
  return m;
}

}  // namespace cc
