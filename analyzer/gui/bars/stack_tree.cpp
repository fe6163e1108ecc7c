#include "analyzer/gui/bars/stack_tree.h"

#include <algorithm>

#include "analyzer/gui/app/ids.h"

namespace cinspect {

using srcgui::kNoItem;
using srcgui::TreeItem;

namespace {

void remove_first(std::vector<std::string>& list, const std::string& path) {
  auto it = std::find_if(list.begin(), list.end(), [&](const std::string& s) { return same_path(s, path); });
  if (it != list.end()) list.erase(it);
}

}  // namespace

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
  root_ = kNoItem;
  DeleteAllItems();
}

const CTreeItemData* CStackCtrl::record(TreeItem item) const {
  auto it = records_.find(item);
  return it == records_.end() ? nullptr : &it->second;
}

int CStackCtrl::GetNextSelected(CTreeItemData& out, TreeItem& item) {
  const TreeItem caret = tree_.caret();
  if (const CTreeItemData* r = record(caret)) {
    out = *r;
    item = caret;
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

void CStackCtrl::ClearFileSelection() {
  if (root_ == srcgui::kNoItem) return;
  for (TreeItem c : tree_.children(root_)) tree_.set_selected_state(c, false);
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

}  // namespace cinspect
