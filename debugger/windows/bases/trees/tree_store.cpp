/*
 * Keeps a forest of heap-allocated items, which the store owns from Insert until destroy, and the
 * caret, top row and insert mark that point into it. Inserting, deleting and sorting relink the
 * neighbours and then report through changed(). Deletion also moves the caret and top row off the
 * dying subtree. Row positions are not stored but found by walking from the first visible item, so
 * their cost grows with the distance.
 */
#include "debugger/windows/bases/trees/tree_store.h"

#include <algorithm>
#include <climits>
#include <vector>

TreeStore::~TreeStore() {
  // The views are gone by now: no notifications.
  events_ = nullptr;
  Delete(nullptr);
}

TreeItem* TreeStore::Insert(TreeItem* parent, const std::string& label, TreeItem* after) {
  auto* item = new TreeItem;
  item->parent = parent;
  item->label = label;
  // These references stand for the parent's end pointers or the store's own, so the linking below
  // serves both levels.
  TreeItem*& first = parent != nullptr ? parent->first_child : first_;
  TreeItem*& last = parent != nullptr ? parent->last_child : last_;
  if (after == kTreeFirst) {
    item->next = first;
    if (first != nullptr) first->prev = item;
    first = item;
    if (last == nullptr) last = item;
  } else {
    // The order of the tests matters: kTreeLast is a marker address, not an object, and must be
    // ruled out before after->parent is read. Inserting X after A in A, B gives X the neighbours A
    // and B and leaves last at B.
    TreeItem* prev = (after == kTreeLast || after == nullptr || after->parent != parent) ? last : after;
    item->prev = prev;
    item->next = prev != nullptr ? prev->next : first;
    if (item->next != nullptr) item->next->prev = item;
    if (prev != nullptr) prev->next = item;
    else first = item;
    // On an empty level prev and last are both null, so the first item becomes last too.
    if (last == prev) last = item;
  }
  ++count_;
  if (first_visible_ == nullptr) first_visible_ = first_;
  changed();
  return item;
}

// Cuts the item out of its sibling chain only. Its parent pointer and its own children stay, and
// destroy still needs the latter.
void TreeStore::unlink(TreeItem* item) {
  TreeItem*& first = item->parent != nullptr ? item->parent->first_child : first_;
  TreeItem*& last = item->parent != nullptr ? item->parent->last_child : last_;
  if (item->prev != nullptr) item->prev->next = item->next;
  else first = item->next;
  if (item->next != nullptr) item->next->prev = item->prev;
  else last = item->prev;
  item->prev = item->next = nullptr;
}

void TreeStore::destroy(TreeItem* item) {
  // Iterative over the siblings so a node of 100 000 children does not
  // recurse deeply; depth only follows the nesting.
  for (TreeItem* child = item->first_child; child != nullptr;) {
    // The sibling link is read first because destroy frees the child.
    TreeItem* next = child->next;
    destroy(child);
    child = next;
  }
  if (events_ != nullptr) events_->OnDeleteItem(item);
  if (caret_ == item) caret_ = nullptr;
  if (mark_ == item) mark_ = nullptr;
  --count_;
  delete item;
}

void TreeStore::Delete(TreeItem* item) {
  if (item == nullptr) {
    while (first_ != nullptr) Delete(first_);
    return;
  }
  // The first visible row moves to a neighbour that survives.
  bool moves_top = false;
  // This walk and the caret's below must run before destroy, since they climb through items that
  // it frees.
  for (const TreeItem* at = first_visible_; at != nullptr; at = at->parent)
    if (at == item) moves_top = true;
  // Picked while the links are intact: the next sibling, else the previous, else the parent.
  // Deleting B from A, B, C gives C; deleting C gives B. It is null only when the last top-level
  // item goes.
  TreeItem* after = item->next != nullptr ? item->next : item->prev != nullptr ? item->prev : item->parent;
  bool caret_inside = false;
  for (const TreeItem* at = caret_; at != nullptr; at = at->parent)
    if (at == item) caret_inside = true;
  unlink(item);
  destroy(item);
  if (moves_top) first_visible_ = after != nullptr ? after : first_;
  if (caret_inside) {
    // SelectItem must find no old caret, or it would write to a freed item. If no neighbour
    // survives, the caret stays null and no selection change is notified.
    caret_ = nullptr;
    if (after != nullptr) SelectItem(after, TreeAction::kUnknown);
  }
  changed();
}

void TreeStore::DeleteChildren(TreeItem* item) {
  if (item == nullptr) return;
  while (item->first_child != nullptr) Delete(item->first_child);
}

void TreeStore::SetLabel(TreeItem* item, const std::string& label) {
  if (item == nullptr || item->label == label) return;
  item->label = label;
  changed();
}

bool TreeStore::Expand(TreeItem* item) {
  if (item == nullptr || item->expanded || !item->shows_button()) return false;
  // Only a first opening asks the handler, which may add the children at this point. That is why
  // the test for children comes after it.
  if (!item->expanded_once && events_ != nullptr && events_->OnItemExpanding(item) != 0) return false;
  const bool notify = !item->expanded_once;
  if (!item->has_children()) {
    // An item that turned out empty loses its button and stays closed.
    item->children_flag = false;
    changed();
    return false;
  }
  item->expanded = true;
  // The opened-once state comes after the notification, which still sees
  // a first opening.
  if (notify && events_ != nullptr) events_->OnItemExpanded(item);
  item->expanded_once = true;
  changed();
  return true;
}

void TreeStore::Collapse(TreeItem* item) {
  if (item == nullptr || !item->expanded) return;
  item->expanded = false;
  // A caret inside the closed subtree comes up to the item.
  for (const TreeItem* at = caret_ != nullptr ? caret_->parent : nullptr; at != nullptr; at = at->parent)
    if (at == item) {
      // SelectItem opens the ancestors of its item but not the item itself, so the item stays
      // closed.
      SelectItem(item, TreeAction::kUnknown);
      break;
    }
  for (const TreeItem* at = first_visible_ != nullptr ? first_visible_->parent : nullptr; at != nullptr;
       at = at->parent)
    if (at == item) first_visible_ = item;
  changed();
}

void TreeStore::Toggle(TreeItem* item) {
  if (item == nullptr) return;
  if (item->expanded) Collapse(item);
  else Expand(item);
}

void TreeStore::SelectItem(TreeItem* item, TreeAction action) {
  TreeItem* old = caret_;
  if (old == item) return;
  // The ancestors open before caret_ moves, so handlers called on the way still see the old caret.
  for (TreeItem* up = item != nullptr ? item->parent : nullptr; up != nullptr; up = up->parent)
    if (!up->expanded) Expand(up);
  if (old != nullptr) old->drawn_selected = false;
  caret_ = item;
  if (item != nullptr) item->drawn_selected = true;
  if (events_ != nullptr) events_->OnSelChanged(old, item, action);
  changed();
}

void TreeStore::KeyDown(TreeKey key) {
  TreeItem* to = nullptr;
  switch (key) {
    case TreeKey::kUp: to = caret_ != nullptr ? PrevVisible(caret_) : nullptr; break;
    case TreeKey::kDown: to = caret_ != nullptr ? NextVisible(caret_) : first_; break;
    case TreeKey::kHome: to = first_; break;
    case TreeKey::kEnd: to = LastVisible(); break;
    case TreeKey::kPageUp:
    case TreeKey::kPageDown: {
      // Moves up to ten visible rows and stops early at either end, so with four rows left Page
      // Down lands on the last. Without a caret the count starts at the first item.
      to = caret_ != nullptr ? caret_ : first_;
      for (int n = 0; n < 10 && to != nullptr; ++n) {
        TreeItem* step = key == TreeKey::kPageUp ? PrevVisible(to) : NextVisible(to);
        if (step == nullptr) break;
        to = step;
      }
      break;
    }
    case TreeKey::kLeft:
      if (caret_ != nullptr && caret_->expanded) {
        Collapse(caret_);
        return;
      }
      to = caret_ != nullptr ? caret_->parent : nullptr;
      break;
    // Right on a closed item only opens it; a second press moves to the first child. Left mirrors
    // this, closing first and then going to the parent.
    case TreeKey::kRight:
      if (caret_ != nullptr && !caret_->expanded && caret_->shows_button()) {
        Expand(caret_);
        return;
      }
      to = caret_ != nullptr ? caret_->first_child : nullptr;
      break;
  }
  if (to != nullptr) SelectItem(to, TreeAction::kByKeyboard);
}

// With A open over A1 and A2, and B after A, the row after A2 is found by climbing to A and taking
// its next sibling B.
TreeItem* TreeStore::NextVisible(const TreeItem* item) {
  if (item == nullptr) return nullptr;
  if (item->expanded && item->first_child != nullptr) return item->first_child;
  for (const TreeItem* at = item; at != nullptr; at = at->parent)
    if (at->next != nullptr) return at->next;
  return nullptr;
}

// Reverses NextVisible: from B it enters the open A and goes down to its last open descendant, A2.
TreeItem* TreeStore::PrevVisible(const TreeItem* item) {
  if (item == nullptr) return nullptr;
  if (item->prev == nullptr) return item->parent;
  TreeItem* at = item->prev;
  while (at->expanded && at->last_child != nullptr) at = at->last_child;
  return at;
}

TreeItem* TreeStore::LastVisible() const {
  TreeItem* at = last_;
  while (at != nullptr && at->expanded && at->last_child != nullptr) at = at->last_child;
  return at;
}

TreeItem* TreeStore::NextInOrder(const TreeItem* item) {
  if (item == nullptr) return nullptr;
  if (item->first_child != nullptr) return item->first_child;
  for (const TreeItem* at = item; at != nullptr; at = at->parent)
    if (at->next != nullptr) return at->next;
  return nullptr;
}

bool TreeStore::IsVisible(const TreeItem* item) {
  for (const TreeItem* at = item != nullptr ? item->parent : nullptr; at != nullptr; at = at->parent)
    if (!at->expanded) return false;
  return item != nullptr;
}

TreeItem* TreeStore::ItemAtY(int y) const {
  if (y < 0) return nullptr;
  TreeItem* at = first_visible_;
  // With 16-pixel rows, y 40 gives row 2, two steps below the first visible item.
  for (int row = y / row_height_; row > 0 && at != nullptr; --row) at = NextVisible(at);
  return at;
}

int TreeStore::RowTop(const TreeItem* item) const {
  if (!IsVisible(item) || first_visible_ == nullptr) return INT_MIN;
  int row = 0;
  for (const TreeItem* at = first_visible_; at != nullptr; at = NextVisible(at), ++row)
    if (at == item) return row * row_height_;
  // Not found downwards, so the search goes up with negative rows: three rows above the top gives
  // -48 at height 16.
  row = 0;
  for (const TreeItem* at = first_visible_; at != nullptr; at = PrevVisible(at), --row)
    if (at == item) return row * row_height_;
  return INT_MIN;
}

void TreeStore::EnsureVisible(TreeItem* item, int rows) {
  if (item == nullptr) return;
  for (TreeItem* up = item->parent; up != nullptr; up = up->parent)
    if (!up->expanded) Expand(up);
  const int top = RowTop(item);
  if (top == INT_MIN) return;
  if (top < 0) {
    first_visible_ = item;
  } else if (rows > 0 && top / row_height_ >= rows) {
    // Walks back rows - 1 steps so that the item becomes the bottom row. With 5 rows and the item
    // at row 8, the top moves to row 4.
    TreeItem* at = item;
    for (int n = 1; n < rows && PrevVisible(at) != nullptr; ++n) at = PrevVisible(at);
    first_visible_ = at;
  }
  changed();
}

void TreeStore::SortChildren(TreeItem* item, const std::function<bool(const TreeItem*, const TreeItem*)>& less) {
  std::vector<TreeItem*> items;
  for (TreeItem* at = item != nullptr ? item->first_child : first_; at != nullptr; at = at->next) items.push_back(at);
  if (items.size() < 2) return;
  std::stable_sort(items.begin(), items.end(), less);
  TreeItem*& first = item != nullptr ? item->first_child : first_;
  TreeItem*& last = item != nullptr ? item->last_child : last_;
  first = items.front();
  last = items.back();
  // The vector holds the new order, so every sibling link can be overwritten without losing an
  // item.
  for (size_t n = 0; n < items.size(); ++n) {
    items[n]->prev = n == 0 ? nullptr : items[n - 1];
    items[n]->next = n + 1 == items.size() ? nullptr : items[n + 1];
  }
  changed();
}
