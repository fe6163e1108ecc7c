/*
 * Repeats the second-level optimisation over the whole unit until a round leaves the counts of
 * edges, blocks and operations unchanged or the limit is reached. RecursiveOptimize counts the
 * unit, rebuilds the flow where needed and hands each procedure that has blocks to
 * SecondLevelOptimize between cid_open and cid_close. That works through the loops innermost
 * first, then folds constant branches and sweeps dead code over the procedure. The steps share
 * their state through run.mp, chiefly the current procedure and the go and region records, which
 * are reset for each procedure.
 */
#include "toolchain/cc/mp/repeat/recursive_optimize.h"

#include <cstdio>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/branches/bitfield_forward.h"
#include "toolchain/cc/mp/branches/cleared_blocks.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/general/dead_sweep.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/repeat/repeat_trace.h"
#include "toolchain/cc/mp/unit/unit_passes.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The trace's table has room for the input and three finished rounds.
constexpr int kTableColumns = 4;

// A procedure whose loop_root is missing or of another kind is left out of both the counts and the
// optimisation.
ScrRec* loop_root(const PudRec* p) {
  auto* root = reinterpret_cast<ScrRec*>(p->loop_root);
  return root && root->h.kind == kKindScr ? root : nullptr;
}

// Every loop of the procedure, innermost first, the whole procedure last.
template <typename F>
void each_loop(ScrRec* root, F f) {
  // The next loop is looked up only after f has run, so f must leave r linked in the loop tree.
  for (ScrRec* r = scr_next(1, root); r; r = r == root ? nullptr : scr_next(1, r)) {
    f(r);
    if (r == root) break;
  }
}

// Each block lies on the list of exactly one loop, so walking the loops'
// lists sees every block of a procedure once.
UnitCounts count_unit(const CcRun& run) {
  UnitCounts c;
  for (PudRec* p = next_procedure(run.mp.unit, 0, nullptr); p; p = next_procedure(run.mp.unit, 0, p)) {
    ScrRec* root = loop_root(p);
    if (!root) continue;
    each_loop(root, [&](ScrRec* r) {
      for (OudRec* b = r->first; b; b = b->region_next) {
        ++c.oud;
        // A pseudo block adds to the block count, but its edges and operations do not count.
        if (b->flags_b & kBlockPseudo) continue;
        c.is += b->successor_count;
        for (GenRec* g = first_op(b); g; g = next_op(g)) ++c.lgh;
      }
    });
  }
  return c;
}

bool tracing(const CcRun& run) { return run.mp.sw.mp_opt_S_i != 0; }

void dump_loop(CcRun& run, int32_t bit, const char* title) {
  if (tracing(run) && (run.mp.sw.mp_subdump & bit))
    mp_dump_region(run, run.mp.cur_pud, run.mp.mps.region.cur_scr, title);
}

void dump_procedure(CcRun& run, int32_t bit, const char* title) {
  if (tracing(run) && (run.mp.sw.mp_subdump & bit)) mp_dump_proc(run, run.mp.cur_pud, title);
}

// A step of the round, with its trace and its dumps before and after.
template <typename F>
void traced_step(CcRun& run, RepeatStep step, int32_t bit, const char* title, bool region, F f) {
  // The whole unit is counted twice per step, so this is done only when tracing; f runs either
  // way.
  const bool trace = tracing(run);
  if (trace) trace_step_start(step, count_unit(run));
  region ? dump_loop(run, bit, title) : dump_procedure(run, bit, title);
  f();
  region ? dump_loop(run, bit, title) : dump_procedure(run, bit, title);
  if (trace) trace_step_end(step, count_unit(run));
}

void optimise_loop(CcRun& run, ScrRec* r) {
  MpSwitches& sw = run.mp.sw;
  if (tracing(run)) trace_loop(r->id);
  go_region_work(run, r);
  go_region_fields(run, r);
  // Runs ahead of the common expression step, so that step sees the loads already forwarded.
  if (sw.mp_bitfield)
    for (OudRec* b = r->first; b; b = b->region_next) ForwardBitFieldLoads(run, b, sw.mp_bitfield_msg != 0);
  // A nonzero entry of mp_opt_S turns its step off: 1 common expressions, 3 strength reduction, 4
  // constant branches.
  if (!sw.mp_opt_S[1]) {
    traced_step(run, RepeatStep::kCommonExpressions, kSubCmcc, "Common expression-1", true, [&] {
      MpsGeneralOpt& go = run.mp.mps.go;
      // The pass number is 0 only while cmcc_eliminate runs and 1 for the steps that follow it.
      go.cse_pass = 0;
      cmcc_eliminate(run);
      go.cse_pass = 1;
    });
  }
  // Collected after common expressions have gone, and also when strength reduction is switched
  // off.
  CollectInductionVars(run);
  if (!sw.mp_opt_S[3])
    traced_step(run, RepeatStep::kStrengthReduction, kSubStrength, "Strength Reduction", true,
                [&] { srcc_reduce(run); });
  go_region_summary(run, r);
}

void dump_all(CcRun& run, const char* title) {
  for (PudRec* p = next_procedure(run.mp.unit, 0, nullptr); p; p = next_procedure(run.mp.unit, 0, p))
    if (p->first_block) mp_dump_proc(run, p, title);
}

void recollect(CcRun& run) {
  const bool trace = tracing(run);
  // The old vectors are reset first, and control flow comes before data flow, which is computed
  // over its edges.
  ResetDataFlowVectors(run);
  if (trace) trace_recollect_start();
  RedoControlFlow(run);
  RedoDataFlow(run);
  if (trace) trace_recollect_end();
}

}  // namespace

void SecondLevelOptimize(CcRun& run, PudRec* pud) {
  MpState& mp = run.mp;
  ScrRec* root = loop_root(pud);
  if (!root) return;
  MpsGeneralOpt& go = mp.mps.go;
  // Nothing of the previous procedure may carry over, so the record is cleared before its vectors
  // are allocated; the other order would lose them.
  go = MpsGeneralOpt{};
  for (BvdRec*& v : go.gv) v = bv_new(run);
  mp.mps.region = MpsRegion{};
  mp.mps.region.visible = mp.coord.pv_visible;
  // The sub-phases keep the temporaries' counts exact while they run.
  RecountTempUses(pud, true);
  each_loop(root, [&](ScrRec* r) { optimise_loop(run, r); });
  if (!mp.sw.mp_opt_S[4])
    traced_step(run, RepeatStep::kConstantBranches, kSubClearBranch, "Delete clear branch", false,
                [&] { ConstFoldIf(run); });
  if (tracing(run)) trace_sweep_start();
  MP_Sweep_DeadCode(run, pud);
  if (tracing(run)) trace_sweep_end();
  DeleteClearedBlocks(run, pud, 0);
  // The sweep and the block deletion may change what is live, so the loops' busy sets are reset
  // and computed again after them. The root is left out, as it stands for the whole procedure.
  ResetScrBusy(run);
  for (ScrRec* r = scr_next(1, root); r && r != root; r = scr_next(1, r)) {
    mp.mps.region.cur_scr = r;
    ScrBusyOnExit(run, r);
  }
  RecountTempUses(pud, false);
}

void RecursiveOptimize(CcRun& run) {
  MpState& mp = run.mp;
  const MpSwitches& sw = mp.sw;
  const bool trace = tracing(run);
  if (sw.mp_repeat_limit == -1) {
    if (trace) trace_suppressed();
    return;
  }
  int limit = sw.mp_repeat_count;
  // A positive mp_repeat_limit overrides mp_repeat_count, and -1 has already returned above.
  if (sw.mp_repeat_limit > 0) {
    limit = sw.mp_repeat_limit;
    if (trace) trace_limit(limit);
  } else if (trace) {
    trace_limit_default();
  }
  UnitCounts columns[kTableColumns];
  UnitCounts previous, current;
  // Each turn counts first and then decides, so the last turn only counts. With a limit of 2,
  // rounds 1 and 2 run, and the third turn prints a table of three columns (input and two rounds)
  // and stops.
  for (int round = 1;; ++round) {
    previous = current;
    current = count_unit(run);
    if (round <= kTableColumns) columns[round - 1] = current;
    if (trace && round >= 2 && round <= kTableColumns) trace_count_table(columns, round);
    // In round 1 previous is still all zeros, so a unit with nothing to count stops at once.
    // Later, any difference in the three counts, growth included, allows another round.
    if (round > limit || current == previous) break;
    // The driver has just rebuilt the flow after the stages that change it.
    if (round > 1 || !(sw.mp_unroll || sw.mp_branch_opt)) recollect(run);
    if (sw.mp_opt_S_g) {
      snapshot_before(round);
      dump_all(run, "Recursive Optimize");
    }
    if (trace) trace_round_start(round);
    for (PudRec* p = next_procedure(mp.unit, 0, nullptr); p; p = next_procedure(mp.unit, 0, p)) {
      if (!p->first_block) continue;
      // dump_procedure and dump_loop take the procedure from cur_pud, so it is set before any step
      // runs.
      mp.cur_pud = p;
      if (trace) trace_procedure(p->h.serial);
      cid_open(run, &p->h);
      SecondLevelOptimize(run, p);
      cid_close(run, &p->h);
    }
    if (trace) trace_round_end();
    if (sw.mp_opt_S_g) {
      snapshot_after(round);
      dump_all(run, "Recursive Optimize");
    }
  }
}

}  // namespace cc
