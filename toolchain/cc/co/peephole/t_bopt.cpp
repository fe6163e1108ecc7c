// The last peephole stage of each procedure (BE6b), on real registers
// after the allocation, the spill slots and the final fix-up.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_final_blocks.h"
#include "toolchain/cc/co/peephole/t_final_exits.h"
#include "toolchain/cc/co/peephole/t_final_moves.h"
#include "toolchain/cc/co/peephole/t_final_window.h"
#include "toolchain/cc/co/peephole/t_inst_size.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/co/peephole/t_preopt3.h"
#include "toolchain/cc/co/peephole/t_rules.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The sweeps' chains. Their rules come with the rule sets: sweep A holds
// the MOVW and XCHW rules, sweep B the MOV, MOVL, MOVW, ADDL, ADDW, ORW,
// XORW, ANDW and CMPL ones; the last three sweeps the rules on moves into
// A and unused registers, on branches to a return and on calls before a
// return.
constexpr PeepholeRule kSweepAMovw[] = {t_opt_RegPlusAddr};
constexpr PeepholeRule kSweepAXchw[] = {t_opt_DoubleXCHW};
constexpr ChainEntry kSweepAEntries[] = {{Ins::kMovw, kSweepAMovw}, {Ins::kXchw, kSweepAXchw}};
constexpr RuleChains kSweepA = t_make_chains(kSweepAEntries);

constexpr PeepholeRule kSweepBMov[] = {t_opt_DelSameMOV, t_opt_LoadMOVP, t_opt_StoreMOVP};
constexpr PeepholeRule kSweepBMovl[] = {t_opt_DelSameMOV, t_opt_StoreMOVP};
constexpr PeepholeRule kSweepBMovw[] = {t_opt_DelSameMOV, t_opt_ChangeReg, t_opt_StoreMOVP};
constexpr PeepholeRule kSweepBAddl[] = {t_opt_ADDLconst};
constexpr PeepholeRule kSweepBOp[] = {t_opt_SameNodeOP2};
constexpr PeepholeRule kSweepBAndw[] = {t_opt_ANDWtoAND, t_opt_SameNodeOP2};
constexpr PeepholeRule kSweepBCmpl[] = {t_opt_CMPLconst};
constexpr ChainEntry kSweepBEntries[] = {
    {Ins::kMov, kSweepBMov},  {Ins::kMovl, kSweepBMovl}, {Ins::kMovw, kSweepBMovw}, {Ins::kAddl, kSweepBAddl},
    {Ins::kAddw, kSweepBOp},  {Ins::kOrw, kSweepBOp},    {Ins::kXorw, kSweepBOp},   {Ins::kAndw, kSweepBAndw},
    {Ins::kCmpl, kSweepBCmpl},
};
constexpr RuleChains kSweepB = t_make_chains(kSweepBEntries);
constexpr PeepholeRule kMoveRules[] = {t_opt_DelMovetoAcc, t_opt_DelMoveforNoUseReg};
constexpr PeepholeRule kByteMoveRules[] = {t_opt_DelMovetoAcc};
constexpr ChainEntry kMoveEntries[] = {{Ins::kMovw, kMoveRules},     {Ins::kMovl, kMoveRules},
                                       {Ins::kMov, kByteMoveRules},  {Ins::kMovn, kByteMoveRules},
                                       {Ins::kMovx, kByteMoveRules}};
constexpr RuleChains kMoveSweep = t_make_chains(kMoveEntries);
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
  t_remove_direct_page_prefixes(run);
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
