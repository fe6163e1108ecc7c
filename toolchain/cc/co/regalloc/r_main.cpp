/*
 * Finishes register allocation for the current procedure and works out which registers it must
 * save. r_be4b first allocates each generated block, then scans the resulting trees to learn which
 * word registers are in use, may rename them in procedures without calls, and records the saved
 * ones in reg_usage. The steps share run.co.alloc: the scan fills used, byte_used and wide,
 * renaming updates used, and the save step reads it, so their order matters. The tree walks also
 * share the one scan stack there, so they must not be nested.
 */
#include "toolchain/cc/co/regalloc/r_main.h"

#include <cstdio>

#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/regalloc/r_candidates.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint32_t kRegScratch = 0x40, kRegInterruptSaved = 0x1000;
constexpr uint32_t kOperandIoPrefix = 0x20;

uint32_t register_flags(const CcRun& run, int r) { return run.co.regs.desc[static_cast<size_t>(r)].flags; }
bool bit(const CcRun& run, int n) { return run.be.control_bit(4, n); }

bool register_operand(int op) { return op == kMdReg || op == kMdBreg || op == kMdArg || op == kMdResult; }

// Marks each word register a value covers, cut off at the last one: a value of two words at RW2
// marks RW2 and RW3 and sets wide. A byte register also marks its word in byte_used, which later
// limits renaming.
void mark_used(CcRun& run, int32_t reg, int type, std::array<uint8_t, 8>& used, bool& wide) {
  const int32_t word = r_word_register(reg);
  if (word < 0) return;
  const int w = r_register_type(type) ? r_get_xregister(run, type) : 1;
  for (int r = word; r < word + w && r < kWordRegisters; ++r) used[static_cast<size_t>(r)] = 1;
  if (w > 1) wide = true;
  if (reg >= kR0 && reg <= kR7) run.co.alloc.byte_used[static_cast<size_t>(word)] = 1;
}

bool low_word_register(const Mdt* n) { return n && n->op == kMdReg && n->reg >= kRW0 && n->reg <= kRW2; }

// @RW0-@RW2 alone, or with a displacement that does not fit in a byte
// or is a name: only these three registers have those forms.
bool wide_indirect(const Mdt* n) {
  if (n->op != kMdIndirect || !n->right) return false;
  const Mdt* x = n->right;
  if (low_word_register(x)) return true;
  if (x->op != kMdOffset || !low_word_register(x->left)) return false;
  const Mdt* d = x->right;
  // A number from -128 to 127 fits in a byte and does not count, while 128 does. A missing
  // displacement is treated as wide.
  return !d || d->op == kMdName || (d->op == kMdNumber && (d->value >= 128 || d->value < -128));
}

// Visits only blocks marked for generation, and skips statements without a tree or with rule -1.
template <typename Visit>
void each_statement(CcRun& run, Visit visit) {
  for (IrRecord* b = run.co.proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (!(block->flags_b & kBlockGenerate)) continue;
    for (Mdtc* s = block->first_mdtc; s; s = s->next)
      if (s->tree && s->tree->rule != -1) visit(s);
  }
}

int32_t renamed(const std::array<int32_t, 8>& map, int32_t reg) {
  if (reg >= kRW0 && reg <= kRW7) return map[static_cast<size_t>(reg)];
  if (reg >= kR0 && reg <= kR7) {
    const int32_t to = map[static_cast<size_t>(kRW4 + (reg - kR0) / 2)];
    // A byte register follows its word and keeps its half. R3 lies in RW5, so if RW5 moves to RW6
    // it becomes R0 + 2 * 2 + 1, which is R5. Targets below RW4 have no halves, so the number
    // stays.
    return to >= kRW4 ? kR0 + (to - kRW4) * 2 + (reg - kR0) % 2 : reg;
  }
  return reg;
}

void rename_var_list(IrRecord* list, const std::array<int32_t, 8>& map) {
  for (IrRecord* r = list; r; r = r->link) {
    if (r->kind != kKindVar) continue;
    auto* v = reinterpret_cast<VarRec*>(r);
    if (v->reg >= kRW0 && v->reg <= kRW7) v->reg = static_cast<int16_t>(map[static_cast<size_t>(v->reg)]);
  }
}

// A procedure without calls moves the values of callee-saved registers
// into free scratch registers, which need no saving.
void rename_registers(CcRun& run, PudRec* proc) {
  AllocState& a = run.co.alloc;
  // Starts as the identity, so registers that do not move map to themselves. Each operand is
  // looked up once in the finished map.
  std::array<int32_t, 8> map{0, 1, 2, 3, 4, 5, 6, 7};
  // The string instructions count in RW0 whatever the operands say.
  bool strings = false;
  each_statement(run, [&](Mdtc* s) {
    for (const Mdt* n = s->tree; n && !strings; n = n->left) strings = counts_in_rw0(n->op);
  });
  bool any = false;
  for (int from = 0; from < kWordRegisters; ++from) {
    if (!a.used[static_cast<size_t>(from)] || !(register_flags(run, from) & kRegBlock)) continue;
    if (strings && from == kRW0) continue;
    for (int to = 0; to < kWordRegisters; ++to) {
      const uint32_t f = register_flags(run, to);
      if (a.used[static_cast<size_t>(to)] || !(f & kRegScratch) || (f & kRegNever)) continue;
      // The byte halves exist for RW4-RW7 only.
      if (a.byte_used[static_cast<size_t>(from)] && to < kRW4) continue;
      map[static_cast<size_t>(from)] = to;
      // Swapping the used marks keeps a later register from taking the same target, and lets
      // saved_registers skip the vacated one.
      a.used[static_cast<size_t>(from)] = 0;
      a.used[static_cast<size_t>(to)] = 1;
      any = true;
      break;
    }
  }
  if (!any) return;
  each_statement(run, [&](Mdtc* s) {
    std::vector<Mdt*>& stack = a.scan;
    stack.clear();
    stack.push_back(s->tree);
    while (!stack.empty()) {
      Mdt* n = stack.back();
      stack.pop_back();
      if (n->op == kMdReg || n->op == kMdBreg || n->op == kMdArg) n->reg = renamed(map, n->reg);
      if (n->left) stack.push_back(n->left);
      if (n->right) stack.push_back(n->right);
    }
    // The statement's address registers are kept outside the tree and must be renamed too, or they
    // would still name the vacated registers.
    for (Addreg* x = s->addreg; x; x = x->next) x->reg = renamed(map, x->reg);
  });
  rename_var_list(proc->reg_params, map);
  rename_var_list(proc->reg_vars, map);
  va_rename_debug_homes(run, proc, map);
  // The compiler variables' global registers, which the debug directives
  // name.
  for (IrRecord* r = proc->prgs; r; r = r->link) {
    if (r->kind != kKindPrg) continue;
    auto* p = reinterpret_cast<PrgRec*>(r);
    if (p->reg >= kRW0 && p->reg <= kRW7) p->reg = static_cast<int16_t>(map[static_cast<size_t>(p->reg)]);
  }
}

// Marks the procedure frame-free if the frame register is unused, then renames if allowed. Calls
// rule renaming out because a callee may overwrite scratch registers, and inline assembly counts
// as a call. Wide procedures are left out because the map moves single words and could split a
// register pair.
void leaf_optimisation(CcRun& run, PudRec* proc) {
  AllocState& a = run.co.alloc;
  if (!a.used[kFrameRegister]) proc->co_flags3 |= kPudCoFrameFree;
  const bool calls = (proc->co_flags & kPudCoCall) || proc->asm_count != 0;
  if (!bit(run, kAllocNoRenaming) && !calls && !a.wide) rename_registers(run, proc);
  if (bit(run, kAllocPrintUsage))
    std::fputs((proc->co_flags3 & kPudCoFrameFree) ? "***** LEAF OPTIMIZED *****\n" : "***** LEAF NOT OPTIMIZED *****\n",
               run.out);
}

// Must run after any renaming, since it reads the updated used marks. An ordinary procedure saves
// just the kRegBlock registers it uses.
void saved_registers(CcRun& run, PudRec* proc) {
  const AllocState& a = run.co.alloc;
  const bool interrupt = (proc->co_flags2 & kPudCoInterrupt) != 0;
  const bool calls = (proc->co_flags & kPudCoCall) || proc->asm_count != 0;
  for (int r = 0; r < kWordRegisters; ++r) {
    const uint32_t f = register_flags(run, r);
    const bool used = a.used[static_cast<size_t>(r)] != 0;
    bool saved = false;
    if (!interrupt) saved = (f & kRegBlock) && used;
    else if (f & kRegNever) saved = (f & kRegInterruptSaved) != 0;
    else saved = used || ((f & kRegScratch) && calls);
    // Register 0 takes the top bit, so RW3 sets 0x10000000.
    if (saved) proc->reg_usage[0] |= 1u << (31 - r);
  }
}

void print_usage(CcRun& run, const PudRec* proc) {
  std::fprintf(run.out, "***** register_using_information (pud:%8lX) *****\n",
               static_cast<unsigned long>(proc->h.serial));
  // Bits count from the top of each word. The second word's numbers start again at 8, so r 32
  // prints as 8.
  for (int r = 0; r < 64; ++r)
    if (proc->reg_usage[r / 32] & (1u << (31 - r % 32)))
      std::fprintf(run.out, "regno:%ld\n", static_cast<long>(r < 32 ? r : r - 32 + 8));
}

}  // namespace

// Adds to used and wide without clearing them, so the caller must reset used first. A compiler
// variable still in the tree means it never received a register or memory operand, and raises
// error 8807.
void gather_used_register_mdt(CcRun& run, Mdt* tree, std::array<uint8_t, 8>& used, bool& wide) {
  const bool indirect_wide = !bit(run, kAllocNoIndirectWide);
  std::vector<Mdt*>& stack = run.co.alloc.scan;
  stack.clear();
  if (tree) stack.push_back(tree);
  while (!stack.empty()) {
    Mdt* n = stack.back();
    stack.pop_back();
    if (n->op == kMdPrg) r_error(run, 8807, "r_main", "gather_used_register_mdt", 1801);
    if (register_operand(n->op)) {
      mark_used(run, n->reg, n->type, used, wide);
      if (n->flags & kOperandIoPrefix) wide = true;
    }
    if (indirect_wide && wide_indirect(n)) wide = true;
    if (n->left) stack.push_back(n->left);
    if (n->right) stack.push_back(n->right);
  }
}

void r_be4b(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  AllocState& a = run.co.alloc;
  if (bit(run, kAllocDumpBefore)) md_dump_procedure(run, proc, false);
  // Blocks are allocated before the scan because the scan reads register numbers from the finished
  // trees.
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (block->flags_b & kBlockGenerate) r_simple_block(run, block);
  }

  // The wide flag keeps what BE4a's preparation found.
  a.used.fill(0);
  a.byte_used.fill(0);
  each_statement(run, [&](Mdtc* s) {
    gather_used_register_mdt(run, s->tree, a.used, a.wide);
    for (const Addreg* x = s->addreg; x; x = x->next) mark_used(run, x->reg, x->type, a.used, a.wide);
  });
  if (!bit(run, kAllocNoLeaf) && a.global_allocation) leaf_optimisation(run, proc);
  saved_registers(run, proc);

  for (SpillSlot* s = run.co.frame.slots; s; s = s->next)
    if (s->slot_class == kSpillClass && s->in_use) spill_slot_release(run, s);
  // Clears the per-procedure state so that nothing carries over to the next one. The usage print
  // below still works because the saved set lives in proc->reg_usage.
  a.used.fill(0);
  r_release_block_allocations(run);
  a.global_allocation = a.uses_32bit = a.wide = false;

  if (bit(run, kAllocPrintUsage)) print_usage(run, proc);
  if (bit(run, kAllocDumpAfter)) md_dump_procedure(run, proc, false);
}

}  // namespace cc
