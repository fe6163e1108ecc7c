// The analysis-option dialog as a model: the family, its CPU type and
// chip series, the option text, the warning and language levels, the
// stack tool, each family's inline and direct-placement limits, the 513
// family's memory model and constants in RAM, and the six candidate
// conditions. Like the compile-option dialog it keeps each family's view
// while the user switches, and edits copies of the project's four
// records, of which OK writes the preprocessor part back.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "analyzer/cinspect/options/comp_opt_dialog.h"

namespace cinspect {

namespace analysis_ids {
inline constexpr int kFamily = 1424, kCpuType = 1119, kSeries = 1469, kLanguage = 1023, kWarning = 1048;
inline constexpr int kOptionText = 1024, kTavro = 1036;
inline constexpr int kInlineSize = 1040, kInlineSizeSpin = 1039, kInlineCalls = 1492, kInlineCallsSpin = 1493;
inline constexpr int kDirectSize = 1455, kDirectSizeSpin = 1456, kDirectLabel = 1453, kDirectOff = 1486;
inline constexpr int kMemoryModel = 1252, kRamConst = 1045, kGroup513 = 1454, kMemoryLabel = 1390;
inline constexpr int kPreproButton = 1120, kCandidateButton = 1494, kHelpButton = 1025;
}  // namespace analysis_ids

// The values the dialog exchanges with its caller.
struct AnalysisOptValues {
  int family = FAMILY_513;
  int cpu_index = 0;
  std::string cpu_text;
  int series_index = 0;
  std::string series_text;
  int language = 0, warning = 0;
  std::string option_text;
  int tavro = 0;
  std::array<int, kFamilyCount> inline_sentence{}, inline_called{}, direct_max_size{}, direct_off{};
  // The shown family's limits as typed.
  std::string inline_size_text, inline_calls_text, direct_size_text;
  int direct_off_check = 0;
  int memory_model = 0, ramconst = 0;
  std::array<int, 6> candidates{};
};

// A number field out of its range: the message and the field.
struct RangeRefusal {
  std::string message;
  int control = 0;
};

// What the dialog shows of one family until it closes. Outside the class,
// so that an optional of it is complete where the class holds one.
struct CompileOptionView {
  int cpu_index = 0, memory_model = 0, ramconst = 0, language = 0;
};

class CCompileOptionDlg {
 public:
  struct Host {
    std::array<CCompOptSettings, kFamilyCount>* records = nullptr;
    std::string* cpu_macro = nullptr;
    std::string* series_text = nullptr;
  };
  CCompileOptionDlg(Host host, AnalysisOptValues values);

  void OnInitDialog();
  // False (and the range message) when a limit typed is out of range; the
  // family stays as it was.
  std::optional<RangeRefusal> OnSelchangeFamily(int next);
  void OnTavroClicked();
  // The preprocessor button: false (message 3562) on an empty CPU type;
  // the working copy's predefined macros are made anew.
  bool OnPreproButton();
  // OK: a refusal keeps the dialog open (a range, or an empty CPU type).
  std::optional<RangeRefusal> OnOK();

  AnalysisOptValues values;
  CpuCombos combos;
  bool enabled(int id) const;
  bool shown(int id) const;
  int shown_family() const { return shown_family_; }
  CCompOptSettings& working(int family) { return working_[static_cast<size_t>(family)]; }
  // "Qcc742s", "Qcc513s", "Qcc318s", "Qcc742s(ANSI)".
  static const char* compiler_name(int family);

 private:
  using View = CompileOptionView;
  View& view(int family);
  std::optional<RangeRefusal> take_limits();
  void show_limits(int family);
  void set_cpu_macro(int family);

  Host host_;
  std::array<CCompOptSettings, kFamilyCount> working_;
  std::array<std::optional<View>, kFamilyCount> views_;
  int shown_family_ = FAMILY_513;
  int remembered_tavro_ = 0;
};

}  // namespace cinspect
