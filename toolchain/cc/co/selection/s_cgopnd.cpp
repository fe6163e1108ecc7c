/*
 * Turns memory-content nodes into operands and emits the loads that bring their values into A,
 * widening the load to 32 bits where the type is wide. Operands are formed on fresh trees by
 * s_doing_ldst, which leaves its forming flags in the run state. The two 32-bit and sign helpers
 * work in A and overwrite it.
 */
#include "toolchain/cc/co/selection/s_cgopnd.h"

#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/co/selection/s_cghdf.h"
#include "toolchain/cc/co/selection/s_cgutil.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc::cg {

MemoryOperand memory_operand(CcRun& run, const Mdt* cont, int type) {
  MemoryOperand m;
  if (!cont) return m;
  // The former builds its operand afresh: the statement's tree stays
  // whole for the walk to release.
  m.node = s_doing_ldst(run, cont->left, type);
  // The flags describe the operand formed last, so they are copied out at once, before another
  // forming can replace them.
  const OperandFlags& f = run.co.move.flags;
  m.accumulator = f.accumulator_address;
  m.flagged = f.accumulator_address || f.short_form || f.io_bank;
  m.volatile_access = (cont->flags & kMdtVolatile) != 0;
  return m;
}

int load_code(int type, bool accumulator) {
  const int code = s_load_code(type);
  return accumulator ? s_movp_code(code) : code;
}

void load_memory(CcRun& run, MemoryOperand& mem, int type) {
  if (mem.volatile_access) volatile_next(run);
  emit(run, load_code(type, mem.accumulator), a(run, wide(type) ? kDkU4 : kDkU2), mem.node);
  // The emitted instruction now holds the node, so a MemoryOperand serves for one load.
  mem.node = nullptr;
}

// Uses -x = ~x + 1. NOTW complements one 16-bit half, so SWAPW brings up the other, and the second
// swap restores the order: 1 becomes 0xFFFFFFFE, then 0xFFFFFFFF.
void negate_long_a(CcRun& run) {
  emit(run, Insn::kNotw, a(run, kDkU2));
  emit(run, Insn::kSwapw);
  emit(run, Insn::kNotw, a(run, kDkU2));
  emit(run, Insn::kSwapw);
  emit(run, Insn::kAddl, a(run, kDkU4), imm(run, 1));
}

namespace {

// The address plus a byte offset, as a fresh tree of the forms the
// formers take.
Mdt* address_plus(CcRun& run, const Mdt* address, int32_t at) {
  // An existing displacement is adjusted in the copy, so 8 with at = 4 gives 12 and no nested sum.
  if (address->op == kMdAdd && address->right && address->right->op == kMdDisp) {
    Mdt* c = md_copy_tree(run, address);
    c->right->value += at;
    return c;
  }
  Mdt* base = md_copy_tree(run, address);
  return md_node(run, kMdAdd, address->type, address->type, base, md_disp(run, at, address->type));
}

}  // namespace

void flip_sign_byte(CcRun& run, const Mdt* from, const Mdt* to, int32_t at) {
  Mdt* at_source = address_plus(run, from->left, at);
  Mdt* source = s_doing_ldst(run, at_source, kDkU1);
  md_release_tree(run, at_source);
  const bool volatile_source = (from->flags & kMdtVolatile) != 0;
  if (volatile_source) volatile_next(run);
  emit(run, Insn::kMov, a(run, kDkU2), source);
  emit(run, Insn::kXor, a(run, kDkU2), imm(run, 0x80));
  // Forming a far destination may load its bank through A.
  const bool far = wide(to->left->type);
  // R0 keeps the flipped byte meanwhile, so its old content is lost for a far target.
  if (far) emit(run, Insn::kMov, reg(run, kR0, kDkU1), a(run, kDkU2));
  Mdt* at_target = address_plus(run, to->left, at);
  Mdt* target = s_doing_ldst(run, at_target, kDkU1);
  md_release_tree(run, at_target);
  if (far) emit(run, Insn::kMov, a(run, kDkU2), reg(run, kR0, kDkU1));
  if (to->flags & kMdtVolatile) volatile_next(run);
  emit(run, Insn::kMov, target, a(run, kDkU2));
}

}  // namespace cc::cg
