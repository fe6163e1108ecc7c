// The four pages of the check-option sheet: the target family with its
// chip, CPU and check kinds; the user include folders; the user macros;
// the check items. Pages 1 to 3 edit the sheet's block of the family the
// target page shows and store all four families when applied; the
// check-item page keeps its marks in its tree and stores them under the
// family in force when it is applied.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/cverify/model/check_options/check_store.h"
#include "common/ui/model/property_sheet.h"

namespace cverify::chkopt {

class COptionSheet;

class OptionPage : public ui::PropertyPage {
 public:
  OptionPage(const ui::DialogSpec& spec, COptionSheet& sheet) : ui::PropertyPage(spec), sheet_(sheet) {}
  // Marks the page and tells the sheet (Apply and Export follow).
  void set_modified(bool on);

 protected:
  // The first page shown makes every page's window once, ending on itself.
  void first_visit();
  COptionSheet& sheet_;
};

class COptionPage1 : public OptionPage {
 public:
  explicit COptionPage1(COptionSheet& sheet);
  static const ui::DialogSpec& spec();

  bool OnSetActive() override;
  bool OnKillActive() override;
  bool OnApply() override;

  void OnTargetChanged(int family);
  void OnHowToCheck(int value);
  void OnCheckKindClicked(int box, bool checked);
  void OnPortingTypeClicked(int radio);
  void OnChipChanged(int index);
  void OnCpuChanged(const std::string& cpu);
  void OnLanguageChanged(int index);

  // What the view shows.
  int target() const { return target_; }
  void set_target(int family) { target_ = family; }
  const std::vector<std::string>& chips() const { return chips_; }
  int chip_index() const { return chip_index_; }
  const std::string& cpu() const { return cpu_; }
  const std::string& cpu_list() const { return cpu_list_; }
  const Kinds& kinds() const { return kinds_; }
  bool checked(int control) const;
  bool enabled(int control) const;
  bool visible(int control) const;

  // The family's values into its block, and a family's block shown.
  void save_block(int family);
  void show_family(bool keep_kinds = false);
  // Refused (message 65392) while the CPU type is empty.
  bool cpu_type_entered(int previous_family);
  void update_controls();
  // A set that checks nothing is named again at the next showing.
  void warn_again() { warned_nothing_ = false; }

 private:
  int target_ = -1;
  Kinds kinds_{};
  std::vector<std::string> chips_;
  int chip_index_ = 0;
  std::string cpu_, cpu_list_;
  bool warned_nothing_ = false;
};

class COptionPage2 : public OptionPage {
 public:
  explicit COptionPage2(COptionSheet& sheet);
  static const ui::DialogSpec& spec();

  bool OnSetActive() override;
  bool OnApply() override;

  void OnFolderChange(const std::string& text);
  void OnSelChange(int index);
  void OnAdd();
  void OnDelete();
  void OnMoveUp();
  void OnMoveDown();
  void OnBrowse();

  const std::string& folder() const { return folder_; }
  const std::string& standard_folder() const { return standard_; }
  const std::vector<std::string>& folders() const;
  int selection() const { return selection_; }
  bool enabled(int control) const;
  // The folder chooser the view gives (none: Browse does nothing).
  std::function<std::optional<std::string>(const std::string& start)> choose_folder;

 private:
  void validate();
  void store_list(std::vector<std::string> list);
  void edit(bool (*move)(std::vector<std::string>&, int&, int), int by);
  int family_ = 0;
  std::string folder_, standard_;
  int selection_ = -1;
  bool can_add_ = false;
};

class COptionPage3 : public OptionPage {
 public:
  explicit COptionPage3(COptionSheet& sheet);
  static const ui::DialogSpec& spec();

  bool OnSetActive() override;
  bool OnApply() override;

  void OnTextChange(const std::string& name, const std::string& value);
  void OnSelChange(int index);
  void OnAddReplace();
  void OnDelete();
  void OnMoveUp();
  void OnMoveDown();

  const std::string& name() const { return name_; }
  const std::string& value() const { return value_; }
  const std::vector<std::string>& macros() const;
  const std::vector<std::string>& predefined() const { return predefined_; }
  int selection() const { return selection_; }
  bool replacing() const { return replace_; }
  bool enabled(int control) const;

  // A family's predefined macros, the core macro by the given chip index.
  std::vector<std::string> predefined_of(int family, int chip_index) const;

 private:
  void validate();
  void select(int index);
  void store_list(std::vector<std::string> list);
  void edit(bool (*move)(std::vector<std::string>&, int&, int), int by);
  int family_ = 0;
  std::string name_, value_;
  std::vector<std::string> predefined_;
  int selection_ = -1;
  bool replace_ = false, can_add_ = false;
  int replace_index_ = -1;
};

// A tree item: a group or a message, with its mark 0 (off), 1 (on),
// 2 (off, under a group that is on) or 3 (on, under such a group).
struct CheckItem {
  std::string label, key;
  int mark = 0;
  int parent = -1;
  std::vector<int> children;
};

class COptionPage5 : public OptionPage {
 public:
  explicit COptionPage5(COptionSheet& sheet);
  static const ui::DialogSpec& spec();

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnApply() override;
  void OnCancel() override;

  // A click on an item's mark: 0 and 1 swap, and a group's change goes
  // down its tree; 2 and 3 do not react.
  void OnMarkClicked(int item);
  void PropagateMark(int group, int mark);

  // The passes over every item.
  void ResetItems();
  void SaveItems();
  void RestoreItems();
  void LoadFromFile();

  const std::vector<CheckItem>& items() const { return items_; }
  // The items at the top (the two root groups).
  const std::vector<int>& roots() const { return roots_; }
  int group_item(int group) const { return group_items_[static_cast<size_t>(group)]; }
  bool load_pending = false, reset_pending = false;

 private:
  int insert(int parent, std::string label, std::string key, int mark);
  std::vector<CheckItem> items_;
  std::vector<int> roots_;
  std::vector<int> group_items_;
};

}  // namespace cverify::chkopt
