// What sets the cores of the family apart in one engine: the opcode
// records with their addressing-mode extras, the architecture words, the
// register set, where interrupt vectors and the reset start come from and
// the export set of the module. The first core's profile is the engine's
// default; each module names its own (module_profile.cpp).
#pragma once

#include <cstdint>
#include <string_view>

#include "targets/wv513f3/opcodes.h"
#include "targets/wv513f3/second_core_table.h"

namespace wv513f3 {

enum class CoreKind : uint8_t { kFirst, kSecond, kThird };

inline constexpr uint32_t kFixedVectorTop = 0xFFFFFC;  // vector 0; vector n 4 × n below
inline constexpr uint32_t kResetVectorAddress = 0xFFFFDC;

struct CoreProfile {
  CoreKind kind;
  std::string_view module_name;
  uint16_t exports;  // the catalogue's availability bit (wvdi::Target)
  CoreTables tables;
  // Words 0-11 of the architecture information: word 4 the register
  // count, word 8 the first external-interrupt number.
  int32_t arch_words[12];
  bool has_tbr;
  // Vectors at TBR × 256 + 0x3FC − 4 × n and the reset at a fixed start,
  // or vectors fixed in bank 0xFF and the reset from vector 8's place.
  bool tbr_vectors;
  // What a register read answers for a number that names no register.
  // The first core has always answered -1 there, and the debugger's
  // sessions with it rely on nothing else.
  int32_t no_register;
};

inline constexpr CoreProfile kFirstCoreProfile{
    CoreKind::kFirst, "Wv513f3", 1 << 0, kFirstCore, {1, 16, 16, 32, 109, 256, 1, 1, 12, 0, 0, 0},
    true, true, -1};

// The second and third cores run the same code; they differ in their
// opcode records only.
inline constexpr CoreProfile kSecondCoreProfile{
    CoreKind::kSecond, "Wv513f1", 1 << 1, kSecondCore, {1, 16, 16, 32, 32, 256, 1, 1, 11, 0, 0, 0}, false, false,
    static_cast<int32_t>(0x80000001)};
inline constexpr CoreProfile kThirdCoreProfile{
    CoreKind::kThird, "Wv513f2", 1 << 2, kThirdCore, {1, 16, 16, 32, 32, 256, 1, 1, 11, 0, 0, 0}, false, false,
    static_cast<int32_t>(0x80000001)};

// The 24-bit address of interrupt n's vector.
constexpr uint32_t vector_address(const CoreProfile& p, uint16_t tbr, uint32_t number) {
  if (!p.tbr_vectors) return kFixedVectorTop - 4 * (number & 0xFF);
  const uint32_t bank = tbr >> 8;
  const uint32_t offset = (((tbr & 0xFFu) << 8) + (255 - (number & 0xFF)) * 4) & 0xFFFF;
  return bank << 16 | offset;
}

// The profile of the module this engine is linked into.
const CoreProfile& module_profile();

}  // namespace wv513f3
