#include "ide/manager/options/lnk_option.h"

#include "ide/manager/options/lnk_table.h"
#include "ide/manager/options/number_text.h"
#include "ide/manager/options/option_text.h"
#include "ide/manager/util/paths.h"

namespace {

// The number of a level text, -1 for none; a text that is no number (only
// a hand-made entry holds one) counts as none.
int level_of(const std::string& text) {
  uint32_t value = 0;
  if (text.empty() || !ManCheckOptionValue(value, text, 10)) return -1;
  return static_cast<int>(value & 0x7FFFFFFF);
}

std::string level_text(int level) { return level < 0 ? std::string() : std::to_string(level); }

// The linker also reads several items of one list switch separated by
// commas: each is kept as an element of its own, as if given apart.
std::vector<std::string> comma_items(const std::vector<std::string>& values) {
  std::vector<std::string> items;
  for (const std::string& value : values) {
    std::vector<std::string> parts;
    ManSplitAtAny(value, ",", parts);
    for (std::string& p : parts) items.push_back(std::move(p));
  }
  return items;
}

// The area lines the order record collected, "-ro A=1/2,B=3/4" made two.
std::vector<std::string> area_lines(const std::vector<std::string>& collected) {
  std::vector<std::string> lines;
  for (const std::string& line : collected) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) {
      lines.push_back(line);
      continue;
    }
    const std::string head = line.substr(0, blank + 1);
    for (const std::string& item : comma_items({line.substr(blank + 1)})) lines.push_back(head + item);
  }
  return lines;
}

}  // namespace

CToolOptionLnk::CToolOptionLnk() {
  table_ = kManLnkTable;
  record_count_ = kManLnkRecordCount;
  patterns_ = &kManLnkFiles;
}

CToolOptionLnk::CToolOptionLnk(const CToolOptionLnk& other)
    : CToolOption(other),
      offered_(other.offered_),
      section_kinds_(other.section_kinds_),
      v_(other.v_),
      bank_flags_(other.bank_flags_),
      project_kind_(other.project_kind_),
      abi_type_(other.abi_type_) {}

CToolOptionLnk::~CToolOptionLnk() = default;

void CToolOptionLnk::CopyFrom(const CToolOptionLnk& other) {
  if (&other == this) return;
  offered_ = other.offered_;
  section_kinds_ = other.section_kinds_;
  v_ = other.v_;
  bank_flags_.clear();
}

void CToolOptionLnk::SetAutoLocate(int mode) { v_.auto_locate = level_text(mode); }

int CToolOptionLnk::GetAutoLocate() const { return level_of(v_.auto_locate); }

void CToolOptionLnk::SetWarningLevel(int level) { v_.warning_level = level_text(level); }

int CToolOptionLnk::GetWarningLevel() const { return level_of(v_.warning_level); }

int CToolOptionLnk::ParseOptions(std::string_view text) {
  const std::string joined = ManJoinOptionLines(text);
  if (joined.empty()) return 1;
  ManOptionAnalysis a(table_, record_count_);
  if (!a.Analyse(joined)) return 0;
  // The values are gathered apart and taken over whole, so that a parse
  // that fails midway leaves the object as it was.
  Values v = v_;
  const auto given = [&](int record) { return a.Take(record).has_value() ? 1 : 0; };
  const auto values = [&](int record) {
    const std::optional<std::string> all = a.Take(record);
    return all ? ManSplitValues(*all) : std::vector<std::string>();
  };
  const auto paths = [&](int record) {
    std::vector<std::string> list;
    for (const std::string& p : values(record)) list.push_back(ManUnquoteValue(p));
    return list;
  };
  v.no_default_option_file = given(kLnkRecNoDefaultOptions);
  v.auto_locate = a.Take(kLnkRecAutoLocate).value_or("");
  v.check_locate = given(kLnkRecCheckLocate);
  v.check_rora = given(kLnkRecCheckRora);
  // The order record has the lines of both switches; they are taken with
  // it.
  v.areas = area_lines(values(kLnkRecAreaOrder));
  a.Consume(kLnkRecRomArea);
  a.Consume(kLnkRecRamArea);
  v.section_groups = comma_items(values(kLnkRecSections));
  v.register_banks = a.Take(kLnkRecRegisterBanks).value_or("");
  v.defines = values(kLnkRecDefine);
  v.map_list = given(kLnkRecMapList);
  if (given(kLnkRecNoMapList)) v.map_list = 0;
  v.memory_usage = given(kLnkRecMemoryUsage);
  v.cross_ref = given(kLnkRecCrossRefList);
  v.local_symbols = given(kLnkRecLocalSymbolList);
  v.section_map = given(kLnkRecSectionMapList);
  v.full_names = given(kLnkRecFullNames);
  v.page_length = a.Take(kLnkRecPageLength).value_or("");
  v.no_page_break = v.page_length == "0" ? 1 : 0;
  v.page_width = a.Take(kLnkRecPageWidth).value_or("");
  // Without either the position stays as it was.
  if (given(kLnkRecByAddress)) v.symbol_position = kLnkByAddress;
  if (given(kLnkRecByName)) v.symbol_position = kLnkByName;
  v.abs_list_files = paths(kLnkRecAbsListFiles);
  v.array_list_files = paths(kLnkRecArrayListFiles);
  v.abs_list = given(kLnkRecNoAbsList) ? 0 : 1;
  a.Consume(kLnkRecNoArrayList);
  v.no_default_library = given(kLnkRecNoDefaultLibrary);
  v.library_paths = paths(kLnkRecLibraryPath);
  v.no_lib_debug_check = given(kLnkRecNoLibDebugCheck);
  v.entry_point = a.Take(kLnkRecEntry).value_or("");
  v.warning_level = a.Take(kLnkRecWarning).value_or("");
  v.debug_info = given(kLnkRecDebug);
  v.start_message = given(kLnkRecStartMessage);
  // The register-parameter switch follows the project's ABI type alone.
  a.Consume(kLnkRecRegisterParam);
  v.other_options = a.Rest();
  v_ = std::move(v);
  return 1;
}

int CToolOptionLnk::LoadOptions(std::string& option_text, std::string& other_text, int project_level, int context,
                                const int32_t* abi_type) {
  (void)project_level;
  project_kind_ = context;
  abi_type_ = abi_type;
  return LoadWithDefault(option_text, other_text);
}
