// Instruction encoding: the operand descriptors the back end fills from
// the operand records, and the emitting steps and encoder routines that
// turn them into bytes. Everything works on run.be: the descriptors, the
// encoding buffer and the position counter of the statement.
#pragma once

#include <cstdint>

#include "common/msg/diag_line.h"
#include "toolchain/asm/be/back_end.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/fe/operands.h"
#include "toolchain/asm/messages/asm513_ids.h"

namespace qasm {
struct InsnRow;
}

namespace qasm::be {

// Message numbers of the encoders.

// --- Operand descriptors ---

inline OperandDesc& operand(BeRun& run, int index) { return run.be.operands[static_cast<size_t>(index)]; }
// Whether the descriptor is the register group's register.
inline bool is_register(const OperandDesc& d, uint8_t group) {
  return d.category == fe::kCatRegister && d.reg_group == group;
}
// The section of the first symbol the expression names, if any.
fe::SectionRecord* first_symbol_section(const fe::Expression* e);

// Checks the bank and space qualifiers against the operand's kind: 0, or
// -1 after 542.
int check_operand_qualifiers(BeRun& run, const fe::OperandItem& item, int index);
// Fills descriptor `index` from the operand record by its category; 0,
// or -1 when the statement fails (reported).
int fill_operand(BeRun& run, fe::OperandItem& item, const InsnRow& row, int index);
int fill_register_operand(BeRun& run, const fe::OperandItem& item, const InsnRow& row, int index);
int fill_reglist_operand(BeRun& run, const fe::OperandItem& item, int index);
int fill_address_operand(BeRun& run, fe::OperandItem& item, int index);
int fill_immediate_operand(BeRun& run, fe::OperandItem& item, int index);
int fill_bit_operand(BeRun& run, fe::OperandItem& item, int index);
int fill_indirect_operand(BeRun& run, fe::OperandItem& item, const InsnRow& row, int index);

// The bank and space qualifiers of the operand into the descriptor (554
// for a second one of a class).
void collect_qualifiers(BeRun& run, const fe::OperandItem& item, OperandDesc& d, int index);

// 0 when the absolute value fits; else 541 once per expression, and 1
// (reported as a warning) or 2 (as an error). `sign_mode` -1 takes the
// expression's own signed flag.
int check_range(BeRun& run, int index, int sign_mode, int bits, fe::Expression& expr);
// The check of the overflow mode: exact with the width and sign mode under
// OVFM1/OVFM2 (or `always_exact`), else loosely against 24 bits.
void check_by_overflow_mode(BeRun& run, int index, int sign_mode, int bits, fe::Expression& expr,
                            bool always_exact = false);

// The bank prefix byte of the statement from its descriptors (0 none).
uint8_t statement_bank_prefix(const BeRun& run, uint16_t code);
// The same for the code's row, where the caller has it (null: none).
uint8_t statement_bank_prefix(const BeRun& run, uint16_t code, const InsnRow* row);
// dispatch_encoder for the row of the machine record's code, where the caller
// has looked it up already.
int dispatch_encoder(BeRun& run, fe::MachineRecord& machine, const InsnRow* row);

// --- Emitting ---

void emit(BeRun& run, uint8_t byte);
// A value field of `bytes` bytes, least significant first, at the
// position counter; a value the linker completes gets its item.
void emit_field(BeRun& run, fe::Expression* expr, int bytes);
// finish_operand: the descriptor's value field.
void finish_operand(BeRun& run, const OperandDesc& d);
// Whether the descriptor can be written as an effective address.
bool has_ea(const OperandDesc& d);
// The effective-address code the descriptor encodes as (forms 3, 5, 8).
uint8_t ea_code(const OperandDesc& d);
// base | ea, then the displacement. False (nothing emitted) when the
// descriptor has no effective address.
bool emit_ea(BeRun& run, uint8_t base, const OperandDesc& d);
// `opcode`, then emit_ea; 639 in operand `index` when `d` has no
// effective address or the form no opcode (0xFF). 0 or -1.
int emit_opcode_ea(BeRun& run, uint8_t opcode, uint8_t base, const OperandDesc& d, int index);
// A field whose value lies in the code bank of the instruction.
void emit_code_bank_field(BeRun& run, fe::Expression* expr, int bytes);
// The displacement or address bytes that follow the ea byte of `d`.
void emit_displacement(BeRun& run, const OperandDesc& d);
// op A,operand in its accumulator forms; false when the operand has none.
bool emit_acc_form(BeRun& run, const uint8_t* p, const OperandDesc& d);
// The io, direct or 16-bit absolute opcode with its address field.
void emit_dir_io_abs(BeRun& run, uint8_t io, uint8_t direct, uint8_t absolute, const OperandDesc& d);
// An 8-bit displacement relative to the end of the instruction, whose
// last byte it is: the target minus the statement address minus the
// instruction's length, range-checked, with the code-bank flag.
void emit_relative(BeRun& run, OperandDesc& d, int index);

// 639 or 802 in operand `index` (-1 none); -1 for the encoder to return.
int refuse(BeRun& run, Msg number, int index);

// --- Encoder routines (0, or -1 after the diagnostic) ---

using EncoderFn = int (*)(BeRun& run, const InsnRow& row);
EncoderFn encoder_routine(const InsnRow& row);

int encode_fixed(BeRun& run, const InsnRow& row);
int encode_nibble(BeRun& run, const InsnRow& row);
int encode_move(BeRun& run, const InsnRow& row);
int encode_movp(BeRun& run, const InsnRow& row);
int encode_movpx(BeRun& run, const InsnRow& row);
int encode_exchange(BeRun& run, const InsnRow& row);
int encode_acc_arith(BeRun& run, const InsnRow& row);
int encode_acc_ea(BeRun& run, const InsnRow& row);
int encode_signed_div(BeRun& run, const InsnRow& row);
int encode_incdec(BeRun& run, const InsnRow& row);
int encode_logic(BeRun& run, const InsnRow& row);
int encode_single_ea(BeRun& run, const InsnRow& row);
int encode_shift(BeRun& run, const InsnRow& row);
int encode_rel8(BeRun& run, const InsnRow& row);
int encode_jump(BeRun& run, const InsnRow& row);
int encode_compare_branch(BeRun& run, const InsnRow& row);
int encode_dec_branch(BeRun& run, const InsnRow& row);
int encode_reglist(BeRun& run, const InsnRow& row);
int encode_movea(BeRun& run, const InsnRow& row);
int encode_addsp(BeRun& run, const InsnRow& row);
int encode_bit(BeRun& run, const InsnRow& row);
int encode_movb(BeRun& run, const InsnRow& row);
int encode_bit_branch(BeRun& run, const InsnRow& row);
int encode_string2(BeRun& run, const InsnRow& row);
int encode_string1(BeRun& run, const InsnRow& row);
int encode_movm(BeRun& run, const InsnRow& row);
int encode_mv(BeRun& run, const InsnRow& row);
int encode_mvw(BeRun& run, const InsnRow& row);

}  // namespace qasm::be

