/*
 * Keeps an ordered list of path texts in step with the vector it is bound to, together with an
 * entry text, a selected index and the enabled state of the move buttons. Refresh loads the
 * working items from the bound vector; after that, adding, deleting and moving change both at
 * once, so there is no separate apply step here. Typing and browsing change only the entry, which
 * reaches the list through OnAdd once CheckEntry accepts it. Callbacks report focus moves, list
 * changes and text updates to the owner.
 */
#include "ide/manager/project_settings/pages/common/path_list.h"

#include <utility>

#include "ide/manager/options/number_text.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"

ManPathListEditor::ManPathListEditor(ManPathListIds ids, ManPathListRules rules)
    : ids_(ids), rules_(std::move(rules)) {}

// With offered false the working list is emptied but the bound vector keeps its contents. With
// nothing bound, the previous state stays as it was.
void ManPathListEditor::Refresh(bool offered) {
  if (bound_ == nullptr) return;
  entry_.clear();
  items_.clear();
  if (offered) items_ = *bound_;
  sel_ = -1;
  // Emptying the entry is no typing of the user's.
  set_edited(0);
  buttons();
}

void ManPathListEditor::buttons() {
  const int n = static_cast<int>(items_.size());
  // Moving needs a selection and a neighbour. Of three items, index 0 enables only down, 1 both, 2
  // only up.
  if (sel_ < 0 || n <= 1) {
    up_enabled_ = down_enabled_ = false;
    return;
  }
  up_enabled_ = sel_ > 0;
  down_enabled_ = sel_ < n - 1;
}

void ManPathListEditor::set_edited(int value) {
  entry_edited = value;
  if (shared_edited_ != nullptr) *shared_edited_ = value;
}

void ManPathListEditor::focus(int control) {
  if (control != 0 && on_focus) on_focus(control);
}

void ManPathListEditor::list_changed() {
  if (bound_ != nullptr && on_list_changed) on_list_changed();
}

// The selection survives typing, so OnDelete still removes the selected item whatever the entry
// says.
void ManPathListEditor::OnEntryChanged(std::string text) {
  entry_ = std::move(text);
  buttons();
  set_edited(1);
}

void ManPathListEditor::OnSelect(int index) {
  // An index outside the list counts as no selection and clears the entry.
  sel_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  entry_ = sel_ >= 0 ? items_[static_cast<size_t>(sel_)] : std::string();
  buttons();
  set_edited(0);
}

void ManPathListEditor::OnEntryFocus(bool gained) { default_button_ = gained ? ids_.add : 1; }

void ManPathListEditor::OnBrowse() {
  std::string folder = ManTrim(entry_);
  // The chosen folder is treated as typed text: it marks the entry edited and still has to be
  // added.
  if (ManBrowseForFolder(folder) == 1 && !folder.empty()) OnEntryChanged(folder);
}

int ManPathListEditor::CheckEntry(std::string& path) {
  path = ManTrim(entry_);
  if (path.empty()) {
    ManMessageBox(rules_.empty_message);
    focus(ids_.edit);
    return 0;
  }
  // The folder the tool will be given is the expanded one; the list keeps
  // the macro so that it follows the project.
  const std::string expanded = expand ? expand(path) : path;
  const size_t bad = ManFindAnyOf(expanded, rules_.forbidden);
  if (bad != std::string_view::npos) {
    // A semicolon gets its own message only if the rules supply one; otherwise it is reported like
    // the other forbidden characters.
    const bool semicolon = expanded[bad] == ';' && rules_.semicolon_message != 0;
    std::string listed;
    for (char c : rules_.forbidden) {
      if (!listed.empty()) listed += ' ';
      listed += c;
    }
    ManMessageBox(semicolon ? rules_.semicolon_message : rules_.forbidden_message, {}, "\n" + listed);
    focus(ids_.edit);
    return 0;
  }
  // The text as typed, without letter case: "inc" and "INC" are one entry
  // (on a folder name that differs in case alone the tools would be told
  // the same folder twice wherever the names are read without case).
  for (const std::string& item : items_) {
    // The unexpanded texts are compared, so a macro and the folder it expands to count as two
    // different entries.
    if (ManEqualNoCase(item, path)) {
      ManMessageBox(rules_.duplicate_message);
      focus(ids_.edit);
      return 0;
    }
  }
  return 1;
}

int ManPathListEditor::OnAdd() {
  std::string path;
  if (CheckEntry(path) == 0) return 0;
  items_.push_back(path);
  sel_ = static_cast<int>(items_.size()) - 1;
  if (bound_ != nullptr) bound_->push_back(path);
  list_changed();
  entry_ = path;
  focus(ids_.edit);
  if (on_update_text) on_update_text();
  buttons();
  set_edited(0);
  return 1;
}

void ManPathListEditor::OnDelete() {
  if (sel_ < 0) {
    ManMessageBox(rules_.no_selection_message);
    return;
  }
  const size_t at = static_cast<size_t>(sel_);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
  if (bound_ != nullptr && at < bound_->size()) bound_->erase(bound_->begin() + static_cast<std::ptrdiff_t>(at));
  list_changed();
  const int n = static_cast<int>(items_.size());
  // The index stays, so the next item moves under the selection. Deleting 1 of three items keeps
  // 1; deleting 2 falls back to 1.
  sel_ = n == 0 ? -1 : (sel_ < n ? sel_ : n - 1);
  entry_ = sel_ >= 0 ? items_[static_cast<size_t>(sel_)] : std::string();
  focus(ids_.edit);
  if (on_update_text) on_update_text();
  set_edited(0);
  buttons();
}

// Both indexes must be valid for the working list, which OnUp and OnDown check first; only the
// bound vector is checked here.
void ManPathListEditor::move(int from, int to, int focused, bool to_top) {
  std::swap(items_[static_cast<size_t>(from)], items_[static_cast<size_t>(to)]);
  sel_ = to;
  if (bound_ != nullptr && static_cast<size_t>(from) < bound_->size() && static_cast<size_t>(to) < bound_->size())
    std::swap((*bound_)[static_cast<size_t>(from)], (*bound_)[static_cast<size_t>(to)]);
  list_changed();
  const int last = static_cast<int>(items_.size()) - 1;
  // The button about to be disabled must not keep the focus: it goes to
  // the other one, which Return then presses.
  if (to_top && to == 0 && focused == ids_.up) {
    focus(ids_.down);
    default_button_ = ids_.down;
  } else if (!to_top && to == last && focused == ids_.down) {
    focus(ids_.up);
    default_button_ = ids_.up;
  }
  if (on_update_text) on_update_text();
  buttons();
}

void ManPathListEditor::OnUp(int focused) {
  if (sel_ <= 0 || sel_ >= static_cast<int>(items_.size())) return;
  move(sel_, sel_ - 1, focused, true);
}

void ManPathListEditor::OnDown(int focused) {
  if (sel_ < 0 || sel_ >= static_cast<int>(items_.size()) - 1) return;
  move(sel_, sel_ + 1, focused, false);
}

// True means the key was used up; false, also given for a disabled button, leaves it to the
// caller.
bool ManPathListEditor::OnReturn(int control) {
  if (control == 0) return false;
  if (control == ids_.edit || control == ids_.add) {
    if (!AddEnabled()) return false;
    // A rejected entry still uses up the key, since CheckEntry has already shown its message.
    OnAdd();
    return true;
  }
  if (control == ids_.browse) {
    OnBrowse();
    return true;
  }
  if (control == ids_.remove && DeleteEnabled()) {
    OnDelete();
    return true;
  }
  if (control == ids_.up && UpEnabled()) {
    OnUp(control);
    return true;
  }
  if (control == ids_.down && DownEnabled()) {
    OnDown(control);
    return true;
  }
  return false;
}
