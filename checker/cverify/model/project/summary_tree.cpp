/*
 * Builds the summary tree from the root down, root, folders, then files, and turns mouse input
 * into what the frame should show or which menu it should offer. Each file item carries its
 * summary's path as its record, and having one is what tells a file from a folder on a double
 * click.
 */
#include "checker/cverify/model/project/summary_tree.h"

namespace cverify::project {

using srcgui::InsertAt;

namespace {

constexpr ui::FolderPictures kFolderPictures[] = {{kSumFolder, kSumFolderOpen}};

}  // namespace

CPrjSumTree::CPrjSumTree() : ProjectTree({kSummaryTreeId, kToggleExpand, kCollapseText, kExpandText}) {}

bool CPrjSumTree::InsertRoot(const std::string& label) {
  // Folder handles from an earlier root must not outlive it, as InsertSummary picks its parent
  // from these two.
  first_ = last_ = kNoItem;
  if (insert_root(label, kSumRoot, InsertAt::kLast) == kNoItem) return false;
  tree_.expand(root_, true);
  return true;
}

bool CPrjSumTree::InsertFolders() {
  return insert_folders("SRC", "INCLUDE", kSumFolder, kSumFolder);
}

TreeItem CPrjSumTree::InsertSummary(const std::string& label, const std::string& path, const std::string& extension) {
  const TreeItem folder = extension == ".c" ? first_ : last_;
  const TreeItem item = insert_file(folder, label, kSumFile, kSumFileSelected, path);
  if (item == kNoItem) return kNoItem;
  tree_.set_images(folder, kSumFolderOpen, kSumFolderOpen);
  tree_.expand(folder, true);
  return item;
}

bool CPrjSumTree::DeleteItem(TreeItem item) {
  // The record is dropped only after the view has deleted the item, so a refused delete keeps the
  // item's path.
  if (!CTreeCtrlView::DeleteItem(item)) return false;
  forget(item);
  return true;
}

void CPrjSumTree::DeleteAllSummaries() { reset(); }

CPrjSumTree::Show CPrjSumTree::double_click(TreeItem item) {
  if (item == kNoItem) return Show::kNothing;
  if (item == root_) return Show::kProjectSummary;
  if (path(item) != nullptr) {
    tree_.select(item);
    return Show::kFileSummary;
  }
  // Chosen before the toggle, hence the negation: a folder that is open now gets the closed
  // picture, then closes.
  const int shown = ui::FolderPicture(kFolderPictures, kSumFolder, !tree_.expanded(item));
  tree_.set_images(item, shown, shown);
  tree_.toggle(item);
  return Show::kNothing;
}

void CPrjSumTree::left_press(TreeItem item) {
  if (item != kNoItem) tree_.select(item);
}

void CPrjSumTree::right_press(TreeItem item) { tree_.select(item); }

int CPrjSumTree::context_menu() const {
  switch (node_of(tree_.caret())) {
    case ui::ProjectNode::kFile: return 2;
    case ui::ProjectNode::kRoot: return 1;
    default: return 0;
  }
}

}  // namespace cverify::project
