// A decoded instruction: its mnemonic, its length and its operands as
// values, before any text is made. The debugger's printer and the
// assembler-syntax printer of the tests both read it.
#pragma once

#include <cstdint>

namespace dasm {

// Register class of a register operand or an effective-address form.
enum class RegClass : uint8_t {
  kByte,  // R0-R7
  kWord,  // RW0-RW7
  kLong,  // RL0-RL3 (ea codes 0-7 name RL(code >> 1))
  // The block moves' ea: codes 0-7 are "@RL0"-"@RL3" rather than
  // registers.
  kBlockLong,
};

enum class OperandKind : uint8_t {
  kFixed,        // a register or word written as it stands: A, SP, @A, CCR, DTB ...
  kRegister,     // number in a class
  kEa,           // effective-address form: code, displacement or address
  kRlDisp,       // @RLn and an 8-bit displacement
  kSpDisp,       // @SP and an 8-bit displacement
  kImmediate,    // #value of `digits` hexadecimal digits
  kDirect,       // S: and an 8-bit direct-page address
  kIo,           // I: and an 8-bit I/O address
  kData,         // a data address of `digits` digits (4 or 6), never a symbol
  kCode,         // a code address: jump and call targets, vectors (value with its bank)
  kBranch,       // a branch target (the next instruction plus a displacement)
  kBitIo,        // I:address:bit
  kBitDirect,    // S:address:bit
  kBitData,      // 16-bit address:bit
  kRegList,      // word registers by the bits of value
  kCount,        // #count of a block move, decimal
  kBankAddress,  // bank: and a 16-bit address
  kBank,         // a bank name alone
};

// Bank names of the string and block-move instructions by their 2-bit
// code.
inline constexpr const char* kBankNames[4] = {"PCB", "DTB", "ADB", "SPB"};

struct Operand {
  OperandKind kind = OperandKind::kFixed;
  RegClass reg_class = RegClass::kByte;
  uint8_t number = 0;      // register, ea code, bit number or bank code
  uint8_t digits = 0;      // of an immediate or a data address; 4 for a code address of 16 bits
  uint8_t disp_bytes = 0;  // 0, 1 or 2 for the forms with a displacement
  uint32_t value = 0;      // immediate, address, register mask or count
  int32_t disp = 0;        // signed displacement
  const char* text = nullptr;  // of kFixed
  bool at_sign = false;        // an ea written after a further "@"
};

inline constexpr int kMaxOperands = 4;

// The text of a code no map assigns.
inline constexpr const char* kUnassignedText = "???";

struct Insn {
  const char* mnemonic = kUnassignedText;
  bool assigned = false;
  // The mnemonic column is padded to 8 when the entry has an operand
  // format, even when the operand text comes out empty (PUSHW with no
  // register).
  bool padded = false;
  uint8_t length = 1;
  uint8_t operand_count = 0;
  Operand operands[kMaxOperands];
};

}  // namespace dasm
