// The keys of each family in the order its load reads and its save
// writes them, with their defaults. The detail sets and the section
// renames follow the main keys in every family, so they have tables of
// their own (the level table, and the kind tables of families.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "checker/cverify/model/compile_options/families.h"
#include "checker/cverify/model/compile_options/records.h"

namespace cverify::compopt {

enum class Where : uint8_t { kFamily, kCommon };

enum class KeyKind : uint8_t {
  kInt,
  kText,
  // `Chip`, `CpuType`: an empty field is saved as the row's default.
  kNamed,
  // Read only under the Japanese interface, else 1; always written.
  kLanguage,
  // A list's count key (the list's size); its entries come in a later row.
  kCount,
  // A list's entries, keys named by the stem and the index from 0.
  kEntries,
};

template <class R>
struct KeyRow {
  Where where = Where::kFamily;
  const char* key = "";
  KeyKind kind = KeyKind::kInt;
  int32_t R::*integer = nullptr;
  std::string R::*text = nullptr;
  TextList R::*list = nullptr;
  int32_t int_default = 0;
  const char* text_default = "";
  // Among the keys the family's factory defaults store.
  bool factory = true;
};

template <class T, size_t... N>
constexpr std::array<T, (N + ...)> join(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> out{};
  size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return out;
}

namespace rows {

template <class R>
constexpr KeyRow<R> integer(Where w, const char* key, int32_t R::*m, int32_t def, bool factory = true) {
  KeyRow<R> r;
  r.where = w, r.key = key, r.kind = KeyKind::kInt, r.integer = m, r.int_default = def, r.factory = factory;
  return r;
}
template <class R>
constexpr KeyRow<R> count(Where w, const char* key, TextList R::*m) {
  KeyRow<R> r;
  r.where = w, r.key = key, r.kind = KeyKind::kCount, r.list = m, r.factory = false;
  return r;
}
template <class R>
constexpr KeyRow<R> entries(Where w, const char* stem, TextList R::*m) {
  KeyRow<R> r;
  r.where = w, r.key = stem, r.kind = KeyKind::kEntries, r.list = m, r.factory = false;
  return r;
}

template <class R>
constexpr std::array<KeyRow<R>, 4> head() {
  KeyRow<R> lang;
  lang.key = "Language", lang.kind = KeyKind::kLanguage, lang.integer = &R::Language;
  return {{lang, integer<R>(Where::kFamily, "ExecMode", &R::ExecMode, 1),
           integer<R>(Where::kFamily, "OptimizeLevel", &R::OptimizeLevel, 2),
           integer<R>(Where::kFamily, "WarningLevel", &R::WarningLevel, 1)}};
}

// The factory defaults store `CpuType` but leave `Chip` as it is.
template <class R>
constexpr std::array<KeyRow<R>, 2> chip_and_cpu(Family f) {
  KeyRow<R> chip, cpu;
  chip.where = cpu.where = Where::kCommon;
  chip.kind = cpu.kind = KeyKind::kNamed;
  chip.key = "Chip", chip.text = &R::Chip, chip.text_default = kFamilyInfo[f].default_chip, chip.factory = false;
  cpu.key = "CpuType", cpu.text = &R::CpuType, cpu.text_default = kFamilyInfo[f].default_cpu;
  return {{chip, cpu}};
}

template <class R>
constexpr std::array<KeyRow<R>, 3> switches() {
  return {{integer<R>(Where::kFamily, "DebugInfo", &R::DebugInfo, 0),
           integer<R>(Where::kFamily, "DefaultOptionFile", &R::DefaultOptionFile, 1),
           integer<R>(Where::kFamily, "StackInfo", &R::StackInfo, 0)}};
}

template <class R>
constexpr std::array<KeyRow<R>, 2> other_options() {
  return {{count<R>(Where::kFamily, "OtherOptCnt", &R::OtherOption),
           entries<R>(Where::kFamily, "OtherOption", &R::OtherOption)}};
}

// Comments, include folders and macros: the keys the check options share.
template <class R>
constexpr std::array<KeyRow<R>, 6> common_tail() {
  return {{integer<R>(Where::kCommon, "CppComment", &R::CppComment, 0, false),
           integer<R>(Where::kCommon, "CommentIn", &R::CommentIn, 0, false),
           count<R>(Where::kCommon, "IPathCnt", &R::User_Inc), count<R>(Where::kCommon, "MacCnt", &R::User_Mac),
           entries<R>(Where::kCommon, "User_Inc", &R::User_Inc),
           entries<R>(Where::kCommon, "User_Mac", &R::User_Mac)}};
}

template <class R>
constexpr std::array<KeyRow<R>, 6> language_settings() {
  return {{integer<R>(Where::kFamily, "LangSignChar", &R::LangSignChar, 0),
           integer<R>(Where::kFamily, "LangSignBit", &R::LangSignBit, 0),
           integer<R>(Where::kFamily, "LangLevel", &R::LangLevel, 1),
           integer<R>(Where::kFamily, "LangIntLib", &R::LangIntLib, 1),
           integer<R>(Where::kFamily, "LangVolatile", &R::LangVolatile, 1),
           integer<R>(Where::kFamily, "LangITRON", &R::LangITRON, 0)}};
}

}  // namespace rows

inline constexpr auto kKeys742 =
    join(rows::head<CompOpt742>(), rows::chip_and_cpu<CompOpt742>(k742), rows::switches<CompOpt742>(),
         rows::other_options<CompOpt742>(), rows::common_tail<CompOpt742>(), rows::language_settings<CompOpt742>());

inline constexpr auto kKeys513 = join(
    rows::head<CompOpt513>(),
    std::array<KeyRow<CompOpt513>, 1>{rows::integer<CompOpt513>(Where::kFamily, "MemoryModel", &CompOpt513::MemoryModel, 0)},
    rows::chip_and_cpu<CompOpt513>(k513),
    std::array<KeyRow<CompOpt513>, 1>{
        rows::integer<CompOpt513>(Where::kFamily, "FunctionInterface", &CompOpt513::FunctionInterface, 0)},
    rows::switches<CompOpt513>(),
    std::array<KeyRow<CompOpt513>, 1>{
        rows::integer<CompOpt513>(Where::kFamily, "SetConstRamArea", &CompOpt513::SetConstRamArea, 0)},
    rows::other_options<CompOpt513>(), rows::common_tail<CompOpt513>(), rows::language_settings<CompOpt513>());

inline constexpr auto kKeys318 =
    join(rows::head<CompOpt318>(), rows::chip_and_cpu<CompOpt318>(k318), rows::switches<CompOpt318>(),
         rows::other_options<CompOpt318>(), rows::common_tail<CompOpt318>(), rows::language_settings<CompOpt318>());

inline constexpr auto kKeysAnsi32 = join(rows::head<CompOptAnsi32>(), rows::chip_and_cpu<CompOptAnsi32>(kAnsi32),
                                         rows::switches<CompOptAnsi32>(), rows::common_tail<CompOptAnsi32>());

static_assert(kKeys742.size() == 23 && kKeys318.size() == 23, "rows 1 to 23, the detail sets and renames follow");
static_assert(kKeys513.size() == 26, "rows 1 to 26, the detail sets and output sets follow");
static_assert(kKeysAnsi32.size() == 15);

// One key of a detail set, with its default in each of the seven sets.
// The leading rows of a family's table are all that `OptLev0` holds.
template <class L>
struct LevelRow {
  const char* key = "";
  KeyKind kind = KeyKind::kInt;
  int32_t L::*integer = nullptr;
  std::string L::*text = nullptr;
  TextList L::*list = nullptr;
  std::array<int32_t, kLevels> defaults{};
  bool factory = true;
};

namespace rows {
template <class L>
constexpr LevelRow<L> level(const char* key, int32_t L::*m, std::array<int32_t, kLevels> defaults) {
  LevelRow<L> r;
  r.key = key, r.integer = m, r.defaults = defaults;
  return r;
}
template <class L>
constexpr std::array<LevelRow<L>, 3> inline_names() {
  LevelRow<L> cnt, line, names;
  cnt.key = "OptSpecifyFuncCnt", cnt.kind = KeyKind::kCount, cnt.list = &L::OptSpecifyFunc, cnt.factory = false;
  line.key = "OptSpecifyLine", line.kind = KeyKind::kText, line.text = &L::OptSpecifyLine;
  names.key = "OptSpecifyFunc", names.kind = KeyKind::kEntries, names.list = &L::OptSpecifyFunc;
  names.factory = false;
  return {{cnt, line, names}};
}
}  // namespace rows

//                                                        Lev0 Lev1 Lev2 Lev3 Lev4 LevZ LevP
inline constexpr auto kLevelKeys742 = join(
    std::array<LevelRow<OptLevel742>, 13>{{
        rows::level("OptCodeAddress", &OptLevel742::OptCodeAddress, {1, 1, 1, 1, 1, 0, 0}),
        rows::level("OptDataAddress", &OptLevel742::OptDataAddress, {1, 1, 1, 1, 1, 0, 0}),
        rows::level("OptStaticData", &OptLevel742::OptStaticData, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptParam", &OptLevel742::OptParam, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptFloating", &OptLevel742::OptFloating, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptEopt", &OptLevel742::OptEopt, {0, 0, 0, 0, 1, 1, 1}),
        rows::level("OptAlias", &OptLevel742::OptAlias, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptSchedule", &OptLevel742::OptSchedule, {0, 0, 1, 1, 1, 1, 1}),
        rows::level("OptUnRoll", &OptLevel742::OptUnRoll, {0, 0, 1, 1, 1, 0, 1}),
        rows::level("OptInlineStdFunc", &OptLevel742::OptInlineStdFunc, {0, 0, 0, 0, 1, 0, 1}),
        rows::level("OptInlineFunc", &OptLevel742::OptInlineFunc, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptInlineAllFunc", &OptLevel742::OptInlineAllFunc, {0, 0, 0, 0, 0, 0, 1}),
        rows::level("OptInlineLine", &OptLevel742::OptInlineLine, {0, 0, 0, 0, 0, 0, 0}),
    }},
    rows::inline_names<OptLevel742>());
inline constexpr size_t kLevel0Keys742 = 5;

inline constexpr auto kLevelKeys513 = join(
    std::array<LevelRow<OptLevel513>, 9>{{
        rows::level("OptFloating", &OptLevel513::OptFloating, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptParamArea", &OptLevel513::OptParamArea, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptEopt", &OptLevel513::OptEopt, {0, 0, 0, 0, 1, 1, 1}),
        rows::level("OptAlias", &OptLevel513::OptAlias, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptUnRoll", &OptLevel513::OptUnRoll, {0, 0, 1, 1, 1, 0, 1}),
        rows::level("OptInlineStdFunc", &OptLevel513::OptInlineStdFunc, {0, 0, 0, 0, 1, 0, 1}),
        rows::level("OptInlineFunc", &OptLevel513::OptInlineFunc, {0, 0, 0, 0, 0, 0, 0}),
        rows::level("OptInlineAllFunc", &OptLevel513::OptInlineAllFunc, {0, 0, 0, 0, 0, 0, 1}),
        rows::level("OptInlineLine", &OptLevel513::OptInlineLine, {0, 0, 0, 0, 0, 0, 0}),
    }},
    rows::inline_names<OptLevel513>());
inline constexpr size_t kLevel0Keys513 = 1;
// The 318 family's sets have the same keys and the same defaults.
inline constexpr const auto& kLevelKeys318 = kLevelKeys513;
inline constexpr size_t kLevel0Keys318 = kLevel0Keys513;

// The factory defaults differ from a missing key's default in one key of
// `OptLev1` each (the default file follows `OptLev2`, so it is the same).
struct FactoryLevelValue {
  Family family;
  int level;
  const char* key;
  int32_t value;
};
inline constexpr std::array<FactoryLevelValue, 2> kFactoryLevelValues = {{
    {k742, 1, "OptSchedule", 1},
    {k513, 1, "OptUnRoll", 1},
}};

// The value-free default of a detail set's text key.
inline constexpr const char* kDefaultSpecifyLine = "30";

}  // namespace cverify::compopt
