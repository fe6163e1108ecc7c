#include "toolchain/cc/mp/repeat/true_ratio_preloop.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/mp/repeat/true_ratio_loop.h"
#include "toolchain/cc/run_state.h"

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
  // A near pointer: the alignment test adds s to it in 16 bits.
  if (!is_kind(ref->base, kKindVar) || !(reinterpret_cast<const VarRec*>(ref->base)->vflags & kVarP) ||
      ref->base->data_kind != kDkU2)
    return false;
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
  // The chunks are entered from a pre-header that falls into B1 alone.
  const OudRec* pre = r->bt;
  if (!pre || next_block(pre) != m.b[1] || pre->successor_count != 1 || pre->successors->block != m.b[1]) return false;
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
  // A 16-bit walk: the distance to the bound is taken in 16 bits.
  const unsigned walk_kind = branch->h.data_kind;
  if ((walk_kind != kDkI2 && walk_kind != kDkU2) || s->data_kind != walk_kind || bound->data_kind != walk_kind)
    return false;
  if (step->h.code != kGoAdd || step->h.data_kind != walk_kind || op_at(step, 0) != s || op_at(step, 1) != s ||
      !integer_value(op_at(step, 2), 2))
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
  // Every compare in the element's own kind, and C a value a half of the
  // 32-bit word holds as the element does.
  for (const GenRec* g : {m.test_a, m.test_b, m.equal})
    if (g->h.data_kind != kind) return false;
  if (const_int_value(reinterpret_cast<const CntRec*>(m.c)) > (kind == kDkI2 ? 0x4000 : 0x8000)) return false;
  if (busy_on_exits(r, s)) return false;
  shape = PreloopShape{load_a, load_b, step, branch, s, bound, kind};
  return true;
}

namespace {

constexpr uint16_t kBeq = 162, kBge = 163;

// An operation of the code and kind at the end of the block, its operands
// in order (a branch target may be filled in later).
GenRec* emit(CcRun& run, OudRec* b, unsigned code, uint8_t kind, std::initializer_list<IrRecord*> operands) {
  GenRec* g = gen_insert(run, b, last_op(b), true, code);
  g->h.data_kind = kind;
  unsigned i = 0;
  for (IrRecord* o : operands) op_slot(g, i++) = o;
  return g;
}

IrRecord* constant(CcRun& run, uint8_t kind, uint32_t value) { return &int_const(run.ir, kind, 0, value)->h; }
IrRecord* temp(CcRun& run, uint8_t kind) { return &NewGeneratedTemp(run, kind)->h; }

// The element's address descriptor as a 32-bit word `offset` bytes on:
// the same location group, so that what may change the elements may
// change the word.
IrRecord* word_at(CcRun& run, const GenRec* load, int32_t offset, uint8_t kind) {
  const auto* elem = reinterpret_cast<const MemRefRec*>(op_at(load, 1));
  auto* w = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kKindAxd, kind, sizeof(MemRefRec)));
  const IrRecord h = w->h;
  *w = *elem;
  w->h = h;
  w->displacement = elem->displacement + offset;
  if (w->align) w->misalign = static_cast<uint8_t>(w->displacement % w->align);
  return &w->h;
}

IrRecord* base_of(const GenRec* load) { return reinterpret_cast<const MemRefRec*>(op_at(load, 1))->base; }

}  // namespace

void BuildFastPreloop(CcRun& run, PudRec* pud, const RatioLoop& m, const PreloopShape& shape, int chunks) {
  OudRec* b1 = m.b[1];
  OudRec* pre = m.loop->bt;
  OudRec* out = next_block(m.latch);
  const uint8_t word = shape.element_kind == kDkI2 ? kDkI4 : kDkU4;
  const uint32_t stride = 4u * static_cast<uint32_t>(chunks);
  const uint32_t c = static_cast<uint32_t>(const_int_value(reinterpret_cast<const CntRec*>(m.c)));
  IrRecord* s = shape.s;
  IrRecord* rest = temp(run, kDkU2);  // bytes from s to the bound, never negative before B1
  std::vector<OudRec*> made;
  OudRec* at = pre;
  auto block = [&]() {
    at = RatioBlockAfter(run, pud, at);
    bv_assign(bvd(at->box), bvd(pre->box));
    made.push_back(at);
    return at;
  };
  // The guard and the alignment test, then the chunks. Every way into the
  // loop goes through one empty block before B1, which the blocks' edges
  // name once it is made.
  OudRec* guard = block();
  emit(run, guard, kGoSub, kDkU2, {rest, shape.bound, s});
  GenRec* too_short = emit(run, guard, kGoBlt, kDkU2, {nullptr, rest, constant(run, kDkU2, stride)});
  OudRec* align = block();
  IrRecord* pa = temp(run, kDkU2);
  IrRecord* pb = temp(run, kDkU2);
  emit(run, align, kGoAdd, kDkU2, {pa, base_of(shape.load_a), s});
  emit(run, align, kGoAdd, kDkU2, {pb, base_of(shape.load_b), s});
  emit(run, align, kGoOr, kDkU2, {pa, pa, pb});
  emit(run, align, kGoAnd, kDkU2, {pa, pa, constant(run, kDkU2, 3)});
  GenRec* misaligned = emit(run, align, kGoBne, kDkU2, {nullptr, pa, constant(run, kDkU2, 0)});
  IrRecord* x = temp(run, word);
  IrRecord* y = temp(run, word);
  IrRecord* z = temp(run, word);
  IrRecord* outside = constant(run, word, ~(c | (c << 16)));
  std::vector<OudRec*> chunk(static_cast<size_t>(chunks) + 1);
  std::vector<GenRec*> leave(static_cast<size_t>(chunks));
  std::vector<GenRec*> equal(static_cast<size_t>(chunks));
  for (int i = 0; i < chunks; ++i) {
    OudRec* cb = chunk[static_cast<size_t>(i)] = block();
    emit(run, cb, kGoLoad, word, {x, word_at(run, shape.load_a, 4 * i, word)});
    emit(run, cb, kGoLoad, word, {y, word_at(run, shape.load_b, 4 * i, word)});
    equal[static_cast<size_t>(i)] = emit(run, cb, kBeq, word, {nullptr, x, y});
    // Unequal words whose halves are each 0 or C still hold equal values
    // once C reads as K = 0; any other bit sends the loop to decide them.
    OudRec* mask = block();
    emit(run, mask, kGoOr, word, {z, x, y});
    emit(run, mask, kGoAnd, word, {z, z, outside});
    leave[static_cast<size_t>(i)] = emit(run, mask, kGoBne, word, {nullptr, z, constant(run, word, 0)});
  }
  OudRec* step = chunk[static_cast<size_t>(chunks)] = block();
  emit(run, step, kGoAdd, shape.step->h.data_kind, {s, s, constant(run, op_at(shape.step, 2)->data_kind, stride)});
  emit(run, step, kGoSub, kDkU2, {rest, rest, constant(run, kDkU2, stride)});
  emit(run, step, kBge, kDkU2, {&chunk[0]->h, rest, constant(run, kDkU2, stride)});
  OudRec* done = block();
  GenRec* some_left = emit(run, done, kGoBne, kDkU2, {nullptr, rest, constant(run, kDkU2, 0)});
  OudRec* finished = block();
  emit(run, finished, kGoGoto, kDkNone, {&out->h});
  std::vector<GenRec*> to_join = {too_short, misaligned, some_left, leave[0]};
  for (int i = 1; i < chunks; ++i) {
    OudRec* d = block();
    const uint32_t offset = 4u * static_cast<uint32_t>(i);
    emit(run, d, kGoAdd, shape.step->h.data_kind, {s, s, constant(run, op_at(shape.step, 2)->data_kind, offset)});
    to_join.push_back(emit(run, d, kGoGoto, kDkNone, {nullptr}));
    op_slot(leave[static_cast<size_t>(i)], 0) = &d->h;
  }
  OudRec* join = block();
  for (GenRec* g : to_join) op_slot(g, 0) = &join->h;
  for (int i = 0; i < chunks; ++i) op_slot(equal[static_cast<size_t>(i)], 0) = &chunk[static_cast<size_t>(i) + 1]->h;
  RebuildSuccessors(run, pud, pre);
  for (OudRec* b : made) RebuildSuccessors(run, pud, b);
  // Until the regions are made anew: the loop is entered from the join
  // block, and the exit is reached from the pre-loop too.
  join->idom = guard;
  b1->idom = join;
  out->idom = guard;
  m.loop->bt = join;
  if (pre->flags_b & kBlockPreHeader) {
    pre->flags_b &= static_cast<uint16_t>(~kBlockPreHeader);
    join->flags_b |= kBlockPreHeader;
  }
  // The blocks' own sets for the stages before the data flow is redone;
  // what is busy on their exits is taken to be what was busy into B1.
  for (OudRec* b : made)
    for (GenRec* g = first_op(b); g; g = next_op(g))
      if (is_real(g)) gen_sets(run, g, bvd(b->def), bvd(b->ref));
}

}  // namespace cc
