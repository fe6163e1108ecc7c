/*
 * Lets the user edit the tool entries placed before and after the build tools. OnInitDialog copies
 * the command lists of the projects, or of the builder when there are none, into records, and the
 * tree shows one record at a time. Edits go into the shown record at once and set the changed
 * flags; OnOK checks the changed records and writes them back. A tree item's data holds a number,
 * for an entry its one-based place in its list, so list and tree must change together and be
 * renumbered.
 */
#include "ide/manager/projectwindow/environment_dialog/build/customize_build.h"

#include <algorithm>
#include <system_error>

#include "ide/manager/profile/builder.h"
#include "ide/manager/model/project/project.h"
#include "ide/manager/model/project/workspace.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "ide/manager/projectwindow/environment_dialog/build/customize_texts.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/macro_picker.h"
#include "ide/manager/util/mbcs.h"
#include "ide/manager/util/messages.h"
#include "ide/manager/util/paths.h"
#include "ide/manager/store/save_as.h"
#include "ide/manager/profile/syntax_checks.h"

namespace {

inline constexpr uint32_t kMsgNoMemory = 8013, kMsgMissingProgram = 8193, kMsgNoProgram = 8195,
                          kMsgTitleTooLong = 8198, kMsgProgramTooLong = 8199, kMsgOptionTooLong = 8200,
                          kMsgDirectoryTooLong = 8201, kMsgResetQuestion = 8319, kMsgDeleteCategory = 8320;
inline constexpr const char* kNewTitle = "NEWTOOL";
// The picker slot the program chooser remembers its folder in.
inline constexpr int kProgramPickerSlot = 10;

// The tree's pictures: roots, Before and After (collapsed, expanded), and
// an entry enabled or disabled.
inline constexpr int kImageRoot = 0, kImageRootOpen = 1, kImageBefore = 2, kImageAfter = 3, kImageBeforeOpen = 4,
                     kImageAfterOpen = 5, kImageEnabled = 6, kImageDisabled = 7;
// Indexed by half the list number, the remainder choosing Before or After: list 7 is After under
// Librarian, as 7 / 2 is 3 and 7 % 2 is 1.
inline constexpr const char* kRootTexts[6] = {"Assembler", "Compiler", "Linker", "Librarian", "Converter",
                                              "Configrater"};
// This root comes and goes with the shown record, unlike the first five, which build_fixed_tree
// makes once.
inline constexpr int kConfigRoot = 5;

// The number itself is stored in the pointer; it is no address and must not be followed.
void* value_data(intptr_t v) { return reinterpret_cast<void*>(v); }
void set_value(MstItem item, intptr_t v) { item->data = value_data(v); }

std::unique_ptr<ManToolEntry> copy_of(const ManToolEntry& e) {
  auto c = std::make_unique<ManToolEntry>();
  e.CopyTo(*c);
  return c;
}

// Appends without clearing, so a caller that wants a replacement empties the target first.
void copy_list(const ManToolList& from, ManToolList& to) {
  for (const auto& e : from) to.push_back(copy_of(*e));
}

// Sums up one flag over several entries for a tri-state box: two of three on gives mixed, none or
// an empty list gives unchecked. invert serves Enable, because the entries store the opposite,
// disabled.
int state_of(const std::vector<ManToolEntry*>& entries, int (ManToolEntry::*get)() const, bool invert) {
  int on = 0;
  for (ManToolEntry* e : entries) on += ((e->*get)() != 0) != invert ? 1 : 0;
  if (on == 0) return kManBoxUnchecked;
  return on == static_cast<int>(entries.size()) ? kManBoxChecked : kManBoxMixed;
}

bool yes(uint32_t id, std::string_view tail = {}) {
  return ManMessageBox(id, {}, tail, 0, kManBoxYesNo | kManIconExclamation) == kManAnswerYes;
}

// The program found as given or along the tools' PATH.
}  // namespace

// The tree.

int CManDlgTreeCtrl::AddToSelection(MstItem item) {
  if (item == nullptr) return -1;
  const std::vector<MstItem>& list = SelectionList();
  // An item already listed is taken out and appended again, so the last one in the list is the one
  // picked last. Such a repeat returns -1, as null does; a new item returns its index.
  const bool listed = std::find(list.rbegin(), list.rend(), item) != list.rend();
  if (listed) RemoveFromSelectionList(item);
  const int index = AppendToSelectionList(item, false);
  SetMark(item, true);
  return listed ? -1 : index;
}

// The mark is cleared and Changed is called even when the item was not in the list.
int CManDlgTreeCtrl::RemoveFromSelection(MstItem item) {
  const int was = RemoveFromSelectionList(item);
  SetMark(item, false);
  Changed();
  return was;
}

void CManDlgTreeCtrl::OnSelChanged(MstItem, MstItem new_item, int, int modifiers) {
  // Every change counts, the program's own included: the dialog selects
  // its roots and new entries through the caret.
  own_change_ = false;
  const bool ranged = new_item != nullptr && GetAnchor() != nullptr;
  // Tested before Ctrl, so that Shift and Ctrl together select a range.
  if (ranged && (modifiers & kMstShift) != 0) return ApplyRange(new_item);
  if (ranged && (modifiers & kMstCtrl) != 0) {
    if (!IsSelected(new_item)) {
      AddToSelection(new_item);
    } else if (GetSelectedCount() > 1) {
      // Should new_item itself be the last in the list, the removal that follows clears this mark
      // again.
      SetMark(SelectionList().back(), true);
      RemoveFromSelection(new_item);
    } else {
      SetMark(new_item, true);  // the only one stays
    }
    return;
  }
  // No item, no anchor yet, or no modifier: the new item alone.
  SelectOnly(new_item);
}

void CManDlgTreeCtrl::OnLeftButtonDown(MstItem hit, int modifiers) {
  // Set for the whole press. The branches that handle the click without moving the caret put it
  // back to 0 themselves; those that go through SelectCaret leave it set on return.
  mouse_down_ = 1;
  if (hit == nullptr) {
    // A click beside the items falls back to the caret's item alone.
    SelectOnly(caret_);
    mouse_down_ = 0;
    return;
  }
  // A Ctrl click on the caret's own item moves no caret, so OnSelChanged would not do the
  // toggling; it is done here. The only selected item stays selected.
  if ((modifiers & kMstCtrl) != 0 && (modifiers & kMstShift) == 0 && hit == caret_) {
    if (!IsSelected(hit) || GetSelectedCount() == 1)
      AddToSelection(hit);
    else
      RemoveFromSelection(hit);
    mouse_down_ = 0;
    return;
  }
  if ((modifiers & (kMstCtrl | kMstShift)) != 0) {
    SelectCaret(hit, kMstByMouse, modifiers);
    const std::vector<MstItem>& list = SelectionList();
    // The item picked just before the newest gets its mark again after the caret has moved: with
    // A, B and C picked in that order, that is B.
    if (list.size() > 1) SetMark(list[list.size() - 2], true);
    return;
  }
  // As above, the caret does not move here, so reducing the selection to this item needs its own
  // call.
  if (hit == caret_) {
    mouse_down_ = 0;
    SelectOnly(hit);
    return;
  }
  SelectCaret(hit, kMstByMouse, modifiers);
}

// The dialog.

CManGuiCustomizeBuild::CManGuiCustomizeBuild(std::vector<CManProject*> projects, CManBuilder* builder,
                                             std::string active)
    : projects_(std::move(projects)), builder_(builder), active_(std::move(active)) {}

// Null for anything but a category, and when no record is shown. The pointer leads into the shown
// record, so it must not be kept across a change of target.
ManToolList* CManGuiCustomizeBuild::ListOf(MstItem category) {
  const int i = ListIndexOf(category);
  CManCustomizeBuildRecord* r = Shown();
  return i >= 0 && r != nullptr ? &r->lists[i] : nullptr;
}

// Compiler's After gives 1 * 2 + 1 = 3. The test for null matters because the Configrater
// categories are null while that root is absent and would otherwise match a null argument.
int CManGuiCustomizeBuild::ListIndexOf(MstItem category) const {
  for (int t = 0; t < 6; ++t)
    for (int p = 0; p < 2; ++p)
      if (category != nullptr && categories[static_cast<size_t>(t)][static_cast<size_t>(p)] == category)
        return t * 2 + p;
  return -1;
}

// Turns the one-based value into an index: value 3 gives element 2 of the parent category's list.
// Roots and categories, and a value beyond the list's end, give null.
ManToolEntry* CManGuiCustomizeBuild::EntryOf(MstItem item) {
  if (item == nullptr || ItemValue(item) <= 0) return nullptr;
  ManToolList* list = ListOf(tree.GetParentItem(item));
  const size_t n = static_cast<size_t>(ItemValue(item));
  return list != nullptr && n <= list->size() ? (*list)[n - 1].get() : nullptr;
}

void CManGuiCustomizeBuild::build_fixed_tree() {
  for (int t = 0; t < 5; ++t) {
    MstItem root = tree.InsertItem(kRootTexts[t], kImageRoot, value_data(kRootValue), nullptr);
    roots[static_cast<size_t>(t)] = root;
    categories[static_cast<size_t>(t)][0] = tree.InsertItem("Before", kImageBefore, value_data(kCategoryValue), root);
    categories[static_cast<size_t>(t)][1] = tree.InsertItem("After", kImageAfter, value_data(kCategoryValue), root);
    tree.Expand(root, kMstExpand);
    root->image = kImageRootOpen;
  }
}

void CManGuiCustomizeBuild::set_entry_image(MstItem item, ManToolEntry* e) const {
  if (item != nullptr && e != nullptr) item->image = e->GetDisable() ? kImageDisabled : kImageEnabled;
}

// Adds items for the whole list, numbered from 1, without removing old ones, so clear_entries must
// have run before a refill. An absent Configrater category is skipped, as ListOf gives null for
// it.
void CManGuiCustomizeBuild::fill_category(int list) {
  MstItem category = categories[static_cast<size_t>(list / 2)][static_cast<size_t>(list % 2)];
  ManToolList* entries = ListOf(category);
  if (category == nullptr || entries == nullptr) return;
  intptr_t n = 0;
  for (const auto& e : *entries) {
    MstItem item = tree.InsertItem(e->GetTitle(), kImageEnabled, value_data(++n), category);
    set_entry_image(item, e.get());
  }
  // A phase that holds steps is shown open, so that the steps are seen
  // without opening each phase.
  if (!entries->empty()) {
    tree.Expand(category, kMstExpand);
    // Called by hand to give the category its open picture; OnNew does the same.
    OnItemExpanded(category, true);
  }
}

// Brings the sixth root in line with the shown record and may be called repeatedly: the root is
// inserted only when absent and deleted only when present.
void CManGuiCustomizeBuild::ensure_configurator(bool shown) {
  const size_t c = kConfigRoot;
  if (shown && roots[c] == nullptr) {
    roots[c] = tree.InsertItem(kRootTexts[c], kImageRoot, value_data(kRootValue), nullptr);
    categories[c][0] = tree.InsertItem("Before", kImageBefore, value_data(kCategoryValue), roots[c]);
    categories[c][1] = tree.InsertItem("After", kImageAfter, value_data(kCategoryValue), roots[c]);
  } else if (!shown && roots[c] != nullptr) {
    tree.DeleteItem(roots[c]);
    roots[c] = nullptr;
    // Without this, ListIndexOf would go on comparing against items that no longer exist.
    categories[c] = {};
  }
  if (shown) {
    tree.Expand(roots[c], kMstExpand);
    roots[c]->image = kImageRootOpen;
  }
}

// Removes the entries but keeps roots and categories. Callers deselect first, so that the
// selection list does not hold items deleted here. The first child is fetched anew each time,
// since a deleted item cannot lead to its sibling.
void CManGuiCustomizeBuild::clear_entries() {
  for (auto& pair : categories)
    for (size_t p = 0; p < 2; ++p) {
      MstItem category = pair[p];
      if (category == nullptr) continue;
      while (MstItem child = tree.GetChildItem(category)) tree.DeleteItem(child);
      category->image = p == 0 ? kImageBefore : kImageAfter;
      tree.Expand(category, kMstCollapse);
    }
}

void CManGuiCustomizeBuild::refill_tree() {
  CManCustomizeBuildRecord* r = Shown();
  // Must come before the filling, which needs the Configrater categories in place to show the last
  // two lists.
  ensure_configurator(r != nullptr && r->configurator != 0);
  for (int i = 0; i < CManBuildCmdLists::kCount; ++i) fill_category(i);
}

void CManGuiCustomizeBuild::select_root() {
  // A switch or a reset clears the selection but leaves the caret where it
  // was: on the root already, the root is selected again by hand, as the
  // caret's move that selects it elsewhere does not happen.
  if (tree.GetCaret() != roots[0]) tree.SelectCaret(roots[0], kMstByProgram, 0);
  else if (!tree.IsSelected(roots[0]) || tree.GetSelectedCount() != 1) tree.SelectOnly(roots[0]);
  RefreshFields();
}

// Two levels are kept: the record's flag tells OnOK which records to check and write, and the
// dialog's flag lets OnOK return at once when nothing was edited.
void CManGuiCustomizeBuild::mark_changed() {
  if (CManCustomizeBuildRecord* r = Shown()) r->changed = 1;
  changed = 1;
}

void CManGuiCustomizeBuild::OnInitDialog() {
  build_fixed_tree();
  if (!projects_.empty()) {
    for (CManProject* p : projects_) {
      auto r = std::make_unique<CManCustomizeBuildRecord>();
      r->project = p;
      r->name = p->GetName();
      // A list that fails to copy is reported, but the record is still added, so records_ and
      // targets.items keep the same indexes.
      for (int i = 0; i < CManBuildCmdLists::kCount; ++i)
        if (p->CopyCommandListOut(i, &r->lists[i]) == 0) ManMessageBox(kMsgNoMemory);
      r->configurator = p->GetKind() == kManProjectVantos ? 1 : 0;
      targets.items.push_back(r->name);
      records_.push_back(std::move(r));
    }
    // The active project by name, letters without case, else the first.
    shown_ = 0;
    for (size_t i = 0; i < records_.size(); ++i)
      if (ManEqualNoCase(records_[i]->name, active_)) {
        shown_ = i;
        break;
      }
  } else if (builder_ != nullptr) {
    // Without projects the builder's own lists form the only record. Its project stays null, which
    // write_record takes as the sign to write to the builder and run_entry as the sign not to run.
    // With a single record there is nothing to switch to or export to.
    auto r = std::make_unique<CManCustomizeBuildRecord>();
    r->name = ManCustomizeText(kManStrDefaultRecord);
    for (int i = 0; i < CManBuildCmdLists::kCount; ++i)
      if (builder_->CopyCommandsTo(i, &r->lists[i]) == 0) ManMessageBox(kMsgNoMemory);
    r->configurator = 1;
    targets.items.push_back(r->name);
    records_.push_back(std::move(r));
    targets.enabled = false;
    export_enabled = reset_enabled = false;
  }
  targets.sel = records_.empty() ? -1 : static_cast<int>(shown_);
  refill_tree();
  select_root();
  // Cleared last, so that filling the tree and the fields does not count as an edit.
  changed = 0;
}

// Nothing has to be saved before the switch, since edits already sit in their record. The index
// already shown is ignored, so OnOK can call this for a record in view without rebuilding its
// tree.
void CManGuiCustomizeBuild::OnTargetChosen(int index) {
  if (index < 0 || static_cast<size_t>(index) >= records_.size() || static_cast<size_t>(index) == shown_) return;
  // Set before the refill, which takes its lists from the shown record.
  shown_ = static_cast<size_t>(index);
  targets.sel = index;
  tree.DeselectAll();
  clear_entries();
  refill_tree();
  select_root();
}

// Replaces the shown record's lists with the builder's after a question. Only the record changes
// here; the project gets the lists at OK.
void CManGuiCustomizeBuild::OnReset() {
  CManCustomizeBuildRecord* r = Shown();
  if (builder_ == nullptr || r == nullptr || !reset_enabled) return;
  if (!yes(kMsgResetQuestion)) return;
  tree.DeselectAll();
  clear_entries();
  r->lists.Clear();
  for (int i = 0; i < CManBuildCmdLists::kCount; ++i)
    if (builder_->CopyCommandsTo(i, &r->lists[i]) == 0) {
      // All lists were emptied beforehand, so after a failure the remaining ones stay empty. The
      // tree is still refilled and the record still counts as changed.
      ManMessageBox(kMsgNoMemory);
      break;
    }
  refill_tree();
  mark_changed();
  select_root();
}

void CManGuiCustomizeBuild::OnExport() {
  CManCustomizeBuildRecord* shown = Shown();
  if (shown == nullptr || !export_enabled) return;
  std::vector<std::string> others;
  for (size_t i = 0; i < records_.size(); ++i)
    if (i != shown_) others.push_back(records_[i]->name);
  CManGuiSelectItems choice(others);
  if (ManRunDialog("CManGuiSelectItems", man_select_ids::kDialog, choice) != kManAnswerOk) return;
  size_t from = 0;
  for (const std::string& name : choice.result) {
    // Found from the last one on: the names come in the combo's order.
    size_t at = records_.size();
    for (size_t k = 0; k < records_.size(); ++k) {
      const size_t i = (from + k) % records_.size();
      if (i != shown_ && records_[i]->name == name) {
        at = i;
        break;
      }
    }
    if (at == records_.size()) continue;
    from = at;
    CManCustomizeBuildRecord& target = *records_[at];
    for (int i = 0; i < CManBuildCmdLists::kCount; ++i) {
      // Emptied first because copy_list appends. The target gets entries of its own, so later
      // edits to the shown record do not reach it, and its tree needs no refill as it is not in
      // view.
      target.lists[i].clear();
      copy_list(shown->lists[i], target.lists[i]);
    }
    target.changed = 1;
    changed = 1;
  }
}

// Stops at the first problem. A disabled entry passes without any test, so an incomplete one can
// be kept by switching it off.
bool CManGuiCustomizeBuild::check_entry(ManToolEntry& e, int list) {
  if (e.GetDisable()) return true;
  // The title is measured without its outer blanks, so 255 characters plus a trailing space still
  // pass. The comma shows the box and then yields false.
  if (ManTrim(e.GetTitle()).size() > 255) return ManMessageBox(kMsgTitleTooLong), false;
  const std::string exe = e.GetExeName();
  if (exe.empty()) return ManMessageBox(kMsgNoProgram), false;
  if (exe.size() > 259) return ManMessageBox(kMsgProgramTooLong), false;
  // A program that is not found is a question, not a refusal: Yes lets the entry go on to the
  // remaining checks. The text names root and category, as the same title may occur in several
  // lists.
  if (!ManFindToolProgram(exe)) {
    const std::string where = std::string("[") + kRootTexts[list / 2] + "] [" + (list % 2 == 0 ? "Before" : "After") +
                                     "]\n    Title\t: " + e.GetTitle() + "\n    File\t: " + exe;
    if (!yes(kMsgMissingProgram, where)) return false;
  }
  if (e.GetOption().size() > 255) return ManMessageBox(kMsgOptionTooLong), false;
  if (!ManCheckToolOptionSyntax(e.GetOption()) || !ManCheckToolOptionSyntax(e.GetFileData())) return false;
  const std::string dir = e.GetDirectory();
  if (dir.size() > 259) return ManMessageBox(kMsgDirectoryTooLong), false;
  // Three outcomes: 0 refuses the entry, 2 has the folder itself checked next, and any other value
  // is accepted as it is.
  const int syntax = ManCheckToolDirectorySyntax(dir);
  if (syntax == 0) return false;
  // A plain folder: absolute, and there or made on request.
  return syntax != 2 || ManCheckRunDirectory(dir);
}

bool CManGuiCustomizeBuild::check_record(CManCustomizeBuildRecord& record) {
  // Without the configurator the last two lists have no place in the tree, so they are left out of
  // the check.
  const int lists = record.configurator ? CManBuildCmdLists::kCount : CManBuildCmdLists::kCount - 2;
  for (int i = 0; i < lists; ++i) {
    ManToolList& list = record.lists[i];
    for (size_t n = 0; n < list.size(); ++n) {
      if (check_entry(*list[n], i)) continue;
      MstItem category = categories[static_cast<size_t>(i / 2)][static_cast<size_t>(i % 2)];
      // Here n counts from zero, unlike the items' values. The lookup finds the right item only
      // while this record is the shown one, which OnOK sees to.
      MstItem item = tree.ItemAt(category, static_cast<int>(n));
      tree.DeselectAll();
      tree.SetAnchor(nullptr);
      // Makes the refused entry the only selected one, so that RefreshFields loads its fields for
      // correction.
      tree.SelectCaret(item, kMstByProgram, 0);
      RefreshFields();
      return false;
    }
  }
  return true;
}

// Clears each target list before filling it and stops with a message at the first one that fails;
// the lists after it are not touched.
void CManGuiCustomizeBuild::write_record(CManCustomizeBuildRecord& record) {
  for (int i = 0; i < CManBuildCmdLists::kCount; ++i) {
    int ok = 1;
    if (record.project != nullptr) {
      record.project->ClearCommandList(i);
      ok = record.project->SetCommandList(i, &record.lists[i]);
    } else if (builder_ != nullptr) {
      builder_->ClearCommands(i);
      ok = builder_->CopyCommandsFrom(i, &record.lists[i]);
    }
    if (ok == 0) {
      ManMessageBox(kMsgNoMemory);
      return;
    }
  }
}

// Works in two passes: every changed record is checked before the first is written, so a refusal
// in the second project leaves the first unwritten too.
bool CManGuiCustomizeBuild::OnOK() {
  if (!changed) return true;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i]->changed) continue;
    // The record must be in view before its check, because check_record selects a refused entry in
    // the tree.
    OnTargetChosen(static_cast<int>(i));
    if (!check_record(*records_[i])) return false;
  }
  for (auto& r : records_)
    if (r->changed) {
      write_record(*r);
      r->changed = 0;
    }
  changed = 0;
  return true;
}

// The selection.

CManGuiCustomizeBuild::Normalised CManGuiCustomizeBuild::normalise() const {
  // Reduces the selection so that no entry counts twice. A selected root brings in its categories,
  // and an entry whose category is in the set is dropped. With Compiler and one entry of its After
  // selected, the result is Compiler, Before and After. The set is a copy because it grows while
  // the tree's own list is walked.
  std::vector<MstItem> set = tree.SelectionList();
  for (MstItem item : tree.SelectionList())
    if (ItemValue(item) == kRootValue)
      for (MstItem c = tree.GetChildItem(item); c != nullptr; c = tree.GetNextSiblingItem(c))
        if (std::find(set.begin(), set.end(), c) == set.end()) set.push_back(c);
  Normalised n;
  for (MstItem item : set) {
    if (ItemValue(item) > 0 && std::find(set.begin(), set.end(), tree.GetParentItem(item)) != set.end()) continue;
    n.items.push_back(item);
    // Lets OnDelete ask before a whole filled category goes.
    if (ItemValue(item) == kCategoryValue && tree.ItemHasChildren(item)) n.category_with_entries = true;
  }
  return n;
}

// Expects the normalised items: a category stands for all its entries and a root adds nothing
// itself, since its categories are already there. The raw selection could yield the same entry
// twice.
std::vector<ManToolEntry*> CManGuiCustomizeBuild::selected_entries(const Normalised& n) {
  std::vector<ManToolEntry*> out;
  for (MstItem item : n.items) {
    if (ItemValue(item) > 0) {
      if (ManToolEntry* e = EntryOf(item)) out.push_back(e);
    } else if (ItemValue(item) == kCategoryValue) {
      if (ManToolList* list = ListOf(item))
        for (auto& e : *list) out.push_back(e.get());
    }
  }
  return out;
}

MstItem CManGuiCustomizeBuild::single_entry_item() const {
  if (tree.GetSelectedCount() != 1) return nullptr;
  MstItem item = tree.GetFirstSelected();
  return ItemValue(item) > 0 ? item : nullptr;
}

// Loads the controls from the selection. The boxes sum up all selected entries, while the text
// fields are filled only for a single one and emptied otherwise. fields_loaded_ is false
// meanwhile, and stays so with nothing selected, which makes OnEditChanged ignore what arrives.
void CManGuiCustomizeBuild::RefreshFields() {
  fields_loaded_ = false;
  const Normalised n = normalise();
  if (n.items.empty()) {
    new_enabled = up_enabled = down_enabled = delete_enabled = false;
    return;
  }
  const std::vector<ManToolEntry*> entries = selected_entries(n);
  checks_enabled = !entries.empty();
  enable = checks_enabled ? state_of(entries, &ManToolEntry::GetDisable, true) : kManBoxUnchecked;
  ask = checks_enabled ? state_of(entries, &ManToolEntry::GetAddOptDialog, false) : kManBoxUnchecked;
  output = checks_enabled ? state_of(entries, &ManToolEntry::GetUseOutput, false) : kManBoxUnchecked;
  MstItem single = single_entry_item();
  ManToolEntry* e = EntryOf(single);
  fields_enabled = e != nullptr;
  title = {};
  program = {};
  option = {};
  directory = {};
  file_data = {};
  if (e != nullptr) {
    title.text = e->GetTitle();
    program.text = e->GetExeName();
    option.text = e->GetOption();
    directory.text = e->GetDirectory();
    file_data.text = e->GetFileData();
  }
  fields_loaded_ = true;
  MstItem caret = tree.GetCaret();
  // New, Up and Down go by the caret, Delete and the boxes by the selection. Up and Down are on
  // for an entry at either end as well; move then finds no neighbour and does nothing.
  if (tree.GetSelectedCount() > 1 || caret == nullptr) {
    new_enabled = up_enabled = down_enabled = false;
  } else {
    new_enabled = ItemValue(caret) != kRootValue;
    up_enabled = down_enabled = ItemValue(caret) > 0;
  }
  delete_enabled = !entries.empty();
}

// Sets picture and expanded flag to match a state. It does not open or close the item itself, so
// code that calls tree.Expand on a category also calls this.
void CManGuiCustomizeBuild::OnItemExpanded(MstItem item, bool expanded) {
  if (item == nullptr) return;
  const int v = ItemValue(item);
  if (v == kRootValue) {
    item->image = expanded ? kImageRootOpen : kImageRoot;
  } else if (v == kCategoryValue) {
    // Before is recognised by its place, as it is inserted first under each root.
    const bool before = tree.IndexInParent(item) == 0;
    item->image = before ? (expanded ? kImageBeforeOpen : kImageBefore) : (expanded ? kImageAfterOpen : kImageAfter);
  }
  item->expanded = expanded;
}

void CManGuiCustomizeBuild::OnEditChanged(int id, const std::string& text) {
  namespace ids = man_cbuild_ids;
  if (!fields_loaded_) return;
  MstItem item = single_entry_item();
  ManToolEntry* e = EntryOf(item);
  if (e == nullptr) return;
  switch (id) {
    case ids::kTitle:
      title.text = text;
      // A blank title stays in the field only: the entry and the tree keep the last one, and
      // nothing is marked as changed.
      if (ManTrim(text).empty()) return;
      e->SetTitle(text);
      item->text = e->GetTitle();
      break;
    case ids::kProgram:
      program.text = text;
      e->SetExeName(text);
      break;
    case ids::kOption:
      option.text = text;
      // The entry gets the option without outer blanks, while the field keeps the text as typed,
      // so a space between two words can be entered.
      e->SetOption(ManTrim(text));
      break;
    case ids::kDirectory:
      directory.text = text;
      e->SetDirectory(text);
      break;
    case ids::kFileData:
      file_data.text = text;
      e->SetFileData(text);
      break;
    default: return;
  }
  mark_changed();
}

void CManGuiCustomizeBuild::OnCheckClicked(int id) {
  namespace ids = man_cbuild_ids;
  int* box = id == ids::kEnable ? &enable : id == ids::kAsk ? &ask : id == ids::kOutput ? &output : nullptr;
  if (box == nullptr || !checks_enabled) return;
  // A tri-state box goes on to mixed after checked; here that is unchecked.
  *box = *box == kManBoxUnchecked ? kManBoxChecked : kManBoxUnchecked;
  const bool on = *box == kManBoxChecked;
  const Normalised n = normalise();
  // Every selected entry takes the new state, so a mixed box becomes checked and sets them all
  // alike.
  for (ManToolEntry* e : selected_entries(n)) {
    if (id == ids::kEnable) e->SetDisable(on ? 0 : 1);
    if (id == ids::kAsk) e->SetAddOptDialog(on ? 1 : 0);
    if (id == ids::kOutput) e->SetUseOutput(on ? 1 : 0);
  }
  if (id == ids::kEnable)
    for (MstItem item : n.items) {
      // The entries below a selected category are not in n.items, as normalise drops them, hence
      // the separate walk over its children.
      if (ItemValue(item) > 0) item->image = on ? kImageEnabled : kImageDisabled;
      if (ItemValue(item) == kCategoryValue)
        for (MstItem c = tree.GetChildItem(item); c != nullptr; c = tree.GetNextSiblingItem(c))
          c->image = on ? kImageEnabled : kImageDisabled;
    }
  mark_changed();
}

// Restores the rule that an item's value is its place in the list. It must follow each insertion
// or deletion, or EntryOf would return a neighbour.
void CManGuiCustomizeBuild::renumber(MstItem category) const {
  intptr_t n = 0;
  for (MstItem c = tree.GetChildItem(category); c != nullptr; c = tree.GetNextSiblingItem(c)) set_value(c, ++n);
}

void CManGuiCustomizeBuild::OnNew() {
  MstItem caret = tree.GetCaret();
  if (tree.GetSelectedCount() > 1 || caret == nullptr || ItemValue(caret) == kRootValue) return;
  const bool on_entry = ItemValue(caret) > 0;
  MstItem category = on_entry ? tree.GetParentItem(caret) : caret;
  ManToolList* list = ListOf(category);
  if (list == nullptr) return;
  auto entry = std::make_unique<ManToolEntry>();
  entry->SetTitle(kNewTitle);
  // The caret's one-based value, used as a zero-based index, is the place just behind it: on the
  // second of three entries the new one goes in at index 2 and gets value 3. On a category it goes
  // to the end.
  const size_t at = on_entry ? static_cast<size_t>(ItemValue(caret)) : list->size();
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
  MstItem item = tree.InsertItem(kNewTitle, kImageEnabled, value_data(static_cast<intptr_t>(at + 1)), category,
                                 on_entry ? caret : nullptr);
  // In that example the old third entry still carries 3, the same as the new one, until it becomes
  // 4 here.
  renumber(category);
  tree.Expand(category, kMstExpand);
  OnItemExpanded(category, true);
  tree.DeselectAll();
  tree.SetAnchor(nullptr);
  tree.SelectCaret(item, kMstByProgram, 0);
  mark_changed();
  RefreshFields();
}

void CManGuiCustomizeBuild::OnDelete() {
  const Normalised n = normalise();
  if (n.category_with_entries && !yes(kMsgDeleteCategory)) return;
  bool caret_deleted = false;
  bool any = false;
  // n.items is a copy, so the caret moves below, which change the selection, do not disturb the
  // loop.
  for (MstItem item : n.items) {
    if (!tree.Exists(item)) continue;
    const int v = ItemValue(item);
    if (v > 0) {
      MstItem category = tree.GetParentItem(item);
      ManToolList* list = ListOf(category);
      if (list == nullptr) continue;
      // The caret leaves before its item is deleted, while the neighbours can still be read from
      // it: to the next entry, else the previous one, else the category, which is closed as it
      // becomes empty.
      if (item == tree.GetCaret()) {
        MstItem next = tree.GetNextSiblingItem(item);
        if (next == nullptr) next = tree.GetPrevSiblingItem(item);
        if (next == nullptr) {
          next = category;
          tree.Expand(category, kMstCollapse);
        }
        tree.SelectCaret(next, kMstByProgram, 0);
        caret_deleted = true;
      }
      // The value is read afresh, after earlier deletions renumbered the items. With entries 2 and
      // 3 selected, the first goes at index 1, the other then has value 2 and goes at index 1 too.
      list->erase(list->begin() + (ItemValue(item) - 1));
      tree.DeleteItem(item);
      renumber(category);
      if (list->empty()) OnItemExpanded(category, false);
      any = true;
    } else if (v == kCategoryValue) {
      ManToolList* list = ListOf(item);
      if (list == nullptr) continue;
      MstItem caret = tree.GetCaret();
      // A caret inside the category has to move up to it before the children are deleted.
      if (caret != nullptr && tree.GetParentItem(caret) == item) {
        tree.SelectCaret(item, kMstByProgram, 0);
        caret_deleted = true;
      }
      // Must be read before the list is cleared. Deleting an empty category therefore does not
      // mark the record as changed.
      any = any || !list->empty();
      list->clear();
      while (MstItem child = tree.GetChildItem(item)) tree.DeleteItem(child);
      tree.Expand(item, kMstCollapse);
      OnItemExpanded(item, false);
    }
  }
  // When the caret was not moved above, the selection is brought back to its item alone.
  if (!caret_deleted && tree.GetCaret() != nullptr && tree.ChildCount(nullptr) > 0) {
    MstItem caret = tree.GetCaret();
    tree.SelectOnly(caret);
  }
  RefreshFields();
  if (any) mark_changed();
}

void CManGuiCustomizeBuild::move(bool up) {
  MstItem item = single_entry_item();
  if (item == nullptr) return;
  MstItem other = up ? tree.GetPrevSiblingItem(item) : tree.GetNextSiblingItem(item);
  ManToolList* list = ListOf(tree.GetParentItem(item));
  if (other == nullptr || list == nullptr) return;
  // Neighbours have values one apart, so the lower one less 1 is the index of the first of the
  // pair: 3 and 2 give 1, and elements 1 and 2 change places.
  const size_t low = static_cast<size_t>(std::min(ItemValue(item), ItemValue(other))) - 1;
  std::swap((*list)[low], (*list)[low + 1]);
  // The items keep their places and take the moved entries' texts.
  for (MstItem m : {item, other}) {
    ManToolEntry* e = EntryOf(m);
    m->text = e->GetTitle();
    set_entry_image(m, e);
  }
  tree.DeselectAll();
  tree.SetAnchor(nullptr);
  // The moved entry now belongs to the other item, so the caret goes there and a repeated Up or
  // Down carries the same entry on.
  tree.SelectCaret(other, kMstByProgram, 0);
  mark_changed();
  RefreshFields();
}

// Runs the entry with the project's current configuration; the builder's record has no project and
// runs nothing.
void CManGuiCustomizeBuild::run_entry(const std::string& file) {
  CManCustomizeBuildRecord* r = Shown();
  ManToolEntry* e = EntryOf(single_entry_item());
  if (r == nullptr || r->project == nullptr || e == nullptr) return;
  e->Run(file, kManRunInteractive, r->project->GetCurrentConfig(), nullptr);
}

void CManGuiCustomizeBuild::OnKey(int key, int modifiers) {
  const bool ctrl = (modifiers & kMstCtrl) != 0;
  // New and Delete come before the test for a single entry, as they also work on a category or on
  // several items. The keys below need exactly one entry.
  if (ctrl && key == 'N') return OnNew();
  if (key == kManKeyDelete) return OnDelete();
  MstItem item = single_entry_item();
  if (item == nullptr) return;
  ManToolEntry* e = EntryOf(item);
  if (ctrl && key == 'U') return OnUp();
  if (ctrl && key == 'D') return OnDown();
  if (!ctrl) return;
  if (key == kManKeyF2) {
    ManEditField picked;
    if (!ManPickFileIntoEdit(ManCustomizeText(kManStrSourceFilter), kManPickForgetFolder, {}, &picked, {}).empty())
      run_entry(picked.text);
  } else if (key == kManKeyF3) {
    run_entry({});
  } else if (key == kManKeyF4) {
    if (!clipboard_) clipboard_ = std::make_unique<ManToolEntry>();
    // CopyTo would overwrite the additional option as well, so the clipboard's own value is put
    // back. Pasting with F5 does the same for the entry, so this option does not travel between
    // entries.
    const std::string keep = clipboard_->GetAddOption();
    e->CopyTo(*clipboard_);
    clipboard_->SetAddOption(keep);
  } else if (key == kManKeyF5) {
    if (!clipboard_) return;
    const std::string keep = e->GetAddOption();
    clipboard_->CopyTo(*e);
    e->SetAddOption(keep);
    // The paste bypasses OnEditChanged, so the item's text and picture have to be renewed here.
    item->text = e->GetTitle();
    set_entry_image(item, e);
    mark_changed();
    RefreshFields();
  } else if (key == kManKeyF9) {
    CManCustomizeBuildRecord* r = Shown();
    if (builder_ == nullptr || r == nullptr) return;
    // Gives the shown lists to the builder at once, without waiting for OK and without the checks
    // made there. A later reset then copies these lists.
    for (int i = 0; i < CManBuildCmdLists::kCount; ++i) builder_->ClearCommands(i);
    for (int i = 0; i < CManBuildCmdLists::kCount; ++i) builder_->CopyCommandsFrom(i, &r->lists[i]);
  }
}

void CManGuiCustomizeBuild::OnBrowseProgram() {
  if (!fields_enabled) return;
  // The picker works on a copy. The chosen path reaches the field and the entry through
  // OnEditChanged, and a cancelled choice leaves both alone.
  ManEditField picked = program;
  const std::string path = ManPickFileIntoEdit(ManCustomizeText(kManStrProgramFilter), kProgramPickerSlot,
                                               ManCustomizeText(kManStrToolSettings), &picked, {});
  if (path.empty()) return;
  OnEditChanged(man_cbuild_ids::kProgram, path);
  // Only a blank title or one of the two placeholder titles is replaced by a name taken from the
  // path; a title the user typed stays.
  const std::string t = ManTrim(title.text);
  if (t.empty() || t == kNewTitle || t == "NoTitle")
    OnEditChanged(man_cbuild_ids::kTitle, ManSplitPathParts(path, kManPartsNameExt));
}

void CManGuiCustomizeBuild::OnBrowseDirectory() {
  if (!fields_enabled) return;
  // Starts from the present directory, and a result of 0 leaves it unchanged.
  std::string folder = directory.text;
  if (ManGetHost().browse_for_folder(ManCustomizeText(kManStrToolSettings), folder) == 0) return;
  OnEditChanged(man_cbuild_ids::kDirectory, folder);
}

// Builds the menu for either macro button. An item without text and command is a separator, and
// the numbers are the commands that OnMacroCommand turns into macros.
std::vector<ManMacroMenuItem> CManGuiCustomizeBuild::MacroMenu(int button) const {
  const auto text = [](const char* english) { return ManCustomizeMenuText(english); };
  // Pairs labels and commands by position, so the order of ids matters: the third is the relative
  // path, whose number falls outside the run in some groups.
  const auto file_group = [&](const char* name, std::array<uint32_t, 8> ids) {
    ManMacroMenuItem group{text(name), 0, {}};
    const char* parts[8] = {"Full path name",       "Directory",       "Relative path",  "Base name",
                            "Extension",            "Short full path name", "Short directory", "Short base name"};
    for (size_t i = 0; i < 8; ++i) {
      // Puts a separator before the sixth label, where the short names begin.
      if (i == 5) group.items.push_back({});
      group.items.push_back({text(parts[i]), ids[i], {}});
    }
    return group;
  };
  std::vector<ManMacroMenuItem> menu = {
      file_group("Build file", {37016, 37017, 37037, 37022, 37018, 37019, 37020, 37021}),
      file_group("Load module file", {37023, 37024, 37038, 37025, 37026, 37027, 37028, 37029}),
      file_group("Project file", {37030, 37031, 37039, 37032, 37033, 37034, 37035, 37036}),
      file_group("Workspace file", {37044, 37045, 37046, 37047, 37048, 37049, 37050, 37051}),
      {},
      {text("Project directory"), 37042, {}},
      {text("Target file directory"), 37043, {}},
      {text("Object file directory"), 37014, {}},
      {text("List file directory"), 37015, {}},
      {},
      {text("Project configuration name"), 37052, {}},
      {},
      {text("Environment variable"), 37040, {}},
      {},
      {text("Temporary file"), 37041, {}},
  };
  if (button == man_cbuild_ids::kFileMacros) {
    menu.pop_back();  // the temporary file's own macro
    menu.pop_back();  // and the separator before it
  }
  return menu;
}

void CManGuiCustomizeBuild::OnMacroCommand(int button, uint32_t command) {
  const char* macro = ManMacroOfPickerCommand(command);
  if (macro == nullptr || !fields_enabled) return;
  const bool to_file = button == man_cbuild_ids::kFileMacros;
  // MacroMenu leaves this command out for the file button, and it is refused here as well.
  if (to_file && command == 37041) return;
  ManEditField& edit = to_file ? file_data : option;
  // Replaces the selected text in the field only; the call after it carries the whole new text
  // into the entry and marks the change.
  ManEditReplaceSel(edit, macro);
  OnEditChanged(to_file ? man_cbuild_ids::kFileData : man_cbuild_ids::kOption, edit.text);
}

// Without an open workspace, or with an empty one, the project list stays empty and the dialog
// edits the builder's lists. OnInitDialog has to run before ManRunDialog, so that the records,
// tree and fields are ready when the dialog is handed over.
int ManRunCustomizeBuild() {
  std::vector<CManProject*> projects;
  std::string active;
  if (CManWorkspace* w = ManGetWorkspace()) {
    for (ManPos pos = w->GetFirstProjectPos(); pos != nullptr;)
      if (CManProject* p = w->GetNextProject(pos)) projects.push_back(p);
    if (CManProject* a = w->GetActiveProject()) active = a->GetName();
  }
  CManSettings* s = ManGetSettings();
  CManGuiCustomizeBuild dialog(projects, s != nullptr ? &s->builder() : nullptr, active);
  dialog.OnInitDialog();
  return ManRunDialog("CManGuiCustomizeBuild", man_cbuild_ids::kDialog, dialog);
}
