/*
 * Shows the project's sources and headers in two folders and ties each file item to a record that
 * points to the file's entry. AddEntry creates the pair, and DeleteItem takes the entry out of the
 * file list, the project and the tree, in that order. Clicks first move the caret and then let
 * selection_changed bring the selected states into line, with multi_ telling whether a multiple
 * selection is under way and anchor_ where a Shift range starts. GetNextSelected hands the
 * selection to a caller one item at a time.
 */
#include "analyzer/cinspect/bars/project_tree.h"

#include <unistd.h>

#include <algorithm>

#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/bars/stack_tree.h"

namespace cinspect {

using srcgui::InsertAt;
using srcgui::kNoItem;
using srcgui::TreeItem;

namespace {

constexpr ui::FolderPictures kFolderPictures[] = {{kImageFolder, kImageFolderOpen}};

}  // namespace

CProjectCtrl::CProjectCtrl(ProjectHost& host)
    : ProjectTree({ids::kProjectTree, ids::kToggleExpand, ids::kCollapse, ids::kToggleExpand + ids::kMenuTextBase}),
      host_(host) {}

void CProjectCtrl::set_stack_mark(TreeItem item, int16_t mark) {
  if (auto it = records_.find(item); it != records_.end()) it->second.stack_mark = mark;
}

void CProjectCtrl::insert_project(const std::string& name, const std::string& source_text,
                                  const std::string& header_text) {
  insert_root(name, kImageRoot, InsertAt::kFirst);
  insert_folders(source_text, header_text, kImageFolder, kImageFolderOpen);
}

void CProjectCtrl::SetRootText(const std::string& text) {
  if (root_ != kNoItem) tree_.set_text(root_, text);
}

bool CProjectCtrl::AddEntry(const CTreeItemData& r) {
  if (r.entry == nullptr) return false;
  TreeItem folder = kNoItem;
  int image = 0;
  // Headers go to the last folder, the other three kinds to the first; a stack file has no place
  // in this tree and is refused.
  switch (r.entry->kind) {
    case kKindNone: folder = first_, image = kImageKindNone; break;
    case kKindSource: folder = first_, image = kImageSource; break;
    case kKindOther: folder = first_, image = kImageOther; break;
    case kKindHeader: folder = last_, image = kImageHeader; break;
    default: return false;
  }
  if (folder == kNoItem) return false;
  if (insert_file(folder, r.entry->name(), image, image, r) == kNoItem) return false;
  tree_.set_images(folder, kImageFolder, kImageFolderOpen);
  tree_.expand(folder, true);
  return true;
}

void CProjectCtrl::mark(const std::string& path, int source_image, int header_image) {
  for (auto [folder, image] : {std::pair{first_, source_image}, std::pair{last_, header_image}})
    for (TreeItem c : entries_of(folder)) {
      const CTreeItemData* r = record(c);
      // The search does not stop at a match, so both folders are gone through; the path must be
      // spelled exactly as in the entry.
      if (r != nullptr && r->entry != nullptr && r->entry->path() == path) tree_.set_images(c, image, image);
    }
}

void CProjectCtrl::MarkEntriesA(const std::string& path) { mark(path, kImageSourceMarkA, kImageHeaderMarkA); }
void CProjectCtrl::MarkEntriesB(const std::string& path) { mark(path, kImageSourceMarkB, kImageHeaderMarkB); }

void CProjectCtrl::ScanChildItems() {
  auto restored = [](int image) {
    switch (image) {
      case kImageSourceMarkB:
      case kImageSourceMarkA: return static_cast<int>(kImageSource);
      case kImageRestored9: return static_cast<int>(kImageKindNone);
      case kImageRestored10: return static_cast<int>(kImageRestored4);
      case kImageRestored11: return static_cast<int>(kImageOther);
      default: return image;
    }
  };
  for (TreeItem c : entries_of(first_)) {
    const int i = restored(tree_.image(c));
    tree_.set_images(c, i, i);
  }
  for (TreeItem c : entries_of(last_)) {
    const int i = tree_.image(c);
    if (i == kImageHeaderMarkB || i == kImageHeaderMarkA) tree_.set_images(c, kImageHeader, kImageHeader);
  }
}

bool CProjectCtrl::DeleteItem(TreeItem item) {
  const CTreeItemData* r = record(item);
  if (r == nullptr || r->entry == nullptr) return false;
  CProjectFile* entry = r->entry;
  const std::string path = entry->path();
  if (entry->kind == kKindSource) {
    // For main.c these are main.q and main.dea in the output folder; only an entry of the source
    // kind has them removed.
    const std::string out = host_.project != nullptr ? host_.project->output_folder : std::string();
    // A removed source's database and dependency file go with it; a file
    // that is not there is no failure.
    ::unlink(JoinPath(out, ReplaceExtension(entry->name(), "q")).c_str());
    ::unlink(JoinPath(out, ReplaceExtension(entry->name(), "dea")).c_str());
    if (host_.remove_dependency) host_.remove_dependency(path);
  }
  // Ownership passes here, and the entry lives on until the reset below, so its pointer can still
  // be taken out of the project's sources first.
  std::unique_ptr<CProjectFile> owned = host_.take_file(entry);
  if (!owned) return false;
  // The parent has to be asked while the item is still in the tree.
  const bool in_source = tree_.parent(item) == first_;
  if (host_.project != nullptr) {
    if (in_source) {
      auto& s = host_.project->sources;
      s.erase(std::remove(s.begin(), s.end(), entry), s.end());
    } else {
      auto& h = host_.project->headers;
      auto it = std::find_if(h.begin(), h.end(), [&](const std::string& p) { return same_path(p, path); });
      if (it != h.end()) h.erase(it);
    }
  }
  owned.reset();
  // The record goes together with the entry it points to, so that a later lookup finds nothing
  // instead of a dangling pointer.
  forget(item);
  return CTreeCtrlView::DeleteItem(item);
}

void CProjectCtrl::Clear() { reset(); }

int CProjectCtrl::GetNextSelected(CTreeItemData& out, int& kind, TreeItem& item) {
  const TreeItem caret = tree_.caret();
  // In a single selection the caret is the whole answer, and 0 ends the caller's loop. In a
  // multiple one the caret comes first and is then cleared, so that the next call goes on to the
  // selected states in the folders.
  if (const CTreeItemData* r = record(caret)) {
    out = *r;
    kind = r->entry != nullptr ? r->entry->kind : 0;
    item = caret;
    if (multi_) tree_.select(kNoItem);
    return multi_ ? 1 : 0;
  }
  for (TreeItem folder : {first_, last_})
    for (TreeItem c : entries_of(folder)) {
      // The selected state is not cleared here, so the caller has to delete the item before it
      // calls again; otherwise the same one comes back.
      if (!tree_.selected_state(c)) continue;
      const CTreeItemData* r = record(c);
      out = *r;
      kind = r->entry != nullptr ? r->entry->kind : 0;
      item = c;
      tree_.select(kNoItem);
      return 1;
    }
  item = kNoItem;
  return 0;
}

void CProjectCtrl::ClearFileSelection() {
  for (TreeItem folder : {first_, last_})
    for (TreeItem c : entries_of(folder)) tree_.set_selected_state(c, false);
}

void CProjectCtrl::selection_changed(TreeItem old_item, TreeItem new_item, Cause cause) {
  switch (cause) {
    case Cause::kRight:
      if (multi_ && old_item != kNoItem) tree_.set_selected_state(old_item, true);
      return;
    case Cause::kPlain:
      ClearFileSelection();
      multi_ = false;
      tree_.set_selected_state(new_item, true);
      anchor_ = new_item;
      return;
    case Cause::kCtrl:
      if (is_entry(new_item)) {
        if (is_entry(old_item)) tree_.set_selected_state(old_item, true);
        multi_ = true;
      } else if (is_entry(old_item)) {
        // Files alone can join a multiple selection: a Ctrl click on the root or a folder sends
        // the caret back to the file it left.
        tree_.select(old_item);
        tree_.set_selected_state(new_item, false);
      }
      return;
    case Cause::kShift: {
      // The first Shift click fixes the anchor at the old caret; further ones keep it, so the
      // range is drawn anew from the same item.
      if (!multi_) anchor_ = old_item;
      multi_ = true;
      const bool ends_root_and_source = (anchor_ == root_ && new_item == first_) || (anchor_ == first_ && new_item == root_);
      // These cases give no range of files, so the selection falls back to the clicked item alone.
      if (new_item == anchor_ || anchor_ == kNoItem || ends_root_and_source) {
        ClearFileSelection();
        tree_.set_selected_state(new_item, true);
        multi_ = false;
        if (anchor_ == kNoItem) anchor_ = new_item;
        return;
      }
      for (TreeItem c : files()) tree_.set_selected_state(c, between(c, anchor_, new_item));
      // The root or a folder may bound a range but is not part of it.
      for (TreeItem end : {anchor_, new_item})
        if (!is_entry(end)) tree_.set_selected_state(end, false);
      return;
    }
  }
}

void CProjectCtrl::left_click(TreeItem item, Click how) {
  if (item == kNoItem || !tree_.exists(item)) return;
  const TreeItem old_item = tree_.caret();
  if (item == old_item) return;
  tree_.select(item);
  selection_changed(old_item, item, how == Click::kPlain ? Cause::kPlain : how == Click::kCtrl ? Cause::kCtrl : Cause::kShift);
}

void CProjectCtrl::right_press(TreeItem item) {
  if (item == kNoItem || !tree_.exists(item)) return;
  if (!multi_ && item != anchor_) ClearFileSelection();
  // A press on an item already selected keeps a multiple selection; a press on another item
  // replaces it with that item.
  if (!tree_.selected_state(item)) {
    ClearFileSelection();
    tree_.set_selected_state(item, true);
    multi_ = false;
  }
  anchor_ = item;
  const TreeItem old_item = tree_.caret();
  if (item == old_item) return;
  tree_.select(item);
  selection_changed(old_item, item, Cause::kRight);
}

void CProjectCtrl::move_caret(TreeItem target) {
  if (target == kNoItem) return;
  const TreeItem old_item = tree_.caret();
  // A key move ends a multiple selection; where there is no target to move to, the return above
  // leaves it standing.
  if (multi_) {
    ClearFileSelection();
    multi_ = false;
  }
  tree_.select(target);
  const int old_image = tree_.image(old_item);
  if (old_image >= 8 && old_image <= 12) tree_.set_selected_state(old_item, true);
}

void CProjectCtrl::key_down() {
  const TreeItem caret = tree_.caret();
  if (caret == kNoItem) return;
  TreeItem next = tree_.next_sibling(caret);
  if (next == kNoItem) next = file_across(caret, true);
  move_caret(next);
}

void CProjectCtrl::key_up() {
  const TreeItem caret = tree_.caret();
  if (caret == kNoItem) return;
  TreeItem prev = tree_.previous_sibling(caret);
  // The item shown above the header folder, unless that is the source
  // folder itself.
  if (prev == kNoItem) prev = file_across(caret, false);
  move_caret(prev);
}

void CProjectCtrl::key_delete() {
  if (host_.send_command) host_.send_command(ids::kRemoveFiles);
}

void CProjectCtrl::double_click(TreeItem item) {
  const int image = tree_.image(item);
  if (image == kImageFolder || image == kImageFolderOpen) {
    // The picture says what the click does: a closed one opens.
    const bool open = image == kImageFolder;
    const int shown = ui::FolderPicture(kFolderPictures, image, open);
    // Both slots get the new picture, as the next double click reads the folder's state from it: a
    // closed one opens, an open one closes.
    tree_.set_images(item, shown, shown);
    tree_.expand(item, open);
    return;
  }
  if (image == kImageRoot) {
    tree_.toggle(item);
    return;
  }
  const CTreeItemData* r = record(item);
  if (r != nullptr && r->entry != nullptr && host_.open_source) host_.open_source(r->entry->path(), 1, 0);
}

CProjectCtrl::MenuFlags CProjectCtrl::context_menu() const {
  MenuFlags f;
  const ui::ProjectNode node = node_of(tree_.caret());
  // The root is targeted whether or not several files are selected; a file counts as selected only
  // while multi_ is off.
  if (node == ui::ProjectNode::kRoot) f.root_targeted = true;
  else if (node == ui::ProjectNode::kFile && !multi_) f.file_selected = true;
  return f;
}

void MarkFunctionFiles(CProjectCtrl& files, CStackCtrl& stack, const std::vector<std::string>& callerSources,
                       const std::string& definingSource) {
  files.ScanChildItems();
  files.ClearFileSelection();
  stack.ClearFileSelection();
  for (const std::string& s : callerSources) files.MarkEntriesB(s);
  // Marked last, so that a source that is both a caller and the defining one ends up with mark A.
  files.MarkEntriesA(definingSource);
}

}  // namespace cinspect
