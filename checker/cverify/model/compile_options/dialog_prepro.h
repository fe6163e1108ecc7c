// The preprocessor sheet of the compile-option dialog: the family's user
// include folders and user macros on two pages, and its two comment
// switches. The pages edit lists of their own and write them into the
// owner's record on OK; the owner takes the switches then.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/cverify/model/compile_options/dialog.h"
#include "common/ui/model/property_sheet.h"

namespace cverify::compopt {

class CCompOptPreproSheet;

class CCompOptPreproPage1 : public ui::PropertyPage {
 public:
  CCompOptPreproPage1(CCompOptDlg& owner, std::string install_folder);
  bool OnInitDialog() override;
  bool OnApply() override;
  void OnFolderChange(const std::string& text);
  void OnSelChange(int index);
  void OnAdd();
  void OnDelete();
  void OnMoveUp();
  void OnMoveDown();
  void OnBrowse();

  const std::vector<std::string>& folders() const { return list_; }
  const std::string& folder() const { return folder_; }
  const std::string& standard_folder() const { return standard_; }
  int selection() const { return selection_; }
  bool enabled(int control) const;
  // The folder chooser the view gives (none: Browse does nothing).
  std::function<std::optional<std::string>(const std::string& start)> choose_folder;

 private:
  void validate();
  CCompOptDlg& owner_;
  int family_;
  std::string install_, folder_, standard_;
  std::vector<std::string> list_;
  int selection_ = -1;
  bool can_add_ = false;
};

class CCompOptPreproPage2 : public ui::PropertyPage {
 public:
  explicit CCompOptPreproPage2(CCompOptDlg& owner);
  bool OnInitDialog() override;
  bool OnApply() override;
  void OnTextChange(const std::string& name, const std::string& value);
  void OnSelChange(int index);
  void OnAddReplace();
  void OnDelete();
  void OnMoveUp();
  void OnMoveDown();

  const std::vector<std::string>& macros() const { return list_; }
  const std::vector<std::string>& predefined() const { return predefined_; }
  const std::string& name() const { return name_; }
  const std::string& value() const { return value_; }
  int selection() const { return selection_; }
  bool replacing() const { return replace_; }
  bool enabled(int control) const;

 private:
  void validate();
  void split_selected();
  CCompOptDlg& owner_;
  int family_;
  std::vector<std::string> list_, predefined_;
  std::string name_, value_;
  int selection_ = -1, replace_index_ = -1;
  bool replace_ = false, can_add_ = false;
};

class CCompOptPreproSheet : public ui::PropertySheet {
 public:
  CCompOptPreproSheet(CCompOptDlg& owner, std::string install_folder);
  // After the sheet ended with OK: the switches into the family's record.
  void take_switches();
  // Help of the page shown.
  Result PressOther(int id) override;
  // When it closes: the page it showed is where the next one opens.
  void OnDestroy();
  int cpp_comment = 0, comment_in = 0;
  CCompOptPreproPage1 page1;
  CCompOptPreproPage2 page2;

 private:
  CCompOptDlg& owner_;
};

// The macros the compiler defines itself for a family, by CPU text and
// chip position.
std::vector<std::string> predefined_macros(int family, const std::string& cpu, int chip_index);

}  // namespace cverify::compopt
