// The spellings of symbols and labels in the assembly source, and the
// small node builders and the instruction emission the code generators
// share.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

struct CcRun;
struct IrRecord;
struct VarRec;
struct CntRec;
struct OudRec;
struct Mdt;
struct Mdtc;

struct NameState {
  long label_counter = 50000;     // the last local label given
  long const_label_counter = 0;   // the last LC_ number given
  long string_counter = 0;        // the last LS_ number given here
  OudRec* block = nullptr;        // the block being generated
  Mdtc* current = nullptr;        // new instructions go in front of it; none: at the block's end
  bool volatile_pending = false;  // the next emitted instruction takes the volatile bit
  // LC_ numbers by constant, and the constants in the order they got them
  // (the data output writes them).
  std::unordered_map<const CntRec*, long> const_numbers;
  std::vector<CntRec*> const_labels;
};

// Symbol names are copied at most this long before they are formatted.
inline constexpr size_t kNameCopy = 255;

// The characters of a name record (a character constant or an interned
// name), at most kNameCopy of them.
std::string s_record_text(const IrRecord* record);
// "_" and the C name of a procedure, an external procedure or any named
// record; empty for a record without a name.
std::string s_underscore_name(const IrRecord* record);
std::string s_varspell(CcRun& run, const VarRec* var);
std::string s_symbol_name(CcRun& run, IrRecord* record);
std::string s_const_label(CcRun& run, CntRec* constant);
long s_new_label(CcRun& run);

// Operand nodes of the generated code.
Mdt* s_number(CcRun& run, int32_t value);
Mdt* s_name(CcRun& run, const std::string& text);
Mdt* s_label_name(CcRun& run, long label);
Mdt* s_MakeRirazLabel(CcRun& run, IrRecord* label);
// The text of a name operand; empty for another node.
std::string s_name_text(const Mdt* node);
// A copy of a register or argument-register operand naming its whole
// register (part 0), its low (1) or its high half (2).
Mdt* s_reg_part(CcRun& run, const Mdt* operand, int part);
// The node's value plus the frame offset of the object it names.
int32_t s_displacement(const Mdt* node);

// Adds the instruction `code` with private copies of the operands in
// front of the current instruction; returns the instruction node.
Mdt* s_emit(CcRun& run, int code, const Mdt* first, const Mdt* second);
// As s_emit, with operand trees built for the instruction, which takes them.
Mdt* s_emit_taken(CcRun& run, int code, Mdt* first, Mdt* second);

// Operand forms for s_emit_taken; each takes the trees it is given.
Mdt* s_immediate(CcRun& run, int32_t value);             // #value
Mdt* s_immediate_of(CcRun& run, Mdt* operand);           // #operand (a name, a bnksym form)
Mdt* s_indirect(CcRun& run, Mdt* address);               // @address
Mdt* s_offset(CcRun& run, Mdt* base, int32_t d);         // base+d
Mdt* s_qualified(CcRun& run, int32_t bank, Mdt* operand);  // bank:operand, or address:bit
// A register operand: a machine register, or a copy of a register, prg,
// argument or result node of a tree as its whole (part 0), low (1) or
// high half (2).
Mdt* s_register(CcRun& run, int32_t reg, int type);
bool s_is_register_node(const Mdt* node);
int s_move_code(int type);
// code (A, operand) and code (operand, A); nothing when the operand is A.
void s_move_to_a(CcRun& run, int code, const Mdt* operand);
void s_move_from_a(CcRun& run, int code, const Mdt* operand);
// The address of a memory operand into the register.
void s_load_address(CcRun& run, const Mdt* reg, const Mdt* operand);
// The upper four bytes of an 8-byte memory operand.
Mdt* s_high_half(CcRun& run, const Mdt* operand);
// A copy of a memory operand k bytes further on.
Mdt* s_operand_plus(CcRun& run, const Mdt* operand, int32_t k);
// Unlinks the instruction from its block and releases it.
void s_remove_instruction(CcRun& run, OudRec* block, Mdtc* instruction);

}  // namespace cc
