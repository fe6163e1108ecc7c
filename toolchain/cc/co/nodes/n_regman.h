// The target's registers: the descriptor table with its flag words and
// names, the register roles, and the argument registers of the
// register-passing convention.
#pragma once

#include <array>
#include <cstdint>

namespace cc {

struct CcRun;

enum Register : int32_t {
  kRW0 = 0, kRW1, kRW2, kRW3, kRW4, kRW5, kRW6, kRW7,
  kRegA = 8, kRegSP = 9,
  kR0 = 10, kR1, kR2, kR3, kR4, kR5, kR6, kR7,
  kRL0 = 18, kRL1, kRL2, kRL3,
  kRegAH = 22, kRegAL = 23, kRegPC = 24, kRegPCB = 25, kRegDTB = 26, kRegADB = 27, kRegSPB = 28,
  kRegSSB = 29, kRegUSB = 30, kRegDPR = 31, kRegPS = 32, kRegILM = 33, kRegRP = 34, kRegCCR = 35,
  kRegSPCU = 36, kRegSPCL = 37,
};
inline constexpr int kRegisterCount = 38;
inline constexpr int32_t kFirstPseudo = 39;  // pseudo registers count on from here

// Flag-word bits.
inline constexpr uint32_t kRegGlobal = 0x01, kRegNever = 0x10, kRegBlock = 0x20, kRegClobbered = 0x40,
                          kRegIncoming = 0x80, kRegOutgoing = 0x100, kRegNo32 = 0x2000;

// Register roles the target fixes.
inline constexpr int32_t kFrameRegister = kRW3, kStackRegister = kRegSP, kResultRegister = kRegA,
                         kLibRegister = kRegA, kLibSecondRegister = kRW4, kZeroRegister = -1;

struct RegisterDesc {
  uint32_t flags;
  const char* name;
};

struct RegisterTable {
  std::array<RegisterDesc, kRegisterCount> desc{};
};

// Fills the table for the unit: the argument registers under newabi.
void registers_setup(CcRun& run);
// The name of a machine register, none for a number outside 0-37.
const char* register_name(const CcRun& run, int32_t reg);
int32_t n_GetINRegNo(CcRun& run, int n);
int32_t n_GetOUTRegNo(CcRun& run, int n);
int out_register_count(const CcRun& run);

}  // namespace cc
