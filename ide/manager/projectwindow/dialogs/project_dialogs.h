// The small dialogs of the project page: the dependencies between the
// workspace's projects, a new folder, the link order of a project's
// entries and the choice of items with check marks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ide/manager/util/list_state.h"

class CManConfig;
class CManProject;

// The sub-projects of one project at a time. Check changes stay pending
// until the user switches the project (asked first), or presses OK;
// Cancel drops those of the project shown.
namespace man_depend_ids {
inline constexpr int kDialog = 5282, kProjectCombo = 6061, kList = 6067;
}  // namespace man_depend_ids

class CManGuiPrjDepend {
 public:
  ManListState projects;  // 6061
  std::vector<std::string> entries;
  std::vector<bool> checks;

  void OnInitDialog();
  // A project chosen in the combo.
  void OnProjectChosen(int index);
  void OnCheck(int entry, bool on);
  void OnOK();
  bool pending() const { return checks != remembered_; }

 private:
  void fill();
  void apply();
  std::vector<bool> remembered_;
  int shown_ = -1;
};

namespace man_new_folder_ids {
inline constexpr int kDialog = 5291, kName = 6139;
}  // namespace man_new_folder_ids

// A folder member below a tree item: create makes it from the name and
// answers whether a member resulted.
class CManGuiNewFolder {
 public:
  explicit CManGuiNewFolder(std::function<bool(const std::string&)> create) : create_(std::move(create)) {}
  std::string name;
  bool ok_enabled = false;
  void OnNameChanged(const std::string& text);
  // False keeps the dialog open.
  bool OnOK();

 private:
  std::function<bool(const std::string&)> create_;
};

namespace man_select_ids {
inline constexpr int kDialog = 5294, kTargets = 6154, kConfigurations = 6157, kList = 6155, kSelectAll = 6156;
}  // namespace man_select_ids

// Names offered with check marks; the checked ones after OK.
class CManGuiSelectItems {
 public:
  explicit CManGuiSelectItems(std::vector<std::string> names, std::string caption = {})
      : caption(std::move(caption)), names(std::move(names)) {}
  std::string caption;
  std::vector<std::string> names;
  std::vector<bool> checks, selected;
  bool ok_enabled = false;
  std::vector<std::string> result;

  void OnInitDialog();
  void OnCheck(int index, bool on);
  void OnSelectAll();
  void OnOK();
};

namespace man_link_order_ids {
inline constexpr int kDialog = 5273, kCombo = 6141, kList = 5922, kUp = 5923, kDown = 5924, kExport = 6158;
}  // namespace man_link_order_ids

// The link order of each entry of a project: its linkable members in the
// order the linker gets them, moved up and down by selection, copied to
// other entries by export. Nothing reaches the model before OK.
class CManGuiLinkOrder {
 public:
  struct Entry {
    std::string text;
    std::vector<std::string> order;  // the members' names
    bool changed = false;
    CManConfig* config = nullptr;  // the configuration it came from
  };
  // The entries and the one shown first.
  CManGuiLinkOrder(std::vector<Entry> entries, int first);
  // The configurations of project with their linkable members in the
  // order the linker gets them, the current configuration shown.
  explicit CManGuiLinkOrder(CManProject* project);

  std::vector<Entry> entries;
  int shown = 0;
  std::vector<int> selection;  // rows of the list, ascending
  bool changed = false;
  bool up_enabled = false, down_enabled = false, combo_enabled = false, export_enabled = false;

  const std::vector<std::string>& rows() const { return entries[static_cast<size_t>(shown)].order; }
  void OnSelection(std::vector<int> rows);
  void OnUp();
  void OnDown();
  void OnEntryChosen(int index);
  // The other entries' texts, offered for an export.
  std::vector<std::string> ExportTargets() const;
  // The checked targets receive the shown entry's order.
  void Export(const std::vector<std::string>& targets);
  // The export button: the other entries offered in the item choice,
  // the checked ones receiving the shown order.
  void OnExport();
  // The changed entries' orders given to their configurations.
  void OnOK();

 private:
  void update_buttons();
  CManProject* project_ = nullptr;
};

// The members of config in the order of names (names of the linkable
// members), followed by its kernel objects, the configuration source and
// the libraries in their old order; the linker's option files are
// written again. 1 when the order changed.
int ManSetLinkOrder(CManProject& project, CManConfig& config, const std::vector<std::string>& names);
