// Which statements the pass after the size decisions need not encode
// again: those whose length no decision or moved label can change, and
// whose dry encoding there would change no byte, no mark, no diagnostic
// and no flag that the final pass reads before its own evaluation.
//
// A dry encoding gives no diagnostic and no relocation item, and the
// marks of a statement already pending are not taken again before the
// final pass. The evaluation flags it would leave are read by the final
// pass only through the known-import shortcut: an expression of labels,
// numbers and $ alone can never hold kExprImported, so the final pass
// evaluates it afresh either way (its evaluation clears the result flags
// first).
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/be/encoding.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/insn_table.h"

namespace qasm::be {
namespace {

// Labels of a section (no bit labels), numbers, operators and $.
bool plain_expression(const fe::Expression* e) {
  if (!e || e->outer != 0 || (e->flags & (fe::kExprImported | fe::kExprReported))) return false;
  if (e->items.empty()) return false;
  for (const fe::PostfixItem& item : e->items) {
    if (item.type == fe::kItemSymbol) {
      if (!item.symbol || item.symbol->kind != fe::kSymRelLabel || (item.symbol->flags & fe::kSymFlagBit)) return false;
    } else if (item.type != fe::kItemConstant && item.type != fe::kItemOperator && item.type != fe::kItemLocation) {
      return false;
    }
    if (item.last) break;
  }
  return true;
}

// A call or jump to a plain label: the prefix is chosen in the first pass
// only, the field is two bytes for both kinds whatever the value, and no
// fill step can refuse it, so the length the first pass gave it stands
// (a failed encoding would have left another).
bool settled_jump(const fe::MachineRecord& machine) {
  if ((machine.mnemonic != kInsnCall && machine.mnemonic != kInsnJmp) || machine.operand_count() != 1) return false;
  const fe::OperandItem* op = machine.operands[0];
  if (!op || op->category != fe::kCatAddress || op->elements || op->qualifiers) return false;
  if (op->kind != kKindAddress16 && op->kind != kKindCodeAddress) return false;
  const fe::Expression* e = op->expr;
  if (!plain_expression(e) || (e->items.size() != 1 && !e->items[0].last)) return false;
  if (e->items[0].type != fe::kItemSymbol || e->items[0].bit_offset != 0) return false;
  return machine.code_length == (machine.bank_prefix != 0 ? 4 : 3);
}

// Registers, register lists and immediates of a fixed width: their
// descriptors come from the operand kinds alone, and no encoder of a
// real instruction picks its form by an immediate's value (the
// pseudo-moves and pseudo-branches do, and ADDSP's value shrinks).
bool settled_immediates(const fe::MachineRecord& machine, const InsnRow& row) {
  switch (row.encoder) {
    case Encoder::kNone: case Encoder::kAddsp: case Encoder::kMv: case Encoder::kMvw:
    case Encoder::kExpBra16: case Encoder::kExpBcc16: case Encoder::kExpBbx16:
    case Encoder::kExpSbbs16: case Encoder::kExpCbne16: case Encoder::kExpDbnz16:
      return false;
    default: break;
  }
  const int count = machine.operand_count();
  if (count == 0 || count > fe::kMaxOperands) return false;
  bool immediate = false;
  for (int i = 0; i < count; ++i) {
    const fe::OperandItem* op = machine.operands[static_cast<size_t>(i)];
    if (!op || op->elements || op->qualifiers) return false;
    if (op->category == fe::kCatImmediate) {
      if (op->kind == kKindAddspValue || op->sized_long || !plain_expression(op->expr)) return false;
      immediate = true;
    } else if (op->category != fe::kCatRegister && op->category != fe::kCatRegList) {
      return false;
    }
  }
  return immediate;
}

// A short branch's target: a label the source wrote, its distance
// appended in the first pass.
bool plain_target(const fe::OperandItem* op) {
  if (!op || op->category != fe::kCatAddress || op->kind != kKindRelative8 || op->depth != 0) return false;
  if (op->elements || op->qualifiers || !plain_expression(op->expr)) return false;
  const fe::Expression& e = *op->expr;
  if (!(e.flags & fe::kExprDollarSub)) return false;
  for (const fe::PostfixItem& item : e.items) {
    if (item.bit_offset != 0) return false;
    if (item.last) break;
  }
  return true;
}

// A short branch to a plain label (alone, or after the register a
// decrement-and-branch counts down): its displacement field is one byte
// whatever the distance, the fill step of a relative operand evaluates
// nothing, and a dry encoding neither reports a distance out of range nor
// marks it as reported, so the final pass meets it afresh. The first
// pass's length is that of a successful encoding, and nothing it depended
// on can have changed since (the prefix too is chosen in the first pass
// only).
bool settled_short_branch(const fe::MachineRecord& machine, const InsnRow& row) {
  const int count = machine.operand_count();
  if (row.encoder == Encoder::kRel8) {
    return count == 1 && plain_target(machine.operands[0]) &&
           machine.code_length == (machine.bank_prefix != 0 ? 3 : 2);
  }
  if (row.encoder == Encoder::kDecBranch && count == 2) {
    const fe::OperandItem* reg = machine.operands[0];
    if (!reg || reg->category != fe::kCatRegister || reg->elements || reg->qualifiers) return false;
    // A register counter takes no prefix: opcode, register code, displacement.
    return plain_target(machine.operands[1]) && machine.bank_prefix == 0 && machine.code_length == 3;
  }
  return false;
}

// Byte data of plain values: its size is the element width times the
// count whatever the values, and its step there, besides the alignment
// that moving it repeats, only evaluates them dry. The final pass's
// evaluation reads nothing an earlier one left (a dry one never marks a
// value as reported, and these are never imported).
bool settled_data(const fe::DirectiveRecord& d) {
  if (d.kind != fe::kDirKData || d.number[0] == fe::kSizeBit || d.values.empty()) return false;
  for (const fe::Expression* e : d.values)
    if (!plain_expression(e)) return false;
  return true;
}

}  // namespace

bool length_settled(const fe::StatementRecord& record) {
  if (record.kind == fe::kStmtDirective) return record.directive && settled_data(*record.directive);
  // A statement the pseudo-branches inserted may meet its first encoding
  // only now: only what the source wrote counts.
  if (record.kind != fe::kStmtInstruction || !record.machine || (record.marks & fe::kListMarkO)) return false;
  const fe::MachineRecord& machine = *record.machine;
  if (settled_jump(machine)) return true;
  // Real instructions only: the pseudo-moves and pseudo-branches pick
  // their forms by value.
  if (machine.mnemonic > kInsnLastReal) return false;
  const InsnRow* row = insn_row(machine.mnemonic);
  if (!row || row->pseudo) return false;
  return settled_short_branch(machine, *row) || settled_immediates(machine, *row);
}

}  // namespace qasm::be
