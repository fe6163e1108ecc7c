// Operand forms the smaller cores lack. The statements are only reported:
// they are encoded as written, and the error alone fails the run.
#include "toolchain/asm/be/core_check.h"

#include <array>
#include <optional>
#include <string>

#include "common/cpuinfo/core.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {
// Printed at level 1, but kept for the listing only at the highest
// warning level.
constexpr int kMayFailListLevel = 3;
constexpr uint32_t kASuffix = 1u << 16;

using fe::OperandElement;
using fe::OperandItem;

const OperandItem* operand_of(const fe::MachineRecord& m, int index) {
  return index < m.operand_count() ? m.operands[static_cast<size_t>(index)] : nullptr;
}

bool is_register(const OperandItem* o, uint8_t group) {
  return o && o->category == fe::kCatRegister && o->group == group;
}
bool is_register(const OperandItem* o, uint8_t group, uint32_t number) {
  return is_register(o, group) && o->value == number;
}
bool is_immediate(const OperandItem* o) { return o && o->category == fe::kCatImmediate; }

// The first element of an indirect form, past any qualifier written in it.
const OperandElement* first_element(const OperandItem* o) {
  if (!o || o->category != fe::kCatIndirect) return nullptr;
  const OperandElement* e = o->elements;
  while (e && e->type == fe::kElemQualifier) e = e->next;
  return e;
}

bool indirect_through(const OperandItem* o, uint8_t group) {
  const OperandElement* e = first_element(o);
  return e && e->type == fe::kElemRegister && e->group == group;
}

bool sp_indirect(const OperandItem* o) { return indirect_through(o, fe::kRegSP); }

bool post_incremented_rw(const OperandItem* o) {
  const OperandElement* e = first_element(o);
  return e && e->type == fe::kElemRegister && e->group == fe::kRegRW && e->post_increment;
}

// immediate_count_full_core_only searches a list; the walk asks it for
// nearly every statement, so its answers are taken once a mnemonic. A
// code past the table asks the list itself.
bool full_core_immediate(uint16_t code) {
  static const std::array<bool, kInsnLastReal + 1> kAnswers = [] {
    std::array<bool, kInsnLastReal + 1> answers{};
    for (uint32_t c = 0; c <= kInsnLastReal; ++c) answers[c] = immediate_count_full_core_only(c);
    return answers;
  }();
  return code <= kInsnLastReal ? kAnswers[code] : immediate_count_full_core_only(code);
}

bool is_compare_pseudo_branch(uint16_t code) {
  const InsnRow* row = insn_row(code);
  return row && row->encoder == Encoder::kExpCbne16;
}

// The forms refused on cores of kinds 2 to 5.
bool lacking_form(const fe::MachineRecord& m) {
  const OperandItem* dst = operand_of(m, 0);
  const OperandItem* src = operand_of(m, 1);
  switch (m.mnemonic) {
    case kInsnMov:
      if (sp_indirect(dst) || sp_indirect(src)) return true;
      if (is_register(dst, fe::kRegA) && is_register(src, fe::kRegBank, kBankSPB)) return true;
      if (is_register(dst, fe::kRegBank, kBankSPB) && is_register(src, fe::kRegA)) return true;
      return is_register(dst, fe::kRegBank) && dst->value >= kBankDTB && dst->value <= kBankSPB && is_immediate(src);
    case kInsnMovw:
      if (sp_indirect(dst) || sp_indirect(src)) return true;
      if (is_register(dst, fe::kRegSPC)) return true;
      return is_register(dst, fe::kRegSP) && is_immediate(src);
    case kInsnMovl: return sp_indirect(dst) || sp_indirect(src);
    case kInsnMovx: return sp_indirect(src);
    case kInsnCbne:
    case kInsnCwbne: return post_incremented_rw(dst);
    default:
      // CBNE16 and CWBNE16 are CBNE and CWBNE in either form they take.
      if (is_compare_pseudo_branch(m.mnemonic)) return post_incremented_rw(dst);
      if (!full_core_immediate(m.mnemonic)) return false;
      for (int i = 0; i < m.operand_count(); ++i)
        if (is_immediate(operand_of(m, i))) return true;
      return false;
  }
}

bool accumulator_indirect_move(const fe::MachineRecord& m) {
  const OperandItem* dst = operand_of(m, 0);
  const OperandItem* src = operand_of(m, 1);
  switch (m.mnemonic) {
    case kInsnMov:
    case kInsnMovw:
      if (indirect_through(dst, fe::kRegAL) && is_register(src, fe::kRegAH)) return true;
      [[fallthrough]];
    case kInsnMovx: return is_register(dst, fe::kRegA) && indirect_through(src, fe::kRegA);
    default: return false;
  }
}

bool bank_qualified(const fe::MachineRecord& m) {
  for (int i = 0; i < m.operand_count(); ++i) {
    const OperandItem* o = operand_of(m, i);
    for (const OperandElement* q = o ? o->qualifiers : nullptr; q; q = q->next) {
      if (q->type != fe::kElemQualifier || q->group != fe::kQualClassBank) continue;
      if (q->value == kBankDTB || q->value == kBankADB || q->value == kBankSPB || q->value == kBankPCB) return true;
    }
  }
  return false;
}

// An instruction after which the L core reads @A correctly.
bool settles_accumulator_indirect(uint16_t code) {
  return code == kInsnNop || code == kInsnAdb || code == kInsnDtb || code == kInsnPcb || code == kInsnSpb;
}

void report_may_fail(BeRun& run, fe::StatementRecord& record) {
  const uint32_t line = fe::statement_line(run);
  const std::optional<std::string> message =
      report_warning(run, Msg::kMayFailOnCore, 1, line, fe::statement_file_name(run));
  fe::add_statement_diagnostic(run, message, line, msg::kWarning, kMayFailListLevel, std::nullopt, record);
}

}  // namespace

void check_core(BeRun& run) {
  const uint32_t kind = run.cpu.core_kind & 0xFF;
  // The LX, L, base and FX cores lack forms; the L core without the
  // A suffix has moves that may fail.
  const bool restricted = kind >= cpui::kCoreLX && kind <= cpui::kCoreFX;
  const bool l_core_check = kind == cpui::kCoreL && !(run.cpu.core_kind & kASuffix);
  if (!restricted && !l_core_check) return;
  bool settled = false;
  fe::rewind_walk(run);
  for (fe::StatementRecord* r = run.fe.walk.current; r; r = fe::next_record(run)) {
    if (r->kind != fe::kStmtInstruction || !r->machine) continue;
    const fe::MachineRecord& m = *r->machine;
    if (restricted && lacking_form(m)) fe::report_at_statement(run, Msg::kInvalidOperand, msg::kError);
    if (l_core_check && !settled && accumulator_indirect_move(m) && !bank_qualified(m)) report_may_fail(run, *r);
    if (settles_accumulator_indirect(m.mnemonic)) settled = true;
  }
}

}  // namespace qasm::be
