// The step and bound values the strength reduction and the test exchange
// compute: folded when both operands are constants, else once in the
// back-target block.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/iv_support.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Makes the integer values that rewritten loop code needs and keeps the data-flow sets in step
// with what it inserts. IvBoundValue folds two constants through IvConstant, which uses Range to
// reject or wrap the result. Otherwise it inserts one operation at the point BtAppendPoint finds
// and reports it through IvNoteInserted. Callers must expect a null result.
struct Range {
  int64_t lo, hi;
  unsigned bits;
  bool is_signed;
};

// A signed 8-bit type gives -128 to 127, an unsigned one 0 to 255. At 64 bits the limits are those
// of int64_t, the type the values are carried in.
Range range_of(unsigned type) {
  const unsigned bits = kDataKinds[type].size * 8u;
  const bool s = dk_is_signed_int(type);
  if (bits >= 64) return {INT64_MIN, INT64_MAX, 64, s};
  if (s) return {-(int64_t{1} << (bits - 1)), (int64_t{1} << (bits - 1)) - 1, bits, true};
  return {0, (int64_t{1} << bits) - 1, bits, false};
}

const CntRec* int_cnt(const IrRecord* r) {
  if (!is_kind(r, kKindCnt) || !is_integer_kind(r->data_kind)) return nullptr;
  return reinterpret_cast<const CntRec*>(r);
}

// Climbing the parents makes a block of a nested loop count as inside the outer one.
bool in_loop(const OudRec* b, const ScrRec* scr) {
  for (const ScrRec* q = b ? b->region : nullptr; q; q = q->parent)
    if (q == scr) return true;
  return false;
}

bool closes_block(const GenRec* g) {
  const unsigned c = g->h.code;
  return (c >= kGoGoto && c <= kGoBct) || c == 77 || c == 78 || c == 122 || c == 216 || c == 224 || c == 225;
}

}  // namespace

// With no operation found, the result is null and before is false.
GenRec* BtAppendPoint(OudRec* bt, bool& before) {
  GenRec* pos = go_bt_last_operation(bt);
  // A block of its closing branch alone: the code goes before it.
  before = pos && closes_block(pos);
  return pos;
}

bool EnteredOnlyThroughBt(const ScrRec* scr) {
  if (!scr->bt || !scr->top) return false;
  // An edge from outside the loop is accepted solely when it runs from the back-target block to
  // the top; one other entry is enough to fail.
  for (const OudRec* b = scr->first; b; b = b->region_next)
    for (const IpdRec* p = b->predecessors; p; p = next_ipd(p))
      if (!in_loop(p->block, scr) && !(b == scr->top && p->block == scr->bt)) return false;
  return true;
}

bool TempIdAvailable(const CcRun& run) {
  const MpCoord& c = run.mp.coord;
  return !c.overflow && c.bvgne_num < c.bvmxn_num;
}

IrRecord* IvConstant(CcRun& run, unsigned type, int64_t v, bool exact) {
  if (!is_integer_kind(type)) return nullptr;
  const Range r = range_of(type);
  if (v < r.lo || v > r.hi) {
    if (exact || r.bits >= 64) return nullptr;
    const uint64_t mask = (uint64_t{1} << r.bits) - 1;
    uint64_t u = static_cast<uint64_t>(v) & mask;
    // Sign extension: 200 in a signed 8-bit type is masked to 0xC8, its top bit is set, and the
    // value becomes -56. In an unsigned type 300 simply becomes 44.
    if (r.is_signed && (u >> (r.bits - 1))) u |= ~mask;
    v = static_cast<int64_t>(u);
  }
  return &int_const(run.ir, type, static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32), static_cast<uint32_t>(v))->h;
}

void IvNoteInserted(CcRun& run, const GenRec* g, OudRec* block, ScrRec* scr) {
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  BvdRec* r = scratch.take();
  gen_sets(run, g, d, r);
  if (block->def) b_bvora(run, bvd(block->def), d);
  if (block->ref) b_bvora(run, bvd(block->ref), r);
  if (block->dbr) {
    BvdRec* keep = scratch.take();
    // The complement is taken on a copy, because r is still needed unchanged for the region's
    // reference set.
    bv_assign(keep, r);
    b_bvnta(run, keep);
    b_bvada(run, bvd(block->dbr), keep);
  }
  if (scr) {
    if (scr->def) b_bvora(run, bvd(scr->def), d);
    if (scr->ref) b_bvora(run, bvd(scr->ref), r);
  }
}

IrRecord* IvBoundValue(CcRun& run, unsigned code, IrRecord* a, IrRecord* b, unsigned type, bool exact) {
  if (!is_integer_kind(type) || !a || !b) return nullptr;
  const CntRec* ca = int_cnt(a);
  const CntRec* cb = int_cnt(b);
  if (ca && cb) {
    const int64_t x = const_int_value(ca), y = const_int_value(cb);
    // Beyond 32 bits a product could leave int64 itself.
    if (range_of(type).bits > 32 && code == kGoMult) return nullptr;
    const int64_t v = code == kGoAdd ? x + y : code == kGoSub ? x - y : x * y;
    return IvConstant(run, type, v, exact);
  }
  ScrRec* scr = run.mp.mps.region.cur_scr;
  OudRec* bt = scr ? scr->bt : nullptr;
  // These checks come before anything is created, so a refusal leaves no unused temporary or
  // half-built operation.
  if (!bt || !go_bt_last_operation(bt) || !TempIdAvailable(run)) return nullptr;
  // A fixed operand order lets equal values computed twice be seen as one.
  if ((code == kGoAdd || code == kGoMult) && b->serial < a->serial) std::swap(a, b);
  PrgRec* t = NewGeneratedTemp(run, type);
  bool before = false;
  GenRec* pos = BtAppendPoint(bt, before);
  GenRec* g = gen_insert(run, bt, pos, before, code);
  g->h.data_kind = static_cast<uint8_t>(type);
  op_slot(g, 0) = &t->h;
  SetOperandSlot(op_slot(g, 1), a);
  SetOperandSlot(op_slot(g, 2), b);
  // No region is passed, so the loop's own definition set does not gain the temporary, which is
  // set before the loop.
  IvNoteInserted(run, g, bt, nullptr);
  // The temporary is new, so nothing in the block can have read it before this definition.
  if (bt->dbr) bv_set(bvd(bt->dbr), t->cid);
  if (scr->work_a) bv_set(bvd(scr->work_a), t->cid);
  return &t->h;
}

}  // namespace cc
