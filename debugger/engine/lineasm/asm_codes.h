// The operand codes of the line assembler: every operand text is
// classified into one. A displacement form adds 32 (8 bits) or 44 (16
// bits) to its prefix's code; one more leading "@" adds 100.
#pragma once

#include <cstdint>

namespace lineasm {

enum OperandCode : uint8_t {
  kOpNone = 0, kOpA = 1, kOpAH = 2, kOpAL = 3, kOpSP = 4, kOpPC = 5, kOpPCB = 6, kOpDTB = 7, kOpADB = 8,
  kOpSPB = 9, kOpSSB = 10, kOpUSB = 11, kOpDPR = 12, kOpAtA = 13, kOpAtAL = 14, kOpILM = 15, kOpPS = 16,
  kOpCCR = 17, kOpRP = 18, kOpT = 19, kOpSPCU = 20, kOpSPCL = 21,
  kOpR0 = 22, kOpRW0 = 30, kOpRL0 = 38, kOpAtRW0RW7 = 42, kOpAtRW1RW7 = 43, kOpAtRW0 = 44, kOpAtRW0Inc = 48,
  kOpAtRW4Inc = 52, kOpAtRL0Inc = 56,
  kOpIo = 60, kOpDir = 61, kOpAddr = 62, kOpIoBit = 63, kOpDirBit = 64, kOpAddrBit = 65, kOpImm = 66,
  kOpAtSPInc = 67, kOpAtPC = 68, kOpAtAddr = 69, kOpRegList = 70,
};
inline constexpr uint8_t kValueCodes = 52;     // codes from here on carry a value
inline constexpr uint8_t kDisp8 = 32, kDisp16 = 44, kIndirect = 100;
inline constexpr uint8_t kOpAtRW0D8 = kOpAtRW0Inc + kDisp8;   // 80
inline constexpr uint8_t kOpAtRL0D8 = kOpAtRL0Inc + kDisp8;   // 88
inline constexpr uint8_t kOpAtSPD8 = kOpAtSPInc + kDisp8;     // 99
inline constexpr uint8_t kOpAtRW0D16 = kOpAtRW0Inc + kDisp16; // 92
inline constexpr uint8_t kOpAtPCD16 = kOpAtPC + kDisp16;      // 112

}  // namespace lineasm
