// The one-opcode, accumulator and effective-address encoders: fixed
// codes, nibble operands, exchanges, arithmetic and logic, increments,
// shifts, MOVEA and ADDSP.
#include <cstdint>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

bool is_a(const OperandDesc& d) { return is_register(d, fe::kRegA); }

// The register field of a "reg << 5 | ea" byte.
uint8_t register_field(const OperandDesc& reg) { return static_cast<uint8_t>(reg.reg << 5); }

int acc_form(BeRun& run, const uint8_t* p, int index) {
  return emit_acc_form(run, p, operand(run, index)) ? 0 : refuse(run, Msg::kOperandKindNotAllowed, index);
}

}  // namespace

int encode_fixed(BeRun& run, const InsnRow& row) {
  emit(run, row.opcode[0]);
  // A first byte above 0x6B leads a two-byte code: 0x6B goes out alone, 0x6F is followed by
  // opcode[1].
  if (row.opcode[0] > 0x6B) emit(run, row.opcode[1]);
  return 0;
}

int encode_nibble(BeRun& run, const InsnRow& row) {
  const int index = operand(run, 0).category == fe::kCatImmediate ? 0 : 1;
  const OperandDesc& d = operand(run, index);
  const uint32_t value = d.expr ? evaluated_value(*d.expr) : 0;
  // Taken before emit moves length on, so that the relocation made afterwards still refers to the
  // byte holding the nibble. A value of 5 on the code 0xD0 makes 0xD5.
  run.be.position = run.be.length;
  emit(run, static_cast<uint8_t>(row.opcode[0] | (value & 0x0F)));
  make_part_relocation(run, d.expr, 4, 4);
  return 0;
}

int encode_exchange(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& first = operand(run, 0);
  const OperandDesc& second = operand(run, 1);
  if (is_a(first)) {
    if (is_a(second)) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    return emit_opcode_ea(run, p[2], p[3], second, 1);
  }
  // The exchange is symmetric: a register with A is written as A with it.
  if (is_a(second)) return emit_opcode_ea(run, p[2], p[3], first, 0);
  // With A on neither side, the number of the first operand fills the top three bits (register 3
  // gives 0x60) and the second supplies the effective address below them.
  return emit_opcode_ea(run, p[0], register_field(first), second, 1);
}

int encode_acc_arith(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& first = operand(run, 0);
  if (run.be.operand_count == 1) {
    // The one-operand form works on A alone; any other operand would be
    // dropped.
    if (!is_a(first)) return refuse(run, Msg::kOperandKindNotAllowed, 0);
    emit(run, p[0]);
    return 0;
  }
  const OperandDesc& second = operand(run, 1);
  if (!is_a(first)) {
    if (!is_a(second)) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    // The opcode that has the effective address first and A second is one above the opcode for the
    // opposite order, so the row holds only p[2].
    return emit_opcode_ea(run, static_cast<uint8_t>(p[2] + 1), p[3], first, 0);
  }
  // acc_form would accept A here and write the code from p[0], the one-operand form, losing the
  // second operand.
  if (is_a(second)) return refuse(run, Msg::kOperandKindNotAllowed, 1);
  return acc_form(run, p, 1);
}

int encode_acc_ea(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  if (run.be.operand_count == 1) {
    emit(run, p[0]);
    if (p[0] == 0x6F) emit(run, p[1]);
    return 0;
  }
  // Only the second operand is encoded; the first is not looked at.
  return acc_form(run, p, 1);
}

int encode_incdec(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& d = operand(run, 0);
  if (is_a(d)) {
    // An add or subtract of 1 in the operand size.
    emit(run, p[0]);
    // p[1] is a size code in which 3 means four bytes; other values are the byte count itself. The
    // constant goes out low byte first: code 3 gives 01 00 00 00, code 2 gives 01 00.
    const int bytes = p[1] == 3 ? 4 : p[1];
    emit(run, 1);
    for (int i = 1; i < bytes; ++i) emit(run, 0);
    return 0;
  }
  return emit_opcode_ea(run, p[2], p[3], d, 0);
}

int encode_logic(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& first = operand(run, 0);
  const OperandDesc& second = operand(run, 1);
  // CCR takes only an immediate and uses p[0], the slot from which acc_form codes a register or
  // plain address.
  if (first.category == fe::kCatRegister && first.reg_group == fe::kRegCCR) {
    if (second.category != fe::kCatImmediate) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    emit(run, p[0]);
    finish_operand(run, second);
    return 0;
  }
  if (is_a(first)) {
    if (is_a(second)) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    return acc_form(run, p, 1);
  }
  if (!is_a(second)) return refuse(run, Msg::kOperandKindNotAllowed, 1);
  return emit_opcode_ea(run, static_cast<uint8_t>(p[2] + 1), p[3], first, 0);
}

int encode_single_ea(BeRun& run, const InsnRow& row) {
  const OperandDesc& d = operand(run, 0);
  // Tested first because acc_form does not set the code bank mark for the field it writes.
  if (d.kind == kKindAddress16) {
    // INT addr16: the vector address lies in the code bank.
    emit(run, row.opcode[0]);
    emit_code_bank_field(run, d.expr, 2);
    return 0;
  }
  return acc_form(run, row.opcode.data(), 0);
}

int encode_shift(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  if (run.be.operand_count == 1) {
    emit(run, p[0]);
    return 0;
  }
  const OperandDesc& count = operand(run, 1);
  emit(run, 0x6F);
  // Behind the 0x6F prefix, p[3] is the code followed by a count byte. Any other count operand
  // selects p[1] and adds no bytes of its own.
  if (count.category == fe::kCatImmediate) {
    emit(run, p[3]);
    emit_field(run, count.expr, 1);
  } else {
    emit(run, p[1]);
  }
  return 0;
}

// The row is laid out unlike the arithmetic ones: p[0] and p[1] are opcode and base for A, p[2] is
// the opcode for an RW register, whose number forms the base.
int encode_movea(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& first = operand(run, 0);
  const OperandDesc& second = operand(run, 1);
  if (is_a(first)) return emit_opcode_ea(run, p[0], p[1], second, 1);
  if (first.category == fe::kCatRegister && first.reg_group == fe::kRegRW) return emit_opcode_ea(run, p[2], register_field(first), second, 1);
  return refuse(run, Msg::kOperandKindNotAllowed, 0);
}

int encode_addsp(BeRun& run, const InsnRow& row) {
  const OperandDesc& d = operand(run, 0);
  // width picks the opcode, but the length of the field comes from field_bytes, so the operand
  // must carry the two in agreement.
  emit(run, d.width == 8 ? row.opcode[0] : row.opcode[1]);
  finish_operand(run, d);
  return 0;
}

}  // namespace qasm::be
