/*
 * Keeps the tree as a map from id to Item, where an item names its parent and lists its children
 * in order; top-level ids sit in top_. Lookups go through find, so an unknown id gives a neutral
 * answer or changes nothing. Changes of structure or look end in structure_changed or
 * item_changed, which call back at once or, under the lock, only leave a mark. kNoItem and
 * kRootLevel are both 0, so a walk up by parent ends by itself at the top level.
 */
#include "common/srcgui/model/tree_control.h"

#include <algorithm>

namespace srcgui {

namespace {

const std::vector<TreeItem> kNone;
const std::string kEmpty;

// Folds only A to Z, so the order does not depend on a locale; other bytes compare by value from 0
// to 255. When one text begins the other, the shorter comes first: "ab" against "ABC" gives -1.
int compare_nocase(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    const int x = lower(static_cast<unsigned char>(a[i])), y = lower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

const TreeControl::Item* TreeControl::find(TreeItem item) const {
  auto it = items_.find(item);
  return it == items_.end() ? nullptr : &it->second;
}

TreeControl::Item* TreeControl::find(TreeItem item) {
  auto it = items_.find(item);
  return it == items_.end() ? nullptr : &it->second;
}

// The parent must be the root level or an existing item, since the result of find is used
// unchecked; insert tests this first.
std::vector<TreeItem>& TreeControl::child_list(TreeItem parent) {
  if (parent == kRootLevel) return top_;
  return find(parent)->children;
}

TreeItem TreeControl::insert(TreeItem parent, std::string text, int image, int selected_image, InsertAt where,
                             uintptr_t data) {
  if (parent != kRootLevel && find(parent) == nullptr) return kNoItem;
  const TreeItem id = next_++;
  Item item;
  item.text = std::move(text);
  item.image = image;
  item.selected_image = selected_image;
  item.data = data;
  item.parent = parent;
  std::vector<TreeItem>& list = child_list(parent);
  auto at = list.end();
  if (where == InsertAt::kFirst) {
    at = list.begin();
  } else if (where == InsertAt::kSorted) {
    // Equal texts go behind those already there: "b" into a, B, c lands at index 2. The search
    // relies on the siblings being in compare_nocase order already.
    at = std::upper_bound(list.begin(), list.end(), item.text,
                          [this](const std::string& t, TreeItem other) { return compare_nocase(t, find(other)->text) < 0; });
  }
  list.insert(at, id);
  items_.emplace(id, std::move(item));
  structure_changed();
  return id;
}

// The children go first, because the item's own list is read during the loop; erasing other
// entries of an unordered_map leaves it valid. The parent's list is not touched here, so remove
// unlinks the top item itself.
void TreeControl::erase_below(TreeItem item) {
  Item* it = find(item);
  for (TreeItem c : it->children) erase_below(c);
  if (caret_ == item) caret_ = kNoItem;
  items_.erase(item);
}

bool TreeControl::remove(TreeItem item) {
  Item* it = find(item);
  if (it == nullptr) return false;
  std::vector<TreeItem>& list = child_list(it->parent);
  list.erase(std::find(list.begin(), list.end(), item));
  erase_below(item);
  structure_changed();
  return true;
}

// next_ is not set back, so an id kept from before does not name one of the next items inserted.
void TreeControl::remove_all() {
  items_.clear();
  top_.clear();
  caret_ = kNoItem;
  structure_changed();
}

TreeItem TreeControl::parent(TreeItem item) const {
  const Item* it = find(item);
  return it == nullptr ? kNoItem : it->parent;
}

const std::vector<TreeItem>& TreeControl::children(TreeItem parent) const {
  if (parent == kRootLevel) return top_;
  const Item* it = find(parent);
  return it == nullptr ? kNone : it->children;
}

TreeItem TreeControl::first_child(TreeItem parent) const {
  const auto& list = children(parent);
  return list.empty() ? kNoItem : list.front();
}

int TreeControl::row(TreeItem item) const {
  const Item* it = find(item);
  if (it == nullptr) return -1;
  const auto& list = children(it->parent);
  return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
}

TreeItem TreeControl::next_sibling(TreeItem item) const {
  const int r = row(item);
  // An unknown id has to stop here: parent would answer 0 for it, and children would then give the
  // top-level list.
  if (r < 0) return kNoItem;
  const auto& list = children(parent(item));
  return static_cast<size_t>(r) + 1 < list.size() ? list[static_cast<size_t>(r) + 1] : kNoItem;
}

TreeItem TreeControl::previous_sibling(TreeItem item) const {
  const int r = row(item);
  if (r <= 0) return kNoItem;
  return children(parent(item))[static_cast<size_t>(r) - 1];
}

const std::string& TreeControl::text(TreeItem item) const {
  const Item* it = find(item);
  return it == nullptr ? kEmpty : it->text;
}

void TreeControl::set_text(TreeItem item, std::string text) {
  if (Item* it = find(item)) {
    it->text = std::move(text);
    item_changed(item);
  }
}

int TreeControl::image(TreeItem item) const {
  const Item* it = find(item);
  return it == nullptr ? -1 : it->image;
}

int TreeControl::selected_image(TreeItem item) const {
  const Item* it = find(item);
  return it == nullptr ? -1 : it->selected_image;
}

void TreeControl::set_images(TreeItem item, int image, int selected_image) {
  if (Item* it = find(item)) {
    if (it->image == image && it->selected_image == selected_image) return;
    it->image = image;
    it->selected_image = selected_image;
    item_changed(item);
  }
}

bool TreeControl::bold(TreeItem item) const {
  const Item* it = find(item);
  return it != nullptr && it->bold;
}

void TreeControl::set_bold(TreeItem item, bool bold) {
  if (Item* it = find(item)) {
    it->bold = bold;
    item_changed(item);
  }
}

uintptr_t TreeControl::data(TreeItem item) const {
  const Item* it = find(item);
  return it == nullptr ? 0 : it->data;
}

void TreeControl::set_data(TreeItem item, uintptr_t data) {
  if (Item* it = find(item)) it->data = data;
}

bool TreeControl::expanded(TreeItem item) const {
  const Item* it = find(item);
  return it != nullptr && it->expanded;
}

void TreeControl::expand(TreeItem item, bool expanded) {
  if (Item* it = find(item)) {
    if (it->expanded == expanded) return;
    it->expanded = expanded;
    item_changed(item);
  }
}

bool TreeControl::selected_state(TreeItem item) const {
  const Item* it = find(item);
  return it != nullptr && it->selected;
}

void TreeControl::set_selected_state(TreeItem item, bool selected) {
  if (Item* it = find(item)) {
    if (it->selected == selected) return;
    it->selected = selected;
    item_changed(item);
  }
}

void TreeControl::select(TreeItem item) {
  if (item != kNoItem && find(item) == nullptr) return;
  const TreeItem old = caret_;
  if (old != kNoItem) set_selected_state(old, false);
  caret_ = item;
  if (item != kNoItem) set_selected_state(item, true);
  // set_selected_state told of the old item while caret_ still named it, or not at all if its
  // state was already off; this notice comes after the caret has moved.
  if (old != item && old != kNoItem) item_changed(old);
  if (item != kNoItem) item_changed(item);
}

void TreeControl::ensure_visible(TreeItem item) {
  for (TreeItem p = parent(item); p != kNoItem; p = parent(p)) expand(p, true);
}

// The lock is a flag, not a count, so one unlock lifts any number of locks. However many changes
// were held, on_structure is called once, and pending_ is cleared before it so that changes made
// in the callback are handled afresh.
void TreeControl::lock_redraw(bool locked) {
  locked_ = locked;
  if (!locked && pending_) {
    pending_ = false;
    if (on_structure) on_structure();
  }
}

void TreeControl::structure_changed() {
  if (locked_) {
    pending_ = true;
    return;
  }
  if (on_structure) on_structure();
}

// Under the lock the item's id is not kept, so a held item change comes out later as on_structure
// for the whole tree.
void TreeControl::item_changed(TreeItem item) {
  if (locked_) {
    pending_ = true;
    return;
  }
  if (on_item) on_item(item);
}

}  // namespace srcgui
