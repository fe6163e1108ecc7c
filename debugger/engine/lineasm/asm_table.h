// The instruction set as the line assembler knows it: the mnemonics, the
// fixed operand forms, the six general-operand tables and every
// mnemonic's ordered encoding rows (exact rows, a separator, matcher
// rows, a separator), in the order that decides between the short and
// the long encodings.
#pragma once

#include <cstdint>

#include "debugger/engine/lineasm/asm_codes.h"

namespace lineasm {

// Availability: 1 every chip; 2 extended, chip 66 only; 3 chips 66 and 70.
inline constexpr uint8_t kEveryChip = 1, kChip66 = 2, kChip66And70 = 3;

enum Encoder : uint8_t {
  kEncNone = 0, kEncOne, kEncTwo, kEncRel, kEncI8, kEncI16, kEncI24, kEncI32, kEncAddSp, kEncLow4,
  kEncBitA8, kEncBitA16, kEncBitA8Rel, kEncBitA16Rel, kEncI8Rel, kEncI16Rel, kEncTwoI16, kEncEa, kEncEaRel,
  kEncEaI8, kEncEaI16, kEncRegEa, kEncTwoRegI8, kEncMask, kEncReg, kEncRegI8, kEncRegI16, kEncI8I8, kEncI8I16,
  kEncEaI8Rel, kEncEaI16Rel, kEncShortI8, kEncShortI16, kEncExtI8, kEncExtI16, kEncExtReg, kEncEaCount,
  kEncExtAddrEaCount, kEncExtEaCount, kEncExtEaAddrCount, kEncBanks, kEncExtI24,
};
static_assert(kEncExtI24 == 41);

enum Matcher : uint8_t {
  kMatchNone = 0, kMatchAEaB, kMatchEaBA, kMatchAEaW, kMatchEaWA, kMatchAEaL, kMatchEaLA, kMatchEaB, kMatchEaW,
  kMatchAtEaW, kMatchEaL, kMatchAtEaL, kMatchEaBRel, kMatchEaWRel, kMatchEaBImm, kMatchEaWImm, kMatchEaBRi,
  kMatchRiEaB, kMatchEaWRwi, kMatchRwiEaW, kMatchRiImm, kMatchRwiImm, kMatchARi, kMatchRiA, kMatchARwi,
  kMatchRwiA, kMatchARwD8, kMatchRwD8A, kMatchARlD8, kMatchRlD8A, kMatchRwiEaL, kMatchEaBImmRel,
  kMatchEaWImmRel, kMatchAtARi, kMatchAtARwi, kMatchAtARli, kMatchAtAEaM, kMatchAddrEaM, kMatchEaMAtA,
  kMatchEaMAddr,
};
static_assert(kMatchEaMAddr == 39);

struct AsmRow {
  uint8_t form;  // exact rows: the form; 0 ends the exact rows
  uint8_t fn;    // the encoder (exact rows) or the matcher
  uint8_t opc0, opc1;
  uint8_t flags;  // 0: the mnemonic's
};

struct AsmMnemonic {
  const char* name;
  uint8_t flags;
  uint16_t first_row;
};

struct AsmForm {
  uint8_t op1, op2, third;
};

inline constexpr int kMnemonicCount = 158, kFormCount = 87, kEaEntries = 32;
enum EaTable : uint8_t { kEaByte, kEaWord, kEaLong, kEaMulti, kEaCodeWord, kEaCodeLong };

// The operand names of codes 0-21 with their availability flags.
struct OperandName {
  const char* text;
  uint8_t flags;
};

const AsmMnemonic& asm_mnemonic(int index);  // 0 to kMnemonicCount - 1
const AsmForm& asm_form(int number);         // 1 to kFormCount
const AsmRow* asm_rows(const AsmMnemonic& m);
const uint8_t* asm_ea_table(EaTable table);
const OperandName& asm_operand_name(int code);  // 0 to 21

}  // namespace lineasm
