// The project trees of the analyser's and the checker's panes: the
// project's root above two folders (the C sources first, the headers
// last), one item per member sorted by its label under its folder and
// carrying the program's record of it, and the state of a selection of
// several files (an anchor and whether more than one is chosen). The
// files count in list order, the first folder's before the last one's, so
// that a range from one folder reaches into the other; how a file shows
// that it is chosen, and the menus, are each program's own.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/srcgui/model/tree_view.h"
#include "common/ui/model/project_tree.h"

namespace srcgui {

template <class Record>
class ProjectTree : public CTreeCtrlView {
 public:
  using CTreeCtrlView::CTreeCtrlView;

  TreeItem root() const { return root_; }
  TreeItem first_folder() const { return first_; }
  TreeItem last_folder() const { return last_; }
  TreeItem anchor() const { return anchor_; }
  bool multi() const { return multi_; }

  const Record* record(TreeItem item) const {
    auto it = records_.find(item);
    return it == records_.end() ? nullptr : &it->second;
  }
  bool is_file(TreeItem item) const { return record(item) != nullptr; }
  ui::ProjectNode node_of(TreeItem item) const {
    if (item == kNoItem) return ui::ProjectNode::kNone;
    if (item == root_) return ui::ProjectNode::kRoot;
    if (item == first_ || item == last_) return ui::ProjectNode::kFolder;
    return is_file(item) ? ui::ProjectNode::kFile : ui::ProjectNode::kNone;
  }

  // The files of a folder in tree order; none for no folder.
  std::vector<TreeItem> files_of(TreeItem folder) const {
    if (folder == kNoItem) return {};
    return tree_.children(folder);
  }
  // Every file in list order: the first folder's, then the last one's.
  std::vector<TreeItem> files() const {
    std::vector<TreeItem> out = files_of(first_);
    const std::vector<TreeItem> last = files_of(last_);
    out.insert(out.end(), last.begin(), last.end());
    return out;
  }
  // Whether the item lies between a and b, both included, in list order
  // (the root before everything, a folder just before its first file).
  bool between(TreeItem item, TreeItem a, TreeItem b) const {
    const int p = place_of(item), pa = place_of(a), pb = place_of(b);
    return p >= std::min(pa, pb) && p <= std::max(pa, pb);
  }
  // The file shown beyond a folder's end: below the first folder's last
  // file the last folder's first, above the last folder's first file the
  // first folder's last while that folder is open.
  TreeItem file_across(TreeItem item, bool down) const {
    const TreeItem folder = tree_.parent(item);
    if (folder == kNoItem || last_ == kNoItem) return kNoItem;
    if (down) return folder == first_ ? tree_.first_child(last_) : kNoItem;
    if (folder != last_ || !tree_.expanded(first_)) return kNoItem;
    const std::vector<TreeItem> above = files_of(first_);
    return above.empty() ? kNoItem : above.back();
  }

 protected:
  // The root, bold and open.
  TreeItem insert_root(const std::string& label, int image, InsertAt where) {
    root_ = tree_.insert(kRootLevel, label, image, image, where);
    if (root_ == kNoItem) return kNoItem;
    tree_.set_bold(root_, true);
    return root_;
  }
  // The two folders below the root, which then opens.
  bool insert_folders(const std::string& first_label, const std::string& last_label, int image, int selected_image) {
    first_ = tree_.insert(root_, first_label, image, selected_image, InsertAt::kFirst);
    if (first_ == kNoItem) return false;
    last_ = tree_.insert(root_, last_label, image, selected_image, InsertAt::kLast);
    if (last_ == kNoItem) return false;
    tree_.expand(root_, true);
    return true;
  }
  // A file under its folder, sorted by its label, with its record.
  TreeItem insert_file(TreeItem folder, const std::string& label, int image, int selected_image, const Record& r) {
    if (folder == kNoItem) return kNoItem;
    const TreeItem item = tree_.insert(folder, label, image, selected_image, InsertAt::kSorted);
    if (item != kNoItem) records_[item] = r;
    return item;
  }
  // What the tree keeps of an item being deleted.
  void forget(TreeItem item) {
    records_.erase(item);
    if (anchor_ == item) anchor_ = kNoItem;
  }
  // Every item deleted and the tree's state with them.
  void reset() {
    records_.clear();
    root_ = first_ = last_ = anchor_ = kNoItem;
    multi_ = false;
    DeleteAllItems();
  }

  TreeItem root_ = kNoItem, first_ = kNoItem, last_ = kNoItem;
  TreeItem anchor_ = kNoItem;
  bool multi_ = false;
  std::unordered_map<TreeItem, Record> records_;

 private:
  int place_of(TreeItem item) const {
    if (item == root_) return -1;
    const int firsts = static_cast<int>(files_of(first_).size());
    if (item == first_) return 0;
    if (item == last_) return 2 * firsts;
    const TreeItem folder = tree_.parent(item);
    return 2 * ((folder == last_ ? firsts : 0) + tree_.row(item)) + 1;
  }
};

}  // namespace srcgui
