// After the simple register allocation: spill stores whose value the slot
// already holds, reloads of a value still in its register, and a reload
// or store that can take the slot itself as an operand go; then only the
// spill slots still named keep their place in the frame.
#include "toolchain/cc/co/peephole/t_spill_cleanup.h"

#include <vector>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/frame/p_frame.h"
#include "toolchain/cc/co/selection/s_dpmain.h"
#include "toolchain/cc/co/peephole/t_codes.h"
#include "toolchain/cc/co/peephole/t_common.h"
#include "toolchain/cc/co/peephole/t_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int kSpillClass = 5;

bool wide_type(int t) { return t == kDkI4 || t == kDkU4 || t == kDkR4 || dk_is_eight_byte(static_cast<unsigned>(t)); }

bool is_register(const Mdt* n) { return n && n->op == kMdReg && n->reg >= 0; }
// Any node naming a register: an address base and an argument register
// too.
bool names_register(const Mdt* n) {
  return n && (n->op == kMdReg || n->op == kMdBreg || n->op == kMdArg) && n->reg >= 0;
}

// Two register operands name the same register: equal numbers, the two
// halves of a pair when either is 32-bit or floating, or storage they
// share.
bool same_register(const Mdt* a, const Mdt* b) {
  if (!names_register(a) || !names_register(b)) return false;
  if (a->reg == b->reg) return true;
  if ((wide_type(a->type) || wide_type(b->type)) && (a->reg & ~1) == (b->reg & ~1) && a->reg < 8 && b->reg < 8)
    return true;
  return t_registers_overlap(a->reg, b->reg);
}

bool tree_uses(const Mdt* tree, const Mdt* r) {
  return md_any_node(tree, [r](const Mdt* n) { return same_register(n, r); });
}

// The slot a content node reads or writes.
SpillSlot* slot_of(const Mdt* n) {
  if (!n || n->op != kMdCont) return nullptr;
  SpillSlot* slot = nullptr;
  md_any_node(n->left, [&slot](const Mdt* m) { return (slot = m->op == kMdDisp ? m->slot : nullptr) != nullptr; });
  return slot;
}

bool is_move(const Mdtc* s) { return s && s->tree && s->tree->op == kMdMove; }
bool is_store(const Mdtc* s) { return is_move(s) && slot_of(s->tree->left) && is_register(s->tree->right); }
bool is_reload(const Mdtc* s) { return is_move(s) && is_register(s->tree->left) && slot_of(s->tree->right); }
bool is_mark(const Mdtc* s) { return s->tree && (s->tree->op == kMdSid || s->tree->op == 0); }

// Inline assembly may read or write any register.
bool is_opaque(const Mdtc* s) {
  const int32_t op = s->tree ? s->tree->op : 0;
  return op == kMdInlineText || op == kMdAsmst;
}

bool is_call(const Mdtc* s) {
  const int32_t op = s->tree ? s->tree->op : 0;
  return op == kMdCall || op == kMdLib || op == kMdRsc || op == Ins::kCall || op == Ins::kCallp ||
         op == Ins::kCallv || op == Ins::kInt || op == Ins::kInt9 || op == Ins::kIntp;
}

// The register operand covers the machine word register `reg`.
bool covers(const Mdt* r, int32_t reg) {
  if (r->reg == reg) return true;
  if (wide_type(r->type) && r->reg < 8 && (r->reg & ~1) == (reg & ~1)) return true;
  return t_registers_overlap(r->reg, reg);
}

// A call reads registers its tree does not name: the library routines'
// second operand in RW4:RW5, and the argument registers of the
// register-passing convention.
bool call_reads(const CcRun& run, const Mdt* r) {
  if (covers(r, kRW4) || covers(r, kRW5)) return true;
  for (int32_t reg = kRW0; reg <= kRW7; ++reg)
    if ((run.co.regs.desc[reg].flags & kRegOutgoing) && covers(r, reg)) return true;
  return false;
}

// ... and leaves the scratch registers changed.
bool call_clobbers(const CcRun& run, const Mdt* r) {
  for (int32_t reg = kRW0; reg <= kRW7; ++reg) {
    const uint32_t f = run.co.regs.desc[reg].flags;
    if ((f & kRegClobbered) && !(f & kRegNever) && covers(r, reg)) return true;
  }
  return false;
}

bool sets_register(const Mdtc* s, const Mdt* r) {
  if (!s->tree) return false;
  const Mdt* d = t_destination(s->tree);
  return same_register(d, r) || t_kills_register(s, r->reg);
}

bool writes_slot(const Mdtc* s, const SpillSlot* slot) {
  const Mdt* d = s->tree ? t_destination(s->tree) : nullptr;
  return d && md_names_slot(d, slot);
}
bool reads_slot(const Mdtc* s, const SpillSlot* slot) {
  if (!s->tree) return false;
  const Mdt* d = t_destination(s->tree);
  for (const Mdt* o : {s->tree->left, s->tree->right})
    if (o && o != d && md_names_slot(o, slot)) return true;
  // An address under the destination reads too.
  return d && d->op != kMdCont && md_names_slot(d, slot);
}

// A use of the register by a later statement before one that sets it
// again. A destination register counts as a use when the instruction
// reads it too (an operation on it); registers in a destination's
// address always do.
bool used_later(const CcRun& run, const Mdtc* from, const Mdt* r) {
  for (const Mdtc* s = from; s; s = s->next) {
    if (!s->tree || is_mark(s)) continue;
    if (is_opaque(s)) return true;
    const Mdt* d = t_destination(s->tree);
    for (const Mdt* o : {s->tree->left, s->tree->right}) {
      if (!o) continue;
      if (o == d && names_register(o)) {
        if (same_register(o, r) && t_uses_register(run, s, o->reg)) return true;
        continue;
      }
      if (tree_uses(o, r)) return true;
    }
    if (is_call(s)) {
      if (call_reads(run, r)) return true;
      if (call_clobbers(run, r)) return false;
      continue;
    }
    if (sets_register(s, r)) return false;
  }
  return false;
}

Mdt* slot_copy(CcRun& run, const Mdt* cont, int32_t grow, void* owner, bool destination) {
  Mdt* c = md_copy_tree(run, cont);
  c->owner = owner;
  if (destination) c->flags |= kMdtDest; else c->flags &= ~kMdtDest;
  if (grow) {
    std::vector<Mdt*> work{c};
    while (!work.empty()) {
      Mdt* n = work.back();
      work.pop_back();
      if (!n) continue;
      if (n->op == kMdDisp && n->slot) {
        n->value += grow;
        break;
      }
      work.push_back(n->left);
      work.push_back(n->right);
    }
  }
  return c;
}

void t_opt_DelSameAreaSpillStore(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 82) || !is_store(s)) return;
  const Mdt* r = s->tree->right;
  SpillSlot* slot = slot_of(s->tree->left);
  Mdtc* prev = s->prev;
  if (is_store(prev) && same_register(prev->tree->right, r) && prev->tree->right->reg == r->reg &&
      slot_of(prev->tree->left) == slot) {
    t_rule_fired(run, "t_opt_DelSameAreaSpillStore 1");
    t_delete_instruction(run, prev);
    prev = s->prev;
  }
  for (Mdtc* p = prev; p; p = p->prev) {
    if (!p->tree || is_mark(p)) continue;
    if (is_opaque(p)) return;
    if (is_move(p) && slot_of(p->tree->right) == slot && !same_register(p->tree->left, r)) return;
    // A call that changes the register is a write that is no reload.
    if (is_call(p)) {
      if (call_clobbers(run, r)) return;
      continue;
    }
    if (!sets_register(p, r)) continue;
    if (is_reload(p) && slot_of(p->tree->right) == slot && p->tree->left->reg == r->reg) {
      t_rule_fired(run, "t_opt_DelSameAreaSpillStore 2");
      t_delete_instruction(run, s);
    }
    return;
  }
}

void t_opt_DelSpillOUT(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 83) || !is_reload(s)) return;
  const Mdt* r = s->tree->left;
  SpillSlot* slot = slot_of(s->tree->right);
  for (Mdtc* p = s->prev; p; p = p->prev) {
    if (!p->tree || is_mark(p)) continue;
    if (is_opaque(p) || (is_call(p) && call_clobbers(run, r)) || sets_register(p, r)) return;
    if (!writes_slot(p, slot)) continue;
    if (!is_store(p) || p->tree->right->reg != r->reg) return;
    t_rule_fired(run, "t_opt_DelSpillOUT");
    t_delete_instruction(run, s);
    for (Mdtc* q = p->next; q; q = q->next) {
      if (!q->tree || is_mark(q)) continue;
      if (reads_slot(q, slot)) return;
      if (writes_slot(q, slot)) break;
    }
    t_delete_instruction(run, p);
    return;
  }
}

void t_opt_LoadSpill(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 84) || !is_reload(s)) return;
  const Mdt* r = s->tree->left;
  SpillSlot* slot = slot_of(s->tree->right);
  Mdtc* next = s->next;
  while (next && is_mark(next)) next = next->next;
  if (!next || !next->tree) return;
  if (is_reload(next) && next->tree->left->reg == r->reg && slot_of(next->tree->right) == slot) {
    t_rule_fired(run, "t_opt_LoadSpill 1");
    t_delete_instruction(run, next);
    return;
  }
  Mdt* root = next->tree;
  const bool instruction = root->op == kMdMove || (root->op >= kMdFirstInstruction && root->op <= kMdLastInstruction);
  // XCH writes its source too: the slot would take the other value.
  if (!instruction || root->op == Ins::kXch || root->op == Ins::kXchw) return;
  const Mdt* d = t_destination(root);
  Mdt* source = root->right;
  if (!is_register(d) || !is_register(source) || source->reg != r->reg || same_register(d, r)) return;
  if (used_later(run, next->next, r)) return;
  const int32_t grow = source->part == 2 || source->value == 2 ? 2 : 0;
  Mdt* c = slot_copy(run, s->tree->right, grow, root, false);
  md_release_tree(run, source);
  root->right = c;
  t_rule_fired(run, "t_opt_LoadSpill 2");
  t_delete_instruction(run, s);
}

void t_opt_StoreSpill(CcRun& run, Mdtc* s) {
  if (t_control_bit(run, 85) || !is_store(s)) return;
  const Mdt* r = s->tree->right;
  Mdtc* prev = s->prev;
  if (!prev || !prev->tree) return;
  Mdt* root = prev->tree;
  // Only a plain move: an operation on its destination reads it first.
  if (!(root->op == kMdMove || t_is_move(root->op)) || root->op == Ins::kMovn) return;
  Mdt* d = root->left;
  if (!is_register(d) || d->reg != r->reg || d->value != 0 || d->part != 0 || !is_register(root->right)) return;
  if (d->type != s->tree->left->type && !(root->op == kMdMove)) return;
  if (used_later(run, s->next, r)) return;
  Mdt* c = slot_copy(run, s->tree->left, 0, root, true);
  md_release_tree(run, d);
  root->left = c;
  t_rule_fired(run, "t_opt_StoreSpill");
  t_delete_instruction(run, s);
}

using SweepRule = void (*)(CcRun&, Mdtc*);

void sweep(CcRun& run, OudRec* block, std::initializer_list<SweepRule> rules) {
  PeepholeState& peep = run.co.peep;
  peep.block = block;
  for (Mdtc* s = block->first_mdtc; s; s = s->next) {
    if (!s->tree) continue;
    if (s->tree->op == kMdSid) {
      s_source_line(run, s->tree);
      continue;
    }
    for (SweepRule rule : rules) {
      if (!s->tree || s->tree->op != kMdMove) break;
      rule(run, s);
    }
  }
  peep.block = nullptr;
}

}  // namespace

void t_refresh_slot_marks(CcRun& run, int slot_class) {
  for (SpillSlot* s = run.co.frame.slots; s; s = s->next)
    if (s->slot_class == slot_class) s->flags &= static_cast<uint8_t>(~kSlotRequested);
  std::vector<const Mdt*> work;
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    if (r->kind != kKindOud) continue;
    const auto* b = reinterpret_cast<const OudRec*>(r);
    if (!(b->flags_b & kBlockGenerate)) continue;
    for (const Mdtc* s = b->first_mdtc; s; s = s->next) {
      work.assign({s->tree});
      while (!work.empty()) {
        const Mdt* n = work.back();
        work.pop_back();
        if (!n) continue;
        if (n->slot && n->slot->slot_class == slot_class) n->slot->flags |= kSlotRequested;
        work.push_back(n->left);
        work.push_back(n->right);
      }
    }
  }
}

void t_spill_cleanup(CcRun& run) {
  if (!run.co.proc || t_control_bit(run, kPeepNoSpillCleanup)) return;
  for (IrRecord* r = run.co.proc->first_block; r; r = r->link) {
    if (r->kind != kKindOud) continue;
    auto* b = reinterpret_cast<OudRec*>(r);
    if (!(b->flags_b & kBlockGenerate)) continue;
    sweep(run, b, {t_opt_DelSameAreaSpillStore});
    sweep(run, b, {t_opt_DelSpillOUT, t_opt_LoadSpill});
    sweep(run, b, {t_opt_StoreSpill});
  }
  t_release_deleted(run);
  t_refresh_slot_marks(run, kSpillClass);
}

}  // namespace cc
