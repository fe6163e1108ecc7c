// The compile options of one compiler family as the analysis project
// keeps them: the preprocessor part, the general switches, the seven
// optimisation presets and the output blocks, with the project file's
// sections and keys that hold them. One table-driven reader and one
// writer serve the four families; the families differ only by the rows
// that name them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class ProfileFile;
}

namespace cinspect {

enum CompilerFamily : int { FAMILY_742 = 0, FAMILY_513 = 1, FAMILY_318 = 2, FAMILY_ANSI32 = 3 };
inline constexpr int kFamilyCount = 4;
inline constexpr int kLevelCount = 7;      // 0-4, Z, P
inline constexpr int kLevelZ = 5, kLevelP = 6;
inline constexpr int kOutputCount = 4;     // the 513 memory models; the others use block 0
inline constexpr int kSectionKindCount = 10;

// The output section kinds, by OutputSectionKind.
inline constexpr std::array<const char*, kSectionKindCount> kSectionKinds = {
    "CODE", "INIT", "DCONST", "CONST", "CINIT", "DATA", "DIRINIT", "DIRCONST", "DIRDATA", "IO"};
inline constexpr std::array<const char*, kLevelCount> kLevelNames = {"0", "1", "2", "3", "4", "Z", "P"};

struct FamilyRow {
  const char* main_section;
  const char* common_section;
  const char* inline_section;
  const char* option_file;  // the default compiler option file
  const char* data_file;    // the compiler data file
  const char* default_chip;
  const char* default_cpu;
  // The section types the family's compiler knows, by type index.
  std::array<const char*, 6> section_types;
  // The output section kinds the family uses, bit per OutputSectionKind.
  unsigned kinds_used;
  // The default type index of each kind.
  std::array<int, kSectionKindCount> default_types;
  int output_blocks;
};
inline constexpr unsigned kKinds742 = 0x22B, kKinds318 = 0x36B, kKinds513 = 0x3FF;  // CODE INIT CONST DATA (DIR..) IO
inline constexpr std::array<FamilyRow, kFamilyCount> kFamilies = {{
    {"Options\\CompOptQcc742", "Options\\OptCommon742", "Inline\\Qcc742", "QCC742CMP.opt", "Compiler742.opt", "QT",
     "KQ62101", {"CODE", "CONST", "DATA", "IO", nullptr, nullptr}, kKinds742, {0, 2, 0, 1, 0, 2, 0, 0, 0, 3}, 1},
    {"Options\\CompOptQcc513", "Options\\OptCommon513", "Inline\\Qcc513", "QCC513CMP.opt", "Compiler513.opt", "RQN16L",
     "KQ51304", {"CODE", "CONST", "DATA", "DIR", "DIRCONST", "IO"}, kKinds513, {0, 2, 1, 1, 2, 2, 3, 4, 2, 5}, 4},
    {"Options\\CompOptQcc318", "Options\\OptCommon318", "Inline\\Qcc318", "QCC318CMP.opt", "Compiler318.opt", "RQN8L",
     "KQ47121", {"CODE", "CONST", "DATA", "DIR", "IO", nullptr}, kKinds318, {0, 2, 0, 1, 0, 2, 3, 0, 3, 4}, 1},
    {"Options\\CompOptAnsi32", "Options\\OptCommonA32", "Inline\\Ansi32", "ANSI32CMP.opt", "CompilerANSI.opt", "QT",
     "KQ62101", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}, 0, {}, 0},
}};
static_assert(kFamilies[FAMILY_513].kinds_used == (1u << kSectionKindCount) - 1);
inline constexpr std::array<const char*, kOutputCount> kMemoryBlocks = {"OutMemSmall", "OutMemMedium", "OutMemCompact",
                                                                        "OutMemLarge"};

inline bool family_uses_kind(int family, int kind) { return (kFamilies[family].kinds_used >> kind & 1u) != 0; }

// What the preprocessor sheet and the CPU choice share between records.
struct CPreproSettings {
  std::vector<std::string> CpuTypeList;
  int CpuTypeIndex = -1;
  std::vector<std::string> SeriesList;
  int SeriesIndex = 0;
  std::vector<std::string> PredefinedMacros;
  std::vector<std::string> MacroList;
  std::vector<std::string> IncludeList;
  // Comments begun with "//" are taken (the analyser's "-B"); the check box
  // of the preprocessor sheet, kept as DoubleSlashAsComment in the
  // project's Option\Int section for the current family.
  int PreproFlag = 0;
  int LanguageLevel = -1;
  bool operator==(const CPreproSettings&) const = default;
};

struct OptLevelPreset {
  int OptCodeAddress = 0, OptDataAddress = 0, OptFloating = 0, OptStaticData = 0;
  int OptParam = 0;  // the 513 and 318 families keep OptParamArea here
  int OptSchedule = 0, OptEopt = 0;
  std::vector<std::string> OptSpecifyFunc;
  int OptSpecifyFuncCnt = 0;
  int OptInlineFunc = 0, OptInlineLine = 0, OptSpecifyLine = 0;
  int OptAlias = 0, OptUnRoll = 0, OptInlineStdFunc = 0, OptInlineAllFunc = 0;
  int OptNoInlineP = 0;  // carries an import to the level data; never stored
  bool operator==(const OptLevelPreset&) const = default;
};

struct OutputSettings {
  int OutputCComment = 0, OutputAssembleList = 0;
  std::array<int, kSectionKindCount> OutputSecType{};
  std::array<std::string, kSectionKindCount> OutputSecName, OutputSecAddr;
  bool operator==(const OutputSettings&) const = default;
};

struct CCompOptSettings : CPreproSettings {
  int Language = 0, ExecMode = 0, StackInfo = 0, CommentIn = 0, WarningLevel = 0, OptimizeLevel = 0;
  int DebugInfo = 0, DefaultOptionFile = 0;
  int LangSignChar = 0, LangSignBit = 0, LangIntLib = 0, LangVolatile = 0, LangITRON = 0;
  int OtherOptCnt = 0;
  std::vector<std::string> OtherOption;
  // The dialect the analyser is run in: 0 ANSI ("-X a"), 1 the extended
  // one ("-X c"), any other none. Kept in the project's Option\Int
  // section for the current family.
  int StrictANSI = 0;
  // The chip series and CPU type the common section names.
  std::string Chip, CpuType;
  int ChipSubKind = 0;
  int ImportedAssembleList = 0;  // carries an import to the data object; never stored
  // The 513 memory model (-1 none given) and RAM-constant flag of an
  // imported option file, for the project; never stored here.
  int ImportedMemoryModel = -1, ImportedRamConst = 0;
  std::array<OptLevelPreset, kLevelCount> Levels;
  std::array<OutputSettings, kOutputCount> Outputs;

  // The preprocessor part of other (not SeriesIndex, not the compile
  // part); lists are replaced, never appended to.
  CCompOptSettings& CopyPreproFrom(const CCompOptSettings& other);
  bool operator==(const CCompOptSettings&) const = default;
  // The CPU selected in the list: found, its place; else put at the head.
  void select_cpu(const std::string& cpu);
};

// The family's record with every key at its default (what an empty file
// reads as).
CCompOptSettings default_settings(int family, bool japanese_interface);

// The readers and writers of the four families over a loaded project
// file. Language is read only under the Japanese interface (1 otherwise);
// the writer never deletes a key, so entries past a shortened list stay
// in the file (the reader reads by count).
void LoadCompOpt742(CCompOptSettings& s, const plat::ProfileFile& f, bool japanese_interface);
void LoadCompOpt513(CCompOptSettings& s, const plat::ProfileFile& f, bool japanese_interface);
void LoadCompOpt318(CCompOptSettings& s, const plat::ProfileFile& f, bool japanese_interface);
void LoadCompOptAnsi32(CCompOptSettings& s, const plat::ProfileFile& f, bool japanese_interface);
void SaveCompOpt742(const CCompOptSettings& s, plat::ProfileFile& f);
void SaveCompOpt513(const CCompOptSettings& s, plat::ProfileFile& f);
void SaveCompOpt318(const CCompOptSettings& s, plat::ProfileFile& f);
void SaveCompOptAnsi32(const CCompOptSettings& s, plat::ProfileFile& f);
// The family's reader or writer.
void LoadCompOptSettings(int family, CCompOptSettings& s, const plat::ProfileFile& f, bool japanese_interface);
void SaveCompOptSettings(int family, const CCompOptSettings& s, plat::ProfileFile& f);

// A counted list: count key, then stem + 0, 1, ... An absent entry reads
// as empty, so a list gets the count read; an absurd count is held to
// the entries the section really has.
std::vector<std::string> read_counted_list(const plat::ProfileFile& f, const std::string& section, const char* count_key,
                                           const char* stem);
int32_t read_list_count(const plat::ProfileFile& f, const std::string& section, const char* count_key, const char* stem);

}  // namespace cinspect
