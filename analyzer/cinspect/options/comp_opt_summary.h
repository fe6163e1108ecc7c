// The compile-option summary beside the compile-option dialog: the whole
// command text the shown family's options give, and the options by group
// with the setting of the one selected. It keeps no value of its own:
// every selection reads the dialog, the family's compiler data and its
// working record again.
#pragma once

#include <string>
#include <vector>

#include "analyzer/cinspect/options/comp_opt_dialog.h"

namespace cinspect {

inline constexpr int kSummaryGroupCount = 5;
inline constexpr int kSummaryCaption = 3697;  // the window's caption before the suffix

class CCompOptSummaryDlg {
 public:
  explicit CCompOptSummaryDlg(CCompOptMainDlg& parent) : parent_(parent) {}

  void OnInitDialog();
  // Button 1193 pressed again: the family's text anew, the selection kept
  // while the family is the same.
  void Refresh();
  void OnSelchangeGroup(int group);
  void OnSelchangeOption(int option);

  int family = FAMILY_513;
  int group_count = kSummaryGroupCount;  // two when opened for ANSI32
  int group = 0, option = 0;
  std::vector<int> options;  // string ids of the group's options
  std::string caption, command_text, value_text;

  // The option names of a group for a family.
  static std::vector<int> group_options(int group, int family);
  // The name the option list shows: a section entry is named by its kind.
  std::string option_name(int option_index) const;
  // The setting of an option as the window shows it.
  std::string value_of(int group, int option_index) const;

 private:
  void ShowGroup(int g);
  CCompOptMainDlg& parent_;
};

}  // namespace cinspect
