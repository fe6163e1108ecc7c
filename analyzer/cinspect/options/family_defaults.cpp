/*
 * Looks up a family's starting values in one static table and builds macro lists from a record.
 * ResetToFamilyDefaults and FillPredefinedCpuMacros both end in predefined_macros, which takes the
 * core macro from its cpu_macro argument or, when that is empty, from the record's chip series.
 */
#include "analyzer/cinspect/options/family_defaults.h"

#include "analyzer/cinspect/options/switches.h"

namespace cinspect {

namespace {
// Rows stand in order of family number because family_defaults indexes them directly; a new family
// needs its row at its own number.
const std::array<FamilyDefaults, kFamilyCount>& table() {
  static const std::array<FamilyDefaults, kFamilyCount> t = {{
      {"KQ62101", {"QT"}},
      {"KQ51304", {"RQN16", "RQN16H", "RQN16L", "RQN16F", "RQN16LX", "RQN16FX"}},
      {"KQ47121", {"RQN8L", "RQN8FX"}},
      {"KQ62101", {"QT"}},
  }};
  return t;
}
bool needs_qt400(std::string_view core) { return core == "__CPU_QT405__" || core == "__CPU_QT450__"; }
}  // namespace

const FamilyDefaults& family_defaults(int family) {
  return table()[static_cast<size_t>(family >= 0 && family < kFamilyCount ? family : 0)];
}

std::string selected_cpu_type(const CPreproSettings& record, int family) {
  if (record.CpuTypeIndex >= 0 && record.CpuTypeIndex < static_cast<int>(record.CpuTypeList.size()))
    return record.CpuTypeList[static_cast<size_t>(record.CpuTypeIndex)];
  // An index out of range, such as 3 in a list of two, selects the first entry.
  if (!record.CpuTypeList.empty()) return record.CpuTypeList.front();
  return family_defaults(family).cpu_type;
}

std::vector<std::string> predefined_macros(int family, std::string_view cpu_macro, const CPreproSettings& record,
                                           std::string_view cpu_type) {
  std::vector<std::string> m{CompilerNameMacro(family)};
  std::optional<std::string> core;
  if (!cpu_macro.empty()) core = std::string(cpu_macro);
  else core = ChipSeriesMacro(record);
  if (core) {
    // With cpu_macro "__CPU_QT450__" the list is the compiler's macro, __CPU_QT400__,
    // __CPU_QT450__, then the CPU type's.
    if (needs_qt400(*core)) m.emplace_back("__CPU_QT400__");
    m.push_back(*core);
  }
  m.push_back(CpuTypeMacro(cpu_type));
  return m;
}

void ResetToFamilyDefaults(CCompOptSettings& record, int family) {
  const FamilyDefaults& d = family_defaults(family);
  record.CpuTypeIndex = 0;
  record.IncludeList.clear();
  record.MacroList.clear();
  record.SeriesIndex = 0;
  record.LanguageLevel = family == FAMILY_ANSI32 ? 1 : 0;
  record.CpuTypeList = {d.cpu_type};
  record.SeriesList.assign(d.series.begin(), d.series.end());
  // Comes last: the record handed to ChipSeriesMacro must already hold the new family's series
  // list and index.
  record.PredefinedMacros = predefined_macros(family, {}, record, d.cpu_type);
}

void FillPredefinedCpuMacros(CCompOptSettings& record, int family, std::string_view cpu_type,
                             std::string_view cpu_macro) {
  record.CpuType = std::string(cpu_type);
  record.PredefinedMacros = predefined_macros(family, cpu_macro, record, cpu_type);
}

// The CPU types repeat those in table(), so a change there is needed here too.
std::string DefaultFamilyTexts(int family, std::string& family_word) {
  if (family == FAMILY_513) {
    family_word = "RQN16";
    return "KQ51304";
  }
  if (family == FAMILY_318) {
    family_word = "RQN8L";
    return "KQ47121";
  }
  family_word = "QT";
  return "KQ62101";
}

}  // namespace cinspect
