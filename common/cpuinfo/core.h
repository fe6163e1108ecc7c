// The cores of the Z4QN-16 family: which core a chip's family name (its
// CPU-information column 2) selects, which instructions a core has, and
// the family text that object and absolute modules carry for it. The
// assembler, the linker, the librarian, the compiler and the simulators
// all need these.
#pragma once

#include <cstdint>
#include <string_view>

namespace cpui {

// The core kinds, as the assembler numbers them.
enum CoreKind : uint8_t {
  kCoreNone = 0,    // no chip read yet
  kCoreF = 1,       // RQN16F: the full instruction set
  kCoreLX = 2,      // RQN16LX
  kCoreL = 3,       // RQN16L; also the default before a chip is known
  kCoreBase = 4,    // RQN16 and RQN16H
  kCoreFX = 5,      // RQN16FX
  kCoreCommon = 6,  // RQN16LX or RQN16FX when a common object is made (-CO)
};
inline constexpr int kCoreKinds = 7;

// Which cores have an instruction: the core mask of its row.
enum CoreMask : uint8_t {
  kMaskNever = 0,     // no core: a row that is never an instruction
  kMaskFullOnly = 1,  // only the RQN16F core
  kMaskExtended = 2,  // the cores of kinds 1, 2, 5 and 6
  kMaskEvery = 3,     // every core
};

// Whether a core has the instructions of a mask.
constexpr bool core_has(CoreKind core, CoreMask mask) {
  switch (core) {
    case kCoreF: return mask != kMaskNever;
    case kCoreL:
    case kCoreBase: return mask == kMaskEvery;
    case kCoreLX:
    case kCoreFX:
    case kCoreCommon: return mask == kMaskExtended || mask == kMaskEvery;
    default: return false;
  }
}

// The family names of the CPU-information files and the cores they give,
// compared in this order, exactly and with case.
struct FamilyCore {
  const char* family;
  CoreKind core;
  CoreKind common;  // for a common object
};
inline constexpr FamilyCore kFamilyCores[] = {
    {"RQN16F", kCoreF, kCoreF},        {"RQN16LX", kCoreLX, kCoreCommon}, {"RQN16L", kCoreL, kCoreL},
    {"RQN16", kCoreBase, kCoreBase},   {"RQN16H", kCoreBase, kCoreBase},  {"RQN16FX", kCoreFX, kCoreCommon},
};

// The core a family name gives; kCoreNone for a name of no core.
constexpr CoreKind core_of_family(std::string_view family, bool common_object) {
  for (const FamilyCore& row : kFamilyCores)
    if (family == row.family) return common_object ? row.common : row.core;
  return kCoreNone;
}

// The family text of a core in a module's header, for the first calling
// convention and for the second (_ABI2).
struct FamilyText {
  const char* plain;
  const char* abi2;
};
inline constexpr FamilyText kFamilyTexts[kCoreKinds] = {
    {"NULL", "NULL"},                      // kCoreNone
    {"V3QN-16F", "V3QN-16F_ABI2"},         // kCoreF
    {"V3QN-16LX", "V3QN-16LX_ABI2"},       // kCoreLX
    {"V3QN-16L", "V3QN-16L_ABI2"},         // kCoreL
    {"V3QN-16L", "V3QN-16L_ABI2"},         // kCoreBase
    {"V3QN-16FX", "V3QN-16FX_ABI2"},       // kCoreFX
    {"V3QN-16COM", "V3QN-16COM_ABI2"},     // kCoreCommon
};

// A kind out of range names no core ("NULL").
constexpr const char* family_text(int core, bool abi2) {
  const FamilyText& row = kFamilyTexts[core >= 0 && core < kCoreKinds ? core : kCoreNone];
  return abi2 ? row.abi2 : row.plain;
}

static_assert(core_of_family("RQN16H", false) == kCoreBase && core_of_family("RQN16FX", true) == kCoreCommon);
static_assert(core_has(kCoreF, kMaskFullOnly) && !core_has(kCoreLX, kMaskFullOnly) && core_has(kCoreLX, kMaskExtended));

}  // namespace cpui
