#include "analyzer/gui/bars/project_tree.h"

#include <unistd.h>

#include <algorithm>

#include "analyzer/gui/app/ids.h"
#include "analyzer/gui/app/list_utils.h"
#include "analyzer/gui/app/paths.h"
#include "analyzer/gui/bars/stack_tree.h"

namespace cinspect {

using srcgui::InsertAt;
using srcgui::kNoItem;
using srcgui::TreeItem;

namespace {

bool is_entry_image(int image) { return (image >= 2 && image <= 6) || (image >= 8 && image <= 14); }

}  // namespace

CProjectCtrl::CProjectCtrl(ProjectHost& host)
    : CTreeCtrlView({ids::kProjectTree, ids::kToggleExpand, ids::kCollapse, ids::kToggleExpand + ids::kMenuTextBase}),
      host_(host) {}

const CTreeItemData* CProjectCtrl::record(TreeItem item) const {
  auto it = records_.find(item);
  return it == records_.end() ? nullptr : &it->second;
}

void CProjectCtrl::set_stack_mark(TreeItem item, int16_t mark) {
  if (auto it = records_.find(item); it != records_.end()) it->second.stack_mark = mark;
}

void CProjectCtrl::insert_project(const std::string& name, const std::string& source_text,
                                  const std::string& header_text) {
  root_ = tree_.insert(srcgui::kRootLevel, name, kImageRoot, kImageRoot, InsertAt::kFirst);
  tree_.set_bold(root_, true);
  source_ = tree_.insert(root_, source_text, kImageFolder, kImageFolderOpen, InsertAt::kFirst);
  header_ = tree_.insert(root_, header_text, kImageFolder, kImageFolderOpen, InsertAt::kLast);
  tree_.expand(root_, true);
}

void CProjectCtrl::SetRootText(const std::string& text) {
  if (root_ != kNoItem) tree_.set_text(root_, text);
}

bool CProjectCtrl::AddEntry(const CTreeItemData& r) {
  if (r.entry == nullptr) return false;
  TreeItem folder = kNoItem;
  int image = 0;
  switch (r.entry->kind) {
    case kKindNone: folder = source_, image = kImageKindNone; break;
    case kKindSource: folder = source_, image = kImageSource; break;
    case kKindOther: folder = source_, image = kImageOther; break;
    case kKindHeader: folder = header_, image = kImageHeader; break;
    default: return false;
  }
  if (folder == kNoItem) return false;
  const TreeItem item = tree_.insert(folder, r.entry->name(), image, image, InsertAt::kSorted);
  if (item == kNoItem) return false;
  records_[item] = r;
  tree_.set_images(folder, kImageFolder, kImageFolderOpen);
  tree_.expand(folder, true);
  return true;
}

std::vector<TreeItem> CProjectCtrl::entries_of(TreeItem folder) const {
  if (folder == kNoItem) return {};
  return tree_.children(folder);
}

void CProjectCtrl::mark(const std::string& path, int source_image, int header_image) {
  for (auto [folder, image] : {std::pair{source_, source_image}, std::pair{header_, header_image}})
    for (TreeItem c : entries_of(folder)) {
      const CTreeItemData* r = record(c);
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
  for (TreeItem c : entries_of(source_)) {
    const int i = restored(tree_.image(c));
    tree_.set_images(c, i, i);
  }
  for (TreeItem c : entries_of(header_)) {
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
    const std::string out = host_.project != nullptr ? host_.project->output_folder : std::string();
    // A removed source's database and dependency file go with it; a file
    // that is not there is no failure.
    ::unlink(JoinPath(out, ReplaceExtension(entry->name(), "q")).c_str());
    ::unlink(JoinPath(out, ReplaceExtension(entry->name(), "dea")).c_str());
    if (host_.remove_dependency) host_.remove_dependency(path);
  }
  std::unique_ptr<CProjectFile> owned = host_.take_file(entry);
  if (!owned) return false;
  const bool in_source = tree_.parent(item) == source_;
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
  records_.erase(item);
  if (anchor_ == item) anchor_ = kNoItem;
  return CTreeCtrlView::DeleteItem(item);
}

void CProjectCtrl::Clear() {
  records_.clear();
  root_ = source_ = header_ = kNoItem;
  multi_ = false;
  anchor_ = kNoItem;
  DeleteAllItems();
}

int CProjectCtrl::GetNextSelected(CTreeItemData& out, int& kind, TreeItem& item) {
  const TreeItem caret = tree_.caret();
  if (const CTreeItemData* r = record(caret)) {
    out = *r;
    kind = r->entry != nullptr ? r->entry->kind : 0;
    item = caret;
    if (multi_) tree_.select(kNoItem);
    return multi_ ? 1 : 0;
  }
  for (TreeItem folder : {source_, header_})
    for (TreeItem c : entries_of(folder)) {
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
  for (TreeItem folder : {source_, header_})
    for (TreeItem c : entries_of(folder)) tree_.set_selected_state(c, false);
}

int CProjectCtrl::place_of(TreeItem item) const {
  if (item == root_) return -1;
  const int sources = static_cast<int>(entries_of(source_).size());
  if (item == source_) return 0;
  if (item == header_) return 2 * sources;
  const TreeItem folder = tree_.parent(item);
  const int row = tree_.row(item);
  return 2 * ((folder == header_ ? sources : 0) + row) + 1;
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
        tree_.select(old_item);
        tree_.set_selected_state(new_item, false);
      }
      return;
    case Cause::kShift: {
      if (!multi_) anchor_ = old_item;
      multi_ = true;
      const bool ends_root_and_source = (anchor_ == root_ && new_item == source_) || (anchor_ == source_ && new_item == root_);
      if (new_item == anchor_ || anchor_ == kNoItem || ends_root_and_source) {
        ClearFileSelection();
        tree_.set_selected_state(new_item, true);
        multi_ = false;
        if (anchor_ == kNoItem) anchor_ = new_item;
        return;
      }
      const int a = place_of(anchor_), b = place_of(new_item);
      const int lo = std::min(a, b), hi = std::max(a, b);
      for (TreeItem folder : {source_, header_})
        for (TreeItem c : entries_of(folder)) {
          const int p = place_of(c);
          tree_.set_selected_state(c, p >= lo && p <= hi);
        }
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
  if (next == kNoItem && tree_.parent(caret) == source_ && source_ != kNoItem) next = tree_.first_child(header_);
  move_caret(next);
}

void CProjectCtrl::key_up() {
  const TreeItem caret = tree_.caret();
  if (caret == kNoItem) return;
  TreeItem prev = tree_.previous_sibling(caret);
  if (prev == kNoItem && tree_.parent(caret) == header_ && header_ != kNoItem) {
    // The item shown above the header folder, unless that is the source
    // folder itself.
    const auto& sources = entries_of(source_);
    if (tree_.expanded(source_) && !sources.empty()) prev = sources.back();
  }
  move_caret(prev);
}

void CProjectCtrl::key_delete() {
  if (host_.send_command) host_.send_command(ids::kRemoveFiles);
}

void CProjectCtrl::double_click(TreeItem item) {
  const int image = tree_.image(item);
  if (image == kImageFolder || image == kImageFolderOpen) {
    const int flipped = 1 - image;
    tree_.set_images(item, flipped, flipped);
    tree_.expand(item, flipped == kImageFolderOpen);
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
  const int image = tree_.image(tree_.caret());
  if (image == kImageRoot) f.root_targeted = true;
  else if (is_entry_image(image) && !multi_) f.file_selected = true;
  return f;
}

void MarkFunctionFiles(CProjectCtrl& files, CStackCtrl& stack, const std::vector<std::string>& callerSources,
                       const std::string& definingSource) {
  files.ScanChildItems();
  files.ClearFileSelection();
  stack.ClearFileSelection();
  for (const std::string& s : callerSources) files.MarkEntriesB(s);
  files.MarkEntriesA(definingSource);
}

}  // namespace cinspect
