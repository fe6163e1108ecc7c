// The two peephole stages of the code output: t_main on the pseudo
// registers right after instruction generation, t_bopt (BE6b) on the
// real registers as the last step of each procedure; and what their rules
// share: the chains that dispatch a statement to its rules, the firing of
// a rule, the deletion of an instruction and the table update after an
// operand has moved.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "toolchain/cc/co/nodes/n_mdt.h"

namespace cc {

struct CcRun;
struct OudRec;

// The peephole control set and its stage bits; every other bit switches
// one rule off.
inline constexpr int kPeepholeControlSet = 6;
inline constexpr int kPeepNoTailHoisting = 110, kPeepNoBranchMoveRemoval = 111, kPeepNoSpillCleanup = 120,
                     kPeepDumpBeforeBopt = 121, kPeepDumpAfterBopt = 122, kPeepSkipBopt = 123,
                     kPeepDumpBeforeMain = 124, kPeepDumpAfterMain = 125, kPeepRuleTrace = 126,
                     kPeepSkipMain = 127;

// A rule looks at one statement of the list being walked and may rewrite
// it and its neighbours.
using PeepholeRule = void (*)(CcRun& run, Mdtc* statement);

// The rules of each root code, called in order while the root keeps that
// code. Codes 0-456: the instructions and the other roots of the lists.
struct RuleChains {
  std::array<std::span<const PeepholeRule>, kMdLastInstruction + 1> by_code{};
};
struct ChainEntry {
  int32_t code;
  std::span<const PeepholeRule> rules;
};
constexpr RuleChains t_make_chains(std::span<const ChainEntry> entries) {
  RuleChains chains;
  for (const ChainEntry& e : entries) chains.by_code[static_cast<size_t>(e.code)] = e.rules;
  return chains;
}

struct PeepholeState {
  uint32_t changed = 0;  // set by every rule that fires
  bool final_stage = false;
  OudRec* block = nullptr;  // the block being walked
  // Deleted statements keep their forward link while the walk may stand
  // on them; they go back to the pool when the pass is over.
  std::vector<Mdtc*> deleted;
  long proc_size = 0;  // the procedure's size in bytes from the last size pass
  // t_main's chains of passes 1-3 in place of its own (tests).
  std::array<const RuleChains*, 3> main_chains{};
};

void t_main(CcRun& run);
void t_bopt(CcRun& run);

// One walk over the block's statements in order, each statement's root
// dispatched to its chain; a source-position mark sets the current line.
void t_walk_block(CcRun& run, OudRec* block, const RuleChains& chains);
// The same over every generated block of the procedure.
void t_sweep_procedure(CcRun& run, const RuleChains& chains);
// The deleted statements of the pass back to the pool.
void t_release_deleted(CcRun& run);

// Bit n of the peephole control set: a rule's bit switches it off.
bool t_control_bit(const CcRun& run, int bit);
// A rule fires: the rule trace line when asked for, and the changed flag.
void t_rule_fired(CcRun& run, const char* rule_name);
// The instruction is unlinked from the block being walked and its code
// becomes 0; it keeps its links, so the walk goes on behind it.
void t_delete_instruction(CcRun& run, Mdtc* statement);
// After an operand subtree has moved from `source` into `target`: the
// register-node table's records follow it.
void t_table_change(CcRun& run, Mdtc* source, Mdtc* target);

}  // namespace cc
