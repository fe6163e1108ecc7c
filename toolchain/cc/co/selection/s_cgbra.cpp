// Compares that give a value, conditional branches, jumps and jump
// tables, the bit tests and the return.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cghdf.h"
#include "toolchain/cc/co/selection/s_cgop.h"
#include "toolchain/cc/co/selection/s_cgopnd.h"
#include "toolchain/cc/co/selection/s_cgprts.h"
#include "toolchain/cc/co/selection/s_cgutil.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

using namespace cg;

namespace {

constexpr long kLineJumpTable = 940, kLineBranchTarget = 610, kLineReturn = 888, kLineBbtest = 1064;

// Conditions counted from lt: lt le eq ge gt ne.
constexpr int32_t kSignedBranch[6] = {Insn::kBlt, Insn::kBle, Insn::kBeq, Insn::kBge, Insn::kBgt, Insn::kBne};
// Same order as the signed table, since one index serves both; after an unsigned compare the carry
// means lower, so lt is BC and ge is BNC.
constexpr int32_t kUnsignedBranch[6] = {Insn::kBc, Insn::kBls, Insn::kBeq, Insn::kBnc, Insn::kBhi, Insn::kBne};
// The condition that holds once the operands are exchanged: lt and gt change places, le and ge
// too, while eq and ne stay.
constexpr int kMirrored[6] = {4, 3, 2, 1, 0, 5};
// A short conditional branch's long form.
constexpr int32_t kLongBranch = Insn::kBc16 - Insn::kBc;

// The condition of a cmp (56-61) or bcc (160-165) operator; ne for a
// value neither has, so that a damaged tree still branches somewhere.
int condition(int32_t op) {
  // Both operator ranges keep the order of the branch tables, so the distance from the first
  // operator is the index: 163 gives 3, ge.
  if (op >= kMdLt && op <= kMdNe) return op - kMdLt;
  if (op >= kMdBlt && op <= kMdBne) return op - kMdBlt;
  return 5;
}

int32_t branch_code(int32_t op, int type, bool mirrored, bool long_form) {
  int c = condition(op);
  if (mirrored) c = kMirrored[c];
  const int32_t code = is_unsigned(type) ? kUnsignedBranch[c] : kSignedBranch[c];
  // One distance serves every condition, so the long codes must follow each other in the same
  // order as the short ones.
  return long_form ? code + kLongBranch : code;
}

// The block a goto's target operand names.
Mdt* target_of(CcRun& run, const Mdt* root, const char* function) {
  const Mdt* t = root ? root->left : nullptr;
  if (!t || !t->sym || t->sym->kind != kKindOud) co_internal_error(run, kBe5b, "s_cgbra", function, kLineBranchTarget);
  return block_ref(run, t->sym);
}

// The compare of a cmp or bcc node's operands: by the rule's kind of right
// operand. Returns whether the operands went in the other order.
enum class Right { kRegister, kConstant, kMemory };
// The mirrored result must reach branch_code; dropping it would turn x < y into y < x whenever the
// memory operand had to be loaded into A.
bool compare(CcRun& run, const Mdt* cc, Right right) {
  const int type = cc->optype ? cc->optype : cc->type;
  const bool w = wide(type);
  const Mdt* x = cc->left;
  const Mdt* y = cc->right;
  if (right == Right::kMemory && y) {
    MemoryOperand mem = memory_operand(run, y, y->type);
    // A byte has to be widened in A before a word compare, so here A holds y and the instruction
    // compares it with x, the reverse order.
    if (is_byte(y->type) || mem.flagged) {
      load_memory(run, mem, y->type);
      emit(run, wide(y->type) ? Insn::kCmpl : Insn::kCmpw, a(run, wide(y->type) ? kDkU4 : kDkU2),
           wide(y->type) ? operand(run, x) : low_word(run, x));
      return true;
    }
    load(run, x, w);
    // The mark is set after x is loaded, so that it falls on the compare, the instruction that
    // reads the memory.
    if (mem.volatile_access) volatile_next(run);
    emit(run, w ? Insn::kCmpl : Insn::kCmpw, a(run, w ? kDkU4 : kDkU2), mem.node);
    return false;
  }
  load(run, x, w);
  if (right == Right::kConstant && y) {
    if (w) emit(run, Insn::kCmpl, a(run, kDkU4), imm(run, y->value));
    else imm_op(run, Insn::kCmpw, y->value);
  } else {
    emit(run, w ? Insn::kCmpl : Insn::kCmpw, a(run, w ? kDkU4 : kDkU2), w ? operand(run, y) : low_word(run, y));
  }
  return false;
}

// The value 1 or 0 by the flags; NCC keeps them through the first MOVN.
void value_of_flags(CcRun& run, const Mdt* cc, bool mirrored, const Mdt* dest) {
  // A starts as 1 and the branch skips the load of 0 when the condition holds. For a signed 5 < 7,
  // BLT is taken and 1 remains. The branch passes a single instruction, so its short form is
  // enough.
  const int type = cc->optype ? cc->optype : cc->type;
  const long l = s_new_label(run);
  emit(run, Insn::kNcc);
  emit(run, Insn::kMovn, a(run, kDkU2), imm(run, 1));
  emit(run, branch_code(cc->value, type, mirrored, false), local_label(run, l));
  emit(run, Insn::kMovn, a(run, kDkU2), imm(run, 0));
  label(run, l);
  const bool w = dest && wide(dest->type);
  // The MOVN loads leave old contents in the high word of A, which must be cleared before a 32-bit
  // store.
  if (w) emit(run, Insn::kZextw);
  store(run, dest, w);
}

void cmp_value(CcRun& run, Mdt* root, Right right) {
  const Matched m = matched(root);
  if (!m.op) return;
  const bool mirrored = compare(run, m.op, right);
  value_of_flags(run, m.op, mirrored, m.dest);
}

void branch(CcRun& run, Mdt* root, Right right, const char* function) {
  if (!root || !root->right) return;
  const Mdt* cc = root->right;
  Mdt* target = target_of(run, root, function);
  const bool mirrored = compare(run, cc, right);
  // The target is another block at an unknown distance, hence the long form.
  emit(run, branch_code(cc->value, cc->optype ? cc->optype : cc->type, mirrored, true), target);
}

// The memory operand of a bit test: the byte of cont(address).
void bit_branch(CcRun& run, Mdt* root, int32_t code, const char* function) {
  if (!root || !root->right || !root->right->left || !root->right->right) return;
  const Mdt* test = root->right;
  Mdt* target = target_of(run, root, function);
  if (!test->left->left) return;
  Mdt* mem = s_doing_memory(run, test->left->left);
  if (test->left->flags & kMdtVolatile) volatile_next(run);
  // The tree counts bits from the top of the byte and the instruction from the bottom: 2 becomes
  // 5. Only the low three bits of the number count, so the address must already be that of the
  // right byte.
  emit(run, code, qualified(run, mem, number(run, 7 - (test->right->value & 7))), target);
}

}  // namespace

void s_cmp_reg(CcRun& run, Mdt* root) { cmp_value(run, root, Right::kRegister); }
void s_cmp_const(CcRun& run, Mdt* root) { cmp_value(run, root, Right::kConstant); }
void s_cmp_mem(CcRun& run, Mdt* root) { cmp_value(run, root, Right::kMemory); }

// No compare is written: the flags must still be those of the instruction before, with the
// operands in their tree order. The operand type still chooses between signed and unsigned
// conditions.
void s_cmp_flags(CcRun& run, Mdt* root) {
  const Matched m = matched(root);
  if (!m.op) return;
  value_of_flags(run, m.op, false, m.dest);
}

void s_branch_reg(CcRun& run, Mdt* root) { branch(run, root, Right::kRegister, "s_branch_reg"); }
void s_branch_const(CcRun& run, Mdt* root) { branch(run, root, Right::kConstant, "s_branch_const"); }
void s_branch_mem(CcRun& run, Mdt* root) { branch(run, root, Right::kMemory, "s_branch_mem"); }

void s_branch_flags(CcRun& run, Mdt* root) {
  if (!root || !root->right) return;
  const Mdt* cc = root->right;
  emit(run, branch_code(cc->value, cc->optype ? cc->optype : cc->type, false, true), target_of(run, root, "s_branch_flags"));
}

void s_goto(CcRun& run, Mdt* root) {
  emit(run, Insn::kBra16, target_of(run, root, "s_goto"));
}

void s_jump_table(CcRun& run, Mdt* root) {
  const Mdt* t = root ? root->left : nullptr;
  const Mdt* select = root ? root->right : nullptr;
  if (!t || !t->sym || t->sym->kind != kKindBtl || !select || !select->left)
    co_internal_error(run, kBe5b, "s_cgbra", "s_jump_table", kLineJumpTable);
  auto* table = reinterpret_cast<BtlRec*>(t->sym);
  // The target array holds one entry more than the count, and that last one is the default block.
  OudRec* fallback = table->targets()[table->count];
  if (!fallback) co_internal_error(run, kBe5b, "s_cgbra", "s_jump_table", kLineJumpTable);
  for (unsigned i = 0; i < table->count; ++i)
    if (!table->targets()[i]) co_internal_error(run, kBe5b, "s_cgbra", "s_jump_table", kLineJumpTable);
  const long l = s_new_label(run);
  load(run, select->left, false);
  // The unsigned test sends every selector from the count upwards to the default block, negative
  // ones too, as -1 is 0xFFFF. With an empty table the branch is always taken.
  emit(run, Insn::kCmpw, a(run, kDkU2), imm(run, table->count));
  emit(run, Insn::kBnc16, block_ref(run, &fallback->h));
  ++fallback->label_needed;
  // Entries are two bytes wide: selector 3 becomes offset 6, the fourth word after the label.
  emit(run, Insn::kLslw, a(run, kDkU2));
  emit(run, Insn::kAddw, a(run, kDkU2), imm_of(run, local_label(run, l)));
  // The table lies among the instructions, so it is read through the program bank instead of the
  // data bank.
  emit(run, Insn::kMovw, a(run, kDkU2), qualified(run, reg(run, kRegPCB, kDkU1), indirect(run, a(run, kDkU2))));
  emit(run, Insn::kJmp, indirect(run, a(run, kDkU2)));
  // The table stands right behind the JMP, which never falls through into it.
  label(run, l);
  for (unsigned i = 0; i < table->count; ++i) {
    OudRec* b = table->targets()[i];
    emit(run, Insn::kDataH, block_ref(run, &b->h));
    // Counted once per entry, so a block that serves several cases is counted several times.
    ++b->label_needed;
  }
}

void s_branch_bit_clear(CcRun& run, Mdt* root) { bit_branch(run, root, Insn::kBbc16, "s_branch_bit_clear"); }
void s_branch_bit_set(CcRun& run, Mdt* root) { bit_branch(run, root, Insn::kBbs16, "s_branch_bit_set"); }

void s_bra_bbtest(CcRun& run, Mdt* root) {
  const Mdt* test = root ? root->right : nullptr;
  if (!test || (test->op != kMdBbc && test->op != kMdBbs))
    co_internal_error(run, kBe5b, "s_cgbra", "s_bra_bbtest", kLineBbtest);
  if (!test->left || !test->right) co_internal_error(run, kBe5b, "s_cgbra", "s_bra_bbtest", kLineBbtest);
  Mdt* target = target_of(run, root, "s_bra_bbtest");
  MemoryOperand mem = memory_operand(run, test->left, kDkU1);
  load_memory(run, mem, kDkU1);
  // The same bit numbering as in bit_branch, as a mask: 2 gives 0x20, which is bit 5 from the
  // bottom. The AND sets the zero flag for the branch, so nothing may come between them.
  emit(run, Insn::kAnd, a(run, kDkU2), imm(run, 0x80 >> (test->right->value & 7)));
  emit(run, test->op == kMdBbc ? Insn::kBeq16 : Insn::kBne16, target);
}

// Writes no instruction; it only checks that no block still to be generated follows.
void s_return(CcRun& run, Mdt*) {
  // The epilogue follows the procedure's last block: a return anywhere
  // else would fall into the code after it.
  for (OudRec* b = run.co.select.code_next_block; b; b = reinterpret_cast<OudRec*>(b->h.link))
    if (b->flags_b & kBlockGenerate) co_internal_error(run, kBe5b, "s_cgbra", "s_return", kLineReturn);
}

}  // namespace cc
