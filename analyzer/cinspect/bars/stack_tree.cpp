/*
 * Keeps a tree of stack-file items in step with the project's file list. A record borrows a raw
 * pointer to an entry that the host's list owns, so ReloadStackFiles, which replaces those
 * entries, has to be followed by Refresh before a record is read again. Selection is spread over
 * the tree's caret, the marks on items, multi_selection and last_clicked_, the anchor for Shift
 * clicks. The click and key handlers change these together, and GetNextSelected and the menu
 * conditions read the result.
 */
#include "analyzer/cinspect/bars/stack_tree.h"

#include <unistd.h>

#include <algorithm>

#include "analyzer/cinspect/app/ids.h"
#include "common/ui/model/resources.h"

namespace cinspect {

using srcgui::kNoItem;
using srcgui::TreeItem;

namespace {

void remove_first(std::vector<std::string>& list, const std::string& path) {
  auto it = std::find_if(list.begin(), list.end(), [&](const std::string& s) { return same_path(s, path); });
  if (it != list.end()) list.erase(it);
}

}  // namespace

// The entry is found by its address, so another entry with the same path is no match. Ownership
// moves to the result before the emptied slot is erased, which lets DeleteItem still read the path
// afterwards. A null list, a null entry or an unknown one gives nullptr and leaves the list as it
// was.
std::unique_ptr<CProjectFile> ProjectHost::take_file(const CProjectFile* entry) const {
  if (files == nullptr || entry == nullptr) return nullptr;
  auto it = std::find_if(files->begin(), files->end(), [&](const auto& p) { return p.get() == entry; });
  if (it == files->end()) return nullptr;
  std::unique_ptr<CProjectFile> out = std::move(*it);
  files->erase(it);
  return out;
}

CStackCtrl::CStackCtrl(ProjectHost& host)
    : CTreeCtrlView({ids::kStackTree, ids::kToggleExpand, ids::kCollapse, ids::kToggleExpand + ids::kMenuTextBase}),
      host_(host) {}

bool CStackCtrl::SetRoot(const std::string& text) {
  last_clicked_ = kNoItem;
  // A new root starts empty: the entries of the old one go with it.
  if (root_ != kNoItem) {
    tree_.remove(root_);
    records_.clear();
  }
  root_ = tree_.insert(srcgui::kRootLevel, text, 0, 0, srcgui::InsertAt::kFirst);
  if (root_ == kNoItem) return false;
  tree_.set_bold(root_, true);
  return true;
}

bool CStackCtrl::AddEntry(const CTreeItemData& r) {
  if (root_ == kNoItem || r.entry == nullptr) return false;
  const TreeItem item = tree_.insert(root_, r.entry->name(), 1, 1, srcgui::InsertAt::kSorted);
  if (item == kNoItem) return false;
  records_[item] = r;
  tree_.expand(root_, true);
  return true;
}

void CStackCtrl::Clear() {
  records_.clear();
  last_clicked_ = kNoItem;
  multi_selection = false;
  root_ = kNoItem;
  DeleteAllItems();
}

const CTreeItemData* CStackCtrl::record(TreeItem item) const {
  auto it = records_.find(item);
  return it == records_.end() ? nullptr : &it->second;
}

// The caret's file comes first, then marked children in tree order. A result of 0 is ambiguous by
// itself: one selected file gives 0 with item set to it, no file gives 0 with item set to kNoItem,
// so the caller has to test item as well.
int CStackCtrl::GetNextSelected(CTreeItemData& out, TreeItem& item) {
  const TreeItem caret = tree_.caret();
  if (const CTreeItemData* r = record(caret)) {
    out = *r;
    item = caret;
    // Dropping the caret makes the next call pass over this branch and go on to the marked
    // children.
    if (multi_selection) tree_.select(kNoItem);
    return multi_selection ? 1 : 0;
  }
  for (TreeItem c : tree_.children(root_)) {
    if (!tree_.selected_state(c)) continue;
    out = *record(c);
    item = c;
    tree_.select(kNoItem);
    return 1;
  }
  item = kNoItem;
  return 0;
}

TreeItem CStackCtrl::GetFirstChild(TreeItem parent, CTreeItemData& out) const {
  const TreeItem c = tree_.first_child(parent);
  if (const CTreeItemData* r = record(c)) out = *r;
  return c;
}

TreeItem CStackCtrl::FindByPath(CTreeItemData& out, const std::string& path) const {
  for (TreeItem c : tree_.children(root_)) {
    const CTreeItemData* r = record(c);
    if (r != nullptr && r->entry != nullptr && same_path(r->entry->path(), path)) {
      out = *r;
      return c;
    }
  }
  return kNoItem;
}

int CStackCtrl::OpenEntry(TreeItem item) {
  const CTreeItemData* r = record(item);
  if (r != nullptr && r->entry != nullptr && host_.open_source) host_.open_source(r->entry->path(), 1, 0);
  return 1;
}

// The list entry is taken before anything else changes, so a failure there leaves project, records
// and tree untouched. The local owner keeps the file alive until both path lists are purged; r
// points into records_ and must not be used after the erase.
bool CStackCtrl::DeleteItem(TreeItem item) {
  const CTreeItemData* r = record(item);
  if (r == nullptr) return false;
  std::unique_ptr<CProjectFile> entry = host_.take_file(r->entry);
  if (!entry) return false;
  if (host_.project != nullptr) {
    remove_first(host_.project->stack_files, entry->path());
    remove_first(host_.project->rp_stack_files, entry->path());
  }
  records_.erase(item);
  return CTreeCtrlView::DeleteItem(item);
}

void CStackCtrl::ClearFileSelection() {
  if (root_ == kNoItem) return;
  for (TreeItem c : tree_.children(root_)) tree_.set_selected_state(c, false);
}

bool CStackCtrl::ReloadStackFiles(bool register_passing) {
  if (host_.project == nullptr || host_.files == nullptr) return false;
  CAnaProject& p = *host_.project;
  const std::vector<std::string>& list = p.family == 1 && register_passing ? p.rp_stack_files : p.stack_files;
  // Stack entries are replaced as a set, and null slots are kept. A listed path whose file is
  // missing gets no entry but stays in the project's list, so it can reappear at a later reload.
  std::erase_if(*host_.files, [](const std::unique_ptr<CProjectFile>& f) { return f && f->kind == kKindStack; });
  for (const std::string& path : list)
    if (::access(path.c_str(), F_OK) == 0) host_.files->push_back(std::make_unique<CProjectFile>(path, kKindStack));
  return true;
}

void CStackCtrl::Refresh(const std::string& project_name, bool stack_tool_on) {
  Clear();
  LockRedraw(true);
  SetRoot(std::string(ui::text(ids::kStackRoot)) + "(" + project_name + ")");
  if (stack_tool_on && host_.files != nullptr)
    for (const std::unique_ptr<CProjectFile>& f : *host_.files)
      if (f && f->kind == kKindStack) AddEntry({0, f.get()});
  LockRedraw(false);
}

void CStackCtrl::left_click(TreeItem item, Click how) {
  if (item == kNoItem || !tree_.exists(item)) return;
  // Read before any select call, which moves the caret: the Ctrl and Shift cases need the old
  // position.
  const TreeItem left = tree_.caret();
  switch (how) {
    case Click::kPlain:
      ClearFileSelection();
      multi_selection = false;
      if (item != last_clicked_) {
        tree_.set_selected_state(item, true);
        last_clicked_ = item;
      }
      tree_.select(item);
      return;
    case Click::kCtrl:
      if (record(item) != nullptr) {
        // The caret's move takes the mark of the item left: it is set after.
        tree_.select(item);
        tree_.set_selected_state(item, true);
        if (record(left) != nullptr) tree_.set_selected_state(left, true);
        multi_selection = true;
      } else if (item == root_) {
        tree_.set_selected_state(root_, false);
        tree_.select(left);
      }
      return;
    case Click::kShift: {
      // A range in progress keeps its anchor, so further Shift clicks grow or shrink it from the
      // same end. Otherwise the anchor is the old caret, or the clicked item when there was none.
      if (!multi_selection || last_clicked_ == kNoItem) last_clicked_ = left != kNoItem ? left : item;
      multi_selection = true;
      tree_.select(item);
      if (item == last_clicked_) {
        ClearFileSelection();
        tree_.set_selected_state(item, true);
        multi_selection = false;
        return;
      }
      // The root as one end: the range starts at the first file.
      const std::vector<TreeItem>& files = tree_.children(root_);
      auto place = [&](TreeItem t) {
        if (t == root_) return 0;
        const auto it = std::find(files.begin(), files.end(), t);
        return it == files.end() ? -1 : static_cast<int>(it - files.begin());
      };
      // With files f0 to f3, the anchor on f2 and a click on f0, a is 2 and b is 0, so f0 to f2
      // are marked and f3 is unmarked. An end that is neither the root nor a child of it gives -1,
      // and the lo >= 0 test then unmarks the whole list.
      const int a = place(last_clicked_), b = place(item);
      const int lo = std::min(a, b), hi = std::max(a, b);
      for (size_t i = 0; i < files.size(); ++i)
        tree_.set_selected_state(files[i], static_cast<int>(i) >= lo && static_cast<int>(i) <= hi && lo >= 0);
      if (root_ != kNoItem) tree_.set_selected_state(root_, false);
      return;
    }
  }
}

void CStackCtrl::right_press(TreeItem item) {
  if (item == kNoItem || !tree_.exists(item)) {
    tree_.select(kNoItem);
    return;
  }
  const TreeItem left = tree_.caret();
  if (!multi_selection && item != last_clicked_) ClearFileSelection();
  // A press on a marked item keeps the group for the context menu; on an unmarked one it reduces
  // the selection to that item.
  if (!tree_.selected_state(item)) {
    ClearFileSelection();
    tree_.set_selected_state(item, true);
    multi_selection = false;
  }
  last_clicked_ = item;
  tree_.select(item);
  // After a multi-selection the item left stays marked.
  if (multi_selection && left != kNoItem && left != item) tree_.set_selected_state(left, true);
}

void CStackCtrl::move_caret(TreeItem target, bool mark_new) {
  // With no sibling in the key's direction the target is kNoItem, and even a multi-selection
  // survives the key.
  if (target == kNoItem) return;
  const TreeItem left = tree_.caret();
  if (multi_selection) {
    ClearFileSelection();
    multi_selection = false;
  }
  if (left != kNoItem && tree_.image(left) == 2) tree_.set_selected_state(left, false);
  tree_.select(target);
  if (mark_new && tree_.image(target) == 1) tree_.set_selected_state(target, true);
}

void CStackCtrl::key_down() {
  const TreeItem caret = tree_.caret();
  if (caret != kNoItem) move_caret(tree_.next_sibling(caret), false);
}

void CStackCtrl::key_up() {
  const TreeItem caret = tree_.caret();
  if (caret != kNoItem) move_caret(tree_.previous_sibling(caret), true);
}

void CStackCtrl::key_delete() {
  if (host_.send_command) host_.send_command(ids::kRemoveFiles);
}

bool CStackCtrl::item_selected() const {
  const TreeItem caret = tree_.caret();
  // The kNoItem test keeps an empty tree, where root_ is kNoItem too, from counting as a selected
  // root.
  return caret != kNoItem && (caret == root_ || record(caret) != nullptr);
}

bool CStackCtrl::single_file_selected() const { return record(tree_.caret()) != nullptr && !multi_selection; }

}  // namespace cinspect
