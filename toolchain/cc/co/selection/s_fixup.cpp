/*
 * Finishes the instruction list of the current procedure in two passes over its generated blocks.
 * The first replaces memory moves by loads and stores and turns memory contents into memory
 * operands; the second works on those operands, giving registers their final numbers, adding
 * exchanges for long displacements and adding or dropping bank prefixes. The second pass finds its
 * indirect operands only because the first has built them. New code goes in front of the
 * instruction in names.current, within names.block, so both must be set before anything is
 * emitted.
 */
#include "toolchain/cc/co/selection/s_fixup.h"

#include <vector>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/selection/s_cgcodes.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Handed to co_internal_error, where they tell a failed move expansion from a displacement that
// could not be swapped.
constexpr long kLineMove = 260, kLineSwap = 380;
// Instructions that branch on their operand: code after them runs only
// when they fall through.
constexpr int32_t kBranchesOnOperand[] = {Insn::kBbc,  Insn::kBbs,  Insn::kBbc16, Insn::kBbs16, Insn::kCbne,
                                           Insn::kCwbne, Insn::kDbnz, Insn::kDwbnz, Insn::kSbbs};
// Displacements an indirect operand on RW4-RW7 reaches.
constexpr int32_t kShortLow = -128, kShortHigh = 127;
// What a chain link that is not a number counts: out of the short reach.
constexpr int32_t kUnknownDisplacement = 256;
constexpr int kReloadBit = 127;  // control set 5: no store straight from A

// Relies on the machine instructions being numbered without a gap between the two bounds. An op
// outside them reaches the operand work only through a case of its own in the passes.
bool machine_instruction(int op) { return op >= kMdFirstInstruction && op <= kMdLastInstruction; }
// An argument node counts as a register until fix_form rewrites its op to kMdReg.
bool is_register(const Mdt* n) { return n && (n->op == kMdReg || n->op == kMdArg); }
bool long_type(int type) { return type == kDkI4 || type == kDkU4 || type == kDkR4 || type == kDkR8 || dk_is_long_long(static_cast<unsigned>(type)); }
// Narrower than long_type: doubles and 64-bit integers are missing, because store and load give
// those to a single instruction and split only the types listed here into two words.
bool four_bytes(int type) { return type == kDkI4 || type == kDkU4 || type == kDkR4; }
bool far_data_model(const CcRun& run) { return run.opt.model == 'C' || run.opt.model == 'L'; }

// The register number the operand names once mapped.
int32_t real_number(const Mdt* n, RegisterContext context) {
  // Numbers outside RW0-RW7 are final already and come back as they are. Within the range the
  // mapping is not repeatable: a high word mapped twice would move on by two registers, so the
  // result may be stored in an operand only once.
  const int32_t r = n->reg;
  if (r < kRW0 || r > kRW7) return r;
  if (long_type(n->type)) {
    // Part 0 is the whole pair, named by its index: register number 4 gives 4 / 2 = 2, hence RL2.
    if (n->part == 0) return kRL0 + r / 2;
    // The high word of a pair starting at RW4 is RW5. In an address the number stays at the first
    // register.
    if (n->part == 2 && context == RegisterContext::kRegister) return r + 1;
    return r;
  }
  // Here part 1 turns number r into r + 6 and part 2 into r + 7. Bytes without the flag, or inside
  // an address, keep their number.
  if (n->type == kDkU1 && context == RegisterContext::kRegister && (n->flags & kMdtFixedRegister) && n->part != 0)
    return r + n->part + 5;
  return r;
}

// The variable a register operand stands for keeps the register it got.
void record_register(Mdt* n) {
  IrRecord* s = n->sym;
  if (!s) return;
  int16_t* reg = nullptr;
  if (s->kind == kKindVar) {
    reg = &reinterpret_cast<VarRec*>(s)->reg;
  } else if (s->kind == kKindPrg) {
    auto* p = reinterpret_cast<PrgRec*>(s);
    if (p->flags & kPrgFromVar) reg = &p->reg;
  }
  // Only a register already assigned is replaced: a negative entry, or one of 255 and above, stays
  // as it is.
  if (reg && *reg >= 0 && *reg < 255) *reg = static_cast<int16_t>(n->reg);
}

Mdt* reg(CcRun& run, int32_t number, int type = kDkU2) { return md_reg(run, number, type); }

// Emits code (first, second) in front of the current instruction; the
// operands given are released.
void emit_owned(CcRun& run, int code, Mdt* first, Mdt* second) {
  s_emit(run, code, first, second);
  if (first) md_release_tree(run, first);
  if (second) md_release_tree(run, second);
}

// The operand displaced by delta bytes: the number of its offset grows,
// or an offset is added.
Mdt* displaced(CcRun& run, const Mdt* operand, int32_t delta) {
  // Works on a copy, so the operand passed in keeps its own offset and can still be emitted for
  // the low word.
  Mdt* x = md_copy_tree(run, operand);
  Mdt** at = &x;
  // Steps past a bank prefix and then the indirection to reach the address, the only part that
  // changes.
  if ((*at)->op == kMdQualifier && (*at)->right) at = &(*at)->right;
  if ((*at)->op == kMdIndirect && (*at)->right) at = &(*at)->right;
  Mdt* address = *at;
  // With delta 2, an address RW1 + 4 becomes RW1 + 6 in place, while a bare RW1 is wrapped as RW1
  // + 2.
  if (address->op == kMdOffset && address->right && address->right->op == kMdNumber) {
    address->right->value += delta;
  } else {
    // The sum takes the address's place in the tree, so it must get the owner the address had.
    void* owner = address->owner;
    Mdt* sum = md_node(run, kMdOffset, address->type, address->type, address, s_number(run, delta));
    sum->owner = owner;
    *at = sum;
  }
  return x;
}

// The long-displacement form of a memory operand: its address is held in RL2.
bool through_rl2(const Mdt* operand) {
  const Mdt* n = operand;
  if (n && n->op == kMdQualifier) n = n->right;
  return n && n->op == kMdIndirect && n->right && n->right->op == kMdReg && n->right->reg == kRL2;
}

// The types a memory move of the final list can carry.
int move_type(CcRun& run, int type) {
  // Anything but these scalar types ends in an internal error, since no load or store code could
  // be chosen for it.
  switch (type) {
    case kDkI1: case kDkU1: case kDkI2: case kDkU2: case kDkI4: case kDkU4: case kDkR4: case kDkR8: return type;
    // The halves of a 64-bit integer move as those of a double.
    case kDkI8: case kDkU8: return kDkR8;
    default: co_internal_error(run, kBe6, "s_fixup", "s_expand_move", kLineMove, "move type");
  }
}

int load_code(CcRun& run, int type) { return s_load_code(move_type(run, type)); }
int store_code(CcRun& run, int type) { return s_store_code(move_type(run, type)); }

// The instruction before copied A into the register: the store may take
// A. A MOVW copied only the low word, which is the whole value only below
// 32 bits.
bool copied_from_a(const Mdtc* before, const Mdt* source, int type) {
  // The first instruction of a block has none before it, and then nothing is known about what A
  // holds.
  if (!before || !before->tree) return false;
  const Mdt* t = before->tree;
  if (t->op != kInsMovl && (t->op != kInsMovw || four_bytes(type))) return false;
  return is_register(t->left) && t->left->reg == source->reg && is_register(t->right) && t->right->reg == kRegA;
}

// The source is only read: the register operands to emit are made anew by s_reg_part.
void store(CcRun& run, Mdtc* move, Mdt* destination, const Mdt* source, int type) {
  Mdt* low = s_reg_part(run, source, 1);
  // The previous instruction is examined before anything is emitted here. Emitted code lands
  // directly in front of the move and would itself become move->prev, hiding the copy from A.
  if (copied_from_a(move->prev, low, type) && !run.be.control_bit(5, kReloadBit)) {
    md_release_tree(run, low);
    emit_owned(run, store_code(run, type), destination, reg(run, kRegA, type));
    return;
  }
  if (!four_bytes(type)) {
    emit_owned(run, store_code(run, type), destination, low);
    return;
  }
  md_release_tree(run, low);
  Mdt* lo = s_reg_part(run, source, 1);
  Mdt* hi = s_reg_part(run, source, 2);
  if (!through_rl2(destination)) {
    // The operand for the high word, two bytes further on, is derived first, because emitting the
    // low word releases destination.
    Mdt* second = displaced(run, destination, 2);
    emit_owned(run, kInsMovw, destination, lo);
    emit_owned(run, kInsMovw, second, hi);
    return;
  }
  emit_owned(run, kInsMovw, reg(run, kRegA), lo);
  emit_owned(run, kInsMovw, destination, reg(run, kRegA));
  emit_owned(run, kInsMovw, reg(run, kRegA), hi);
  emit_owned(run, kInsMovw, displaced(run, destination, 2), reg(run, kRegA));
}

// Mirrors store without its shortcut through A: a four-byte value is read as the low word at the
// address and the high word two bytes above it.
void load(CcRun& run, const Mdt* destination, Mdt* source, int type) {
  if (!four_bytes(type)) {
    emit_owned(run, load_code(run, type), s_reg_part(run, destination, 1), source);
    return;
  }
  Mdt* lo = s_reg_part(run, destination, 1);
  Mdt* hi = s_reg_part(run, destination, 2);
  if (!through_rl2(source)) {
    // Derived before the low word is emitted, as that releases source.
    Mdt* second = displaced(run, source, 2);
    emit_owned(run, kInsMovw, lo, source);
    emit_owned(run, kInsMovw, hi, second);
    return;
  }
  emit_owned(run, kInsMovw, reg(run, kRegA), source);
  emit_owned(run, kInsMovw, lo, reg(run, kRegA));
  emit_owned(run, kInsMovw, reg(run, kRegA), displaced(run, source, 2));
  emit_owned(run, kInsMovw, hi, reg(run, kRegA));
}

// Pass 1: every memory content in the instruction's operands becomes a
// memory operand.
void memory_operands(CcRun& run, Mdt* root) {
  // The list holds slots, not nodes, so a replacement can be hooked straight into its parent. The
  // vector lives in the run and is cleared for each instruction, which saves allocating it again.
  std::vector<Mdt**>& work = run.co.text.fixup_walk;
  work.clear();
  for (Mdt** o : {&root->left, &root->right})
    if (*o) work.push_back(o);
  while (!work.empty()) {
    Mdt** slot = work.back();
    work.pop_back();
    Mdt* n = *slot;
    if (n->op == kMdCont) {
      // The finished operand is not pushed, so the walk does not descend into what s_doing_memory
      // built.
      Mdt* operand = s_doing_memory(run, n->left);
      operand->owner = n->owner;
      *slot = operand;
      md_release_tree(run, n);
      continue;
    }
    for (Mdt** o : {&n->left, &n->right})
      if (*o) work.push_back(o);
  }
}

void pass_one(CcRun& run, OudRec* block) {
  NameState& names = run.co.names;
  for (Mdtc* s = block->first_mdtc; s;) {
    // Read before the instruction is handled, since it may be removed. Loads and stores made from
    // a move lie in front of it and are not visited again in this pass.
    Mdtc* const next = s->next;
    Mdt* root = s->tree;
    names.block = block;
    names.current = s;
    if (!root) {
    } else if (root->op == kMdMove) {
      // A move that is not between a register and memory stays in the list untouched.
      if (s_memory_move(root)) {
        s_expand_move(run, block, s);
        // s_expand_move leaves the move itself in place, so it is taken out here, after its
        // operands have been used.
        s_remove_instruction(run, block, s);
      }
    } else if (root->op == kMdSid) {
      s_source_line(run, root);
    } else if (machine_instruction(root->op) || root->op == kMdCall) {
      memory_operands(run, root);
    }
    s = next;
  }
}

// Compares mapped numbers without storing them: the high word of a pair at RW0 and the word RW1
// are the same register, though their stored numbers differ.
bool same_register(const Mdt* a, const Mdt* b) {
  if (!is_register(a) || !is_register(b) || a->reg < 0) return false;
  return real_number(a, RegisterContext::kRegister) == real_number(b, RegisterContext::kRegister);
}

// MODW and MODUW: the division leaves the remainder where the pseudo
// instruction's result is taken.
void division(CcRun& run, Mdt* root, int code) {
  // The former left operand becomes the divisor on the right, where the remainder appears, and A
  // becomes the destination on the left. The former right operand is dropped.
  Mdt* former = root->left;
  if (root->right) md_release_tree(run, root->right);
  Mdt* a = md_reg(run, kRegA, former ? int{former->type} : int{kDkU2});
  root->op = code;
  root->left = a;
  root->right = former;
  a->owner = root;
  a->flags |= kMdtDest;
}

void fix_instruction(CcRun& run, OudRec* block, Mdtc* s) {
  Mdt* root = s->tree;
  // While a swap is in force the base register's value sits in RW3, so the other operand must
  // follow it. Storing RW4 at RW4 + 300 becomes a store of RW3 at RW3 + 300 between two exchanges.
  const int32_t first = root->left ? s_fix_operand(run, block, s, &root->left) : kNoSwap;
  if (first != kNoSwap && is_register(root->right) && root->right->reg == first) root->right->reg = kRW3;
  const int32_t second = root->right ? s_fix_operand(run, block, s, &root->right) : kNoSwap;
  if (second != kNoSwap && is_register(root->left) && root->left->reg == second) root->left->reg = kRW3;
}

void pass_two(CcRun& run, OudRec* block) {
  for (Mdtc* s = block->first_mdtc; s;) {
    // Taken before the fix-up, so an XCHW emitted behind the instruction is not visited; its
    // registers are final already.
    Mdtc* const next = s->next;
    Mdt* root = s->tree;
    if (!root) {
      s = next;
      continue;
    }
    switch (root->op) {
      case kMdCall:
        if (root->left) s_fix_operand(run, block, s, &root->left);
        // The call's type chooses the form: a 16-bit address takes CALL, any other CALLP.
        root->op = root->type == kDkU2 ? Insn::kCall : Insn::kCallp;
        break;
      case kMdSid:
        s_source_line(run, root);
        break;
      case kMdQualifier:
      case kMdInlineText:
      case kMdEfu:
        break;
      case kInsMovw:
        // A word move onto itself is dropped before its operands are mapped.
        if (same_register(root->left, root->right)) {
          s_remove_instruction(run, block, s);
          break;
        }
        fix_instruction(run, block, s);
        break;
      case Insn::kMovp:
        if (root->left && root->left->op == kMdIndirect && is_register(root->right)) root->right->reg += 6;
        fix_instruction(run, block, s);
        break;
      case Insn::kModw:
        // Rewritten first, so that the operands are fixed in the places they have in the division.
        division(run, root, Insn::kDivw);
        fix_instruction(run, block, s);
        break;
      case Insn::kModuw:
        division(run, root, Insn::kDivuw);
        fix_instruction(run, block, s);
        break;
      default:
        // Statements other than instructions wait for their code.
        if (machine_instruction(root->op)) fix_instruction(run, block, s);
        break;
    }
    s = next;
  }
}

// The indirect operand of the form at n: itself, or the address under a
// bank prefix.
Mdt** indirect_slot(Mdt** slot, bool& prefixed) {
  Mdt* n = *slot;
  prefixed = false;
  if (n->op == kMdIndirect) return slot;
  // Only a register on the left makes a qualifier a bank prefix; other qualifiers yield no slot.
  if (n->op == kMdQualifier && n->right && n->right->op == kMdIndirect && is_register(n->left)) {
    prefixed = true;
    return &n->right;
  }
  return nullptr;
}

// One operand form: a register, or an indirect operand with or without
// bank prefix. Returns the register swapped into RW3.
int32_t fix_form(CcRun& run, OudRec* block, Mdtc* s, Mdt** slot) {
  Mdt* n = *slot;
  if (is_register(n)) {
    n->op = kMdReg;
    s_real_register(run, n, RegisterContext::kRegister);
    return kNoSwap;
  }
  bool prefixed = false;
  Mdt** ind = indirect_slot(slot, prefixed);
  // Numbers, names and other forms without an indirection need no fixing.
  if (!ind || !(*ind)->right) return kNoSwap;
  Mdt* indirect = *ind;
  // The base: the first operand below the + chain.
  Mdt** base = &indirect->right;
  // Sums the whole chain: RW4 + 100 + 20 gives 120 and stays, while RW4 + 100 + 40 gives 140,
  // beyond 127, and is swapped.
  int32_t displacement = 0;
  bool chain = false;
  while (*base && (*base)->op == kMdOffset) {
    chain = true;
    const Mdt* right = (*base)->right;
    displacement += right && right->op == kMdNumber ? right->value : kUnknownDisplacement;
    base = &(*base)->left;
  }
  int32_t swapped = kNoSwap;
  Mdt* b = *base;
  if (b && is_register(b)) {
    b->op = kMdReg;
    if (chain && b->reg >= kRW4 && b->reg <= kRW7 && (displacement < kShortLow || displacement > kShortHigh)) {
      // The XCHW after a branch would not run where it is taken, and the
      // frame register would stay swapped there.
      for (int32_t code : kBranchesOnOperand)
        if (s->tree->op == code)
          co_internal_error(run, kBe6, "s_fixup", "s_fix_operand", kLineSwap, "long displacement in a branch");
      NameState& names = run.co.names;
      names.block = block;
      // The insertion point moves to get one exchange on each side: at s the first lands in front
      // of it, at s->next the second lands behind it. It is then set back to s.
      names.current = s;
      emit_owned(run, Insn::kXchw, reg(run, b->reg), reg(run, kRW3));
      names.current = s->next;
      emit_owned(run, Insn::kXchw, reg(run, b->reg), reg(run, kRW3));
      names.current = s;
      // Saved before the base is renamed, since the caller needs the old number to redirect the
      // other operand.
      swapped = b->reg;
      b->reg = kRW3;
    }
    s_real_register(run, b, RegisterContext::kAddress);
  }
  // These take the address itself and read no data through it, so the bank prefix is left alone.
  const int op = s->tree->op;
  if (op == kInsMovea || op == kMdCall || op == Insn::kCall || op == Insn::kCallp) return swapped;
  // Read after a possible swap, so the bank decisions below see RW3 where RW6 was swapped out;
  // such an operand keeps its ADB prefix.
  const int32_t base_reg = b && b->op == kMdReg ? b->reg : -1;
  if (prefixed) {
    Mdt* q = *slot;
    // RW2 and RW6 address through ADB by default, which makes the prefix redundant.
    if (q->left->reg == kRegADB && (base_reg == kRW2 || base_reg == kRW6)) {
      *slot = indirect;
      indirect->owner = q->owner;
      // Unhooks the indirect operand, now in the slot, so that releasing the prefix does not
      // release it too.
      q->right = nullptr;
      md_release_tree(run, q);
    }
    return swapped;
  }
  const bool chipbug = (run.be.chip_flags & kChipChipbug) != 0;
  // Without a prefix, RW2 and RW6 would reach into the ADB bank, so DTB is stated. In the far data
  // models RW7 needs it too, and RW3 only when it stands in for a swapped base; otherwise RW3
  // keeps its default bank.
  const bool dtb = base_reg == kRW2 || base_reg == kRW6 || (chipbug && (base_reg == kRegA || base_reg == kRegAL)) ||
                   (far_data_model(run) && ((swapped != kNoSwap && base_reg == kRW3) || base_reg == kRW7));
  if (dtb) {
    void* owner = indirect->owner;
    Mdt* q = md_node(run, kMdQualifier, indirect->type, indirect->type, reg(run, kRegDTB), indirect);
    q->owner = owner;
    *slot = q;
  }
  return swapped;
}

}  // namespace

void s_real_register(CcRun&, Mdt* operand, RegisterContext context) {
  const int32_t r = real_number(operand, context);
  operand->reg = r;
  record_register(operand);
}

int32_t s_fix_operand(CcRun& run, OudRec* block, Mdtc* s, Mdt** slot) {
  Mdt* n = *slot;
  if (!n) return kNoSwap;
  // A pair (compare and branch) and a bit operand hold forms of their own.
  if (n->op == kMdPair) {
    int32_t swapped = kNoSwap;
    for (Mdt** o : {&n->left, &n->right})
      if (*o) {
        const int32_t w = fix_form(run, block, s, o);
        if (w != kNoSwap) swapped = w;
      }
    return swapped;
  }
  // A qualifier whose left side is no register is the bit operand: only the memory form on its
  // left is fixed. A bank prefix goes to fix_form whole.
  if (n->op == kMdQualifier && n->left && !is_register(n->left)) return n->left ? fix_form(run, block, s, &n->left) : kNoSwap;
  return fix_form(run, block, s, slot);
}

bool s_memory_move(const Mdt* root) {
  const Mdt* destination = root->left;
  const Mdt* source = root->right;
  if (!destination || !source) return false;
  // Exactly one side is memory and the other a register; a move from memory to memory is refused.
  if (destination->op == kMdCont) return destination->left && is_register(source);
  return source->op == kMdCont && source->left && is_register(destination);
}

void s_expand_move(CcRun& run, OudRec* block, Mdtc* move) {
  Mdt* root = move->tree;
  NameState& names = run.co.names;
  names.block = block;
  names.current = move;
  Mdt* destination = root->left;
  Mdt* source = root->right;
  if (!s_memory_move(root)) co_internal_error(run, kBe6, "s_fixup", "s_expand_move", kLineMove, "move operand");
  // The width comes from the move, not from its operands.
  const int type = root->type;
  const bool to_memory = destination->op == kMdCont;
  if (to_memory)
    store(run, move, s_doing_memory(run, destination->left), source, type);
  else
    load(run, destination, s_doing_memory(run, source->left), type);
}

void s_final_fixup(CcRun& run) {
  PudRec* proc = run.co.proc;
  if (!proc) return;
  NameState& names = run.co.names;
  // Every block finishes the first pass before any enters the second. Blocks not marked for
  // generation are skipped by both.
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (b->kind == kKindOud && (block->flags_b & kBlockGenerate)) pass_one(run, block);
  }
  for (IrRecord* b = proc->first_block; b; b = b->link) {
    auto* block = reinterpret_cast<OudRec*>(b);
    if (b->kind == kKindOud && (block->flags_b & kBlockGenerate)) pass_two(run, block);
  }
  // Leaves no insertion point into the finished procedure.
  names.block = nullptr;
  names.current = nullptr;
}

}  // namespace cc
