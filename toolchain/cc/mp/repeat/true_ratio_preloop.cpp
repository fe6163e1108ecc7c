#include "toolchain/cc/mp/repeat/true_ratio_preloop.h"

#include <utility>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/mp/repeat/true_ratio_loop.h"

namespace cc {

namespace {

bool in_vector(const IrRecord* vector, const IrRecord* v) {
  const int32_t id = operand_cid(v);
  return id >= 0 && vector && bv_test(reinterpret_cast<const BvdRec*>(vector), id);
}

// A constant, or a variable the loop never defines. Without the loop's
// definitions nothing counts as invariant.
bool invariant(const ScrRec* r, const IrRecord* v) {
  if (is_kind(v, kKindCnt)) return true;
  return is_var_or_prg(v) && r->def && operand_cid(v) >= 0 && !in_vector(r->def, v);
}

bool integer_value(const IrRecord* v, int64_t want) {
  if (!is_kind(v, kKindCnt) || !is_integer_kind(v->data_kind)) return false;
  return const_int_value(reinterpret_cast<const CntRec*>(v)) == want;
}

bool power_of_two(const IrRecord* v) {
  if (!is_kind(v, kKindCnt) || !is_integer_kind(v->data_kind)) return false;
  const int64_t c = const_int_value(reinterpret_cast<const CntRec*>(v));
  return c > 0 && (c & (c - 1)) == 0;
}

// An induction variable of the loop with one invariant step.
bool single_step_induction(const ScrRec* r, const IrRecord* s) {
  for (const InvRec* v = first_inv(r); v; v = next_inv(v))
    if (v->variable == s) return v->cls == kInvSingleStepFirstBlock || v->cls == kInvSingleStep;
  return false;
}

// load v, (p [ s ]+0) with p a pointer the loop leaves alone: the element
// the walk's byte offset s selects. Bit fields, volatile accesses and
// extra parts are for the loop itself to read.
bool element_load(const ScrRec* r, const GenRec* g, const IrRecord* v, const IrRecord* s) {
  if (!g || g->h.code != kGoLoad || op_at(g, 0) != v) return false;
  const IrRecord* at = op_at(g, 1);
  if (!is_kind(at, kKindAxd)) return false;
  const auto* ref = reinterpret_cast<const MemRefRec*>(at);
  if (ref->index != s || ref->offset || ref->displacement != 0 || (ref->flags & kRefHasExtra) || ref->length ||
      (ref->marks & (kRefBitField | kRefV)))
    return false;
  if (!is_kind(ref->base, kKindVar) || !(reinterpret_cast<const VarRec*>(ref->base)->vflags & kVarP)) return false;
  return invariant(r, ref->base);
}

// s read on the way out of the loop: by a block an exit leads to, or
// kept busy beyond it.
bool busy_on_exits(const ScrRec* r, const IrRecord* s) {
  for (const EolRec* e = r->exits; e; e = next_eol(e))
    for (const IsdRec* t = e->block->successors; t; t = next_isd(t)) {
      const OudRec* out = t->block;
      if (out->region == r) continue;
      if (!out->ref || !out->box || in_vector(out->ref, s) || in_vector(out->box, s)) return true;
    }
  return false;
}

}  // namespace

bool MatchFastPreloop(const RatioLoop& m, PreloopShape& shape) {
  const ScrRec* r = m.loop;
  OudRec* x = m.latch;
  if (!r || !x || !integer_value(m.k, 0) || !power_of_two(m.c)) return false;
  // B6 holds nothing of its own (or is the latch), the latch nothing but
  // add s, s, 2 and blt B1, s, bound, and the latch's fall-through is
  // empty.
  if (m.b[6] != x && real_count(m.b[6]) != 0) return false;
  if (real_count(x) != 2) return false;
  GenRec* step = first_real(x);
  GenRec* branch = last_real(x);
  if (branch->h.code != kGoBlt || op_at(branch, 0) != &m.b[1]->h) return false;
  IrRecord* s = op_at(branch, 1);
  IrRecord* bound = op_at(branch, 2);
  if (!is_var_or_prg(s) || s == bound || !invariant(r, bound)) return false;
  if (step->h.code != kGoAdd || op_at(step, 0) != s || op_at(step, 1) != s || !integer_value(op_at(step, 2), 2))
    return false;
  const unsigned step_kind = op_at(step, 2)->data_kind;
  if (step_kind != kDkI2 && step_kind != kDkI4 && step_kind != kDkU2 && step_kind != kDkU4) return false;
  if (!single_step_induction(r, s)) return false;
  const OudRec* after = next_block(x);
  if (!after || real_count(after) != 0) return false;
  // B1: the two element loads, then its test.
  if (real_count(m.b[1]) != 3) return false;
  GenRec* load_a = first_real(m.b[1]);
  GenRec* load_b = nullptr;
  for (GenRec* g = next_op(load_a); g && g != m.test_a; g = next_op(g))
    if (is_real(g)) load_b = g;
  if (!load_b) return false;
  if (op_at(load_a, 0) == m.bv) std::swap(load_a, load_b);
  const uint8_t kind = load_a->h.data_kind;
  if (kind != kDkI2 && kind != kDkU2) return false;
  if (!element_load(r, load_a, m.a, s) || !element_load(r, load_b, m.bv, s) || load_b->h.data_kind != kind)
    return false;
  if (busy_on_exits(r, s)) return false;
  shape = PreloopShape{load_a, load_b, step, branch, s, bound, kind};
  return true;
}

}  // namespace cc
