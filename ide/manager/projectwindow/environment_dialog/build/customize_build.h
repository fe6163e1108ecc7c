// The customize-build dialog: for each project of the workspace (or the
// manager's defaults when there is none) the twelve lists of commands run
// before and after each tool, shown as a tree of tools, phases and
// entries. Everything is edited on private copies; the projects and the
// defaults change only on OK.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ide/manager/profile/tool_entry.h"
#include "ide/manager/util/list_state.h"
#include "common/ui/model/multi_sel_tree.h"
#include "ide/manager/projectwindow/dialogs/edit_pickers.h"

class CManBuilder;
class CManProject;

namespace man_cbuild_ids {
inline constexpr int kDialog = 5277, kTarget = 6142, kTree = 6004, kExport = 6219, kReset = 6022, kTitle = 6013,
                     kProgram = 6014, kOption = 6015, kDirectory = 6016, kFileData = 6017, kEnable = 6001,
                     kAsk = 6002, kOutput = 6003, kBrowseProgram = 6018, kBrowseDirectory = 6019,
                     kOptionMacros = 6020, kFileMacros = 6021;
// The toolbar's commands and the load menu's.
inline constexpr int kNew = 37008, kDelete = 37009, kUp = 37010, kDown = 37011, kDefault = 37012,
                     kProjectFile = 37013;
}  // namespace man_cbuild_ids

// The twelve lists of one record, by list index: assembler before and
// after, compiler, linker, librarian, converter, configurator.
class CManBuildCmdLists {
 public:
  static constexpr int kCount = 12;
  ManToolList& operator[](int index) { return lists_[static_cast<size_t>(index)]; }
  const ManToolList& operator[](int index) const { return lists_[static_cast<size_t>(index)]; }
  void Clear() {
    for (ManToolList& l : lists_) l.clear();
  }

 private:
  std::array<ManToolList, kCount> lists_;
};

// One entry of the project combo: its project (none for the defaults)
// and its own copies of the lists.
struct CManCustomizeBuildRecord {
  CManProject* project = nullptr;
  std::string name;
  int changed = 0;
  int configurator = 0;  // the configurator's pair is shown
  CManBuildCmdLists lists;
};

// The customize-build tree: the multi-selection tree whose Ctrl on the
// only selected item keeps it, and on which a right click does nothing.
class CManDlgTreeCtrl : public CMultiSelTreeCtrl {
 public:
  int AddToSelection(MstItem item) override;
  int RemoveFromSelection(MstItem item) override;
  void OnLeftButtonDown(MstItem hit, int modifiers) override;
  void OnRightButtonDown(MstItem) override {}
  int GetMouseDown() const { return mouse_down_; }

 protected:
  void OnSelChanged(MstItem old_item, MstItem new_item, int by, int modifiers) override;

 private:
  int mouse_down_ = 1;
};

// A check box with a third, mixed state.
inline constexpr int kManBoxUnchecked = 0, kManBoxChecked = 1, kManBoxMixed = 2;

// The macro picker's menu: a command, a sub-menu, or a separator.
struct ManMacroMenuItem {
  std::string caption;
  uint32_t command = 0;  // 0: a separator, or a sub-menu when items exist
  std::vector<ManMacroMenuItem> items;
};

// The keys the tree passes on.
inline constexpr int kManKeyDelete = 0x2E, kManKeyF2 = 0x71, kManKeyF3 = 0x72, kManKeyF4 = 0x73, kManKeyF5 = 0x74,
                     kManKeyF9 = 0x78;

class CManGuiCustomizeBuild {
 public:
  // projects empty: the defaults of builder are edited. active: the name
  // of the workspace's active project.
  CManGuiCustomizeBuild(std::vector<CManProject*> projects, CManBuilder* builder, std::string active = {});

  // The item values of the tree.
  static constexpr intptr_t kRootValue = -1, kCategoryValue = 0;
  static int ItemValue(MstItem item) { return static_cast<int>(reinterpret_cast<intptr_t>(item->data)); }

  void OnInitDialog();
  void OnTargetChosen(int index);
  // The reset to the defaults (after question 8319).
  void OnReset();
  void OnExport();
  // The checks and the write-back: false keeps the dialog open.
  bool OnOK();

  // The tree told of a change of its selection or of a click; the fields
  // follow.
  void OnTreeChanged() { RefreshFields(); }
  void OnItemExpanded(MstItem item, bool expanded);
  void RefreshFields();

  // An edit's text changed by the user.
  void OnEditChanged(int id, const std::string& text);
  // A click on one of the three boxes.
  void OnCheckClicked(int id);

  void OnNew();
  void OnDelete();
  void OnUp() { move(true); }
  void OnDown() { move(false); }
  // A key down in the tree with the modifiers (kMstShift, kMstCtrl);
  // letters as upper case.
  void OnKey(int key, int modifiers);

  void OnBrowseProgram();
  void OnBrowseDirectory();
  // The picker of a macro button: for kFileMacros without the temporary
  // file's macro and its separator.
  std::vector<ManMacroMenuItem> MacroMenu(int button) const;
  // The macro of command into the option edit (kOptionMacros) or the
  // temporary file's edit (kFileMacros), at its caret.
  void OnMacroCommand(int button, uint32_t command);

  // What the view shows.
  ManListState targets;
  CManDlgTreeCtrl tree;
  std::array<MstItem, 6> roots{};  // the configurator's none while hidden
  std::array<std::array<MstItem, 2>, 6> categories{};
  ManEditField title, program, option, directory, file_data;
  bool fields_enabled = false, checks_enabled = false;
  int enable = kManBoxUnchecked, ask = kManBoxUnchecked, output = kManBoxUnchecked;
  bool new_enabled = false, delete_enabled = false, up_enabled = false, down_enabled = false;
  bool export_enabled = true, reset_enabled = true;
  // Set by any change of any record; the view redraws the tree after.
  int changed = 0;
  bool resources_ok = true;

  CManCustomizeBuildRecord* Shown() { return shown_ < records_.size() ? records_[shown_].get() : nullptr; }
  const std::vector<std::unique_ptr<CManCustomizeBuildRecord>>& Records() const { return records_; }
  // The list of a category item, none for another item.
  ManToolList* ListOf(MstItem category);
  int ListIndexOf(MstItem category) const;
  // The entry of an entry item.
  ManToolEntry* EntryOf(MstItem item);

 private:
  struct Normalised {
    std::vector<MstItem> items;
    bool category_with_entries = false;
  };
  Normalised normalise() const;
  std::vector<ManToolEntry*> selected_entries(const Normalised& n);
  MstItem single_entry_item() const;
  void build_fixed_tree();
  void fill_category(int list);
  void clear_entries();
  void refill_tree();
  void ensure_configurator(bool shown);
  void select_root();
  void mark_changed();
  void set_entry_image(MstItem item, ManToolEntry* e) const;
  void renumber(MstItem category) const;
  void move(bool up);
  bool check_record(CManCustomizeBuildRecord& record);
  bool check_entry(ManToolEntry& e, int list);
  void write_record(CManCustomizeBuildRecord& record);
  void run_entry(const std::string& file);

  std::vector<CManProject*> projects_;
  CManBuilder* builder_;
  std::string active_;
  std::vector<std::unique_ptr<CManCustomizeBuildRecord>> records_;
  size_t shown_ = 0;
  bool fields_loaded_ = false;
  std::unique_ptr<ManToolEntry> clipboard_;
};

// The dialog over the open workspace's projects (the defaults without
// one), run modally; the button that closed it.
int ManRunCustomizeBuild();
