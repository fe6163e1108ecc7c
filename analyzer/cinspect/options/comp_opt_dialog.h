// The compile-option dialog as a model: the family chosen, that family's
// options in the dialog's controls, each family's remembered CPU type,
// memory model and constants-in-RAM choice while the user switches
// between families, the rules that enable and show the controls, and the
// summary's command text of each family. The dialog edits the
// application's compiler data objects directly and its own copies of the
// project's four option records; OK writes the chosen family's copy back.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/cinspect/options/compiler_data.h"
#include "analyzer/cinspect/options/tool_env.h"

namespace cinspect {

namespace comp_opt_ids {
inline constexpr int kFamily = 1395, kLanguage = 1396, kCpuType = 1178, kSeries = 1469;
inline constexpr int kOptLevel = 1294, kExecMode = 1339, kWarningLevel = 1412;
inline constexpr int kDebugInfo = 1317, kStackInfo = 1318, kDefaultOptionFile = 1177, kOtherOptions = 1316;
inline constexpr int kMemoryModel = 1252, kRamConst = 1336, kRegisterPassing = 1504;
inline constexpr int kMemoryLabel = 1390, kRpLabel = 1503;
inline constexpr int kPreproButton = 1189, kLanguageButton = 1190, kLevelButton = 1191, kSectionButton = 1192;
inline constexpr int kRunButton = 1193, kHelpButton = 1224;
// Disabled while the family is ANSI32.
inline constexpr std::array<int, 10> kNotForAnsi32 = {kExecMode,     kOptLevel,       kWarningLevel, kDebugInfo,
                                                      kDefaultOptionFile, kOtherOptions, kLanguageButton,
                                                      kLevelButton,  kSectionButton,  kStackInfo};
// Shown for the 513 family alone.
inline constexpr std::array<int, 5> k513Only = {kMemoryModel, kRamConst, kMemoryLabel, kRpLabel, kRegisterPassing};
}  // namespace comp_opt_ids

// What the dialog remembers of a family while another one is shown.
struct CompOptFamilyState {
  CompOptFamilyState(int family_index, int mode_value)
      : family(family_index), ansi32(family_index == FAMILY_ANSI32 ? 1 : 0), mode(mode_value == 1 ? 1 : 0) {}
  int family;
  int cpu_index = 0, memory_model = 0, ramconst = 0;
  int ansi32;
  int mode;
};

// The values of the dialog's controls as the view hands them over.
struct CompOptValues {
  int family = FAMILY_513;
  int language = 0;  // 0 Japanese, 1 English
  int cpu_index = 0;
  std::string cpu_text;
  int series_index = 0;
  std::string series_text;
  int opt_level = 0, exec_mode = 0, warning_level = 0;
  int debug_info = 0, stack_info = 0, default_option_file = 0;
  std::string other_options;
  int memory_model = 0, ramconst = 0, rp = 0;
};

// The other-options text on one line: CR LF, then LF, become blanks.
std::string one_line(std::string text);

// The CPU type name may not be empty (message 3562).
bool CheckCpuName(const std::string& cpu_text);

// The items and enabled state of the CPU type and chip series lists.
struct CpuCombos {
  std::vector<std::string> cpu_items, series_items;
  int cpu_selection = -1, series_selection = -1;
  bool enabled = true;
};
CpuCombos FillCpuCombos(const std::array<CCompOptSettings, kFamilyCount>& records, int family, int cpu_selection);
// OK's rule for the CPU type typed: a name of the list (without case)
// selects that entry; a new one goes to the head of the list and of the
// copy's CPU type list, where it replaces a head that is not the family's
// default. Answers the index selected; cpu_text becomes the entry's.
int take_cpu_name(CpuCombos& combos, CCompOptSettings& copy, int family, std::string& cpu_text);
// The program's help at the topics of the keyword of a string.
void help_on_keyword(int keyword_id);

class CCompOptMainDlg {
 public:
  // What the dialog reads and writes of the application.
  struct Host {
    std::array<CCompilerData*, kFamilyCount> data{};
    std::array<CCompOptSettings, kFamilyCount>* records = nullptr;  // the project's
    ToolEnvs* envs = nullptr;
    bool english_messages = false, japanese_system = false;
    int project_rp = 0;
    int* version_accepted = nullptr;
    int* selected_family = nullptr;     // the application's, set to 513 while the version is checked
    std::string* cpu_macro = nullptr;   // the application's core CPU macro
    std::string* series_text = nullptr; // the application's chip series text
    // Runs the 513 compiler's version check and its report (the
    // application's version-accepted word is set by it).
    std::function<void()> check_version;
  };

  // The caller's values: the family, the family record's CPU type index
  // and chip series index, and for 513 the project's memory model,
  // constants in RAM and register passing.
  CCompOptMainDlg(Host host, int family, int cpu_index, int series_index, int memory_model, int ramconst, int rp);

  void OnInitDialog();
  // The family list's selection changed (values hold the new family).
  void OnSelchangeFamily();
  // Buttons 1189-1193: false (and message 3562) when the CPU type is
  // empty; then nothing opens. Sets the values the sub-dialogs read.
  bool OnOptionButton(int id);
  // OK: false keeps the dialog open (an empty CPU type).
  bool OnOK();
  // The summary window's text of the shown family: made at 1193.
  void ToggleRunWindow();

  // The control values the view shows and hands back.
  CompOptValues values;
  CpuCombos combos;
  bool enabled(int id) const;
  bool shown(int id) const;
  const std::string& title_suffix() const { return title_suffix_; }
  int shown_family() const { return shown_family_; }
  const std::array<std::string, kFamilyCount>& command_texts() const { return command_texts_; }
  CCompOptSettings& working(int family) { return working_[static_cast<size_t>(family)]; }
  CCompilerData& data(int family) { return *host_.data[static_cast<size_t>(family)]; }
  const Host& host() const { return host_; }
  // What the sub-dialogs read of their parent.
  int sub_family = 0, sub_model = 0, sub_level = 0;

  // The predefined macros of a working copy, with the CPU type shown.
  void BuildPredefinedMacros(CCompOptSettings& copy);
  std::string BuildDefineSwitches(const CCompOptSettings& copy) const;
  void BuildCommandText(int family);
  // The preprocessor sheet's OK: its flag and comment state, and the
  // copy's folders and macros into the data.
  void prepro_sheet_done(int prepro_flag, int comment_in);

 private:
  CompOptFamilyState& state(int family);
  void save_values_into(int family);
  void load_values_from(int family);
  void set_enabled_for(int family);

  Host host_;
  std::array<CCompOptSettings, kFamilyCount> working_;
  std::array<std::unique_ptr<CompOptFamilyState>, kFamilyCount> states_;
  int shown_family_ = FAMILY_513;
  std::string title_suffix_;
  std::array<std::string, kFamilyCount> command_texts_;
  std::array<bool, 2000> disabled_{};
  bool rp_enabled_ = false;
};

}  // namespace cinspect
