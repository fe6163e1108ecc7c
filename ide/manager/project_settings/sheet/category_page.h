// A tool page whose options are grouped in categories: a drop-down list at
// the top of the page chooses the category, and the category's sub-dialog
// is shown below it (at client point 0, 40), one at a time. The series'
// assembler, compiler, linker and debug pages are such pages: each adds its
// categories in table order and names the sub-dialogs in which the user
// may leave an entry typed but not yet added.
//
// Before the page is left, or another category is shown, each such entry
// that is still there is asked about (8707, Yes, No, Cancel): Yes takes it
// as the sub-dialog's add or set button would, No drops it from the
// question, Cancel stays. A stopped attempt asks again next time; the
// sub-dialogs marked clear_at_once (the assembler's macro names) forget
// their entry on a category switch as soon as their question has passed.
#pragma once

#include <string>
#include <vector>

#include "ide/manager/project_settings/sheet/tool_page.h"

// A sub-dialog with an entry field and an add or set button.
class CManGuiToolListEditor : public CManGuiToolSubDialog {
 public:
  using CManGuiToolSubDialog::CManGuiToolSubDialog;
  // 1 when the user typed into the entry fields since the last add, set
  // or selection.
  int entry_edited = 0;
  virtual bool EntryEmpty() const = 0;
  // Takes the entry as the add or set button does: 1 taken, 0 refused
  // (the user has been told why).
  virtual int AddOrSetEntry() = 0;
};

class CManGuiToolCategoryPage : public CManGuiToolPage {
 public:
  using CManGuiToolPage::CManGuiToolPage;

  // The page's categories, in the order of its table (before its window).
  void AddCategory(std::string caption, CManGuiToolSubDialog& sub, int template_id);
  // The sub-dialogs whose typed entries are asked about, in order.
  void AddPendingEntry(CManGuiToolListEditor& editor, bool clear_at_once = false);

  int CategoryCount() const { return static_cast<int>(categories_.size()); }
  const std::string& CategoryCaption(int index) const { return at(index).caption; }
  CManGuiToolSubDialog& SubDialog(int index) const { return *at(index).sub; }
  int SubDialogTemplate(int index) const { return at(index).template_id; }
  // The drop-down list's selection, and the category whose sub-dialog is
  // shown (-1 before the page's window).
  int list_selection() const { return list_sel_; }
  int current_category() const { return current_; }
  bool initialising() const { return initialising_; }
  bool member_mode() const { return member_mode_; }

  // The user picked an entry of the drop-down list.
  void OnCategorySelected(int index);

  bool OnInitDialog() override;
  bool OnKillActive() override;
  int CheckValues(int all) override;
  void Refresh(int level) override;
  int CommitPendingEntries() override;
  void OnCategoryChanged() override;
  // Shows the category the list selects, unless the one shown holds an
  // invalid value (the list goes back and the control gets the focus).
  void ShowSubDialog();

 private:
  struct Category {
    std::string caption;
    CManGuiToolSubDialog* sub;
    int template_id;
  };
  struct Pending {
    CManGuiToolListEditor* editor;
    bool clear_at_once;
  };
  const Category& at(int index) const { return categories_[static_cast<size_t>(index)]; }
  // The questions; false where the user stays.
  bool settle_entries(bool switching);

  std::vector<Category> categories_;
  std::vector<Pending> pending_;
  int list_sel_ = 0, current_ = -1;
  bool initialising_ = false, member_mode_ = false;
};
