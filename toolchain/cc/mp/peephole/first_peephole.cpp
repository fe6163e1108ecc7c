#include "toolchain/cc/mp/peephole/first_peephole.h"

#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/peephole/address_rewrites.h"
#include "toolchain/cc/mp/peephole/dead_assignments.h"
#include "toolchain/cc/mp/peephole/library_calls.h"
#include "toolchain/cc/mp/peephole/local_rewrites.h"
#include "toolchain/cc/mp/peephole/peephole_support.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

using PeepRule = GenRec* (*)(CcRun&, OudRec*, GenRec*);

// In this order on every operation; a rule that deletes the operation
// ends the row for it, and the row starts again on the operation before,
// which the deletion may have changed (a copy forwarded into it).
constexpr PeepRule kPeepholeRules[] = {
    RewriteRoutineCall, ForwardCopy,        ReuseConversion,  FoldAddressArithmetic,
    PropagateAddress,   ExpandMultiplyBy204, CompareDifference, SinkIncrement,
};

// The loops' sets go; the whole procedure's are emptied.
void release_region_sets(CcRun& run, ScrRec* root) {
  for (ScrRec* r = scr_next(1, root); r && r != root; r = scr_next(1, r)) r->def = r->ref = r->box = nullptr;
  for (IrRecord* v : {root->def, root->ref, root->box})
    if (v) bv_reset(run, bvd(v));
}

}  // namespace

void FirstPeephole(CcRun& run, PudRec* pud) {
  BvScratchScope scratch(run);
  for (int i = 0; i < 3; ++i) scratch.take();
  RecountTempUses(pud, true);
  for (OudRec* b = first_block(pud); b; b = next_block(b)) b->work = nullptr;
  for (OudRec* b = first_block(pud); b; b = next_block(b)) {
    for (GenRec* g = first_op(b); g;) {
      GenRec* before = prev_op(g);
      GenRec* at = g;
      for (PeepRule rule : kPeepholeRules) {
        at = rule(run, b, at);
        if (!at) break;
      }
      g = at ? next_op(at) : before ? before : first_op(b);
    }
    DeleteDeadAssignments(run, b);
  }
  for (OudRec* b = first_block(pud); b; b = next_block(b)) b->work = nullptr;
  if (pud->loop_root && pud->loop_root->kind == kKindScr) release_region_sets(run, reinterpret_cast<ScrRec*>(pud->loop_root));
  RecountTempUses(pud, false);
}

}  // namespace cc
