// The selection of a tree that lets several items be chosen: a list of
// items in the order the user chose them, an anchor for Shift ranges, and
// the rules by which a move of the native caret changes them. The tree
// that holds the items tells its visible order and draws the marks; the
// rules are the same whatever stores the items, so the project window's
// tree and the debugger's trees choose alike.
#pragma once

#include <algorithm>
#include <vector>

namespace ui {

// What the tree holding the items gives the selection.
template <class Item>
class SelectionRows {
 public:
  // The first row from the top, and the visible rows below and above one.
  virtual Item* SelectionTop() const = 0;
  virtual Item* SelectionBelow(Item* item) const = 0;
  virtual Item* SelectionAbove(Item* item) const = 0;
  // Draws the item as selected or not.
  virtual void SelectionMark(Item* item, bool selected) = 0;

 protected:
  ~SelectionRows() = default;
};

// How a caret move by the user asks the selection to follow it.
enum class SelectGesture {
  kSingle,  // the new item alone
  kToggle,  // the new item in or out (Ctrl)
  kRange,   // from the anchor to the new item (Shift)
};

template <class Item>
class TreeSelection {
 public:
  explicit TreeSelection(SelectionRows<Item>& rows) : rows_(rows) {}
  TreeSelection(const TreeSelection&) = delete;
  TreeSelection& operator=(const TreeSelection&) = delete;

  const std::vector<Item*>& list() const { return list_; }
  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }
  Item* first() const { return list_.empty() ? nullptr : list_.front(); }
  Item* anchor() const { return anchor_; }
  void set_anchor(Item* item) { anchor_ = item; }

  bool contains(const Item* item) const {
    return item != nullptr && std::find(list_.begin(), list_.end(), item) != list_.end();
  }
  // The item chosen after this one; none for a single selection.
  Item* next_after(const Item* item) const {
    if (list_.size() < 2) return nullptr;
    auto at = std::find(list_.begin(), list_.end(), item);
    return at == list_.end() || at + 1 == list_.end() ? nullptr : *(at + 1);
  }

  // Chosen last: an item already listed moves to the end, its mark left
  // as it is, and the answer is -1; a new one is marked and its place
  // answered.
  int add(Item* item) {
    if (item == nullptr) return -1;
    if (move_to_end(item)) return -1;
    list_.push_back(item);
    rows_.SelectionMark(item, true);
    return static_cast<int>(list_.size()) - 1;
  }
  // As add, but marking nothing unless mark_all, which marks the whole list.
  int append(Item* item, bool mark_all) {
    if (item == nullptr) return -1;
    int result = -1;
    if (!move_to_end(item)) {
      list_.push_back(item);
      result = static_cast<int>(list_.size()) - 1;
    }
    if (mark_all)
      for (Item* listed : list_) rows_.SelectionMark(listed, true);
    return result;
  }
  // Out of the list and unmarked; 0 when it was not listed.
  int remove(Item* item) {
    if (forget(item) == 0) return 0;
    rows_.SelectionMark(item, false);
    return 1;
  }
  // Out of the list only (an item being deleted); 0 when it was not listed.
  int forget(const Item* item) {
    auto at = std::find(list_.begin(), list_.end(), item);
    if (item == nullptr || at == list_.end()) return 0;
    list_.erase(at);
    return 1;
  }
  // Every listed item unmarked and the list emptied.
  void clear() {
    std::vector<Item*> old;
    old.swap(list_);
    for (Item* item : old) rows_.SelectionMark(item, false);
  }
  void forget_all() { list_.clear(); }
  void toggle(Item* item) {
    if (contains(item)) remove(item);
    else add(item);
  }
  // The item alone, and the anchor of the next range.
  void select_only(Item* item) {
    clear();
    anchor_ = item;
    add(item);
  }

  // The visible items from the anchor to item, chosen from the anchor on.
  // An anchor the walk cannot reach (hidden under a closed item) starts
  // afresh at item.
  void range_to(Item* item) {
    // Which of the two comes first from the top tells the direction.
    bool above = false;
    for (Item* at = rows_.SelectionTop(); at != nullptr; at = rows_.SelectionBelow(at)) {
      if (at == item) {
        above = true;
        break;
      }
      if (at == anchor_) break;
    }
    clear();
    Item* at = anchor_;
    while (at != nullptr && at != item) {
      add(at);
      at = above ? rows_.SelectionAbove(at) : rows_.SelectionBelow(at);
    }
    if (at == nullptr) {
      clear();
      anchor_ = item;
    }
    add(item);
  }

  // The user moved the caret to new_item by the gesture. True when the
  // marks are already right (one item chosen where one was); otherwise the
  // caller puts them back with restore_marks once the native drawing moved.
  bool follow(Item* new_item, SelectGesture gesture) {
    if (new_item == nullptr) {
      clear();
      anchor_ = nullptr;
    } else if (anchor_ == nullptr) {
      select_only(new_item);
    } else if (gesture == SelectGesture::kRange) {
      range_to(new_item);
    } else if (gesture == SelectGesture::kToggle) {
      toggle(new_item);
    } else {
      const bool several = list_.size() > 1;
      select_only(new_item);
      return !several;
    }
    return false;
  }
  // The native tree drew the caret's move from old_item to new_item; the
  // list's marks are put back on the two.
  void restore_marks(Item* old_item, Item* new_item) {
    if (new_item != nullptr) rows_.SelectionMark(new_item, false);
    if (contains(old_item)) rows_.SelectionMark(old_item, true);
    if (contains(new_item)) rows_.SelectionMark(new_item, true);
  }

  // The visible rows from one on drawn as the list says (show), or all
  // unmarked; one pass over a sorted copy, not a search per row.
  void repaint_from(Item* from, bool show) {
    std::vector<Item*> listed(list_);
    std::sort(listed.begin(), listed.end());
    for (Item* at = from; at != nullptr; at = rows_.SelectionBelow(at))
      rows_.SelectionMark(at, show && std::binary_search(listed.begin(), listed.end(), at));
  }

 private:
  bool move_to_end(Item* item) {
    auto at = std::find(list_.begin(), list_.end(), item);
    if (at == list_.end()) return false;
    list_.erase(at);
    list_.push_back(item);
    return true;
  }

  SelectionRows<Item>& rows_;
  std::vector<Item*> list_;
  Item* anchor_ = nullptr;
};

}  // namespace ui
