// The register table: one row per register name the debugger shows,
// evaluates or changes, then the end row. An identifier's low byte is the
// target's register number; its high byte names a field or a derived view.
// Most rows read a word of the register cache, masked and shifted; the
// others are read from the target one by one.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

enum class RegText : uint8_t {
  kHex8,    // "%08lX"
  kHex6,    // "%06lX" of the low 24 bits
  kHex4,    // "%04X" of the low 16 bits
  kHex2,    // "%02X" of the low 8 bits
  kIlm,     // "%X" of the low 3 bits
  kBit,     // "%d" of bit 0
  kFlags,   // the flag letters of CCR
};

// Row flags: a read from the cache even when it is not valid; a write
// resets the scope walk (any of the low three bits); a write changes other
// cached words, so the whole cache is read again.
inline constexpr uint8_t kRegFromStaleCache = 0x1;
inline constexpr uint8_t kRegResetsScope = 0x7;
inline constexpr uint8_t kRegRereadAll = 0x8;

inline constexpr int8_t kNotCached = -1;
inline constexpr int8_t kBankIsAddress = 38;  // the value is a 24-bit address already
inline constexpr int8_t kNoBank = -1;

struct RegisterRow {
  std::string_view name;
  uint16_t id;
  int8_t cache;  // word of the register values, or kNotCached
  uint8_t shift;
  uint32_t mask;
  uint8_t flags;
  int8_t bank;  // cache word of the bank of a 16-bit address register
  RegText text;
};

inline constexpr uint16_t kRegEndId = 0xFFFF;

inline constexpr RegisterRow kRegisterRows[] = {
    // The accumulator.
    {"A", 0x0000, 0, 0, 0xFFFFFFFF, 0, 7, RegText::kHex8},
    {"AL", 0x2000, 0, 0, 0xFFFF, 0, 7, RegText::kHex4},
    {"AH", 0x2100, 0, 16, 0xFFFF0000, 0, kNoBank, RegText::kHex4},
    // Derived addresses.
    {"SP", 0x6003, 17, 0, 0xFFFFFF, 6, kBankIsAddress, RegText::kHex6},
    {"FP", 0x4028, 30, 0, 0xFFFFFF, 4, kBankIsAddress, RegText::kHex6},
    {"IP", 0x4006, 16, 0, 0xFFFFFF, 1, kBankIsAddress, RegText::kHex6},
    // The fields of PS.
    {"ILM", 0x2905, 3, 13, 0xE000, 0, kNoBank, RegText::kIlm},
    {"RP", 0x2805, 3, 8, 0x1F00, 4, kNoBank, RegText::kHex2},
    {"CCR", 0x2005, 3, 0, 0xFF, 8, kNoBank, RegText::kFlags},
    {"C", 0x2105, 3, 0, 0x1, 0, kNoBank, RegText::kBit},
    {"V", 0x2205, 3, 1, 0x2, 0, kNoBank, RegText::kBit},
    {"Z", 0x2305, 3, 2, 0x4, 0, kNoBank, RegText::kBit},
    {"N", 0x2405, 3, 3, 0x8, 0, kNoBank, RegText::kBit},
    {"T", 0x2505, 3, 4, 0x10, 0, kNoBank, RegText::kBit},
    {"S", 0x2605, 3, 5, 0x20, 6, kNoBank, RegText::kBit},
    {"I", 0x2705, 3, 6, 0x40, 0, kNoBank, RegText::kBit},
    // Bank and plain registers.
    {"DTB", 0x0009, 7, 0, 0xFF, 0, kNoBank, RegText::kHex2},
    {"ADB", 0x000C, 10, 0, 0xFF, 0, kNoBank, RegText::kHex2},
    {"DPR", 0x0007, 5, 0, 0xFF, 0, kNoBank, RegText::kHex2},
    {"USB", 0x000A, 8, 0, 0xFF, 6, kNoBank, RegText::kHex2},
    {"USP", 0x0003, 1, 0, 0xFFFF, 2, 8, RegText::kHex4},
    {"SSB", 0x000B, 9, 0, 0xFF, 6, kNoBank, RegText::kHex2},
    {"SSP", 0x0004, 2, 0, 0xFFFF, 2, 9, RegText::kHex4},
    {"PCB", 0x0008, 6, 0, 0xFF, 1, kNoBank, RegText::kHex2},
    {"PC", 0x0006, 4, 0, 0xFFFF, 1, 6, RegText::kHex4},
    {"PS", 0x0005, 3, 0, 0xFFFF, 0, kNoBank, RegText::kHex4},
    // The general registers of the bank in RAM: bytes, words and longs.
    {"R0", 0x2829, 14, 0, 0x000000FF, 8, kNoBank, RegText::kHex2},
    {"R1", 0x2929, 14, 8, 0x0000FF00, 8, kNoBank, RegText::kHex2},
    {"R2", 0x2A29, 14, 16, 0x00FF0000, 8, kNoBank, RegText::kHex2},
    {"R3", 0x2B29, 14, 24, 0xFF000000, 8, kNoBank, RegText::kHex2},
    {"R4", 0x2C2A, 15, 0, 0x000000FF, 8, kNoBank, RegText::kHex2},
    {"R5", 0x2D2A, 15, 8, 0x0000FF00, 8, kNoBank, RegText::kHex2},
    {"R6", 0x2E2A, 15, 16, 0x00FF0000, 8, kNoBank, RegText::kHex2},
    {"R7", 0x2F2A, 15, 24, 0xFF000000, 8, kNoBank, RegText::kHex2},
    {"RW0", 0x2027, 12, 0, 0x0000FFFF, 8, 7, RegText::kHex4},
    {"RW1", 0x2127, 12, 16, 0xFFFF0000, 8, 7, RegText::kHex4},
    {"RW2", 0x2228, 13, 0, 0x0000FFFF, 8, 10, RegText::kHex4},
    {"RW3", 0x2328, 13, 16, 0xFFFF0000, 12, 18, RegText::kHex4},
    {"RW4", 0x2429, 14, 0, 0x0000FFFF, 8, 7, RegText::kHex4},
    {"RW5", 0x2529, 14, 16, 0xFFFF0000, 8, 7, RegText::kHex4},
    {"RW6", 0x262A, 15, 0, 0x0000FFFF, 8, 10, RegText::kHex4},
    {"RW7", 0x272A, 15, 16, 0xFFFF0000, 8, 18, RegText::kHex4},
    {"RL0", 0x0027, 12, 0, 0xFFFFFFFF, 8, kBankIsAddress, RegText::kHex8},
    {"RL1", 0x0028, 13, 0, 0xFFFFFFFF, 12, kBankIsAddress, RegText::kHex8},
    {"RL2", 0x0029, 14, 0, 0xFFFFFFFF, 8, kBankIsAddress, RegText::kHex8},
    {"RL3", 0x002A, 15, 0, 0xFFFFFFFF, 8, kBankIsAddress, RegText::kHex8},
    // The current stack bank and the stack-check limits.
    {"SPB", 0x800A, 18, 0, 0xFF, 6, kNoBank, RegText::kHex2},
    {"USPCU", 0x000E, 31, 0, 0xFFFFFF, 0, 8, RegText::kHex4},
    {"USPCL", 0x000F, 32, 0, 0xFFFFFF, 0, 8, RegText::kHex4},
    {"SSPCU", 0x0010, 33, 0, 0xFFFFFF, 0, 9, RegText::kHex4},
    {"SSPCL", 0x0011, 34, 0, 0xFFFFFF, 0, 9, RegText::kHex4},
    {"SPCU", 0xA00E, 35, 0, 0xFFFF, 0, 18, RegText::kHex4},
    {"SPCL", 0xA00F, 36, 0, 0xFFFF, 0, 18, RegText::kHex4},
    {"TBR", 0x000D, 11, 0, 0xFFFFFF, 0, kBankIsAddress, RegText::kHex6},
    // The end row: no name, not cached.
    {"", kRegEndId, kNotCached, 0, 0xFFFFFFFF, 0, kNoBank, RegText::kHex8},
};
inline constexpr int kRegisterRowCount = static_cast<int>(std::size(kRegisterRows)) - 1;
static_assert(kRegisterRowCount == 54);
static_assert(kRegisterRows[kRegisterRowCount].id == kRegEndId);

constexpr bool register_ids_unique() {
  for (int i = 0; i < kRegisterRowCount; ++i)
    for (int j = i + 1; j < kRegisterRowCount; ++j)
      if (kRegisterRows[i].id == kRegisterRows[j].id || kRegisterRows[i].name == kRegisterRows[j].name) return false;
  return true;
}
static_assert(register_ids_unique());

// The words of the register values the target fills with WvdiRegReadAll,
// and those the engine derives from them after every fill.
inline constexpr int kRegisterWords = 38;
enum RegisterWord : int {
  kWordA = 0, kWordUsp = 1, kWordSsp = 2, kWordPs = 3, kWordPc = 4, kWordDpr = 5, kWordPcb = 6, kWordDtb = 7,
  kWordUsb = 8, kWordSsb = 9, kWordAdb = 10, kWordTbr = 11, kWordRl0 = 12,
  kWordFullPc = 16, kWordSp = 17, kWordStackBank = 18, kWordIlm = 19, kWordRp = 20, kWordCcr = 21,
  kWordRw0 = 22, kWordFp = 30, kWordUspcu = 31, kWordUspcl = 32, kWordSspcu = 33, kWordSspcl = 34,
  kWordSpcu = 35, kWordSpcl = 36,
};
