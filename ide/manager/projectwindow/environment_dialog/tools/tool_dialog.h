// The user-tool dialog: the tools of the Tools menu, edited as a copy of
// the builder's list, which takes the copy as a whole on OK.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "ide/manager/projectwindow/environment_dialog/tools/list_dialog.h"

namespace man_tool_ids {
inline constexpr int kDialog = 5213, kTitle = 5522, kProgram = 5523, kProgramBrowse = 5517, kOption = 5521,
                     kDirectory = 5520, kDirectoryBrowse = 5516, kAskOptions = 5515, kUseOutput = 5519, kSet = 5514,
                     kList = 5524, kDelete = 5518;
}  // namespace man_tool_ids

inline constexpr size_t kManToolMaxEntries = 32;
// What each edit takes.
inline constexpr size_t kManToolTitleLimit = 255, kManToolProgramLimit = 259, kManToolOptionLimit = 255,
                        kManToolDirectoryLimit = PATH_MAX - 1;

class CManGuiTool : public ManSettingsListDialog {
 public:
  struct Entry {
    std::string title, program, option, add_option, directory;
    bool use_output = false, ask_options = false;
  };
  std::vector<Entry> entries;
  // The fields.
  std::string title, program, option, directory;
  bool use_output = false, ask_options = false;
  bool delete_enabled = false;
  int focus = man_tool_ids::kTitle;  // after a button

  // Reads the builder's tools in their order; an entry the store lost
  // (no program: a count above the entries) is left out.
  void OnInitDialog();
  std::vector<std::string> titles() const;

  // A field typed in or a box clicked (id of the control).
  void OnFieldChanged(int id, const std::string& text);
  void OnBoxClicked(int id, bool checked);
  void OnSet();
  void OnDelete();
  void OnProgramBrowse();
  void OnDirectoryBrowse();
  void OnFieldFocus() { default_button = man_tool_ids::kSet; }
  // The builder's tools replaced by the dialog's, enabled and without
  // temporary-file contents.
  void Apply() const;

 private:
  // The fields' entry: its index to replace, entries.size() for a new one,
  // -1 when refused.
  int validate();

 protected:
  // A replaced entry takes the title's new case and keeps its extra
  // options.
  bool set_entry() override;
  // The four fields and both boxes.
  void show_selection() override;
  void update_controls() override;
  int count() const override { return static_cast<int>(entries.size()); }
};


// The dialog over the builder's tools, which take its list on OK. The
// button that closed it.
int ManRunToolDialog();
