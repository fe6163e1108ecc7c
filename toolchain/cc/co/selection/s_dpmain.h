// Code selection: the rule table's index, the matcher with its tree
// cutting, and the walk that calls each statement's code generator.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/selection/s_dprules.h"

namespace cc {

struct CcRun;

using GeneratorTable = std::array<CodeGenerator, kRuleCount>;  // rule n at n - 1

struct SelectState {
  std::array<int16_t, kMdKinds> rule_first{};  // the first rule (from 0) of each root kind, -1 none
  std::array<int16_t, kRuleCount> rule_next{};
  // The generators the code walk calls; none: the rule table's own.
  const GeneratorTable* generators = nullptr;
  // Set when the move generators keep a bank-register cache: emptied where
  // control can enter a block from elsewhere.
  void (*clear_bank_cache)(CcRun& run) = nullptr;
  // The generators' position: the block, the block after it and the
  // statement after which they append.
  OudRec* code_block = nullptr;
  OudRec* code_next_block = nullptr;
  Mdtc* code_at = nullptr;

  // Work stacks of the matcher and the cutting, kept from tree to tree:
  // trees can be thousands of nodes deep.
  struct MatchStep {
    Mdt* node;
    bool operands_done;
  };
  struct CutStep {
    Mdtc* statement;  // the statement whose tree is being cut
    Mdt* parent;      // none for the root
    Mdt** slot;       // where the node hangs in its parent (or statement)
    int16_t pattern;
  };
  std::vector<MatchStep> match_stack;
  std::vector<CutStep> cut_stack;
};

// Once per run, from the rule table.
void build_rule_index(CcRun& run);
// BE5a and BE5b over the current procedure.
void s_dpmain(CcRun& run);
void s_code_mdt(CcRun& run);

// A sid statement's source line becomes the current one.
void s_source_line(CcRun& run, Mdt* mark);

// The matcher (s_dpmach): a rule, its cost and nonterminal for every node
// of the tree, operands before the node.
void s_match_tree(CcRun& run, Mdt* root);
// The cutting of a matched statement of the block: each subtree its
// rules want in a register becomes a statement of its own before it.
void s_reduce_statement(CcRun& run, OudRec* block, Mdtc* statement);

}  // namespace cc
