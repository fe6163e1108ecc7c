/*
 * Drives rule selection over the current procedure. An index built beforehand chains the rules by
 * the node kind at their pattern's root, and the matcher follows these chains. The walk then takes
 * each generated block in order, matches a statement's tree, cuts it into smaller statements and
 * numbers the results. The pseudo register counter is shared with the lowering and is brought
 * level before and after the walk.
 */
#include "toolchain/cc/co/selection/s_dpmain.h"

#include <algorithm>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Control set 5: the procedure dumps around the matcher.
constexpr int kDumpCompactBefore = 0, kDumpCompactAfter = 1, kDumpFullBefore = 2, kDumpFullAfter = 3;

int32_t root_kind(int rule) { return pattern_node(rule_by_number(rule).rule_pattern).op; }

void dump_procedure(CcRun& run, int compact_bit, int full_bit) {
  if (run.be.control_bit(5, compact_bit)) md_dump_procedure(run, run.co.proc, false);
  if (run.be.control_bit(5, full_bit)) md_dump_procedure(run, run.co.proc, true);
}

}  // namespace

void build_rule_index(CcRun& run) {
  SelectState& sel = run.co.select;
  sel.rule_first.fill(-1);
  sel.rule_next.fill(-1);
  for (int r = 0; r < kRuleCount; ++r) {
    const int32_t kind = root_kind(r + 1);
    if (sel.rule_first[static_cast<size_t>(kind)] == -1) sel.rule_first[static_cast<size_t>(kind)] = static_cast<int16_t>(r);
    // Each rule links to the next one of the same root kind, so a chain runs in table order and
    // the matcher's ties go to the earlier rule.
    for (int later = r + 1; later < kRuleCount; ++later)
      if (root_kind(later + 1) == kind) {
        sel.rule_next[static_cast<size_t>(r)] = static_cast<int16_t>(later);
        break;
      }
  }
}

void s_source_line(CcRun& run, Mdt* mark) {
  // The position record hangs on the left operand if there is one, otherwise on the mark itself.
  const IrRecord* sib = mark->left ? mark->left->sym : mark->sym;
  if (!sib || sib->kind != kKindSib) return;
  run.co.line = reinterpret_cast<const SibRec*>(sib)->line;
}

void s_dpmain(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  dump_procedure(run, kDumpCompactBefore, kDumpFullBefore);
  // The lowering numbers pseudo registers per block; the cut registers
  // come after the last of the whole procedure, so that none is taken
  // twice in a block.
  int32_t& counter = run.co.pseudo_counter;
  counter = std::max(counter, run.co.lower.max_pseudo);
  // One numbering for the whole procedure.
  int32_t seq = 0;
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (!(block->flags_b & kBlockGenerate)) continue;
    for (Mdtc* s = block->first_mdtc; s;) {
      Mdtc* const next = s->next;  // the cut statements go in before s
      Mdt* root = s->tree;
      if (root && root->op == kMdSid) {
        s_source_line(run, root);
      } else if (!root || root->op != kMdEfu) {
        // Cutting inserts statements between this one and s, so it marks where numbering starts.
        // Two cuts before s give n, n+1 and n+2 for s; without a predecessor the block's updated
        // first statement is used.
        Mdtc* const before = s->prev;
        s_match_tree(run, root);
        if (!root || root->rule <= 0) co_internal_error(run, kBe5a, "s_dpmain", "s_dpmain", 206);
        s_reduce_statement(run, block, s);
        for (Mdtc* t = before ? before->next : block->first_mdtc;; t = t->next) {
          t->seq = seq++;
          if (t->tree->op == kMdMove && t->tree->left) t->tree->left->flags |= kMdtDest;
          if (t == s) break;
        }
      }
      s = next;
    }
  }
  run.co.lower.max_pseudo = std::max(run.co.lower.max_pseudo, counter);
  dump_procedure(run, kDumpCompactAfter, kDumpFullAfter);
}

}  // namespace cc
