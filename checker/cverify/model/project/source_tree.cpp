/*
 * Keeps the project's source tree, a root with the folders SRC and INCLUDE, and turns mouse and
 * key presses into marks on its files. A mark is stored nowhere but in the file's normal picture,
 * which the check list and the removal of files read back. anchor_ is the file a Shift range
 * starts from, and multi_ tells that marking by Ctrl or Shift is under way; the press and key
 * handlers keep both in step with the pictures. The tree is built in order: root, folders, then
 * files.
 */
#include "checker/cverify/model/project/source_tree.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/output_file.h"

namespace cverify::project {

using srcgui::InsertAt;
using srcgui::TreeControl;

// Goes in display order and stops at closed items: a closed root yields nothing, a closed folder
// only itself. The root is not passed to f.
void for_each_visible(const TreeControl& tree, TreeItem root, const std::function<void(TreeItem)>& f) {
  if (root == kNoItem || !tree.expanded(root)) return;
  // Two levels below the root are all the project trees have.
  for (TreeItem folder : tree.children(root)) {
    f(folder);
    if (!tree.expanded(folder)) continue;
    for (TreeItem item : tree.children(folder)) f(item);
  }
}

namespace {

constexpr ui::FolderPictures kFolderPictures[] = {{kSrcFolder, kSrcFolderOpen}};

}  // namespace

CPrjSrcTree::CPrjSrcTree()
    : ProjectTree({kSourceTreeId, kToggleExpand, kCollapseText, kExpandText}) {}

// The old item handles are dropped first, as they would point into the former tree. The root is
// opened because for_each_visible does not go below a closed one.
bool CPrjSrcTree::InsertRoot(const std::string& project_name) {
  first_ = last_ = anchor_ = kNoItem;
  if (insert_root(project_name, kSrcRoot, InsertAt::kLast) == kNoItem) return false;
  tree_.expand(root_, true);
  return true;
}

bool CPrjSrcTree::InsertFolders() {
  return insert_folders("SRC", "INCLUDE", kSrcFolder, kSrcFolder);
}

// Fails until InsertFolders has made the folders. The file starts with the plain picture and the
// marked one for when it is selected, so it can look marked while marked() says no.
bool CPrjSrcTree::InsertFile(const SrcFileEntry& e, bool source) {
  const TreeItem folder = source ? first_ : last_;
  if (folder == kNoItem) return false;
  if (insert_file(folder, e.short_name, source ? kSrcSource : kSrcHeader, source ? kSrcSourceMarked : kSrcHeaderMarked,
                  e) == kNoItem)
    return false;
  tree_.set_images(folder, kSrcFolderOpen, kSrcFolderOpen);
  if (!tree_.expanded(folder)) tree_.expand(folder, true);
  return true;
}

void CPrjSrcTree::DeleteAllFiles() { reset(); }

bool CPrjSrcTree::DeleteItem(TreeItem item) {
  if (!CTreeCtrlView::DeleteItem(item)) return false;
  forget(item);
  return true;
}

bool CPrjSrcTree::is_source(TreeItem item) const { return is_file(item) && tree_.parent(item) == first_; }

bool CPrjSrcTree::marked(TreeItem item) const {
  const int i = tree_.image(item);
  return is_file(item) && (i == kSrcSourceMarked || i == kSrcHeaderMarked);
}

std::vector<TreeItem> CPrjSrcTree::marked_files() const {
  std::vector<TreeItem> out;
  for (TreeItem i : files())
    if (marked(i)) out.push_back(i);
  return out;
}

void CPrjSrcTree::mark(TreeItem item) {
  if (!is_file(item)) return;
  const int m = is_source(item) ? kSrcSourceMarked : kSrcHeaderMarked;
  tree_.set_images(item, m, m);
}

void CPrjSrcTree::unmark(TreeItem item, bool by_ctrl) {
  if (!is_file(item)) return;
  const bool s = is_source(item);
  // Taken away by Ctrl while it is the caret, it must not look marked.
  tree_.set_images(item, s ? kSrcSource : kSrcHeader, by_ctrl ? (s ? kSrcSource : kSrcHeader)
                                                              : (s ? kSrcSourceMarked : kSrcHeaderMarked));
}

// The second test finds files that Ctrl unmarked: both their pictures are plain, and unmark gives
// the selected one its marked look back.
void CPrjSrcTree::UnmarkAll() {
  for (TreeItem i : files())
    if (marked(i) || tree_.selected_image(i) == tree_.image(i)) unmark(i);
}

// Without multi_ the anchor is taken to be the only mark, which saves the walk over all files.
void CPrjSrcTree::make_only_mark(TreeItem item) {
  if (multi_) {
    UnmarkAll();
    multi_ = false;
  } else if (anchor_ != kNoItem) {
    unmark(anchor_);
  }
  mark(item);
  anchor_ = item;
}

void CPrjSrcTree::MarkFirstFile() {
  multi_ = false;
  TreeItem first = kNoItem;
  for (TreeItem folder : {first_, last_})
    if (first == kNoItem && folder != kNoItem && tree_.has_children(folder)) first = tree_.first_child(folder);
  anchor_ = first;
  if (first == kNoItem) return;
  mark(first);
  tree_.select(first);
}

// Counts the pictures because multi_ is also true after a Ctrl press that left a single mark.
bool CPrjSrcTree::HasMultipleMarks() const {
  int n = 0;
  for (TreeItem i : files())
    if (marked(i) && ++n >= 2) return true;
  return false;
}

// Meant to be called until it returns false. The record is copied before DeleteItem forgets it,
// and the loop ends there, so it never goes on over a changed list. The extension follows the
// folder, not the file's name.
bool CPrjSrcTree::TakeNextMarked(SrcFileEntry& e, std::string& extension) {
  for (TreeItem i : files()) {
    if (!marked(i)) continue;
    e = *record(i);
    extension = is_source(i) ? ".c" : ".h";
    DeleteItem(i);
    return true;
  }
  return false;
}

std::vector<TreeItem> CPrjSrcTree::visible() const {
  std::vector<TreeItem> out;
  if (root_ == kNoItem) return out;
  out.push_back(root_);
  for_each_visible(tree_, root_, [&](TreeItem i) { out.push_back(i); });
  return out;
}

TreeItem CPrjSrcTree::visual_neighbour(TreeItem item, bool down) const {
  const std::vector<TreeItem> v = visible();
  auto it = std::find(v.begin(), v.end(), item);
  if (it == v.end()) return kNoItem;
  if (down) return it + 1 == v.end() ? kNoItem : *(it + 1);
  return it == v.begin() ? kNoItem : *(it - 1);
}

// Mode 1 takes marked files of both folders, other modes take sources whether marked or not.
// last_summary keeps its old value when no file is written.
bool CPrjSrcTree::WriteCheckList(const std::string& path, int mode, std::string& last_summary) const {
  plat::OutputFile out;
  // A folder or a device in the list's place: the caller tells it by the
  // name (errno names it too).
  if (!out.open(path, "wb")) return false;
  for_each_visible(tree_, root_, [&](TreeItem i) {
    const SrcFileEntry* e = entry(i);
    if (e == nullptr) return;
    if (mode == 1 ? !marked(i) : !is_source(i)) return;
    std::fputs(e->long_name.c_str(), out.stream());
    std::fputc('\n', out.stream());
    last_summary = e->summary_long;
  });
  return out.finish(true);
}

void CPrjSrcTree::left_press(TreeItem item, bool ctrl, bool shift) {
  if (!is_file(item)) {
    // Shift alone on a folder is the control's.
    if (shift && !ctrl) return;
    tree_.select(item);
    return;
  }
  if (ctrl) {
    const TreeItem current = tree_.caret();
    // The first Ctrl press takes the caret's file into the group, so the file chosen before stays
    // marked.
    if (!multi_ && is_file(current)) mark(current);
    if (!marked(item)) mark(item);
    else if (HasMultipleMarks()) unmark(item, true);
    multi_ = true;
    tree_.select(item);
    return;
  }
  if (shift) {
    UnmarkAll();
    multi_ = false;
    // The anchor stays put, so a further Shift press draws a new range from the same file.
    mark(anchor_);
    if (item == anchor_) return;
    multi_ = true;
    mark(item);
    tree_.select(item);
    // Every file between the anchor and the pressed one, in list order
    // (a range from SRC reaches into INCLUDE and back).
    if (!is_file(anchor_)) return;
    for (TreeItem f : files())
      if (between(f, anchor_, item)) mark(f);
    return;
  }
  make_only_mark(item);
  tree_.select(item);
  if (on_anchor_moved) on_anchor_moved(item);
}

void CPrjSrcTree::right_press(TreeItem item) {
  if (!is_file(item)) {
    tree_.select(item);
    return;
  }
  // A press on a file of a marked group keeps the group, so that the menu's commands apply to all
  // of it.
  if (!multi_ && item != anchor_) UnmarkAll();
  if (!marked(item)) {
    UnmarkAll();
    mark(item);
    multi_ = false;
  }
  anchor_ = item;
  tree_.select(item);
}

const SrcFileEntry* CPrjSrcTree::double_click(TreeItem item) {
  if (item == kNoItem) return nullptr;
  if (multi_) {
    UnmarkAll();
    multi_ = false;
  }
  if (item == root_) return nullptr;
  if (node_of(item) == ui::ProjectNode::kFolder) {
    // The picture is chosen for the state after the toggle below, hence the negation.
    const int shown = ui::FolderPicture(kFolderPictures, kSrcFolder, !tree_.expanded(item));
    tree_.set_images(item, shown, shown);
    tree_.toggle(item);
    return nullptr;
  }
  // The file opened is the one marked, even when no press came first.
  if (is_file(item)) {
    make_only_mark(item);
    tree_.select(item);
  }
  return entry(item);
}

bool CPrjSrcTree::arrow_key(bool down, bool shift, bool ctrl) {
  const TreeItem current = tree_.caret();
  if (ctrl) {
    if (const TreeItem t = visual_neighbour(current, down)) tree_.select(t);
    return true;
  }
  if (!shift) {
    const TreeItem t = visual_neighbour(current, down);
    if (t == kNoItem) return true;
    if (is_file(t)) {
      make_only_mark(t);
      if (on_anchor_moved) on_anchor_moved(t);
    }
    tree_.select(t);
    return true;
  }
  if (!is_file(current)) return true;
  TreeItem target = down ? tree_.next_sibling(current) : tree_.previous_sibling(current);
  // Across the folders only from a file that is shown next to INCLUDE.
  if (target == kNoItem && last_ != kNoItem && visual_neighbour(current, down) == last_)
    target = file_across(current, down);
  if (!is_file(target)) return true;
  // Going back shrinks the range: with a, b and c marked and the caret on c, Shift+Up finds b
  // marked and unmarks c.
  if (multi_ && marked(target)) {
    unmark(current);
  } else if (!multi_) {
    mark(current);
  }
  mark(target);
  multi_ = true;
  tree_.select(target);
  return true;
}

// The result is the position of a popup in kSourceMenu.
int CPrjSrcTree::context_menu(bool project_open) const {
  switch (node_of(tree_.caret())) {
    case ui::ProjectNode::kFile: return 3;
    case ui::ProjectNode::kRoot: return project_open ? 2 : 1;
    default: return 0;
  }
}

}  // namespace cverify::project
