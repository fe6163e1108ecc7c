/*
 * Moves a tool page from one category to another and settles half-typed entries before a switch or
 * before the page is left. list_sel_ holds what the drop-down list says and current_ what is
 * shown. A pick sets list_sel_, then settle_entries asks its questions, then ShowSubDialog checks
 * the shown values and lets current_ follow. A refusal at either step sets list_sel_ back to
 * current_.
 */
#include "ide/manager/project_settings/sheet/category_page.h"

#include "ide/manager/util/host.h"
#include "ide/manager/util/message_table.h"
#include "ide/manager/util/messages.h"


void CManGuiToolCategoryPage::AddCategory(std::string caption, CManGuiToolSubDialog& sub, int template_id) {
  categories_.push_back({std::move(caption), &sub, template_id});
}

void CManGuiToolCategoryPage::AddPendingEntry(CManGuiToolListEditor& editor, bool clear_at_once) {
  pending_.push_back({&editor, clear_at_once});
}

void CManGuiToolCategoryPage::OnCategorySelected(int index) {
  if (index < 0 || index >= CategoryCount()) return;
  list_sel_ = index;
  OnCategoryChanged();
}

bool CManGuiToolCategoryPage::OnInitDialog() {
  // The sub-dialogs do not answer their own notifications while the page
  // fills them.
  initialising_ = true;
  list_sel_ = 0;
  current_ = CategoryCount() > 0 ? 0 : -1;
  if (current_ == 0) ShowSubDialog();
  initialising_ = false;
  RequestPush();
  return true;
}

void CManGuiToolCategoryPage::ShowSubDialog() {
  if (IsSheetFailed() || CategoryCount() == 0) return;
  // While the page is being filled there is no finished input to check, so the first category is
  // shown without this test.
  if (!initialising_ && current_ >= 0) {
    if (const int invalid = SubDialog(current_).FindInvalidControl()) {
      list_sel_ = current_;
      FocusControl(invalid);
      RequestPush();
      return;
    }
  }
  current_ = list_sel_;
  RequestPush();
}

int CManGuiToolCategoryPage::CheckValues(int all) {
  if (!has_window() || IsSheetFailed() || initialising_) return 0;
  if (all == 0) return list_sel_ >= 0 && list_sel_ < CategoryCount() ? SubDialog(list_sel_).FindInvalidControl() : 0;
  for (const Category& c : categories_)
    if (const int invalid = c.sub->FindInvalidControl()) return invalid;
  return 0;
}

void CManGuiToolCategoryPage::Refresh(int level) {
  // Noted even without a window, so the mode is right although the rest is skipped.
  member_mode_ = level == kManLevelMembers;
  if (!has_window() || IsSheetFailed()) return;
  initialising_ = true;
  for (const Category& c : categories_) c.sub->Refresh();
  initialising_ = false;
  UpdateOptionText();
  RequestPush();
}

bool CManGuiToolCategoryPage::settle_entries(bool switching) {
  for (const Pending& p : pending_) {
    CManGuiToolListEditor& e = *p.editor;
    if (e.entry_edited == 1 && !e.EntryEmpty()) {
      const int answer = ManMessageBox(0, ManLoadString(kManStrAskApplyChanges), {}, 0, kManBoxYesNoCancel);
      if (answer == kManAnswerYes) {
        if (e.AddOrSetEntry() == 0) return false;
      } else if (answer != kManAnswerNo) {
        return false;
      }
    }
    if (switching && p.clear_at_once) e.entry_edited = 0;
  }
  // Cleared only when every question has passed: with Yes to the first entry's No and Cancel to
  // the second, a flag not cleared at once stays up.
  for (const Pending& p : pending_) p.editor->entry_edited = 0;
  return true;
}

int CManGuiToolCategoryPage::CommitPendingEntries() { return settle_entries(false) ? 1 : 0; }

bool CManGuiToolCategoryPage::OnKillActive() { return settle_entries(false); }

void CManGuiToolCategoryPage::OnCategoryChanged() {
  if (!settle_entries(true)) {
    list_sel_ = current_;
    RequestPush();
    return;
  }
  if (!IsSheetFailed()) ShowSubDialog();
}
