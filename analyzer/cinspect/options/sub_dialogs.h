// The compile-option dialog's small dialogs as models: the C language
// options, the optimisation level of each family, and the output
// sections. Each edits the family's compiler data in place on OK;
// Cancel writes nothing (and the compile-option dialog's Cancel undoes
// what an OK here wrote).
#pragma once

#include <string>
#include <vector>

#include "analyzer/cinspect/options/compiler_data.h"

namespace cinspect {

class CCompOptLangDlg {
 public:
  CCompOptLangDlg(CCompilerData& data, CCompOptSettings& copy);
  int sign_char = 0, sign_bit = 0, language_level = 0;  // radio groups 1364, 1362, 1250
  int int_lib = 0, volatile_io = 0, itron = 0;          // check boxes 1154, 1155, 1157
  void OnOK();

 private:
  CCompilerData& data_;
  CCompOptSettings& copy_;
};

namespace level_ids {
inline constexpr int kCodeAddress = 1330, kDataAddress = 1181, kStaticData = 1383, kParam = 1341, kFloating = 1221;
inline constexpr int kParamArea = 1148, kEopt = 1152, kAlias = 1149, kSchedule = 1158, kUnRoll = 1161;
inline constexpr int kInlineStd = 1153, kInlineFunc = 1159, kInlineAll = 1150, kInlineLine = 1160;
inline constexpr int kLineCount = 1368, kLineSpin = 1369, kFunctions = 1367, kInlineFrame = 1382;
}  // namespace level_ids

// The template of a family's level dialog: 638 (742, ANSI32), 637, 636.
int level_template(int family);
// The names of the functions to inline: line ends, blanks and "/" part
// them; nothing else does.
std::vector<std::string> split_function_names(const std::string& text);

class CCompOptLevelDlg {
 public:
  CCompOptLevelDlg(CCompilerData& data, int family, int level);
  int family() const { return family_; }
  int level() const { return level_; }
  // The controls of the family's variant.
  const std::vector<int>& controls() const { return controls_; }
  int code_address = 0, data_address = 0, static_data = 0, param = 0, floating = 0;
  int param_area = 0, eopt = 0, alias = 0, schedule = 0, unroll = 0;
  int inline_std = 0, inline_func = 0, inline_all = 0, inline_line = 0;
  std::string line_text, functions_text;
  // The check boxes' rules after a click of 1159, 1150 or 1160.
  void UpdateControls();
  bool shown(int id) const;
  bool enabled(int id) const;
  void OnOK();

 private:
  CCompOptLevelData& object_;
  int family_, level_;
  std::vector<int> controls_;
  bool all_enabled_ = true, func_enabled_ = true, list_enabled_ = false, line_enabled_ = false;
};

// The template of a family's output-section dialog: 641 (742, ANSI32), 640, 639.
int section_template(int family);

class CCompOptSectionDlg {
 public:
  CCompOptSectionDlg(CCompilerData& data, int family, int memory_model);
  int family() const { return family_; }
  int memory_model() const { return model_; }
  struct Row {
    std::string kind, name, address;
    int type_index = 0;
    int address_id, name_id, type_id;
  };
  std::vector<Row> rows;
  std::vector<std::string> type_names;
  int c_comment = 0, assemble_list = 0;  // 1162, 1156
  // What the caption gets after the dialog's own ("" for 318 beyond the
  // suffix; 513 adds "-- Memory[MODEL]").
  std::string caption_after(const std::string& title_suffix) const;
  void OnOK();

 private:
  CCompilerData& data_;
  int family_, model_;
};

}  // namespace cinspect
