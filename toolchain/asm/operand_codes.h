// The operand kinds and operand patterns by name, with the numbers the
// instruction table and the encoders have always given them. A kind says
// what one operand is (a register of a group, an immediate of a width, an
// address of a space, an indirect form); a pattern lists the kinds one
// operand position of an instruction accepts.
#pragma once

#include <cstdint>

namespace qasm {

enum OpKind : uint8_t {
  kKindNone = 0,
  // Registers of the group of the same number.
  kKindA = 1, kKindR = 2, kKindRW = 3, kKindRL = 4, kKindAH = 5, kKindAL = 6, kKindSP = 7,
  kKindPS = 8, kKindCCR = 9, kKindRP = 10, kKindILM = 11, kKindSPC = 12, kKindBankRegister = 13,
  kKindRegisterList = 14,  // of word registers
  // Immediates: two sets of the same widths, which different patterns list
  // (only the 32-bit ones are always checked exactly).
  kKindImm4 = 15, kKindImm8 = 16, kKindImm16 = 17, kKindImm32 = 18,
  kKindValue8 = 19, kKindValue16 = 20, kKindValue32 = 21,
  kKindAddspValue = 22,    // 16 bits that shrink to 8
  kKindVector4 = 23, kKindVector8 = 24,
  // Addresses.
  kKindIoAddress = 25,     // 8 bits in the io space
  kKindDirectAddress = 26, // 8 bits in the direct page
  kKindAddress16 = 27,     // absolute only
  kKindAddress24 = 28,
  kKindEaAddress = 29,     // absolute, encoded as the general ea 0x1F
  kKindAnyAddress = 30,    // io, direct or absolute
  kKindNotIoAddress = 31,  // direct or absolute
  // Bit addresses.
  kKindIoBit = 32, kKindDirectBit = 33, kKindAbsoluteBit = 34, kKindAnyBit = 35,
  // Branch and jump targets.
  kKindRelative8 = 36,     // an 8-bit displacement
  kKindRelative16 = 37,    // the pseudo-branches' 16-bit range
  kKindCodeAddress = 38,   // inside the current code bank
  // Indirect forms, by the forms they try in order.
  kKindAtA = 39,           // @A
  kKindIndirectEa = 40,    // general ea
  kKindIndirectByte = 41,  // @A or @AL, @RLi+disp8, @SP+disp8, general ea
  kKindIndirectWord = 42,  // @A or @AL, @RWi or its short disp8, @RLi+disp8, @SP+disp8, general ea
  kKindIndirectLong = 43,  // @SP+disp8, general ea
  kKindIndirectMovm = 44,  // @A, @RLi, general ea
  kKindIndirectJump = 45,  // @A (in PCB), @RWi, 16-bit absolute
  kKindIndirectCall = 46,  // @RWi, 16-bit absolute
  kKindIndirectFar = 47,   // @RLi, 16-bit absolute
};
inline constexpr int kOperandKinds = 48;   // kind 0 is no kind

enum Pattern : uint8_t {
  kPatNone = 0,
  // Patterns 1 to 47 accept the kind of their number (pattern 8 takes SP,
  // kind 7); the instructions use these of them.
  kPatA = 1, kPatBankRegister = 13, kPatImm4 = 15, kPatValue8 = 19, kPatValue16 = 20,
  kPatAddspValue = 22, kPatVector4 = 23, kPatAddress24 = 28, kPatIoBit = 32, kPatAbsoluteBit = 34,
  kPatAnyBit = 35, kPatRelative8 = 36, kPatRelative16 = 37, kPatAtA = 39,
  // The patterns of several kinds, by the operands that list them.
  kPatXchFirst = 48,            // A, R
  kPatXchwFirst = 49,           // A, RW
  kPatByteOperand = 50,         // A, R, ea address, ea
  kPatWordOperand = 51,         // A, RW, ea address, ea
  kPatLongOperand = 52,         // A, RL, ea address, ea
  kPatLogicByteSource = 53,     // A, R, value 8, ea address, ea
  kPatLogicWordSource = 54,     // A, RW, value 16, ea address, ea
  kPatNrmlCount = 55,           // R (R0)
  kPatShiftCount = 56,          // R (R0), value 8
  kPatByteEa = 57,              // R, ea address, ea
  kPatWordEa = 58,              // RW, ea address, ea
  kPatLongEa = 59,              // RL, ea address, ea
  kPatCmpSource = 60,           // R, value 8, ea address, ea
  kPatCmpwSource = 61,          // RW, value 16, ea address, ea
  kPatCmplSource = 62,          // RL, value 32, ea address, ea
  kPatMovDest = 63,             // A, R, RP, ILM, bank register, any address, byte indirect
  kPatMovSource = 64,           // A, R, AH, RP, ILM, bank register, value 8, any address, byte indirect
  kPatMovwDest = 65,            // A, RW, SP, SPC, any address, word indirect
  kPatMovwSource = 66,          // A, RW, AH, SP, value 16, any address, word indirect
  kPatMovlDest = 67,            // A, RL, ea address, long indirect
  kPatMovlSource = 68,          // A, RL, value 32, ea address, long indirect
  kPatMovpDest = 69,            // A, 24-bit address, @A
  kPatMovpSource = 70,          // A, R, 24-bit address, @A
  kPatMovpwDest = 71,           // A, 24-bit address, @A
  kPatMovpwSource = 72,         // A, RW, 24-bit address, @A
  kPatMovplDest = 73,           // A, 24-bit address, @A
  kPatMovplSource = 74,         // A, RL, 24-bit address, @A
  kPatMovxSource = 75,          // A, R, value 8, any address, word indirect
  kPatMovpxSource = 76,         // 24-bit address, @A
  kPatXchSecond = 77,           // A, R, ea address, ea
  kPatXchwSecond = 78,          // A, RW, ea address, ea
  kPatAddSource = 79,           // A, R, value 8, not-io address, ea
  kPatAddwSource = 80,          // A, RW, value 16, ea address, ea
  kPatAddlSource = 81,          // RL, value 32, ea address, ea
  kPatLogicByteDest = 82,       // A, R, CCR, ea address, ea
  kPatJmpTarget = 83,           // code address, jump indirect
  kPatJmppTarget = 84,          // 24-bit address, far indirect
  kPatCallTarget = 85,          // 16-bit address, call indirect
  kPatCallpTarget = 86,         // 24-bit address, far indirect
  kPatIntVector = 87,           // vector 8, 16-bit address
  kPatPushwList = 88,           // A, AH, PS, register list
  kPatPopwList = 89,            // A, AH, PS, register list
  kPatMovbOperand = 90,         // A, any bit
  kPatMovmOperand = 91,         // ea address, movm indirect
};
inline constexpr int kOperandPatterns = 91;

}  // namespace qasm
