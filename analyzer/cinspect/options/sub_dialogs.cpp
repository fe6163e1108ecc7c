/*
 * Holds the state and rules of three option dialogs, without any widgets. Each constructor copies
 * the stored options into public fields, a view edits those fields, and OnOK writes them back, so
 * skipping OnOK leaves the stored options as they were. The level model also decides which
 * controls are shown and enabled, and UpdateControls must run after its inlining fields change.
 * The section model picks one of several stored lists by memory model.
 */
#include "analyzer/cinspect/options/sub_dialogs.h"

#include <algorithm>
#include <cstdlib>

#include "common/ui/model/resources.h"

namespace cinspect {

namespace {

using namespace level_ids;

// The ids of a section kind's address, name and type controls.
struct SectionIds {
  // Matched by text against the Kind of a stored section, so the spelling must be the same. Mind
  // the order of the ids: address comes before name.
  const char* kind;
  int address, name, type;
};
constexpr SectionIds kSectionIds[] = {
    {"CODE", 1163, 1164, 1165},    {"INIT", 1239, 1240, 1241},    {"DCONST", 1236, 1237, 1238},
    {"CONST", 1174, 1175, 1176},   {"CINIT", 1333, 1334, 1335},   {"DATA", 1183, 1184, 1185},
    {"DIRINIT", 1200, 1201, 1202}, {"DIRCONST", 1194, 1195, 1196}, {"DIRDATA", 1197, 1198, 1199},
    {"IO", 1245, 1246, 1247},
};
constexpr int kModelNames[] = {3473, 3465, 3441, 3456};

// ANSI32 has no tables of its own here and is treated as 742 throughout.
bool is742(int family) { return family == FAMILY_742 || family == FAMILY_ANSI32; }

// Every "//" made one "/" in a pass from the left.
std::string single_slashes(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    // The second slash is skipped and not looked at again, so "a///b" becomes "a//b".
    // split_function_names drops the empty piece that remains.
    if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '/') ++i;
  }
  return out;
}

}  // namespace

// The language level comes from the settings copy, the other fields from the data. OnOK writes the
// level to both, which keeps them equal.
CCompOptLangDlg::CCompOptLangDlg(CCompilerData& data, CCompOptSettings& copy)
    : sign_char(data.LangSignChar),
      sign_bit(data.LangSignBit),
      language_level(copy.LanguageLevel),
      int_lib(data.LangIntLib),
      volatile_io(data.LangVolatile),
      itron(data.LangITRON),
      data_(data),
      copy_(copy) {}

void CCompOptLangDlg::OnOK() {
  data_.LangSignChar = sign_char;
  data_.LangSignBit = sign_bit;
  data_.LanguageLevel = language_level;
  copy_.LanguageLevel = language_level;
  data_.LangIntLib = int_lib;
  data_.LangVolatile = volatile_io;
  data_.LangITRON = itron;
}

int level_template(int family) { return family == FAMILY_513 ? 637 : family == FAMILY_318 ? 636 : 638; }

// Line ends, spaces and "/" itself all separate names, and empty pieces are dropped: "foo\r\nbar
// baz" becomes "foo/bar/baz" and gives three names. Both "\r\n" and a bare "\n" are needed, as the
// constructor writes the first and Qt's plain text returns the second. Empty text gives an empty
// list.
std::vector<std::string> split_function_names(const std::string& text) {
  std::string t;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      t += '/';
      ++i;
    } else {
      t += text[i] == '\n' || text[i] == ' ' ? '/' : text[i];
    }
  }
  t = single_slashes(t);
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= t.size()) {
    // With no further slash find gives npos, and min turns it into the text's length. The last
    // name is then cut there, and start moves past the end to stop the loop.
    const size_t end = std::min(t.find('/', start), t.size());
    if (end > start) names.push_back(t.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The index into LevelData is clamped, while level_ keeps the value passed in. controls_ lists
// what the family's dialog has: only 742 has the address, static data and argument groups and
// scheduling, and only the others have the parameter area.
CCompOptLevelDlg::CCompOptLevelDlg(CCompilerData& data, int family, int level)
    : object_(data.LevelData[static_cast<size_t>(std::clamp(level, 0, kLevelCount - 1))]), family_(family), level_(level) {
  const CCompOptLevelData& o = object_;
  if (is742(family))
    controls_ = {kCodeAddress, kDataAddress, kStaticData, kParam, kFloating, kEopt, kAlias, kSchedule, kUnRoll,
                 kInlineStd, kInlineFunc, kInlineAll, kInlineLine, kLineCount, kLineSpin, kFunctions, kInlineFrame};
  else
    controls_ = {kFloating, kParamArea, kEopt, kAlias, kUnRoll, kInlineStd, kInlineFunc, kInlineAll,
                 kInlineLine, kLineCount, kLineSpin, kFunctions, kInlineFrame};
  code_address = o.CodeAddress, data_address = o.DataAddress, static_data = o.StaticData, param = o.Param;
  floating = o.Floating, param_area = o.ParamArea, eopt = o.Eopt, alias = o.Alias, schedule = o.Schedule;
  unroll = o.UnRoll, inline_std = o.InlineStdFunc, inline_func = o.InlineFunc, inline_all = o.InlineAllFunc;
  inline_line = o.InlineLine;
  line_text = std::to_string(o.SpecifyLine);
  for (const std::string& f : o.SpecifyFuncs) functions_text += f + "\r\n";
  // Settles stored combinations that conflict before a view first asks for shown or enabled.
  UpdateControls();
}

// Listed functions win over inlining all, and inlining all switches off the line limit. With
// inline_func and inline_all both 1, inline_all becomes 0, its box is disabled and the function
// list is enabled. Level 0 shows none of these boxes, so its fields are left alone.
void CCompOptLevelDlg::UpdateControls() {
  if (level_ == 0) return;
  if (inline_func != 0) inline_all = 0;
  if (inline_all != 0) {
    inline_func = 0;
    inline_line = 0;
  }
  all_enabled_ = inline_func == 0;
  func_enabled_ = inline_all == 0;
  list_enabled_ = inline_all == 0 && inline_func != 0;
  line_enabled_ = inline_line != 0;
}

bool CCompOptLevelDlg::shown(int id) const {
  if (std::find(controls_.begin(), controls_.end(), id) == controls_.end()) return false;
  if (level_ != 0) return true;
  // Level 0 offers its radio groups alone.
  return id == kCodeAddress || id == kDataAddress || id == kStaticData || id == kParam || id == kFloating;
}

bool CCompOptLevelDlg::enabled(int id) const {
  switch (id) {
    case kInlineAll: return all_enabled_;
    case kInlineFunc:
    // The line limit shares the flag of the listed functions, since inlining all rules out both.
    case kInlineLine: return func_enabled_;
    case kFunctions: return list_enabled_;
    case kLineCount:
    case kLineSpin: return line_enabled_;
    default: return true;
  }
}

void CCompOptLevelDlg::OnOK() {
  CCompOptLevelData& o = object_;
  o.SpecifyFuncs = split_function_names(functions_text);
  // strtol reads leading digits only: "12x" gives 12, and text without a number gives 0.
  o.SpecifyLine = static_cast<int>(std::strtol(line_text.c_str(), nullptr, 10));
  o.Alias = alias, o.Eopt = eopt, o.InlineAllFunc = inline_all, o.InlineFunc = inline_func;
  o.InlineLine = inline_line, o.InlineStdFunc = inline_std, o.UnRoll = unroll, o.Floating = floating;
  // Fields of the other family group are left untouched. This matters because the view sets fields
  // to -1 or 0 when their controls are absent.
  if (is742(family_)) {
    o.Schedule = schedule, o.StaticData = static_data, o.CodeAddress = code_address;
    o.DataAddress = data_address, o.Param = param;
  } else {
    o.ParamArea = param_area;
  }
}

int section_template(int family) { return family == FAMILY_513 ? 640 : family == FAMILY_318 ? 639 : 641; }

// Only the 513 family has a list per memory model; the others always use list 0. Rows keep the
// order of the stored list, because OnOK writes them back by position.
CCompOptSectionDlg::CCompOptSectionDlg(CCompilerData& data, int family, int memory_model)
    : data_(data), family_(family), model_(family == FAMILY_513 ? std::clamp(memory_model, 0, kOutputCount - 1) : 0) {
  const size_t f = static_cast<size_t>(is742(family) ? FAMILY_742 : family);
  for (const char* t : kFamilies[f].section_types)
    if (t != nullptr) type_names.emplace_back(t);
  for (const CCompOptSection& s : data.SectionLists[static_cast<size_t>(model_)]) {
    Row r;
    r.kind = s.Kind;
    r.name = s.Name.value_or("");
    r.address = s.Address.value_or("");
    r.type_index = s.TypeIndex;
    r.address_id = r.name_id = r.type_id = 0;
    // The ids come from the table by kind, and the view uses them to build and find each row's
    // controls.
    for (const SectionIds& ids : kSectionIds)
      if (s.Kind == ids.kind) r.address_id = ids.address, r.name_id = ids.name, r.type_id = ids.type;
    rows.push_back(r);
  }
  // Model 0 has its own pair of listing flags, and the arrays start at model 1: model 3 uses entry
  // 2. OnOK must use the same offset.
  if (model_ == 0) {
    c_comment = data.CComment;
    assemble_list = data.AssembleList;
  } else {
    c_comment = data.ModelCComment[static_cast<size_t>(model_ - 1)];
    assemble_list = data.ModelAssembleList[static_cast<size_t>(model_ - 1)];
  }
}

// Returns what the view appends to the window title: nothing for 318, the suffix alone for other
// families, and for 513 the suffix followed by the memory model's name.
std::string CCompOptSectionDlg::caption_after(const std::string& title_suffix) const {
  if (family_ == FAMILY_318) return {};
  if (family_ != FAMILY_513) return title_suffix;
  return title_suffix + "-- Memory[" + std::string(ui::text(kModelNames[model_])) + "]";
}

void CCompOptSectionDlg::OnOK() {
  if (model_ == 0) {
    data_.CComment = c_comment;
    data_.AssembleList = assemble_list;
  } else {
    data_.ModelCComment[static_cast<size_t>(model_ - 1)] = c_comment;
    data_.ModelAssembleList[static_cast<size_t>(model_ - 1)] = assemble_list;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int t = r.type_index;
    // An index outside type_names, such as -1 for no selection, stores an empty type. The max
    // below then turns -1 into 0, which would otherwise wrap to 255 in a uint8_t.
    const std::string type = t >= 0 && t < static_cast<int>(type_names.size()) ? type_names[static_cast<size_t>(t)] : "";
    data_.ReplaceSection(i, r.name, type, r.address, static_cast<uint8_t>(std::max(t, 0)), model_);
  }
}

}  // namespace cinspect
