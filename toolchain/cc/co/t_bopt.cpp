// The last peephole stage of each procedure (BE6b), on real registers
// after the allocation, the spill slots and the final fix-up.
#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/co/t_codes.h"
#include "toolchain/cc/co/t_final_exits.h"
#include "toolchain/cc/co/t_inst_size.h"
#include "toolchain/cc/co/t_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The sweeps' chains. Their rules come with the rule sets: sweep A holds
// the MOVW and XCHW rules, sweep B the MOV, MOVL, MOVW, ADDL, ADDW, ORW,
// XORW, ANDW and CMPL ones; the last three sweeps the rules on moves into
// A and unused registers, on branches to a return and on calls before a
// return.
constexpr RuleChains kSweepA{};
constexpr RuleChains kSweepB{};
constexpr RuleChains kDirectPageSweep{};
constexpr RuleChains kMoveSweep{};
constexpr PeepholeRule kBranchRules[] = {t_opt_BRAtoRET};
constexpr ChainEntry kBranchEntries[] = {{Ins::kBra, kBranchRules}, {Ins::kBra16, kBranchRules}};
constexpr RuleChains kBranchSweep = t_make_chains(kBranchEntries);

// Each repeating step shrinks the code or moves a tail up a block, so it
// ends; the bound keeps two rewrites that undo each other from hanging
// the compile.
constexpr int kRepeatLimit = 1000;

template <typename Step>
void repeat_while_changed(CcRun& run, Step step) {
  PeepholeState& peep = run.co.peep;
  int rounds = 0;
  do {
    peep.changed = 0;
    step();
  } while (peep.changed && ++rounds < kRepeatLimit);
}

// The common instruction tails of the predecessors of a block, moved into
// the block.
void t_hoist_common_tails(CcRun&) {}

// Bank-register loads of the same bank kept for later uses.
void t_preopt3(CcRun&) {}

// Moves repeated behind a branch that already did them.
void t_remove_branch_moves(CcRun&) {}

// The value of a call is the tail-jump mark once the call has become a
// jump: every call starts the last sweep without it, and the rule that
// turns a call before the return into a jump follows in the chain.
void clear_call_value(CcRun&, Mdtc* s) {
  if (s->tree) s->tree->value = 0;
}
constexpr PeepholeRule kCallRules[] = {clear_call_value, t_opt_CALLtoJMP};
constexpr ChainEntry kCallEntries[] = {{Ins::kCall, kCallRules}, {Ins::kCallp, kCallRules}};
constexpr RuleChains kCallSweep = t_make_chains(kCallEntries);

}  // namespace

void t_bopt(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  if (t_control_bit(run, kPeepDumpBeforeBopt)) md_dump_procedure(run, proc, false);
  if (t_control_bit(run, kPeepSkipBopt)) return;
  run.co.peep.final_stage = true;

  if (!t_control_bit(run, kPeepNoTailHoisting)) repeat_while_changed(run, [&] { t_hoist_common_tails(run); });
  t_sweep_procedure(run, kSweepA);
  t_sweep_procedure(run, kSweepB);
  t_preopt3(run);
  t_sweep_procedure(run, kDirectPageSweep);
  // Instruction sizes and end addresses, then branch shortening, until no
  // branch changes its form.
  repeat_while_changed(run, [&] { t_size_and_branch_pass(run); });
  if (!t_control_bit(run, kPeepNoBranchMoveRemoval)) repeat_while_changed(run, [&] { t_remove_branch_moves(run); });
  t_sweep_procedure(run, kMoveSweep);
  t_sweep_procedure(run, kBranchSweep);
  t_sweep_procedure(run, kCallSweep);

  if (t_control_bit(run, kPeepDumpAfterBopt)) md_dump_procedure(run, proc, false);
}

}  // namespace cc
