/*
 * Walks a procedure's blocks and expands each kGoBct in place into a subtract of one and a kBgt
 * test against zero, both in the branch's own data kind.
 */
#include "toolchain/cc/mp/loops/bct_lowering.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kBgt = 164;

}  // namespace

void LowerCountDownBranches(CcRun& run, PudRec* pud) {
  for (OudRec* b = first_block(pud); b; b = next_block(b)) LowerCountDownBranchesIn(run, b);
}

void LowerCountDownBranchesIn(CcRun& run, OudRec* b) {
  {
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (g->h.code != kGoBct) continue;
      // Read before the recode below, which turns g itself into the test.
      IrRecord* n = op_at(g, 0);
      IrRecord* target = op_at(g, 2);
      const unsigned type = g->h.data_kind;
      GenRec* dec = gen_insert(run, b, g, true, kGoSub);
      dec->h.data_kind = static_cast<uint8_t>(type);
      op_slot(dec, 0) = n;
      op_slot(dec, 1) = n;
      op_slot(dec, 2) = &one_const(run.ir, type)->h;
      AdjustUseCounts(g, -1);
      GenRec* test = gen_recode(run, b, g, kBgt);
      test->h.data_kind = static_cast<uint8_t>(type);
      // With n unsigned, greater than zero means nonzero: entering as 3 it steps 2, 1, 0 and
      // branches back twice, three passes in all.
      op_slot(test, 0) = target;
      op_slot(test, 1) = n;
      op_slot(test, 2) = &zero_const(run.ir, type)->h;
      g = test;
    }
  }
}

}  // namespace cc
