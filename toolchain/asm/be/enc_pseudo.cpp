// The pseudo-moves MV and MVW, which take the shortest move of their
// immediate into A, and signed division on the chips whose DIV and DIVW
// with a register divisor need care.
#include <cstdint>

#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {
constexpr int kImmediate = 1;   // operand index of the immediate

constexpr uint8_t kMovn = 0xD0;        // MOVN A,#imm4
constexpr uint8_t kMovByte = 0x42;     // MOV A,#imm8
constexpr uint8_t kMovxByte = 0x43;    // MOVX A,#imm8, sign-extended
constexpr uint8_t kMovwWord = 0x4A;    // MOVW A,#imm16

// The operand record behind the immediate's descriptor, where the choice
// of a long form is kept for the later passes.
fe::OperandItem* immediate_item(BeRun& run) {
  fe::StatementRecord* s = run.be.statement;
  if (!s || s->kind != fe::kStmtInstruction || !s->machine || s->machine->operand_count() <= kImmediate)
    return nullptr;
  return s->machine->operands[kImmediate];
}

// The immediate's value when it is absolute and the short forms may be
// taken. A value still ahead takes the long form for good, so that the
// statement keeps the size the first pass gave it.
bool short_candidate(BeRun& run, const OperandDesc& d, uint32_t& value) {
  if (!d.expr) return false;
  fe::OperandItem* item = immediate_item(run);
  const int cls = classify_expression(run, *d.expr);
  if (cls == kClassForward && item) item->sized_long = 1;
  if (cls != kClassAbsolute || (item && item->sized_long)) return false;
  value = evaluated_value(*d.expr);
  return true;
}

void emit_immediate(BeRun& run, uint8_t opcode, OperandDesc& d, int bytes) {
  emit(run, opcode);
  emit_field(run, d.expr, bytes);
}

bool absolute(BeRun& run, const OperandDesc& d) {
  return d.expr && classify_expression(run, *d.expr) == kClassAbsolute;
}

bool divides_by_register(const BeRun& run) {
  return run.be.operand_count >= 2 && run.be.operands[1].category == fe::kCatRegister;
}

void xchw_rw3(BeRun& run, uint8_t rw) {
  emit(run, 0x7F);
  emit(run, static_cast<uint8_t>(0x60 + rw));
}

// The division through memory: the divisor's word register is swapped
// into RW3, LINK #0 makes @RW3 address it, and the swap is undone after
// UNLINK.
void division_through_memory(BeRun& run, bool word, uint8_t reg) {
  const uint8_t rw = word ? reg : static_cast<uint8_t>(4 + reg / 2);
  const bool swap = rw != 3;
  if (swap) xchw_rw3(run, rw);
  emit(run, 0x08);   // LINK #0
  emit(run, 0x00);
  emit(run, 0x78);
  if (word) {
    emit(run, 0xEB);   // DIVW A,@RW3
  } else if (reg % 2 == 0) {
    emit(run, 0xCB);   // DIV A,@RW3
  } else {
    emit(run, 0xD3);   // DIV A,@RW3+1
    emit(run, 0x01);
  }
  emit(run, 0x09);   // UNLINK
  if (swap) xchw_rw3(run, rw);
}

}  // namespace

int encode_mv(BeRun& run, const InsnRow&) {
  OperandDesc& d = operand(run, kImmediate);
  uint32_t value = 0;
  if (short_candidate(run, d, value) && value <= 15) {
    emit(run, static_cast<uint8_t>(kMovn + value));
    return 0;
  }
  if (absolute(run, d)) check_range(run, kImmediate, fe::kSignEither, 8, *d.expr);
  emit_immediate(run, kMovByte, d, 1);
  return 0;
}

int encode_mvw(BeRun& run, const InsnRow&) {
  OperandDesc& d = operand(run, kImmediate);
  uint32_t value = 0;
  if (short_candidate(run, d, value)) {
    if (value <= 0xFF) {
      emit_immediate(run, kMovByte, d, 1);
      return 0;
    }
    if (value >= 0xFFFFFF80u || (value >= 0xFF80 && value <= 0xFFFF)) {
      emit_immediate(run, kMovxByte, d, 1);
      return 0;
    }
  }
  if (absolute(run, d)) check_range(run, kImmediate, fe::kSignEither, 16, *d.expr);
  emit_immediate(run, kMovwWord, d, 2);
  return 0;
}

int encode_signed_div(BeRun& run, const InsnRow& row) {
  const CpuState& cpu = run.cpu;
  if (!(cpu.div486_series || cpu.div_replacement_chip) || !divides_by_register(run))
    return encode_acc_ea(run, row);
  if (run.value(kOpt_div_check) != 0) be_warning(run, Msg::kDivisionWithRegister, 1);
  if (run.value(kOpt_div486) != 0) return encode_acc_ea(run, row);
  const OperandDesc& divisor = operand(run, 1);
  division_through_memory(run, divisor.reg_group == fe::kRegRW, divisor.reg);
  return 0;
}

}  // namespace qasm::be
