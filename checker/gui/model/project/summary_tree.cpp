/*
 * Shows the project's files in a tree of one root and two folders and says which summary a click
 * asks for. An item with an entry in paths_ is a file, and the clicks and the menu choice rely on
 * this. InsertRoot comes first, then InsertFolders, then InsertSummary.
 */
#include "checker/gui/model/project/summary_tree.h"

namespace cverify::project {

using srcgui::InsertAt;

CPrjSumTree::CPrjSumTree() : CTreeCtrlView({kSummaryTreeId, kToggleExpand, kCollapseText, kExpandText}) {}

bool CPrjSumTree::InsertRoot(const std::string& label) {
  root_ = src_ = include_ = kNoItem;
  root_ = tree_.insert(srcgui::kRootLevel, label, kSumRoot, kSumRoot, InsertAt::kLast);
  if (root_ == kNoItem) return false;
  tree_.set_bold(root_, true);
  tree_.expand(root_, true);
  return true;
}

bool CPrjSumTree::InsertFolders() {
  return ProjectTreeInsertFirstFolder(tree_, root_, src_) && ProjectTreeInsertLastFolder(tree_, root_, include_);
}

TreeItem CPrjSumTree::InsertSummary(const std::string& label, const std::string& path, const std::string& extension) {
  // Just the exact extension ".c" goes to the source folder; anything else lands among the
  // headers.
  const TreeItem folder = extension == ".c" ? src_ : include_;
  if (folder == kNoItem) return kNoItem;
  const TreeItem item = tree_.insert(folder, label, kSumFile, kSumFileSelected, InsertAt::kSorted);
  if (item == kNoItem) return kNoItem;
  paths_[item] = path;
  tree_.set_images(folder, kSumFolderOpen, kSumFolderOpen);
  tree_.expand(folder, true);
  return item;
}

bool CPrjSumTree::DeleteItem(TreeItem item) {
  // The path is dropped only after the item is really gone, so a file still shown keeps its path.
  if (!CTreeCtrlView::DeleteItem(item)) return false;
  paths_.erase(item);
  return true;
}

void CPrjSumTree::DeleteAllSummaries() {
  paths_.clear();
  root_ = src_ = include_ = kNoItem;
  DeleteAllItems();
}

const std::string* CPrjSumTree::path(TreeItem item) const {
  auto it = paths_.find(item);
  return it == paths_.end() ? nullptr : &it->second;
}

CPrjSumTree::Show CPrjSumTree::double_click(TreeItem item) {
  if (item == kNoItem) return Show::kNothing;
  if (item == root_) return Show::kProjectSummary;
  if (path(item) != nullptr) {
    tree_.select(item);
    return Show::kFileSummary;
  }
  // Read before the toggle, so an open folder gets the closed image.
  const bool open = tree_.expanded(item);
  tree_.set_images(item, open ? kSumFolder : kSumFolderOpen, open ? kSumFolder : kSumFolderOpen);
  tree_.toggle(item);
  return Show::kNothing;
}

void CPrjSumTree::left_press(TreeItem item) {
  if (item != kNoItem) tree_.select(item);
}

// Unlike left_press this passes kNoItem on too.
void CPrjSumTree::right_press(TreeItem item) { tree_.select(item); }

int CPrjSumTree::context_menu() const {
  const TreeItem c = tree_.caret();
  if (path(c) != nullptr) return 2;
  if (c != kNoItem && c == root_) return 1;
  return 0;
}

}  // namespace cverify::project
