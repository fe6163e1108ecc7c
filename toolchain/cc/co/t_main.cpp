#include "toolchain/cc/co/t_main.h"

#include <cstdio>

#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/co/r_table.h"
#include "toolchain/cc/co/s_dpmain.h"
#include "toolchain/cc/co/t_common.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The chains of the three passes. Pass 1 packs bit clears and sets
// (CLRB, SETB), pass 2 holds the move, operation and bit rules, pass 3
// the rules that need the others done; their rules come with the rule
// sets.
constexpr RuleChains kPass1Chains{};
constexpr RuleChains kPass2Chains{};
constexpr RuleChains kPass3Chains{};

// Pass 2 repeats while a rule fires. Every rule makes the code smaller or
// simpler, so the repetition ends; the bound only keeps two rules that
// undo each other from turning the compile into a hang.
constexpr int kPass2Limit = 1000;

void run_pass(CcRun& run, OudRec* block, const RuleChains& chains) {
  r_build_table(run, block);
  t_walk_block(run, block, chains);
  r_free_table(run);
  t_release_deleted(run);
}

}  // namespace

bool t_control_bit(const CcRun& run, int bit) { return run.be.control_bit(kPeepholeControlSet, bit); }

void t_rule_fired(CcRun& run, const char* rule_name) {
  if (t_control_bit(run, kPeepRuleTrace)) std::fprintf(run.out, "line %ld\t%s\n", run.co.line, rule_name);
  run.co.peep.changed = 1;
}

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
    if (code < 0 || code > kMdLastInstruction) continue;
    for (PeepholeRule rule : chains.by_code[static_cast<size_t>(code)]) {
      rule(run, s);
      if (!s->tree || s->tree->op != code) break;
    }
  }
  peep.block = nullptr;
}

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

void t_delete_instruction(CcRun& run, Mdtc* s) {
  PeepholeState& peep = run.co.peep;
  OudRec* block = peep.block;
  if (s->prev) s->prev->next = s->next; else if (block) block->first_mdtc = s->next;
  if (s->next) s->next->prev = s->prev; else if (block) block->last_mdtc = s->prev;
  if (s->tree) s->tree->op = 0;
  peep.deleted.push_back(s);
}

void t_table_change(CcRun& run, Mdtc* source, Mdtc* target) {
  AllocState& alloc = run.co.alloc;
  const Mdt* root = target ? target->tree : nullptr;
  if (!root) return;
  auto entry_of = [&alloc](int32_t reg) -> RegNodeEntry* {
    if (reg < kRegisterCount || reg >= static_cast<int32_t>(alloc.table.size())) return nullptr;
    return alloc.table[static_cast<size_t>(reg)];
  };
  if (RegNodeEntry* e = entry_of(t_operand_register(root->left))) {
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
        r->statement = target;
        return;
      }
  co_internal_error(run, kBe6, "t_main", "t_table_change", 398);
}

void t_main(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  if (t_control_bit(run, kPeepDumpBeforeMain)) md_dump_procedure(run, proc, false);
  if (t_control_bit(run, kPeepSkipMain)) return;
  PeepholeState& peep = run.co.peep;
  peep.final_stage = false;
  const RuleChains& pass1 = peep.main_chains[0] ? *peep.main_chains[0] : kPass1Chains;
  const RuleChains& pass2 = peep.main_chains[1] ? *peep.main_chains[1] : kPass2Chains;
  const RuleChains& pass3 = peep.main_chains[2] ? *peep.main_chains[2] : kPass3Chains;
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (!(block->flags_b & kBlockGenerate)) continue;
    run_pass(run, block, pass1);
    int sweeps = 0;
    do {
      peep.changed = 0;
      run_pass(run, block, pass2);
    } while (peep.changed && ++sweeps < kPass2Limit);
    run_pass(run, block, pass3);
  }
  if (t_control_bit(run, kPeepDumpAfterMain)) md_dump_procedure(run, proc, false);
}

}  // namespace cc
