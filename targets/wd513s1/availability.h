// Which codes are instructions on which core kind: the codes no kind
// has, and the instructions only some kinds have. The handler table
// sends the first list straight to the undefined-instruction handler;
// the handlers of the second list check the kind themselves, from their
// own rows, and the tests hold both against this table.
#pragma once

#include <cstdint>

#include "common/cpuinfo/core.h"

namespace wd513s1 {

// The core kinds as bits of a mask.
enum KindMask : uint8_t {
  kKind64 = 1,
  kKind66 = 2,
  kKind68 = 4,
  kKind70 = 8,
  kKind80 = 16,
};
inline constexpr uint8_t kAllKinds = kKind64 | kKind66 | kKind68 | kKind70 | kKind80;
inline constexpr uint8_t kFullCore = kKind66;
inline constexpr uint8_t kMulDivKinds = kKind66 | kKind70 | kKind80;

constexpr uint8_t kind_bit(int32_t kind) {
  switch (kind) {
    case cpui::kChipCodeL: return kKind64;
    case cpui::kChipCodeF: return kKind66;
    case cpui::kChipCodeBase: return kKind68;
    case cpui::kChipCodeLX: return kKind70;
    case cpui::kChipCodeFX: return kKind80;
    default: return 0;
  }
}
constexpr bool kind_in(int32_t kind, uint8_t kinds) { return (kind_bit(kind) & kinds) != 0; }

// Second bytes first..last after a group's first byte.
struct CodeRange {
  uint8_t first_byte;
  uint8_t first, last;
};

// Codes without an instruction on any kind (the one-byte 0x0D besides).
inline constexpr uint8_t kUndefinedFirstByte = 0x0D;
inline constexpr CodeRange kUndefinedEverywhere[] = {
    // Bit group.
    {0x6C, 0x10, 0x17}, {0x6C, 0x30, 0x37}, {0x6C, 0x50, 0x57}, {0x6C, 0x70, 0x77},
    {0x6C, 0x90, 0x97}, {0x6C, 0xB0, 0xB7}, {0x6C, 0xC8, 0xDF}, {0x6C, 0xE8, 0xF7},
    // String group.
    {0x6E, 0x60, 0x7F}, {0x6E, 0x84, 0x8F}, {0x6E, 0x94, 0x9F}, {0x6E, 0xA4, 0xAF},
    {0x6E, 0xB4, 0xBF}, {0x6E, 0xC4, 0xDF}, {0x6E, 0xE4, 0xFF},
    // Accumulator group.
    {0x6F, 0x7E, 0x7F}, {0x6F, 0x90, 0xFF},
};

// Instructions that only some kinds have; every other code that is not
// in the list above exists on every kind.
struct KindGatedRange {
  CodeRange codes;
  uint8_t kinds;
  bool odd_codes_only = false;  // of the range, only the odd second bytes
};
inline constexpr KindGatedRange kKindGated[] = {
    // Block moves by an addressing mode and between two bank:addr16 pairs.
    {{0x6D, 0x00, 0xFF}, kFullCore},
    {{0x6E, 0x40, 0x5F}, kFullCore},
    // Shifts by an immediate count.
    {{0x6F, 0x08, 0x08}, kFullCore}, {{0x6F, 0x0A, 0x0B}, kFullCore}, {{0x6F, 0x18, 0x18}, kFullCore},
    {{0x6F, 0x1A, 0x1B}, kFullCore}, {{0x6F, 0x28, 0x28}, kFullCore}, {{0x6F, 0x2A, 0x2B}, kFullCore},
    // MOV A,SPB, MOV SPB,A and RETIQ.
    {{0x6F, 0x09, 0x09}, kFullCore}, {{0x6F, 0x19, 0x19}, kFullCore}, {{0x6F, 0x29, 0x29}, kFullCore},
    // The @RLi+disp8 moves whose code has bit 0 set.
    {{0x6F, 0x20, 0x27}, kFullCore, true}, {{0x6F, 0x30, 0x3F}, kFullCore, true},
    {{0x6F, 0x40, 0x4F}, kFullCore, true},
    // Bank and stack-limit immediates, MOVP, bit scans, SETSPC, CLRSPC,
    // stack-relative moves, ABS.
    {{0x6F, 0x50, 0x6F}, kFullCore}, {{0x6F, 0x70, 0x77}, kFullCore}, {{0x6F, 0x7B, 0x7D}, kFullCore},
    {{0x6F, 0x80, 0x8F}, kFullCore},
    // Signed multiply and divide.
    {{0x6F, 0x78, 0x7A}, kMulDivKinds},
    {{0x78, 0x40, 0x7F}, kMulDivKinds}, {{0x78, 0xC0, 0xFF}, kMulDivKinds},
};

constexpr bool in_range(const CodeRange& r, uint8_t b0, uint8_t b1) {
  return r.first_byte == b0 && b1 >= r.first && b1 <= r.last;
}

constexpr bool undefined_everywhere(uint8_t b0, uint8_t b1) {
  if (b0 == kUndefinedFirstByte) return true;
  for (const CodeRange& r : kUndefinedEverywhere)
    if (in_range(r, b0, b1)) return true;
  return false;
}

// Whether bytes b0, b1 begin an instruction of the kind.
constexpr bool instruction_exists(int32_t kind, uint8_t b0, uint8_t b1) {
  if (undefined_everywhere(b0, b1)) return false;
  for (const KindGatedRange& g : kKindGated)
    if (in_range(g.codes, b0, b1) && (!g.odd_codes_only || (b1 & 1))) return kind_in(kind, g.kinds);
  return true;
}

static_assert(!instruction_exists(68, 0x6F, 0x21) && instruction_exists(68, 0x6F, 0x20) &&
              instruction_exists(66, 0x6F, 0x21));
static_assert(instruction_exists(70, 0x6F, 0x78) && !instruction_exists(64, 0x78, 0x40) &&
              instruction_exists(64, 0x78, 0x80));
static_assert(!instruction_exists(66, 0x6F, 0x7E) && !instruction_exists(66, 0x0D, 0x00));

}  // namespace wd513s1
