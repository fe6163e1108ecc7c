/*
 * Gathers bit-vector facts about stretches of operations and spreads liveness over blocks.
 * GenRangeSets feeds operations to dflow_ge one by one, and RecomputeLocalSets runs it over a
 * whole block. The two busy helpers work on the box vectors and only add to them, so they widen
 * what is live on exit and do not shrink it. The remaining functions change nothing and answer
 * questions about operations.
 */
#include "toolchain/cc/mp/branches/arm_sets.h"

#include <unordered_set>

#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/if_regions.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The operation that may change every variable.
constexpr uint16_t kMarkAll = 94, kLow9 = 511;

}  // namespace

void GenRangeSets(CcRun& run, GenRec* first, GenRec* end, BvdRec* def, BvdRec* ref, BvdRec* dbr) {
  bool clobbers = false;
  for (GenRec* g = first; g && g != end; g = next_op(g)) {
    if (g->h.code == kGoSid || g->h.code == kGoEfu || g->h.code == kGoCont) continue;
    if ((g->h.code & kLow9) == kMarkAll) {
      clobbers = true;
      continue;
    }
    dflow_ge(run, g, def, ref, dbr);
  }
  // Applied once after the walk and to def alone; ref and dbr do not learn of it.
  if (clobbers && run.mp.coord.pv_all_vars && def) b_bvora(run, def, run.mp.coord.pv_all_vars);
}

void RecomputeLocalSets(CcRun& run, OudRec* b) {
  BvdRec* def = bv_ready(run, b->def);
  BvdRec* ref = bv_ready(run, b->ref);
  BvdRec* dbr = bv_ready(run, b->dbr);
  // GenRangeSets only adds, so the old contents have to go first.
  bv_reset(run, def);
  bv_reset(run, ref);
  bv_reset(run, dbr);
  GenRangeSets(run, first_op(b), nullptr, def, ref, dbr);
}

GenRec* ClosingStart(OudRec* b) {
  GenRec* cut = go_bt_last_operation(b);
  if (!cut) return nullptr;
  if ((kOperations[cut->h.code].flags & kOpBitControl) || cut->h.code == kGoEfu) return cut;
  // An ordinary operation stays outside the closing sequence, so the result is null when nothing
  // follows it.
  return next_op(cut);
}

bool TempsDefinedWithin(GenRec* first, GenRec* end) {
  std::unordered_set<const IrRecord*> defined;
  auto read_ok = [&](const IrRecord* o) { return !is_temp(o) || defined.count(o) != 0; };
  for (GenRec* g = first; g && g != end; g = next_op(g)) {
    for (unsigned k = 0; k < op_count(g); ++k) {
      const IrRecord* o = op_at(g, k);
      // Operand 0 is the result and is not read. A memory reference there still reads its address
      // parts, so those are checked for every operand.
      if (k > 0 && !read_ok(o)) return false;
      if (is_memref(o)) {
        const auto* m = reinterpret_cast<const MemRefRec*>(o);
        if (!read_ok(m->base) || !read_ok(m->index) || !read_ok(m->offset) || !read_ok(m->extra)) return false;
      } else if (is_kind(o, kKindAad)) {
        for (const AaeRec* e = reinterpret_cast<const AadRec*>(o)->entries; e;
             e = reinterpret_cast<const AaeRec*>(e->h.link))
          if (!read_ok(e->value) || !read_ok(e->second)) return false;
      }
    }
    // Entered after the operands were checked, so an operation that reads the temporary it defines
    // needs an earlier definition.
    if (IrRecord* r = op_at(g, 0); is_temp(r)) defined.insert(r);
  }
  return true;
}

void AddSuccessorsBusy(CcRun& run, OudRec* b) {
  BvScratchScope scratch(run);
  BvdRec* in = scratch.take();
  BvdRec* box = bv_ready(run, b->box);
  for (IsdRec* q = b->successors; q; q = next_isd(q)) {
    if (!q->block) continue;
    bv_reset(run, in);
    BusyOnEntry(run, q->block, in);
    b_bvora(run, box, in);
  }
}

void AddBusyUpTo(CcRun& run, OudRec* low, OudRec* high, const BvdRec* v) {
  // Low itself gets nothing, and high gets v but not its side entries. If high is not on the
  // dominator chain, the walk runs to the root.
  for (OudRec* b = low->idom; b; b = b->idom) {
    b_bvora(run, bv_ready(run, b->box), v);
    if (b == high) break;
    if (b->predecessor_count > 1 && b->idom)
      for (OudRec* y : SideEntryList(run, b)) b_bvora(run, bv_ready(run, y->box), v);
  }
}

bool TouchesVolatile(const GenRec* g) {
  auto vol = [](const IrRecord* o) {
    if (is_kind(o, kKindVar)) return (reinterpret_cast<const VarRec*>(o)->vflags & kVarVolatile) != 0;
    if (is_memref(o)) {
      const auto* m = reinterpret_cast<const MemRefRec*>(o);
      if (m->marks & kRefV) return true;
      return is_kind(m->base, kKindVar) && (reinterpret_cast<const VarRec*>(m->base)->vflags & kVarVolatile);
    }
    return false;
  };
  for (unsigned k = 0; k < op_count(g); ++k)
    if (vol(op_at(g, k))) return true;
  return false;
}

}  // namespace cc
