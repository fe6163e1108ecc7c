/*
 * Drives the peephole stage that works on pseudo registers, and holds the list surgery its rules
 * share. t_main takes the procedure's generated blocks one by one: one sweep of pass 1, sweeps of
 * pass 2 until no rule reports a change, one sweep of pass 3. run_pass builds the register-node
 * table anew for each sweep, and t_walk_block sends each statement to the rules filed under its
 * root code. Rules report through t_rule_fired and remove statements through t_delete_instruction,
 * which only unlinks and queues them; t_release_deleted gives them back once the walk is over.
 */
#include "toolchain/cc/co/peephole/t_main.h"

#include <cstdio>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/regalloc/r_table.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_final_moves.h"
#include "toolchain/cc/co/peephole/t_rules.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The chains of the three passes. Pass 1 packs bit clears and sets,
// pass 2 holds the move, operation and bit rules and repeats, pass 3 the
// rules that need the others done.
constexpr PeepholeRule kClrbRules[] = {t_opt_PackCLRB};
constexpr PeepholeRule kSetbRules[] = {t_opt_PackSETB};
constexpr ChainEntry kPass1Entries[] = {{Ins::kClrb, kClrbRules}, {Ins::kSetb, kSetbRules}};
// A chain holds spans, not copies, so the rule arrays have to be named objects that live as long
// as the chains. Codes without an entry keep an empty span, and a code entered twice would keep
// just its later rules.
constexpr RuleChains kPass1Chains = t_make_chains(kPass1Entries);

constexpr PeepholeRule kAddlRules[] = {t_opt_DoubleADD, t_opt_DelPseudoOPL, t_opt_INCL_DECL};
constexpr PeepholeRule kSublRules[] = {t_opt_INCL_DECL};
constexpr PeepholeRule kAddwRules[] = {t_opt_DoubleADD,    t_opt_DelPseudoOP,  t_opt_DelPseudoAtOP,
                                       t_opt_MovePseudoOP, t_opt_INCW_DECW,    t_opt_INCW_DECW2,
                                       t_opt_SameNodeOP,   t_opt_SameNodeOP2,  t_opt_CharOP};
constexpr PeepholeRule kAndRules[] = {t_opt_1bit_move2, t_opt_1bit_move2F, t_opt_ANDtoCLRB};
constexpr PeepholeRule kLogicLongRules[] = {t_opt_DelPseudoOPL};
constexpr PeepholeRule kLogicWordRules[] = {t_opt_DelPseudoOP, t_opt_DelPseudoAtOP, t_opt_MovePseudoOP,
                                            t_opt_SameNodeOP, t_opt_SameNodeOP2};
constexpr PeepholeRule kCmplRules[] = {t_opt_DelPseudoCMPL};
constexpr PeepholeRule kCmpwRules[] = {t_opt_DelPseudoCMP, t_opt_MovePseudoCMP, t_opt_CharCMP};
constexpr PeepholeRule kExtRules[] = {t_opt_ChangeEXT, t_opt_DelDoubleEXT, t_opt_DelStoreEXT};
constexpr PeepholeRule kExtwRules[] = {t_opt_DelDoubleEXT, t_opt_DelStoreEXT};
constexpr PeepholeRule kMovRules[] = {t_opt_ChangeALAH, t_opt_ChangeAtA};
constexpr PeepholeRule kMoveaRules[] = {t_opt_SetAMOV, t_opt_SetAMOV2, t_opt_DelPseudoReg, t_opt_SameLoadReg,
                                        t_opt_PseudoMOVEA};
constexpr PeepholeRule kMovlRules[] = {t_opt_DelPseudoMOV, t_opt_MovePseudo, t_opt_DelNoRefMOVL,
                                       t_opt_MovePseudoConv, t_opt_MOVLtoMOVW};
constexpr PeepholeRule kMovwRules[] = {t_opt_DelPseudoMOV, t_opt_SetAMOV,     t_opt_SetAMOV2,   t_opt_DelPseudoReg,
                                       t_opt_ChangeALAH,   t_opt_ChangeAtA,   t_opt_ChangeAtA2, t_opt_MovePseudo,
                                       t_opt_DelNoRefMOV,  t_opt_RegPlusAddr, t_opt_SameLoadReg};
constexpr PeepholeRule kMulRules[] = {t_opt_DelPseudoOP, t_opt_DelPseudoAtOP, t_opt_MovePseudoOP, t_opt_ChangeMUL};
constexpr PeepholeRule kNegRules[] = {t_opt_1bit_move1, t_opt_1bit_move1F};
constexpr PeepholeRule kNegwRules[] = {t_opt_SameNode1OP};
constexpr PeepholeRule kOrRules[] = {t_opt_ORtoSETB};
constexpr PeepholeRule kSubwRules[] = {t_opt_MovePseudoOP, t_opt_INCW_DECW, t_opt_INCW_DECW2, t_opt_SameNodeOP,
                                       t_opt_CharOP,       t_opt_0SUBWtoNEGW};
constexpr PeepholeRule kSwapRules[] = {t_opt_DelDoubleSWAP};
constexpr ChainEntry kPass2Entries[] = {
    {Ins::kAddl, kAddlRules},      {Ins::kSubl, kSublRules},      {Ins::kAddw, kAddwRules},
    {Ins::kAnd, kAndRules},        {Ins::kAndl, kLogicLongRules}, {Ins::kOrl, kLogicLongRules},
    {Ins::kXorl, kLogicLongRules}, {Ins::kAndw, kLogicWordRules}, {Ins::kOrw, kLogicWordRules},
    {Ins::kXorw, kLogicWordRules}, {Ins::kCmpl, kCmplRules},      {Ins::kCmpw, kCmpwRules},
    {Ins::kExt, kExtRules},        {Ins::kZext, kExtRules},       {Ins::kExtw, kExtwRules},
    {Ins::kZextw, kExtwRules},     {Ins::kMov, kMovRules},        {Ins::kMovx, kMovRules},
    {Ins::kMovea, kMoveaRules},    {Ins::kMovl, kMovlRules},      {Ins::kMovw, kMovwRules},
    {Ins::kMuluw, kMulRules},      {Ins::kMulw, kMulRules},       {Ins::kNeg, kNegRules},
    {Ins::kNegw, kNegwRules},      {Ins::kNotw, kNegwRules},      {Ins::kOr, kOrRules},
    {Ins::kSubw, kSubwRules},      {Ins::kSwap, kSwapRules},      {Ins::kSwapw, kSwapRules},
};
constexpr RuleChains kPass2Chains = t_make_chains(kPass2Entries);

// Reloads of A that A already holds go in pass 3 only when control bit 62
// asks (the final stage's sweep has bit 102 of its own).
void del_move_to_acc_when_asked(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 62)) t_delete_move_to_acc(run, s);
}
constexpr PeepholeRule kCallRules[] = {t_opt_ChangeLib};
// UniteADDSP leaves the root code as it was, so DelADDSP0 still runs on the same statement and
// removes a sum that came out as 0.
constexpr PeepholeRule kAddspRules[] = {t_opt_UniteADDSP, t_opt_DelADDSP0};
constexpr PeepholeRule kLongBranchRules[] = {t_opt_BccToBRA};
// The order is one of preference: a rule that fires deletes the compare or gives it another code,
// and t_walk_block then leaves the chain. Deleting the compare outright is tried before replacing
// it with ORW or with an AND on the flag register.
constexpr PeepholeRule kCmpl3Rules[] = {t_opt_Del0CMPL2, t_opt_Del0CMPL, t_opt_CMPL0toCCR};
constexpr PeepholeRule kCmpw3Rules[] = {t_opt_Del0CMP2, t_opt_Del0CMP};
constexpr PeepholeRule kDivRules[] = {t_opt_PseudoDIVUW};
constexpr PeepholeRule kLsllRules[] = {t_opt_LSLLtoW};
constexpr PeepholeRule kMov3Rules[] = {t_opt_PseudoToADB, del_move_to_acc_when_asked};
constexpr PeepholeRule kMove3Rules[] = {del_move_to_acc_when_asked};
constexpr PeepholeRule kMovw3Rules[] = {t_opt_ADB_SWAPW, t_opt_TwiceRefReg, t_opt_ToConstMOVPW,
                                        del_move_to_acc_when_asked};
constexpr PeepholeRule kSubw3Rules[] = {t_opt_ChangeNEGW};
constexpr PeepholeRule kMovpRules[] = {t_opt_LoadAtAMOVP};
constexpr PeepholeRule kMovpwRules[] = {t_opt_LoadAtAMOVP, t_opt_StoreAtAMOVPW};
constexpr ChainEntry kPass3Entries[] = {
    {kMdCall, kCallRules},           {Ins::kAddsp, kAddspRules},      {Ins::kBbc16, kLongBranchRules},
    {Ins::kBbs16, kLongBranchRules}, {Ins::kBc16, kLongBranchRules},  {Ins::kBeq16, kLongBranchRules},
    {Ins::kBge16, kLongBranchRules}, {Ins::kBgt16, kLongBranchRules}, {Ins::kBhi16, kLongBranchRules},
    {Ins::kBle16, kLongBranchRules}, {Ins::kBls16, kLongBranchRules}, {Ins::kBlt16, kLongBranchRules},
    {Ins::kBnc16, kLongBranchRules}, {Ins::kBne16, kLongBranchRules}, {Ins::kCmpl, kCmpl3Rules},
    {Ins::kCmpw, kCmpw3Rules},       {Ins::kDivuw, kDivRules},        {Ins::kDivw, kDivRules},
    {Ins::kLsll, kLsllRules},        {Ins::kMov, kMov3Rules},         {Ins::kMovl, kMove3Rules},
    {Ins::kMovn, kMove3Rules},       {Ins::kMovx, kMove3Rules},       {Ins::kMovw, kMovw3Rules},
    {Ins::kSubw, kSubw3Rules},       {Ins::kMovp, kMovpRules},        {Ins::kMovpx, kMovpRules},
    {Ins::kMovpw, kMovpwRules},
};
constexpr RuleChains kPass3Chains = t_make_chains(kPass3Entries);

// Pass 2 repeats while a rule fires. Every rule makes the code smaller or
// simpler, so the repetition ends; the bound only keeps two rules that
// undo each other from turning the compile into a hang.
constexpr int kPass2Limit = 1000;

// Rules move, retype and delete operands, so a table left from an earlier sweep would no longer
// describe the block.
void run_pass(CcRun& run, OudRec* block, const RuleChains& chains) {
  r_build_table(run, block);
  t_walk_block(run, block, chains);
  // The table's occurrences point at statements, so it is freed before the deleted statements go
  // back to the pool.
  r_free_table(run);
  t_release_deleted(run);
}

}  // namespace

bool t_control_bit(const CcRun& run, int bit) { return run.be.control_bit(kPeepholeControlSet, bit); }

// Pass 2 repeats on this flag alone, so a rule that rewrites without calling here can leave
// follow-up work undone. The flag is set whether or not the trace is printed.
void t_rule_fired(CcRun& run, const char* rule_name) {
  if (t_control_bit(run, kPeepRuleTrace)) std::fprintf(run.out, "line %ld\t%s\n", run.co.line, rule_name);
  run.co.peep.changed = 1;
}

// The successor is read only after the rules have run, so a statement inserted behind the current
// one is visited in the same walk.
void t_walk_block(CcRun& run, OudRec* block, const RuleChains& chains) {
  PeepholeState& peep = run.co.peep;
  peep.block = block;
  for (Mdtc* s = block->first_mdtc; s; s = s->next) {
    Mdt* root = s->tree;
    if (!root) continue;
    if (root->op == kMdSid) {
      s_source_line(run, root);
      continue;
    }
    const int32_t code = root->op;
    // The bounds keep the array index in range. A deleted statement reached through an old link
    // has code 0, for which no chain here has an entry.
    if (code < 0 || code > kMdLastInstruction) continue;
    for (PeepholeRule rule : chains.by_code[static_cast<size_t>(code)]) {
      rule(run, s);
      // After a rewrite the remaining rules of the old chain no longer fit the statement. The
      // chain of its new code is not started here: in pass 2 the changed flag brings the next
      // sweep round to it, while the single sweeps of passes 1 and 3 do not come back.
      if (!s->tree || s->tree->op != code) break;
    }
  }
  // With no walked block set, a later deletion cannot change the ends of a block that was walked
  // earlier.
  peep.block = nullptr;
}

// No register-node table is built here, so rules that look registers up need one from the caller.
// Deleted statements of all blocks wait in one queue until the last block is done.
void t_sweep_procedure(CcRun& run, const RuleChains& chains) {
  for (IrRecord* b = run.co.proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (block->flags_b & kBlockGenerate) t_walk_block(run, block, chains);
  }
  t_release_deleted(run);
}

void t_release_deleted(CcRun& run) {
  std::vector<Mdtc*>& deleted = run.co.peep.deleted;
  for (Mdtc* s : deleted) {
    // Already out of the list: cleared links keep the release from
    // touching the neighbours it once had.
    s->prev = s->next = nullptr;
    md_unlink_statement(run, nullptr, s);
  }
  deleted.clear();
}

// With A, B, C in the list, deleting B joins A and C while B still points at both. Where a
// neighbour is missing, the block's first or last pointer moves instead, so the statement must
// belong to the block being walked. A second call for the same statement would queue it twice for
// release.
void t_delete_instruction(CcRun& run, Mdtc* s) {
  PeepholeState& peep = run.co.peep;
  OudRec* block = peep.block;
  if (s->prev) s->prev->next = s->next; else if (block) block->first_mdtc = s->next;
  if (s->next) s->next->prev = s->prev; else if (block) block->last_mdtc = s->prev;
  if (s->tree) s->tree->op = 0;
  peep.deleted.push_back(s);
}

// The registers are read from the operands the target holds now, so the rewrite of the target has
// to come before this call.
void t_table_change(CcRun& run, Mdtc* source, Mdtc* target) {
  AllocState& alloc = run.co.alloc;
  const Mdt* root = target ? target->tree : nullptr;
  if (!root) return;
  auto entry_of = [&alloc](int32_t reg) -> RegNodeEntry* {
    // Machine registers are numbered below kRegisterCount and are not looked up here; a negative
    // number fails the same test.
    if (reg < kRegisterCount || reg >= static_cast<int32_t>(alloc.table.size())) return nullptr;
    return alloc.table[static_cast<size_t>(reg)];
  };
  if (RegNodeEntry* e = entry_of(t_operand_register(root->left))) {
    // Starts from the first definition, which is the one moved when no definition names the
    // source.
    Occurrence* at = e->definitions;
    for (Occurrence* d = e->definitions; d; d = d->next)
      if (d->statement == source) {
        at = d;
        break;
      }
    if (at) at->statement = target;
  }
  const int32_t reg = t_operand_register(root->right);
  if (reg < kRegisterCount) return;
  if (RegNodeEntry* e = entry_of(reg))
    for (Occurrence* r = e->references; r; r = r->next)
      if (r->statement == source) {
        // One record moves per call; other references from the source statement stay with it.
        r->statement = target;
        return;
      }
  // A pseudo register on the right without a reference from the source means that table and
  // statements disagree. The left operand has no such check.
  co_internal_error(run, kBe6, "t_main", "t_table_change", 398);
}

void t_main(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  // This dump stands ahead of the skip test, so it appears even when the stage is switched off;
  // the dump at the end does not.
  if (t_control_bit(run, kPeepDumpBeforeMain)) md_dump_procedure(run, proc, false);
  if (t_control_bit(run, kPeepSkipMain)) return;
  PeepholeState& peep = run.co.peep;
  peep.final_stage = false;
  // A null slot keeps the pass's own chains, so a test can replace one pass and leave the others.
  const RuleChains& pass1 = peep.main_chains[0] ? *peep.main_chains[0] : kPass1Chains;
  const RuleChains& pass2 = peep.main_chains[1] ? *peep.main_chains[1] : kPass2Chains;
  const RuleChains& pass3 = peep.main_chains[2] ? *peep.main_chains[2] : kPass3Chains;
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (!(block->flags_b & kBlockGenerate)) continue;
    run_pass(run, block, pass1);
    int sweeps = 0;
    do {
      // Cleared before each sweep, since pass 1 or the sweep before may have left it set. A block
      // where nothing fires takes one sweep, a block where something fires in the first takes at
      // least two, and the loop stops after the 1000th at the latest.
      peep.changed = 0;
      run_pass(run, block, pass2);
    } while (peep.changed && ++sweeps < kPass2Limit);
    run_pass(run, block, pass3);
  }
  if (t_control_bit(run, kPeepDumpAfterMain)) md_dump_procedure(run, proc, false);
}

}  // namespace cc
