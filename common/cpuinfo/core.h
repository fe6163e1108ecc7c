// The vocabulary of the Z4QN-16 family that every tool shares: the CPU
// types a chip's CPU-information line names (its column 2), the cores
// they select and which instructions a core has, the chip classes (the
// family of modules a chip is made for), the family words that object and
// absolute modules carry, how a module's family meets a chip's class, and
// the chip codes the debugger reports. The assembler, the linker, the
// librarian, the standby check, the compiler and the simulators all key
// their own tables by these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace cpui {

// ---- Cores ------------------------------------------------------------------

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

// ---- Families: the word a module's header carries -----------------------------

// The families of modules, each in the first calling convention and in
// the second (_ABI2); a common object (COM) runs on the LX and the FX
// cores. kOther is any word that is none of them.
enum class Family : uint8_t {
  kL, kLX, kF, kFX, kCom,
  kL_Abi2, kLX_Abi2, kF_Abi2, kFX_Abi2, kCom_Abi2,
  kOther,
};
inline constexpr size_t kFamilies = 10;  // the named ones, kOther aside

inline constexpr std::string_view kFamilyWords[kFamilies] = {
    "V3QN-16L",      "V3QN-16LX",      "V3QN-16F",      "V3QN-16FX",      "V3QN-16COM",
    "V3QN-16L_ABI2", "V3QN-16LX_ABI2", "V3QN-16F_ABI2", "V3QN-16FX_ABI2", "V3QN-16COM_ABI2",
};
// What every family word starts with.
inline constexpr std::string_view kFamilyStem = "V3QN-16";
constexpr bool words_share_stem() {
  for (std::string_view w : kFamilyWords)
    if (w.substr(0, kFamilyStem.size()) != kFamilyStem) return false;
  return true;
}
static_assert(words_share_stem());

constexpr size_t index_of(Family f) { return static_cast<size_t>(f); }

// The word of a named family; empty for kOther.
constexpr std::string_view family_word(Family f) {
  return index_of(f) < kFamilies ? kFamilyWords[index_of(f)] : std::string_view();
}

// The family of a word, compared exactly and with case; kOther for any
// other word.
constexpr Family family_of_word(std::string_view word) {
  for (size_t i = 0; i < kFamilies; ++i)
    if (kFamilyWords[i] == word) return static_cast<Family>(i);
  return Family::kOther;
}

constexpr bool second_convention(Family f) { return f >= Family::kL_Abi2 && f <= Family::kCom_Abi2; }

// The family's counterpart in the second calling convention; kOther and
// the second convention's own families stay.
inline constexpr size_t kFamilyConventionStep = kFamilies / 2;
constexpr Family in_second_convention(Family f) {
  return index_of(f) < kFamilyConventionStep ? static_cast<Family>(index_of(f) + kFamilyConventionStep) : f;
}

// ---- Chip classes: the family of modules a chip is made for ---------------------

enum class ChipClass : uint8_t {
  kL, kLX, kF, kFX,
  kL_Abi2, kLX_Abi2, kF_Abi2, kFX_Abi2,
  kNone,  // a chip of a CPU type whose modules no class here describes
};
inline constexpr size_t kChipClasses = 8;  // kNone aside
inline constexpr size_t kConventionStep = 4;  // from a class to its _ABI2 counterpart

constexpr size_t index_of(ChipClass c) { return static_cast<size_t>(c); }

constexpr bool second_convention(ChipClass c) { return c >= ChipClass::kL_Abi2 && c <= ChipClass::kFX_Abi2; }

// The class's counterpart in the second calling convention (-rp); kNone
// and the second convention's own classes stay.
constexpr ChipClass in_second_convention(ChipClass c) {
  return index_of(c) < kConventionStep ? static_cast<ChipClass>(index_of(c) + kConventionStep) : c;
}

// The family of the modules made for a chip of the class; kOther for kNone.
constexpr Family family_of_class(ChipClass c) {
  constexpr Family kOwn[kChipClasses] = {Family::kL,      Family::kLX,      Family::kF,      Family::kFX,
                                         Family::kL_Abi2, Family::kLX_Abi2, Family::kF_Abi2, Family::kFX_Abi2};
  return index_of(c) < kChipClasses ? kOwn[index_of(c)] : Family::kOther;
}

// ---- How a module's family meets a chip's class -------------------------------

// The linker and the librarian each give every cell a message of their
// own; kUnknownFamily they settle themselves.
enum class Fit : uint8_t {
  kOwn,              // the chip's own family, or a common object the chip runs
  kOtherFamily,      // a family whose code the chip runs too
  kRelated,          // the other extended core's family (LX and FX)
  kOtherChip,        // code the chip does not run
  kOtherConvention,  // the other calling convention
  kUnknownFamily,    // a word that names no family
};

namespace fit_cells {
// Short names for the cells, so that a row reads as one line.
inline constexpr Fit Own = Fit::kOwn, Fam = Fit::kOtherFamily, Rel = Fit::kRelated, Chip = Fit::kOtherChip,
                     Abi = Fit::kOtherConvention, Unk = Fit::kUnknownFamily;
// By family (rows, kOther last) and chip class (columns).
inline constexpr Fit kFits[kFamilies + 1][kChipClasses] = {
    //  L     LX    F     FX    L_ABI2 LX_ABI2 F_ABI2 FX_ABI2
    {Own,  Fam,  Fam,  Fam,  Abi,  Abi,  Abi,  Abi},   // L
    {Chip, Own,  Fam,  Rel,  Abi,  Abi,  Abi,  Abi},   // LX
    {Chip, Chip, Own,  Chip, Abi,  Abi,  Abi,  Abi},   // F
    {Chip, Rel,  Fam,  Own,  Abi,  Abi,  Abi,  Abi},   // FX
    {Chip, Own,  Fam,  Own,  Abi,  Abi,  Abi,  Abi},   // COM
    {Abi,  Abi,  Abi,  Abi,  Own,  Fam,  Fam,  Fam},   // L_ABI2
    {Abi,  Abi,  Abi,  Abi,  Chip, Own,  Fam,  Rel},   // LX_ABI2
    {Abi,  Abi,  Abi,  Abi,  Chip, Chip, Own,  Chip},  // F_ABI2
    {Abi,  Abi,  Abi,  Abi,  Chip, Rel,  Fam,  Own},   // FX_ABI2
    {Abi,  Abi,  Abi,  Abi,  Chip, Own,  Fam,  Own},   // COM_ABI2
    {Unk,  Unk,  Unk,  Unk,  Unk,  Unk,  Unk,  Unk},   // any other word
};
}  // namespace fit_cells

// How a module of the family meets a chip of the class; a chip of no
// class meets every family as kUnknownFamily.
constexpr Fit fit_of(Family module, ChipClass chip) {
  return index_of(chip) < kChipClasses ? fit_cells::kFits[index_of(module)][index_of(chip)] : Fit::kUnknownFamily;
}

// Each class takes its own family, the two conventions never mix, and the
// second convention's half of the table is the first's.
constexpr bool fits_consistent() {
  for (size_t c = 0; c < kChipClasses; ++c) {
    const auto chip = static_cast<ChipClass>(c);
    if (fit_of(family_of_class(chip), chip) != Fit::kOwn) return false;
    for (size_t f = 0; f < kFamilies; ++f) {
      const auto family = static_cast<Family>(f);
      if ((fit_of(family, chip) == Fit::kOtherConvention) != (second_convention(family) != second_convention(chip)))
        return false;
      if (f < kFamilyConventionStep && c < kConventionStep &&
          fit_of(family, chip) != fit_of(in_second_convention(family), in_second_convention(chip)))
        return false;
    }
  }
  return true;
}
static_assert(fits_consistent());

// ---- CPU types: column 2 of a chip's CPU-information line ------------------------

// The CPU types and what they give, compared exactly and with case. The
// types of the other series select no core of this instruction set; the
// librarian still knows their classes.
struct CpuType {
  const char* name;
  CoreKind core;
  CoreKind common;  // for a common object
  ChipClass chip_class;
};
inline constexpr CpuType kCpuTypes[] = {
    {"RQN16F", kCoreF, kCoreF, ChipClass::kF},
    {"RQN16LX", kCoreLX, kCoreCommon, ChipClass::kLX},
    {"RQN16L", kCoreL, kCoreL, ChipClass::kL},
    {"RQN16", kCoreBase, kCoreBase, ChipClass::kL},
    {"RQN16H", kCoreBase, kCoreBase, ChipClass::kL},
    {"RQN16FX", kCoreFX, kCoreCommon, ChipClass::kFX},
    {"RQN8L", kCoreNone, kCoreNone, ChipClass::kLX},
    {"RQN8FX", kCoreNone, kCoreNone, ChipClass::kF},
    {"QT", kCoreNone, kCoreNone, ChipClass::kNone},
};

// The row of a CPU type; nullptr for a name of no row.
constexpr const CpuType* cpu_type_of(std::string_view name) {
  for (const CpuType& row : kCpuTypes)
    if (name == row.name) return &row;
  return nullptr;
}

// The core a CPU type gives; kCoreNone for a name of no core.
constexpr CoreKind core_of_cpu_type(std::string_view name, bool common_object) {
  for (const CpuType& row : kCpuTypes)
    if (name == row.name) return common_object ? row.common : row.core;
  return kCoreNone;
}

// ---- The family a core's modules carry ------------------------------------------

constexpr Family family_of_core(CoreKind core) {
  switch (core) {
    case kCoreF: return Family::kF;
    case kCoreLX: return Family::kLX;
    case kCoreL:
    case kCoreBase: return Family::kL;
    case kCoreFX: return Family::kFX;
    case kCoreCommon: return Family::kCom;
    default: return Family::kOther;
  }
}

// The text a module's header carries for a core, in the first calling
// convention or the second; a kind of no core (out of range too) gives
// "NULL".
inline constexpr std::string_view kNoCoreText = "NULL";
constexpr std::string_view family_text(int core, bool abi2) {
  const Family f = core >= 0 && core < kCoreKinds ? family_of_core(static_cast<CoreKind>(core)) : Family::kOther;
  if (f == Family::kOther) return kNoCoreText;
  return family_word(abi2 ? in_second_convention(f) : f);
}

// ---- Chip codes: what the debugger reports for a chip's core --------------------

enum ChipCode : int32_t {
  kChipCodeL = 64,     // RQN16L
  kChipCodeF = 66,     // RQN16F: the full set, block moves
  kChipCodeBase = 68,  // RQN16, RQN16H
  kChipCodeLX = 70,    // RQN16LX: multiplication and division
  kChipCodeFX = 80,    // RQN16FX: multiplication and division too
};

static_assert(core_of_cpu_type("RQN16H", false) == kCoreBase && core_of_cpu_type("RQN16FX", true) == kCoreCommon);
static_assert(core_has(kCoreF, kMaskFullOnly) && !core_has(kCoreLX, kMaskFullOnly) && core_has(kCoreLX, kMaskExtended));

}  // namespace cpui
