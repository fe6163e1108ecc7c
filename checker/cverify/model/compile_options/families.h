// What tells the four target families apart where their options are
// kept and written: sections, default names, the compiler's include
// folder and macros, the chip lists and the section kinds.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/compile_options/records.h"

namespace cverify::compopt {

// One section kind: its name and, per memory model, the defaults of its
// type and new name (the 742 and 318 families have one model: column 0).
struct SectionKind {
  const char* name;
  int32_t default_type;
  std::array<const char*, kMemoryModels> default_names;
};

inline constexpr std::array<SectionKind, 5> kSections742 = {{
    {"CODE", 0, {"CODE"}},
    {"INIT", 2, {"INIT"}},
    {"CONST", 1, {"CONST"}},
    {"DATA", 2, {"DATA"}},
    {"IO", 3, {"IO"}},
}};
inline constexpr std::array<SectionKind, 7> kSections318 = {{
    {"CODE", 0, {"CODE"}},
    {"INIT", 2, {"INIT"}},
    {"CONST", 1, {"CONST"}},
    {"DATA", 2, {"DATA"}},
    {"DIRINIT", 3, {"DIRINIT"}},
    {"DIRDATA", 3, {"DIRDATA"}},
    {"IO", 4, {"IO"}},
}};
// The medium and large models keep CODE under its own name, the compact
// and large ones the six sections from INIT to DATA.
inline constexpr std::array<SectionKind, 10> kSections513 = {{
    {"CODE", 0, {"CODE", "", "CODE", ""}},
    {"INIT", 2, {"INIT", "INIT", "", ""}},
    {"DCONST", 1, {"DCONST", "DCONST", "", ""}},
    {"CONST", 1, {"CONST", "CONST", "", ""}},
    {"CINIT", 2, {"CINIT", "CINIT", "", ""}},
    {"DATA", 2, {"DATA", "DATA", "", ""}},
    {"DIRINIT", 3, {"DIRINIT", "DIRINIT", "DIRINIT", "DIRINIT"}},
    {"DIRCONST", 4, {"DIRCONST", "DIRCONST", "DIRCONST", "DIRCONST"}},
    {"DIRDATA", 3, {"DIRDATA", "DIRDATA", "DIRDATA", "DIRDATA"}},
    {"IO", 5, {"IO", "IO", "IO", "IO"}},
}};
static_assert(kSections742.size() == std::tuple_size_v<decltype(OutputSet742::Sections)>);
static_assert(kSections318.size() == std::tuple_size_v<decltype(OutputSet318::Sections)>);
static_assert(kSections513.size() == std::tuple_size_v<decltype(OutMemSet513::Sections)>);

// The word a section's type key gives it in a rename; a value outside
// the family's list gives none.
inline constexpr std::array<const char*, 4> kTypeWords742 = {"CODE", "CONST", "DATA", "IO"};
inline constexpr std::array<const char*, 5> kTypeWords318 = {"CODE", "CONST", "DATA", "DIR", "IO"};
inline constexpr std::array<const char*, 6> kTypeWords513 = {"CODE", "CONST", "DATA", "DIR", "DIRCONST", "IO"};

// A chip name picks a CPU-family macro: names compare exactly, and a name
// found nowhere gives the first row's macro.
struct ChipMacro {
  const char* chip;
  const char* macro;
};
inline constexpr std::array<ChipMacro, 6> kChips513 = {{
    {"RQN16", "__CPU_16L__"},
    {"RQN16H", "__CPU_16L__"},
    {"RQN16L", "__CPU_16L__"},
    {"RQN16F", "__CPU_16F__"},
    {"RQN16LX", "__CPU_16LX__"},
    {"RQN16FX", "__CPU_16FX__"},
}};
inline constexpr std::array<ChipMacro, 2> kChips318 = {{
    {"RQN8L", "__CPU_8L__"},
    {"RQN8FX", "__CPU_8FX__"},
}};

struct FamilyInfo {
  const char* name;             // as the target bar shows it
  const char* compiler_suffix;  // `m_strCompilerSuffix`
  const char* section;          // the family's own keys
  const char* common_section;   // the keys it shares with the check options
  const char* default_chip;
  const char* default_cpu;
  const char* option_file;      // in the option folder
  const char* include_folder;   // below `CompInsDir`
  std::array<const char*, 2> predefined_macros;  // null past the list
};

// The names, sections and option files the application keeps too.
inline constexpr std::array<FamilyInfo, kFamilies> kFamilyInfo = {{
    {kFamilyNames[k742], " - qcc742s Compiler", kCompOptSections[k742], "Options\\OptCommon742", "QT", "KQ62101",
     kCompileOptNames[k742], "lib/742/include", {"__COMPILER_QCC742__", "__CPU_QT__"}},
    {kFamilyNames[k513], " - qcc513s Compiler", kCompOptSections[k513], "Options\\OptCommon513", "RQN16", "KQ51304",
     kCompileOptNames[k513], "lib/513/include", {"__COMPILER_QCC513__", nullptr}},
    {kFamilyNames[k318], " - qcc318s Compiler", kCompOptSections[k318], "Options\\OptCommon318", "RQN8L", "KQ47121",
     kCompileOptNames[k318], "lib/318/include", {"__COMPILER_QCC318__", nullptr}},
    {kFamilyNames[kAnsi32], " - ansi32 Compiler", kCompOptSections[kAnsi32], "Options\\OptCommonA32", "QT",
     "KQ62101", kCompileOptNames[kAnsi32], "lib/742/include", {"__COMPILER_QCC742__", nullptr}},
}};
static_assert(kFamilies == kFamilyCount);

// The family of "742", "513", "318", "ANSI32" (any case) or "0" to "3";
// -1 for anything else.
int family_of(std::string_view name);

// The macro of the first row naming chip exactly, else the first row's.
const char* chip_macro(std::span<const ChipMacro> chips, std::string_view chip);

}  // namespace cverify::compopt
