/*
 * Loads and saves one family's option record as keys of a profile file. Two tables tie each
 * integer key to a record member, the families that have it and its defaults; load_family and
 * save_family both walk them, so a new row is read and written alike. The main options come first,
 * then the optimisation presets and the output blocks, where ANSI32 has neither of the last two.
 * Counted lists are stored as a count key plus numbered entries. The public load and save
 * functions pick the family's routine by its number.
 */
#include "analyzer/cinspect/options/comp_opt_settings.h"

#include <algorithm>
#include <climits>

#include "platform/profile_file.h"

namespace cinspect {

namespace {

// Family bits of a row.
constexpr unsigned k742 = 1, k513 = 2, k318 = 4, kAnsi = 8, kTargets = k742 | k513 | k318, kAll = kTargets | kAnsi;
// The family numbers must match the bit constants above: 318 is number 2, and 1 << 2 gives k318,
// which is 4.
constexpr unsigned bit_of(int family) { return 1u << family; }

// Selects which of the family's two sections holds the key; section_of turns it into the section
// name.
enum class Where { kMain, kCommon };

// One integer key of the main or common section.
struct MainKey {
  // A row whose families mask lacks the family is neither read nor written, so on loading the
  // member keeps what the record held before. The defaults are indexed by family number and apply
  // when the file lacks the key.
  const char* key;
  int CCompOptSettings::*field;
  Where where;
  unsigned families;
  std::array<int, kFamilyCount> defaults;
};
// In the order the readers take them; the lists follow OtherOptCnt's
// row and CommentIn's.
inline constexpr std::array<MainKey, 14> kMainKeys = {{
    {"Language", &CCompOptSettings::Language, Where::kMain, kAll, {0, 0, 0, 0}},
    {"OptimizeLevel", &CCompOptSettings::OptimizeLevel, Where::kMain, kAll, {2, 2, 2, 2}},
    {"WarningLevel", &CCompOptSettings::WarningLevel, Where::kMain, kAll, {1, 1, 1, 2}},
    {"ExecMode", &CCompOptSettings::ExecMode, Where::kMain, kAll, {1, 1, 1, 1}},
    {"DebugInfo", &CCompOptSettings::DebugInfo, Where::kMain, kAll, {0, 0, 0, 0}},
    {"DefaultOptionFile", &CCompOptSettings::DefaultOptionFile, Where::kMain, kAll, {1, 1, 1, 1}},
    {"StackInfo", &CCompOptSettings::StackInfo, Where::kMain, kAll, {1, 1, 1, 1}},
    {"OtherOptCnt", &CCompOptSettings::OtherOptCnt, Where::kMain, kTargets, {0, 0, 0, 0}},
    {"CommentIn", &CCompOptSettings::CommentIn, Where::kCommon, kAll, {0, 0, 0, 0}},
    {"LangSignChar", &CCompOptSettings::LangSignChar, Where::kMain, kTargets, {0, 0, 0, 0}},
    {"LangSignBit", &CCompOptSettings::LangSignBit, Where::kMain, kTargets, {0, 0, 0, 0}},
    {"LangIntLib", &CCompOptSettings::LangIntLib, Where::kMain, kTargets, {1, 1, 1, 1}},
    {"LangVolatile", &CCompOptSettings::LangVolatile, Where::kMain, kTargets, {1, 1, 1, 1}},
    {"LangITRON", &CCompOptSettings::LangITRON, Where::kMain, kTargets, {0, 0, 0, 0}},
}};
// These are positions in kMainKeys, where the loops do extra work. Inserting or moving a row means
// adjusting them; the asserts catch this for three of them, but not for Language, which must stay
// first.
constexpr size_t kLanguageRow = 0, kExecModeRow = 3, kOtherCountRow = 7, kCommentInRow = 8;
static_assert(kMainKeys[kExecModeRow].field == &CCompOptSettings::ExecMode);
static_assert(kMainKeys[kOtherCountRow].field == &CCompOptSettings::OtherOptCnt);
static_assert(kMainKeys[kCommentInRow].field == &CCompOptSettings::CommentIn);

// One key of a preset sub-section; level 0 carries the rows marked so.
struct LevelKey {
  // Both default arrays are indexed by level, 0 to kLevelCount - 1.
  const char* key;
  int OptLevelPreset::*field;
  unsigned families;
  bool at_level0;
  std::array<int, kLevelCount> defaults;
  std::array<int, kLevelCount> defaults_513_318;  // where they differ; else the same as defaults
};
inline constexpr std::array<int, kLevelCount> kZeros{};
// OptParam and OptParamArea fill the same member under different key names; their family masks do
// not overlap, so each target family has exactly one of them.
inline constexpr std::array<LevelKey, 16> kLevelKeys = {{
    {"OptCodeAddress", &OptLevelPreset::OptCodeAddress, k742, true, {1, 1, 1, 1, 1, 0, 0}, kZeros},
    {"OptDataAddress", &OptLevelPreset::OptDataAddress, k742, true, {1, 1, 1, 1, 1, 0, 0}, kZeros},
    {"OptStaticData", &OptLevelPreset::OptStaticData, k742, true, kZeros, kZeros},
    {"OptParam", &OptLevelPreset::OptParam, k742, true, kZeros, kZeros},
    {"OptFloating", &OptLevelPreset::OptFloating, kTargets, true, kZeros, kZeros},
    {"OptParamArea", &OptLevelPreset::OptParam, k513 | k318, false, kZeros, {0, 1, 1, 1, 1, 1, 1}},
    {"OptEopt", &OptLevelPreset::OptEopt, kTargets, false, {0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1}},
    {"OptAlias", &OptLevelPreset::OptAlias, kTargets, false, {0, 0, 0, 0, 0, 1, 0}, kZeros},
    {"OptSchedule", &OptLevelPreset::OptSchedule, k742, false, {1, 1, 1, 1, 1, 1, 1}, kZeros},
    {"OptUnRoll", &OptLevelPreset::OptUnRoll, kTargets, false, {0, 0, 1, 1, 1, 0, 1}, {0, 0, 1, 1, 1, 0, 1}},
    {"OptInlineStdFunc", &OptLevelPreset::OptInlineStdFunc, kTargets, false, {0, 0, 0, 0, 1, 0, 1}, {0, 0, 0, 0, 1, 0, 1}},
    {"OptInlineFunc", &OptLevelPreset::OptInlineFunc, kTargets, false, kZeros, kZeros},
    {"OptInlineAllFunc", &OptLevelPreset::OptInlineAllFunc, kTargets, false, {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1}},
    {"OptInlineLine", &OptLevelPreset::OptInlineLine, kTargets, false, kZeros, kZeros},
    {"OptSpecifyFuncCnt", &OptLevelPreset::OptSpecifyFuncCnt, kTargets, false, kZeros, kZeros},
    {"OptSpecifyLine", &OptLevelPreset::OptSpecifyLine, kTargets, false, {30, 30, 30, 30, 30, 30, 30},
     {30, 30, 30, 30, 30, 30, 30}},
}};

// There is no fallback from the second array to the first, so a row shared by all targets must
// fill both. OptEopt repeats its values for that reason, while OptAlias at level 5 defaults to 1
// for 742 and to 0 for 513 and 318.
int level_default(const LevelKey& k, int family, int level) {
  return family == FAMILY_742 ? k.defaults[level] : k.defaults_513_318[level];
}
// At level 0, 513 and 318 have OptFloating alone; 742 has the address, static data and parameter
// rows as well.
bool level_has(const LevelKey& k, int family, int level) {
  return (k.families & bit_of(family)) != 0 && (level > 0 || k.at_level0);
}

// Each level has its own sub-section under the family's main section, joined with a backslash.
std::string level_section(int family, int level) {
  return std::string(kFamilies[family].main_section) + "\\OptLev" + kLevelNames[level];
}
// Only 513 has a sub-section for each memory block. The other families keep the output keys in the
// main section itself and ignore the block number, so a second block there would land on the same
// keys.
std::string output_section(int family, int block) {
  if (family != FAMILY_513) return kFamilies[family].main_section;
  return std::string(kFamilies[family].main_section) + "\\" + kMemoryBlocks[block];
}
const char* section_of(const MainKey& k, int family) {
  return k.where == Where::kMain ? kFamilies[family].main_section : kFamilies[family].common_section;
}

// Above this a count is taken as damage unless the entries are there.
constexpr int32_t kPlainCountLimit = 4096;

// Stops at the shorter of count and list, so a count that is too large never reads past the
// vector. The caller writes the count key. Entries left in the file by a longer list are not
// removed; they stay unread because readers go by the count.
void write_list(plat::ProfileFile& f, const std::string& section, const char* stem, const std::vector<std::string>& list,
                size_t count) {
  for (size_t i = 0; i < count && i < list.size(); ++i) f.set_string(section, stem + std::to_string(i), list[i]);
}

// The orders of the readers: ANSI32 and the 318 writer take ExecMode
// right after Language.
std::vector<size_t> main_order(bool exec_mode_early) {
  // With the flag false the rows keep table order. With it true the order is 0, 3, 1, 2, 4 and so
  // on: ExecMode is skipped at its own place and put in after Language, so each row still appears
  // once.
  std::vector<size_t> order;
  for (size_t i = 0; i < kMainKeys.size(); ++i)
    if (!(exec_mode_early && i == kExecModeRow)) {
      order.push_back(i);
      if (exec_mode_early && i == kLanguageRow) order.push_back(kExecModeRow);
    }
  return order;
}

void load_family(int family, CCompOptSettings& s, const plat::ProfileFile& f, bool japanese_interface) {
  const FamilyRow& fr = kFamilies[family];
  for (size_t i : main_order(family == FAMILY_ANSI32)) {
    const MainKey& k = kMainKeys[i];
    if ((k.families & bit_of(family)) == 0) continue;
    // Without a Japanese interface the language is always English, whatever the file says, and the
    // key is not looked up.
    if (i == kLanguageRow && !japanese_interface) {
      s.Language = 1;
      continue;
    }
    s.*k.field = f.get_int(section_of(k, family), k.key, k.defaults[family]);
    // The count just read is replaced by the length of the list actually read, so that save_family
    // later finds the two in agreement. A stored count of -3 gives an empty list and a count of 0.
    if (i == kOtherCountRow) {
      s.OtherOption = read_counted_list(f, fr.main_section, "OtherOptCnt", "OtherOption");
      s.OtherOptCnt = static_cast<int>(s.OtherOption.size());
    }
    // CommentIn lives in the common section, but the two lists read after it belong to the main
    // section.
    if (i == kCommentInRow) {
      s.IncludeList = read_counted_list(f, fr.main_section, "UsrIncludeCnt", "IncludePath");
      s.MacroList = read_counted_list(f, fr.main_section, "MacroCnt", "Macro");
    }
  }
  // The presets and output blocks of an ANSI32 record keep whatever they held before the call.
  if (family == FAMILY_ANSI32) return;
  for (int level = 0; level < kLevelCount; ++level) {
    OptLevelPreset& p = s.Levels[level];
    const std::string section = level_section(family, level);
    for (const LevelKey& k : kLevelKeys)
      if (level_has(k, family, level)) p.*k.field = f.get_int(section, k.key, level_default(k, family, level));
    // A preset's function list is the file's alone, never a previous project's.
    p.OptSpecifyFunc.clear();
    // Level 0 has no function list, so there it stays empty after the clear. For the other levels
    // the count comes from the list, as with OtherOptCnt.
    if (level > 0) {
      p.OptSpecifyFunc = read_counted_list(f, section, "OptSpecifyFuncCnt", "OptSpecifyFunc");
      p.OptSpecifyFuncCnt = static_cast<int>(p.OptSpecifyFunc.size());
    }
  }
  // Only the family's own number of blocks is read; further entries of Outputs are left alone.
  for (int block = 0; block < fr.output_blocks; ++block) {
    OutputSettings& o = s.Outputs[block];
    const std::string section = output_section(family, block);
    o.OutputCComment = f.get_int(section, "OutputCComment", 0);
    o.OutputAssembleList = f.get_int(section, "OutputAssembleList", 0);
    for (int kind = 0; kind < kSectionKindCount; ++kind) {
      if (!family_uses_kind(family, kind)) continue;
      // The section kind's name serves both as the key's ending and as the default section name.
      const std::string name = kSectionKinds[kind];
      // An empty value is an empty name, not the default.
      o.OutputSecName[kind] = f.has(section, "OutputSecName" + name) ? f.get_string(section, "OutputSecName" + name) : name;
      o.OutputSecType[kind] = f.get_int(section, "OutputSecType" + name, fr.default_types[kind]);
      o.OutputSecAddr[kind] = f.get_string(section, "OutputSecAddr" + name);
    }
  }
}

// Mirrors load_family with the same tables and section names; a key changed in one of the two must
// be changed in the other.
void save_family(int family, const CCompOptSettings& s, plat::ProfileFile& f) {
  const FamilyRow& fr = kFamilies[family];
  // 318 differs between the directions: it is read with ExecMode in table order but written with
  // it right after Language.
  for (size_t i : main_order(family == FAMILY_ANSI32 || family == FAMILY_318)) {
    const MainKey& k = kMainKeys[i];
    if ((k.families & bit_of(family)) == 0) continue;
    f.set_int(section_of(k, family), k.key, s.*k.field);
    if (i == kOtherCountRow && s.OtherOptCnt > 0)
      write_list(f, fr.main_section, "OtherOption", s.OtherOption, static_cast<size_t>(s.OtherOptCnt));
    // The include and macro lists have no count member in the record, so their counts are taken
    // from the vectors at this point.
    if (i == kCommentInRow) {
      f.set_int(fr.main_section, "UsrIncludeCnt", static_cast<int32_t>(s.IncludeList.size()));
      write_list(f, fr.main_section, "IncludePath", s.IncludeList, s.IncludeList.size());
      f.set_int(fr.main_section, "MacroCnt", static_cast<int32_t>(s.MacroList.size()));
      write_list(f, fr.main_section, "Macro", s.MacroList, s.MacroList.size());
    }
  }
  if (family == FAMILY_ANSI32) return;
  for (int level = 0; level < kLevelCount; ++level) {
    const OptLevelPreset& p = s.Levels[level];
    const std::string section = level_section(family, level);
    // The count of the level's function list is a row of this table, so it is written here, ahead
    // of the entries below.
    for (const LevelKey& k : kLevelKeys)
      if (level_has(k, family, level)) f.set_int(section, k.key, p.*k.field);
    if (level > 0 && p.OptSpecifyFuncCnt > 0)
      write_list(f, section, "OptSpecifyFunc", p.OptSpecifyFunc, static_cast<size_t>(p.OptSpecifyFuncCnt));
  }
  for (int block = 0; block < fr.output_blocks; ++block) {
    const OutputSettings& o = s.Outputs[block];
    const std::string section = output_section(family, block);
    f.set_int(section, "OutputCComment", o.OutputCComment);
    f.set_int(section, "OutputAssembleList", o.OutputAssembleList);
    // Three passes put all names first, then all types, then all addresses, instead of grouping
    // the keys by section kind.
    for (const char* stem : {"OutputSecName", "OutputSecType", "OutputSecAddr"})
      for (int kind = 0; kind < kSectionKindCount; ++kind) {
        if (!family_uses_kind(family, kind)) continue;
        const std::string key = stem + std::string(kSectionKinds[kind]);
        // "OutputSec" is nine characters long, so stem[9] is the first letter after it: N for the
        // name, T for the type, A for the address. Only the type is an integer. A new stem needs a
        // different letter at that position.
        if (stem[9] == 'T') f.set_int(section, key, o.OutputSecType[kind]);
        else f.set_string(section, key, stem[9] == 'N' ? o.OutputSecName[kind] : o.OutputSecAddr[kind]);
      }
  }
}

}  // namespace

// Copies the preprocessor and CPU list part only. SeriesIndex, CpuType, CommentIn, the presets and
// the output blocks stay as they are, so a caller that needs one of them must copy it separately.
CCompOptSettings& CCompOptSettings::CopyPreproFrom(const CCompOptSettings& other) {
  if (&other == this) return *this;
  PreproFlag = other.PreproFlag;
  CpuTypeIndex = other.CpuTypeIndex;
  LanguageLevel = other.LanguageLevel;
  CpuTypeList = other.CpuTypeList;
  SeriesList = other.SeriesList;
  PredefinedMacros = other.PredefinedMacros;
  IncludeList = other.IncludeList;
  MacroList = other.MacroList;
  return *this;
}

// The comparison is exact, unlike the dialog's take_cpu_name, and a new name never replaces an
// entry. With the list A, B, choosing B gives index 1 and an unchanged list; choosing C gives C,
// A, B and index 0.
void CCompOptSettings::select_cpu(const std::string& cpu) {
  CpuType = cpu;
  if (const auto it = std::find(CpuTypeList.begin(), CpuTypeList.end(), cpu); it != CpuTypeList.end()) {
    CpuTypeIndex = static_cast<int>(it - CpuTypeList.begin());
    return;
  }
  CpuTypeList.insert(CpuTypeList.begin(), cpu);
  CpuTypeIndex = 0;
}

// Counts up to the limit are returned without looking at the entries. A count of 5000 with entries
// 0 to 2 present gives 3, and with no entries at all it gives 0.
int32_t read_list_count(const plat::ProfileFile& f, const std::string& section, const char* count_key, const char* stem) {
  const int32_t count = f.get_int(section, count_key, 0);
  if (count <= 0) return 0;
  if (count <= kPlainCountLimit) return count;
  // Beyond the limit only the entries the section holds count, so a
  // damaged count never makes millions of empty entries.
  int32_t highest = -1;
  const std::string s(stem);
  // keys() only reads; the file has no const view of its text.
  for (const std::string& key : const_cast<plat::ProfileFile&>(f).text().keys(section)) {
    // The count key can share the stem: "MacroCnt" starts with "Macro", and the digit test below
    // drops it. Requiring a longer key also makes sure that at least one digit is left to convert.
    if (key.size() <= s.size() || key.compare(0, s.size(), s) != 0) continue;
    const std::string digits = key.substr(s.size());
    // Nine digits at most keep the value, and the value plus one, within 32 bits.
    if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    highest = std::max(highest, static_cast<int32_t>(std::stol(digits)));
  }
  // Gaps below the highest entry still count, and the result never exceeds the stored count.
  return std::min(count, highest + 1);
}

std::vector<std::string> read_counted_list(const plat::ProfileFile& f, const std::string& section, const char* count_key,
                                           const char* stem) {
  const int32_t n = read_list_count(f, section, count_key, stem);
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) out.push_back(f.get_string(section, stem + std::to_string(i)));
  return out;
}

// Loading from an empty profile makes every lookup fall back to its table default, so the defaults
// are kept in one place. For an invalid family the record comes back as constructed.
CCompOptSettings default_settings(int family, bool japanese_interface) {
  CCompOptSettings s;
  plat::ProfileFile empty("");
  LoadCompOptSettings(family, s, empty, japanese_interface);
  return s;
}

void LoadCompOpt742(CCompOptSettings& s, const plat::ProfileFile& f, bool j) { load_family(FAMILY_742, s, f, j); }
void LoadCompOpt513(CCompOptSettings& s, const plat::ProfileFile& f, bool j) { load_family(FAMILY_513, s, f, j); }
void LoadCompOpt318(CCompOptSettings& s, const plat::ProfileFile& f, bool j) { load_family(FAMILY_318, s, f, j); }
void LoadCompOptAnsi32(CCompOptSettings& s, const plat::ProfileFile& f, bool j) { load_family(FAMILY_ANSI32, s, f, j); }
void SaveCompOpt742(const CCompOptSettings& s, plat::ProfileFile& f) { save_family(FAMILY_742, s, f); }
void SaveCompOpt513(const CCompOptSettings& s, plat::ProfileFile& f) { save_family(FAMILY_513, s, f); }
void SaveCompOpt318(const CCompOptSettings& s, plat::ProfileFile& f) { save_family(FAMILY_318, s, f); }
void SaveCompOptAnsi32(const CCompOptSettings& s, plat::ProfileFile& f) { save_family(FAMILY_ANSI32, s, f); }

// The table is indexed by family number and must keep that order. A number outside it leaves the
// record untouched.
void LoadCompOptSettings(int family, CCompOptSettings& s, const plat::ProfileFile& f, bool japanese_interface) {
  using Loader = void (*)(CCompOptSettings&, const plat::ProfileFile&, bool);
  static constexpr std::array<Loader, kFamilyCount> kLoaders = {LoadCompOpt742, LoadCompOpt513, LoadCompOpt318,
                                                               LoadCompOptAnsi32};
  if (family >= 0 && family < kFamilyCount) kLoaders[family](s, f, japanese_interface);
}

// An invalid family writes nothing to the file.
void SaveCompOptSettings(int family, const CCompOptSettings& s, plat::ProfileFile& f) {
  using Saver = void (*)(const CCompOptSettings&, plat::ProfileFile&);
  static constexpr std::array<Saver, kFamilyCount> kSavers = {SaveCompOpt742, SaveCompOpt513, SaveCompOpt318,
                                                             SaveCompOptAnsi32};
  if (family >= 0 && family < kFamilyCount) kSavers[family](s, f);
}

}  // namespace cinspect
