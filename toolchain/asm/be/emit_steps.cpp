// The emitting steps every encoder shares: bytes, value fields with
// their relocation items, effective addresses with their displacements,
// the accumulator forms, and relative displacements.
#include <cstdint>

#include "common/bytes/byte_writer.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/operands.h"

namespace qasm::be {

// Bytes beyond the end of be.code are dropped and length stays at the buffer's size, so callers
// need not test for room.
void emit(BeRun& run, uint8_t byte) {
  BackEnd& be = run.be;
  if (be.length < be.code.size()) be.code[be.length++] = byte;
}

// position names the field's first byte while the relocation is made, then moves behind the field.
// A null expr is written as the value 0.
void emit_field(BeRun& run, fe::Expression* expr, int bytes) {
  BackEnd& be = run.be;
  be.position = be.length;
  if (bytes > 0) make_field_relocation(run, expr, bytes);
  uint8_t field[4] = {};
  const int n = bytes::put_target(field, expr ? evaluated_value(*expr) : 0, bytes);
  for (int i = 0; i < n; ++i) emit(run, field[i]);
  be.position = be.length;
}

void finish_operand(BeRun& run, const OperandDesc& d) { emit_field(run, d.expr, d.field_bytes); }

bool has_ea(const OperandDesc& d) {
  return d.form == kFormAtRW || d.form == kFormShortDisp8 || d.form == kFormEa;
}

// @RW0-@RW3 have codes of their own, while registers from 4 up share the one-byte displacement
// codes: register 2 gives 0x0A, register 5 gives 0x15.
uint8_t ea_code(const OperandDesc& d) {
  switch (d.form) {
    case kFormAtRW: return static_cast<uint8_t>(d.reg <= 3 ? 0x08 + d.reg : 0x10 + d.reg);
    case kFormShortDisp8: return static_cast<uint8_t>(0x10 + d.reg);
    default: return d.ea;
  }
}

bool emit_ea(BeRun& run, uint8_t base, const OperandDesc& d) {
  if (!has_ea(d)) return false;
  emit(run, static_cast<uint8_t>(base | ea_code(d)));
  emit_displacement(run, d);
  return true;
}

// Both tests come before the first emit, so a refused operand leaves no bytes behind. An opcode of
// 0xFF counts as no opcode at all.
int emit_opcode_ea(BeRun& run, uint8_t opcode, uint8_t base, const OperandDesc& d, int index) {
  if (opcode == 0xFF || !has_ea(d)) return refuse(run, Msg::kOperandKindNotAllowed, index);
  emit(run, opcode);
  emit_ea(run, base, d);
  return 0;
}

// The mark stands only while this field and its relocation are made; left set, it would carry over
// to the next field.
void emit_code_bank_field(BeRun& run, fe::Expression* expr, int bytes) {
  run.be.code_bank = kRelocCodeBank;
  emit_field(run, expr, bytes);
  run.be.code_bank = 0;
}

void emit_displacement(BeRun& run, const OperandDesc& d) {
  const uint8_t ea = ea_code(d);
  if (ea >= 0x10 && ea <= 0x17) {
    // @RW4-@RW7 alone stand for a displacement of 0.
    emit_field(run, d.form == kFormAtRW ? nullptr : d.expr, 1);
  } else if ((ea >= 0x18 && ea <= 0x1B) || ea == 0x1E || ea == 0x1F) {
    emit_field(run, d.expr, 2);
  }
}

// False means that nothing was emitted, so the caller can still refuse the operand. p[0] serves A
// and plain addresses, p[1] an immediate, p[2] and p[3] the opcode and base of an effective
// address.
bool emit_acc_form(BeRun& run, const uint8_t* p, const OperandDesc& d) {
  if (d.category == fe::kCatRegister && d.reg_group == fe::kRegA) {
    emit(run, p[0]);
    if (p[0] == 0x6F) emit(run, p[1]);
    return true;
  }
  // Must precede the general address case, which would write two or three address bytes instead of
  // one.
  if (d.category == fe::kCatAddress && (d.space == kSpaceIo || d.space == kSpaceDirect)) {
    emit(run, p[0]);
    emit_field(run, d.expr, 1);
    return true;
  }
  if (d.category == fe::kCatAddress && d.form != kFormEa) {
    emit(run, p[0]);
    emit_field(run, d.expr, d.width == 24 ? 3 : 2);
    return true;
  }
  if (d.category == fe::kCatImmediate) {
    emit(run, p[1]);
    finish_operand(run, d);
    return true;
  }
  if (!has_ea(d)) return false;
  emit(run, p[2]);
  return emit_ea(run, p[3], d);
}

void emit_dir_io_abs(BeRun& run, uint8_t io, uint8_t direct, uint8_t absolute, const OperandDesc& d) {
  if (d.space == kSpaceIo || d.space == kSpaceDirect) {
    emit(run, d.space == kSpaceIo ? io : direct);
    emit_field(run, d.expr, 1);
    return;
  }
  emit(run, absolute);
  emit_field(run, d.expr, 2);
}

// length includes the displacement byte still to come, so the bytes before it must be out already:
// after a one-byte opcode it is 2.
void emit_relative(BeRun& run, OperandDesc& d, int index) {
  fe::Expression& target = *d.expr;
  // Appended once, before the first evaluation; the later passes find
  // the subtractions in the expression.
  const uint32_t length = run.be.length + 1u;
  if (!d.direct) append_distance(run, target, length);
  target.flags |= fe::kExprSigned;
  // Only a distance already known as a number is checked here, as a signed byte (-128 to 127).
  if (evaluate_operand(run, target) == kValueAbsolute) check_range(run, index, fe::kSignSigned, 8, target);
  emit_code_bank_field(run, &target, 1);
}

int refuse(BeRun& run, Msg number, int index) {
  be_report(run, number, msg::kError, index);
  return -1;
}

}  // namespace qasm::be
