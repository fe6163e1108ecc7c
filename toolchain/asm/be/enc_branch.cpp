// Branches, jumps, calls, the register-list pushes and the bit
// instructions.
#include <cstdint>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

// The bit address as the linker's bit number of it.
fe::Expression* bit_position_copy(BeRun& run, const fe::Expression& expr) {
  fe::Expression& copy = guarded(run, "CPUmk_BITPOS_EXP", [&]() -> fe::Expression& {
    return run.be.expressions.emplace_back(expr);
  });
  // The operator goes on a copy because the same operand expression is still needed unchanged for
  // the address field that bit_address emits next.
  copy.outer = fe::kOpBitposW;
  return &copy;
}

// The byte "bit number | data" in its io, direct or absolute variant,
// with the address field; a bit number the linker supplies gets its item.
void bit_address(BeRun& run, uint8_t data, const OperandDesc& d) {
  BackEnd& be = run.be;
  // The OR only works while data has the bits of the bit number clear. With data 0x40 and bit 3,
  // the io byte is 0x43, the direct one 0x4B and the absolute one 0x5B.
  const uint8_t x = static_cast<uint8_t>(be.bit_number | data);
  be.position = be.length;
  const bool completed = d.expr && (d.expr->flags & (fe::kExprRelocatable | fe::kExprImported));
  // The item is made before the opcode byte is emitted, while position still equals the length
  // reached so far, so it refers to the byte about to be written. A dry run makes no item but goes
  // through the same emitting step.
  if (completed && !be.dry) make_part_relocation(run, bit_position_copy(run, *d.expr), 5, 3);
  emit_dir_io_abs(run, x, static_cast<uint8_t>(x + 0x08), static_cast<uint8_t>(x + 0x18), d);
}

}  // namespace

int encode_rel8(BeRun& run, const InsnRow& row) {
  emit(run, row.opcode[0]);
  emit_relative(run, operand(run, 0), 0);
  return 0;
}

int encode_jump(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& d = operand(run, 0);
  if (d.category == fe::kCatAddress) {
    emit(run, p[0]);
    // A 24-bit target carries its bank in the third byte. A 16-bit one has no room for it, so it
    // goes through the field that requires the target to lie in the instruction's own code bank.
    if (d.width == 24) emit_field(run, d.expr, 3);
    else emit_code_bank_field(run, d.expr, 2);
    return 0;
  }
  switch (d.form) {
    case kFormAtA:
      // Zero in this slot means that the row has no @A form.
      if (p[1] == 0) return refuse(run, Msg::kOperandKindNotAllowed, 0);
      emit(run, p[1]);
      return 0;
    case kFormAtRW:
    case kFormAtRL:
      // Jumps to the address the register holds: its register-direct code.
      emit(run, p[2]);
      emit(run, static_cast<uint8_t>(p[3] + d.reg));
      return 0;
    case kFormEa: return emit_opcode_ea(run, p[2], p[3], d, 0);
    default: return refuse(run, Msg::kOperandKindNotAllowed, 0);
  }
}

int encode_compare_branch(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& first = operand(run, 0);
  if (is_register(first, fe::kRegA)) emit(run, p[0]);
  else if (emit_opcode_ea(run, p[2], p[3], first, 0) != 0) return -1;
  // The byte order is fixed: opcode and effective address, then the value compared with, then the
  // displacement. The displacement must stay last because it counts from the end of the
  // instruction.
  finish_operand(run, operand(run, 1));
  emit_relative(run, operand(run, 2), 2);
  return 0;
}

int encode_dec_branch(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  if (emit_opcode_ea(run, p[2], p[3], operand(run, 0), 0) != 0) return -1;
  emit_relative(run, operand(run, 1), 1);
  return 0;
}

int encode_reglist(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& d = operand(run, 0);
  if (d.category == fe::kCatRegList) {
    emit(run, p[3]);
    emit(run, d.reg);
    return 0;
  }
  // Single registers have one-byte opcodes of their own, while a list takes p[3] and a second byte
  // that describes the list.
  if (is_register(d, fe::kRegA)) emit(run, p[0]);
  else if (is_register(d, fe::kRegAH)) emit(run, p[1]);
  else if (is_register(d, fe::kRegPS)) emit(run, p[2]);
  else return refuse(run, Msg::kRegisterNotAllowed, 0);
  return 0;
}

int encode_bit(BeRun& run, const InsnRow& row) {
  emit(run, row.opcode[0]);
  bit_address(run, row.opcode[1], operand(run, 0));
  return 0;
}

int encode_movb(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& first = operand(run, 0);
  const OperandDesc& second = operand(run, 1);
  if (is_register(first, fe::kRegA)) {
    if (second.category != fe::kCatBitAddress) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    emit(run, p[0]);
    bit_address(run, p[1], second);
    return 0;
  }
  // Without A on either side, the second operand is blamed if it is a register, since it is then
  // the wrong one; otherwise the first is blamed.
  if (!is_register(second, fe::kRegA)) return refuse(run, Msg::kOperandKindNotAllowed, second.category == fe::kCatRegister ? 1 : 0);
  if (first.category != fe::kCatBitAddress) return refuse(run, Msg::kOperandKindNotAllowed, 0);
  emit(run, p[2]);
  bit_address(run, p[3], first);
  return 0;
}

int encode_bit_branch(BeRun& run, const InsnRow& row) {
  emit(run, row.opcode[0]);
  bit_address(run, row.opcode[1], operand(run, 0));
  // bit_address has already written the address bytes, so the displacement closes the instruction
  // as emit_relative requires.
  emit_relative(run, operand(run, 1), 1);
  return 0;
}

}  // namespace qasm::be
