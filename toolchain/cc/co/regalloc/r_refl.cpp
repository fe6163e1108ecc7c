// The reflection of BE4a's choices into a block's trees: a candidate with
// a register in the block becomes a reg node; a compiler variable without
// one reads and writes its frame slot.
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/regalloc/r_candidates.h"
#include "toolchain/cc/co/regalloc/r_main.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

int register_in(const CcRun& run, const BlockCandidates& k, int number) {
  for (int r = 0; r < kWordRegisters; ++r)
    if (k.local_owner[static_cast<size_t>(r)] == number) return r;
  return run.co.vars.table[static_cast<size_t>(number)].regno;
}

// The node that takes `old`'s place under its parent (or as the root).
void put_in_place(Mdtc* s, Mdt** link, Mdt* old, Mdt* fresh) {
  fresh->owner = old->owner;
  fresh->flags |= old->flags & (kMdtDest | kMdtRoot | kMdtVolatile);
  if (link) *link = fresh;
  else s->tree = fresh;
}

}  // namespace

// A prg node: its register, else its frame slot.
void replace_prg_mdt(CcRun& run, const BlockCandidates& k, Mdtc* s, Mdt** link, Mdt* n) {
  auto* prg = reinterpret_cast<PrgRec*>(n->sym);
  const int number = va_candidate_of(run, n);
  const int reg = number ? register_in(run, k, number) : -1;
  if (reg >= 0) {
    n->op = kMdReg;
    n->reg = reg;
    return;
  }
  if (number && run.co.vars.table[static_cast<size_t>(number)].pseudo >= 0) {
    n->op = kMdReg;
    n->reg = run.co.vars.table[static_cast<size_t>(number)].pseudo;
    n->sym = nullptr;
    return;
  }
  auto at = run.co.vars.prg_slots.find(prg);
  if (at == run.co.vars.prg_slots.end()) r_error(run, 8810, "r_refl", "replace_prg_mdt", 512);
  const bool definition = (n->flags & kMdtDest) != 0;
  Mdt* m = md_slot_address(run, at->second, definition ? 1 : 0, kModeContent, n->type);
  put_in_place(s, link, n, m);
}

void r_refl(CcRun& run, BlockCandidates& k) {
  auto& stack = run.co.vars.walk;
  for (Mdtc* s = k.block->first_mdtc; s; s = s->next) {
    if (!s->tree || s->tree->rule == -1) continue;
    stack.clear();
    stack.emplace_back(nullptr, s->tree);
    while (!stack.empty()) {
      auto [link, n] = stack.back();
      stack.pop_back();
      if (n->op == kMdSid) s_source_line(run, n);
      if (n->op == kMdPrg && n->sym && n->sym->kind == kKindPrg) {
        replace_prg_mdt(run, k, s, link, n);
        continue;
      }
      if (n->op == kMdCont || n->op == kMdRiraz) {
        if (const int number = va_candidate_of(run, n)) {
          const int reg = register_in(run, k, number);
          if (reg >= 0) {
            // A static's register holds its link address, of the node's
            // type, or a literal's value, read in its own type.
            const Candidate& c = run.co.vars.table[static_cast<size_t>(number)];
            Mdt* r = md_reg(run, reg, n->op == kMdRiraz || c.value ? n->type : n->sym->data_kind);
            r->sym = c.object;
            put_in_place(s, link, n, r);
            md_release_tree(run, n);
            continue;
          }
        }
      }
      if (n->left) stack.emplace_back(&n->left, n->left);
      if (n->right) stack.emplace_back(&n->right, n->right);
    }
  }
}

}  // namespace cc
