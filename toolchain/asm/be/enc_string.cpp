// The string instructions and the block moves MOVM and MOVMW.
#include <array>
#include <cstdint>

#include "common/cpuinfo/core.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

constexpr uint8_t kNoCode = 0xFF;

// Two-bit bank codes of the string instructions and block moves, by bank
// register number.
constexpr std::array<uint8_t, 8> kStringBank = {kNoCode, 1, 2, kNoCode, kNoCode, kNoCode, 3, 0};

// The code of a bank register; DTB stands for no bank.
uint8_t bank_code(uint8_t bank) { return kStringBank[(bank == kBankNone ? uint8_t{kBankDTB} : bank) & 7]; }

// The bank code of operand `index` (a bank register), DTB when the
// operand is not written.
uint8_t string_bank(BeRun& run, int index) {
  return bank_code(index < run.be.operand_count ? operand(run, index).reg : uint8_t{kBankNone});
}

// The core kinds whose string instructions the @movs_16FX option guards.
bool guarded_core(uint32_t core_kind) { return core_kind == cpui::kCoreFX || core_kind == cpui::kCoreCommon; }

bool is_at_a(const OperandDesc& d) { return d.category == fe::kCatIndirect && d.form == kFormAtA; }
bool is_addr16(const OperandDesc& d) { return d.category == fe::kCatAddress; }

// The effective address of a block-move operand: @RLi is its register
// code, a 16-bit address the absolute one; 0xFF when the operand has none.
uint8_t block_ea(const OperandDesc& d) {
  if (d.form == kFormAtRL) return d.reg;
  return has_ea(d) ? ea_code(d) : 0xFF;
}

// base + ea of `d`, then its displacement.
void block_ea_bytes(BeRun& run, uint8_t base, const OperandDesc& d) {
  if (d.form == kFormAtRL) emit(run, static_cast<uint8_t>(base + d.reg));
  else emit_ea(run, base, d);
}

}  // namespace

int encode_string2(BeRun& run, const InsnRow& row) {
  const int count = run.be.operand_count;
  const int source_index = count >= 2 ? 1 : 0;
  const uint8_t d = count >= 2 ? string_bank(run, 0) : bank_code(kBankNone);
  const uint8_t s = count >= 1 ? string_bank(run, source_index) : bank_code(kBankNone);
  if (d == kNoCode) return refuse(run, Msg::kRegisterNotAllowed, 0);
  if (s == kNoCode) return refuse(run, Msg::kRegisterNotAllowed, count >= 2 ? 1 : 0);
  const uint8_t op = static_cast<uint8_t>(row.opcode[1] + s + 4 * d);
  const bool guard = run.is_set(kOpt_movs_16FX) && guarded_core(run.cpu.core_kind);
  if (guard) {
    // The string move must not be interrupted by a PS change on these cores.
    for (uint8_t b : {uint8_t{0x4E}, uint8_t{0x24}, uint8_t{0xBF}}) emit(run, b);
  }
  emit(run, row.opcode[0]);
  emit(run, op);
  if (guard) emit(run, 0x5E);
  return 0;
}

int encode_string1(BeRun& run, const InsnRow& row) {
  const uint8_t c = string_bank(run, 0);
  if (c == kNoCode) return refuse(run, Msg::kRegisterNotAllowed, 0);
  emit(run, row.opcode[0]);
  emit(run, static_cast<uint8_t>(row.opcode[1] + c));
  return 0;
}

int encode_movm(BeRun& run, const InsnRow& row) {
  const uint8_t* p = row.opcode.data();
  const OperandDesc& dst = operand(run, 0);
  const OperandDesc& src = operand(run, 1);
  const OperandDesc& count = operand(run, 2);
  if (is_addr16(dst) && is_addr16(src)) {
    const uint8_t d = bank_code(dst.bank);
    const uint8_t s = bank_code(src.bank);
    if (d == kNoCode) return refuse(run, Msg::kRegisterNotAllowed, 0);
    if (s == kNoCode) return refuse(run, Msg::kRegisterNotAllowed, 1);
    emit(run, p[0]);
    emit(run, static_cast<uint8_t>(p[1] + s + 4 * d));
    emit_field(run, dst.expr, 2);
    emit_field(run, src.expr, 2);
  } else if (is_addr16(dst) && !is_at_a(src)) {
    if (block_ea(src) == 0xFF) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    // The address comes before the source's displacement.
    emit(run, p[2]);
    emit(run, static_cast<uint8_t>(p[3] + 0x20 + block_ea(src)));
    emit_field(run, dst.expr, 2);
    if (src.form != kFormAtRL) emit_displacement(run, src);
  } else if (is_at_a(dst)) {
    if (block_ea(src) == 0xFF) return refuse(run, Msg::kOperandKindNotAllowed, 1);
    emit(run, p[2]);
    block_ea_bytes(run, p[3], src);
  } else if (block_ea(dst) != 0xFF) {
    if (is_at_a(src)) {
      emit(run, p[2]);
      block_ea_bytes(run, static_cast<uint8_t>(p[3] + 0x80), dst);
    } else if (is_addr16(src)) {
      emit(run, p[2]);
      block_ea_bytes(run, static_cast<uint8_t>(p[3] + 0xA0), dst);
      emit_field(run, src.expr, 2);
    } else {
      return refuse(run, Msg::kOperandKindNotAllowed, 1);
    }
  } else {
    return refuse(run, Msg::kOperandKindNotAllowed, 0);
  }
  finish_operand(run, count);
  return 0;
}

}  // namespace qasm::be
