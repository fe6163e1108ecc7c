/*
 * Takes one unit through the optimiser in a fixed order: tail recursion and inlining, removal of
 * dead procedures, control flow, peephole, general optimisation with unrolling and branch work,
 * repeated optimisation, and the final candidate step. The stages share run.mp: each walk over the
 * procedures sets cur_pud, which helpers without a procedure parameter, such as
 * mp_clear_block_vectors, work on. A df_collect for the whole unit comes before the walks that
 * analyse data flow, and those walks call df_analyse between cid_open and cid_close.
 */
#include "toolchain/cc/mp/driver/mp_main.h"

#include <cstring>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/branches/branch_opt.h"
#include "toolchain/cc/mp/branches/cleared_blocks.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/dataflow/dflow_ana.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/driver/mp_timer.h"
#include "toolchain/cc/mp/flow/dominators.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/flow/jwdjsfrp.h"
#include "toolchain/cc/mp/flow/jwdjsscr.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/inline/inline_select.h"
#include "toolchain/cc/mp/inline/tail_recursion.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/peephole/first_peephole.h"
#include "toolchain/cc/mp/repeat/recursive_optimize.h"
#include "toolchain/cc/mp/repeat/true_ratio.h"
#include "toolchain/cc/mp/unit/final_flags.h"
#include "toolchain/cc/mp/unroll/unroll_select.h"
#include "toolchain/cc/mp/unit/unit_passes.h"
#include "toolchain/cc/mp/unit/variable_marks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool has_blocks(const PudRec* p) { return p->first_block != nullptr; }

// For each procedure of the unit in pre-order, the current one set.
template <typename F>
void each_procedure(CcRun& run, F f) {
  MpState& mp = run.mp;
  // The successor is found from p after f returns, so f must leave p linked in the unit.
  // Afterwards cur_pud stays at the last procedure visited.
  for (PudRec* p = next_procedure(mp.unit, 0, nullptr); p; p = next_procedure(mp.unit, 0, p)) {
    mp.cur_pud = p;
    f(p);
  }
}

void reanalyse(CcRun& run) {
  ResetDataFlowVectors(run);
  RedoControlFlow(run);
  RedoDataFlow(run);
}

// The end-of-unit step of each procedure: its candidates decided.
void candidates(CcRun& run, PudRec* p) {
  if (run.mp.sw.mp_xflags & kXNoCandidates) mp_clear_var_marks(run, p);
  else PromoteRegisterCandidates(run, p);
}

}  // namespace

void mp_set_defaults(CcRun& run) {
  MpSwitches& sw = run.mp.sw;
  Opt& o = run.opt;
  const unsigned level = o.level;
  if (level >= 2) o.unroll = o.nounroll ? 0 : 1;
  if (level >= 3) o.loop = 1;
  if (level >= 4) o.eopt = o.empty = 1;
  if (level >= 1) sw.mp_setfg = sw.mp_branch_opt = 1;
  if (level >= 2) sw.mp_tailrec = 1;
  if (level >= 3) {
    sw.mp_repeat_count = 3;
    sw.mp_if_opt = sw.mp_if_opt2 = 1;
  }
  if (level >= 4) {
    sw.mp_popt_b = (sw.mp_xflags & kXNoPoptB) ? 0 : 1;
    sw.mp_branch_ratio = (sw.mp_xflags & kXNoBranchRatio) ? 0 : 1;
  }
  if (o.inline_size) {
    sw.mp_inline = 1;
    sw.mp_inline_size = o.inline_size;
  } else {
    // Without a size, one procedure marked kPudAInline is enough to turn the stage on, and
    // mp_inline_size keeps its value.
    for (PudRec* p = next_procedure(run.unit, 1, nullptr); p; p = next_procedure(run.unit, 1, p))
      if (p->flags_a & kPudAInline) {
        sw.mp_inline = 1;
        break;
      }
  }
  if (o.unroll) sw.mp_unroll = 1;
  if (o.asmnop) sw.mp_asmnop = 1;
  if (o.eopt) sw.mp_eopt_a = sw.mp_eopt_b = 1;
  // Coming after the level 4 choice, this sets mp_popt_b to 1 even where kXNoPoptB made it 0.
  if (o.popt) sw.mp_popt_a = sw.mp_popt_b = 1;
  if (o.empty) sw.mp_empty = 1;
  if (o.variant == '0') sw.mp_cpu_variant = 1;
  if (level <= 2) sw.mp_unroll_analyse_only = 1;
  if (o.debug == 1 && sw.mp_debug_opt == 1) sw.mp_debug_mode = 1;
}

void mp_clear_block_vectors(CcRun& run) {
  for (OudRec* b = first_block(run.mp.cur_pud); b; b = next_block(b))
    for (IrRecord* v : {b->def, b->ref, b->dbr, b->box})
      if (v) bv_reset(run, reinterpret_cast<BvdRec*>(v));
}

void mp_control_flow(CcRun& run) {
  BuildFlowGraph(run);
  ChainBranches(run);
  ComputeDominators(run);
  BuildRegionTree(run);
}

void mp_main(CcRun& run) {
  MpState& mp = run.mp;
  mp_set_defaults(run);
  mp.unit = run.unit;
  CudRec* unit = mp.unit;
  MpSwitches& sw = mp.sw;
  // A unit with more inline-assembler statements than the limit is left
  // as it is, at level 0.
  if ((unit->flags & kCudAsmRegisters) && sw.mp_asm_limit != 0 &&
      unit->asm_register_count > static_cast<uint32_t>(sw.mp_asm_limit)) {
    // The test is strict and a limit of 0 switches it off: with a limit of 20, 20 statements go on
    // and 21 stop here. Writing the level lets later readers of run.opt see the unit as
    // unoptimised.
    run.opt.level = 0;
    return;
  }
  if (unit->first_procedure) {
    each_procedure(run, [](PudRec* p) {
      std::memset(p->mp_area, 0, sizeof p->mp_area);
      p->loop_root = nullptr;
      p->uplevel = nullptr;
      p->call_count = 0;
    });
    NormaliseOperationFlags(run);
    mp.cur_pud = unit->first_procedure;
    // Tail recursion and inlining are stages of their own.
    if (sw.mp_tailrec) EliminateTailRecursion(run);
    if (sw.mp_inline) {
      {
        MpTimed timed(run, "inline");
        RunInlineStage(run);
        mp.cur_pud = unit->first_procedure;
        if (sw.mp_tailrec) EliminateTailRecursion(run);
      }
      if (sw.mp_sysdbg & kSysInlining) mp_dump_unit(run, unit, "Inlining Result");
    }
    // The marks must be complete for the unit and for every procedure with blocks before anything
    // is removed, so the removal waits until the walk is over.
    if (unit->gpls == nullptr) {
      MarkUnitReferences(run);
      each_procedure(run, [&](PudRec* p) {
        if (has_blocks(p)) MarkProcReferences(run, p);
      });
      RemoveDeadProcedures(run);
    }
    {
      MpTimed timed(run, "control flow");
      each_procedure(run, [&](PudRec* p) {
        if (!has_blocks(p)) return;
        mp_control_flow(run);
        if (sw.mp_sysdbg & kSysControlFlow) mp_dump_proc(run, p, "Control Flow");
      });
    }
    // This return also passes over the final flags and the vector reset at the end of the
    // function.
    if (sw.mp_stop_after_cf) return;
    df_collect(run);
    // Discards what the control-flow stage kept in the general part, such as its block lists.
    mp.mps.general = MpsGeneral{};
    NormaliseOperationFlags(run);
    if (!(sw.mp_xflags & kXNoPeephole)) {
      MpTimed timed(run, "peephole optimeze");
      each_procedure(run, [&](PudRec* p) {
        if (!has_blocks(p)) return;
        cid_open(run, &p->h);
        df_analyse(run);
        FirstPeephole(run, p);
        // Empties the block vectors while the procedure's ids are still open, since their bits
        // stand for those ids.
        mp_clear_block_vectors(run);
        cid_close(run, &p->h);
      });
      if (sw.mp_sysdbg & kSysPeephole) mp_dump_unit(run, unit, "First Peephole");
      df_collect(run);
    }
    each_procedure(run, [&](PudRec* p) {
      if (!has_blocks(p)) return;
      cid_open(run, &p->h);
      df_analyse(run);
      {
        MpTimed timed(run, "GeneralOptimize");
        GeneralOptimize(run);
        if (sw.mp_info_level == 2) cid_info(run, 0);
      }
      if (sw.mp_sysdbg & kSysGeneral) mp_dump_proc(run, p, "General Purpose OPTimize");
      TrueRatioPrediction(run, p);
      if (sw.mp_unroll) {
        UnrollLoops(run, p);
        if (sw.mp_sysdbg & kSysUnrolling) mp_dump_proc(run, p, "Unrolling");
      }
      if (sw.mp_branch_opt) {
        BranchOpt(run, p);
        if (sw.mp_sysdbg & kSysBranchOpt) mp_dump_proc(run, p, "Branch Opt");
      }
      if (sw.mp_xflags & kXNoCandidates) mp_clear_var_marks(run, p);
      else MarkVariableUses(run, p);
      cid_close(run, &p->h);
    });
    each_procedure(run, [&](PudRec* p) { PromoteRegisterCandidates(run, p); });
    // Unrolling and branch work can change the blocks, so control flow and data flow are redone
    // before the next stages.
    if (sw.mp_unroll || sw.mp_branch_opt) reanalyse(run);
    if (sw.mp_sysdbg & kSysFirstLevel) mp_dump_unit(run, unit, "End First Level Optimization");
    if (sw.mp_repeat_count != 0) {
      {
        MpTimed timed(run, "Recursive Optimize");
        RecursiveOptimize(run);
      }
      each_procedure(run, [&](PudRec* p) {
        if (!has_blocks(p)) return;
        cid_open(run, &p->h);
        RunBitFieldPass(run, p);
        cid_close(run, &p->h);
      });
      reanalyse(run);
    }
    each_procedure(run, [&](PudRec* p) {
      cid_open(run, &p->h);
      candidates(run, p);
      DeleteClearedBlocks(run, p, 1);
      cid_close(run, &p->h);
    });
  }
  // This stands outside the test for procedures, so a unit with none gets here as well.
  if (sw.mp_setfg) SetFlagsForUnit(run);
  ResetDataFlowVectors(run);
}

}  // namespace cc
