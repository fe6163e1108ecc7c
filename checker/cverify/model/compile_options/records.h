// The compile options of the checker's four target families as the
// project file and the user's settings keep them. Each field bears the
// name of its key; a list is the vector its numbered keys fill, so its
// count key (`IPathCnt`, `MacCnt`, `OtherOptCnt`, `OptSpecifyFuncCnt`)
// is its size and can never disagree with the entries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace cverify::compopt {

using TextList = std::vector<std::string>;

// Target numbers, the index of every per-family table.
enum Family : int { k742 = 0, k513 = 1, k318 = 2, kAnsi32 = 3 };
inline constexpr int kFamilies = 4;

// `OptimizeLevel` 0 to 4 pick `OptLev0`..`OptLev4`, 5 `OptLevZ`, 6 `OptLevP`.
inline constexpr int kLevels = 7;
inline constexpr std::array<const char*, kLevels> kLevelNames = {"OptLev0", "OptLev1", "OptLev2", "OptLev3",
                                                                 "OptLev4", "OptLevZ", "OptLevP"};

struct OptLevel742 {
  int32_t OptCodeAddress = 0;
  int32_t OptDataAddress = 0;
  int32_t OptStaticData = 0;
  int32_t OptParam = 0;
  int32_t OptFloating = 0;  // `OptLev0` ends here
  int32_t OptEopt = 0;
  int32_t OptAlias = 0;
  int32_t OptSchedule = 0;
  int32_t OptUnRoll = 0;
  int32_t OptInlineStdFunc = 0;
  int32_t OptInlineFunc = 0;
  int32_t OptInlineAllFunc = 0;
  int32_t OptInlineLine = 0;
  std::string OptSpecifyLine;
  TextList OptSpecifyFunc;
  bool operator==(const OptLevel742&) const = default;
};

// The 513 and 318 families share one detail set.
struct OptLevel513 {
  int32_t OptFloating = 0;  // `OptLev0` holds only this
  int32_t OptParamArea = 0;
  int32_t OptEopt = 0;
  int32_t OptAlias = 0;
  int32_t OptUnRoll = 0;
  int32_t OptInlineStdFunc = 0;
  int32_t OptInlineFunc = 0;
  int32_t OptInlineAllFunc = 0;
  int32_t OptInlineLine = 0;
  std::string OptSpecifyLine;
  TextList OptSpecifyFunc;
  bool operator==(const OptLevel513&) const = default;
};
using OptLevel318 = OptLevel513;

// One section kind's `OutputSecType`S, `OutputSecName`S, `OutputSecAddr`S.
struct OutputSection {
  int32_t Type = 0;
  std::string Name;
  std::string Addr;
  bool operator==(const OutputSection&) const = default;
};

// `OutputCComment`, `OutputAssembleList` and the renames of the family's
// section kinds, in the order of its kind table.
template <size_t N>
struct OutputSet {
  int32_t OutputCComment = 0;
  int32_t OutputAssembleList = 0;
  std::array<OutputSection, N> Sections{};
  bool operator==(const OutputSet&) const = default;
};
using OutputSet742 = OutputSet<5>;
using OutputSet318 = OutputSet<7>;
using OutMemSet513 = OutputSet<10>;

// `MemoryModel` 0 to 3 pick `OutMemSmall`..`OutMemLarge`.
inline constexpr int kMemoryModels = 4;
inline constexpr std::array<const char*, kMemoryModels> kOutMemNames = {"OutMemSmall", "OutMemMedium",
                                                                        "OutMemCompact", "OutMemLarge"};

struct CompOpt742 {
  int32_t Language = 0, ExecMode = 0, OptimizeLevel = 0, WarningLevel = 0;
  int32_t DebugInfo = 0, DefaultOptionFile = 0, StackInfo = 0;
  TextList OtherOption;
  std::string CpuType, Chip;
  int32_t CppComment = 0, CommentIn = 0;
  TextList User_Inc, User_Mac;
  int32_t LangSignChar = 0, LangSignBit = 0, LangLevel = 0, LangIntLib = 0, LangVolatile = 0, LangITRON = 0;
  std::array<OptLevel742, kLevels> OptLev{};
  OutputSet742 Output;
  bool operator==(const CompOpt742&) const = default;
};

struct CompOpt513 {
  int32_t Language = 0, ExecMode = 0, OptimizeLevel = 0, WarningLevel = 0, MemoryModel = 0;
  int32_t FunctionInterface = 0, DebugInfo = 0, DefaultOptionFile = 0, StackInfo = 0, SetConstRamArea = 0;
  std::string CpuType, Chip;
  TextList OtherOption;
  int32_t CppComment = 0, CommentIn = 0;
  TextList User_Inc, User_Mac;
  int32_t LangSignChar = 0, LangSignBit = 0, LangLevel = 0, LangIntLib = 0, LangVolatile = 0, LangITRON = 0;
  std::array<OptLevel513, kLevels> OptLev{};
  std::array<OutMemSet513, kMemoryModels> OutMem{};
  bool operator==(const CompOpt513&) const = default;
};

struct CompOpt318 {
  int32_t Language = 0, ExecMode = 0, OptimizeLevel = 0, WarningLevel = 0;
  int32_t DebugInfo = 0, DefaultOptionFile = 0, StackInfo = 0;
  std::string CpuType, Chip;
  TextList OtherOption;
  int32_t CppComment = 0, CommentIn = 0;
  TextList User_Inc, User_Mac;
  int32_t LangSignChar = 0, LangSignBit = 0, LangLevel = 0, LangIntLib = 0, LangVolatile = 0, LangITRON = 0;
  std::array<OptLevel318, kLevels> OptLev{};
  OutputSet318 Output;
  bool operator==(const CompOpt318&) const = default;
};

// No other options, language settings, presets or sections: the dialog
// changes only `Language` of it, the rest is kept as loaded.
struct CompOptAnsi32 {
  int32_t Language = 0, ExecMode = 0, OptimizeLevel = 0, WarningLevel = 0;
  std::string CpuType, Chip;
  int32_t DebugInfo = 0, DefaultOptionFile = 0, StackInfo = 0;
  int32_t CppComment = 0, CommentIn = 0;
  TextList User_Inc, User_Mac;
  bool operator==(const CompOptAnsi32&) const = default;
};

// `OtherOptText`: the dialog's multi-line edit shows the entries joined
// with CR LF, none after the last.
std::string OtherOptText(const TextList& entries);
// The edit's lines back as entries (CR LF or LF between them).
TextList other_options_of_text(const std::string& text);

// The detail set `OptimizeLevel` picks, or null for a value outside 0 to 6.
template <class Level>
const Level* chosen_level(const std::array<Level, kLevels>& levels, int32_t optimize_level) {
  return optimize_level >= 0 && optimize_level < kLevels ? &levels[static_cast<size_t>(optimize_level)] : nullptr;
}

}  // namespace cverify::compopt
