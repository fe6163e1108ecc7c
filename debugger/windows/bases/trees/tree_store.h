// The item tree the tree views show: the control's part of a tree view
// (items with a label, images, an open state and a children button, the
// caret, the first visible row and the insert mark), kept free of any
// toolkit so the views' behaviour can be driven and checked without one.
// Siblings are linked both ways so that stepping to a neighbour, which
// every walk of the views does, costs nothing however wide a node is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What a tree item carries for the view that made it.
struct TreeItemData {
  virtual ~TreeItemData() = default;
};

struct TreeItem {
  TreeItem* parent = nullptr;
  TreeItem* first_child = nullptr;
  TreeItem* last_child = nullptr;
  TreeItem* prev = nullptr;
  TreeItem* next = nullptr;
  std::string label;
  int image = -1, selected_image = -1;
  // The children button shows while the item has children or this flag.
  bool children_flag = false;
  bool expanded = false;
  // Opened at least once since last cleared: the next opening notifies
  // only when this is clear.
  bool expanded_once = false;
  // The control's own selected drawing.
  bool drawn_selected = false;
  std::unique_ptr<TreeItemData> data;

  bool has_children() const { return first_child != nullptr; }
  bool shows_button() const { return first_child != nullptr || children_flag; }
};

// Who changed the caret: the control's notification action codes.
enum class TreeAction { kUnknown, kByMouse, kByKeyboard };

// Keys the caret moves by.
enum class TreeKey { kUp, kDown, kHome, kEnd, kPageUp, kPageDown, kLeft, kRight };

// The control's notifications.
class TreeEvents {
 public:
  virtual ~TreeEvents() = default;
  virtual void OnSelChanged(TreeItem* /*old_item*/, TreeItem* /*new_item*/, TreeAction /*action*/) {}
  // Called for every item of a deleted subtree, children first, while the
  // item is still linked.
  virtual void OnDeleteItem(TreeItem* /*item*/) {}
  // Non-zero stops the opening.
  virtual int OnItemExpanding(TreeItem* /*item*/) { return 0; }
  virtual void OnItemExpanded(TreeItem* /*item*/) {}
  // Any change of what the rows show.
  virtual void OnTreeChanged() {}
};

// Insert positions besides an item.
inline TreeItem* const kTreeFirst = reinterpret_cast<TreeItem*>(static_cast<intptr_t>(-1));
inline TreeItem* const kTreeLast = reinterpret_cast<TreeItem*>(static_cast<intptr_t>(-2));

class TreeStore {
 public:
  TreeStore() = default;
  ~TreeStore();
  TreeStore(const TreeStore&) = delete;
  TreeStore& operator=(const TreeStore&) = delete;

  void set_events(TreeEvents* events) { events_ = events; }

  // parent null inserts at the top level; after is an item of that level,
  // kTreeFirst or kTreeLast (anything else counts as last).
  TreeItem* Insert(TreeItem* parent, const std::string& label, TreeItem* after = kTreeLast);
  // Deletes the item and its subtree (null deletes everything).
  void Delete(TreeItem* item);
  void DeleteChildren(TreeItem* item);
  void SetLabel(TreeItem* item, const std::string& label);
  // Orders the children of item (null: the top level) by less, keeping
  // the order of equal ones.
  void SortChildren(TreeItem* item, const std::function<bool(const TreeItem*, const TreeItem*)>& less);

  TreeItem* root() const { return first_; }
  TreeItem* last_root() const { return last_; }
  bool empty() const { return first_ == nullptr; }

  // Opening notifies before (and may be stopped) and after; an item
  // without a children button does not open.
  bool Expand(TreeItem* item);
  void Collapse(TreeItem* item);
  void Toggle(TreeItem* item);

  TreeItem* caret() const { return caret_; }
  // Moves the caret and notifies with the action; the control's selected
  // drawing moves with it. Opens the ancestors of the new caret.
  void SelectItem(TreeItem* item, TreeAction action = TreeAction::kUnknown);
  // The key's caret move, as the control does it, notified by keyboard.
  void KeyDown(TreeKey key);

  // Rows: the visible items from the first one down, each row_height high.
  TreeItem* first_visible() const { return first_visible_; }
  void SetFirstVisible(TreeItem* item) { first_visible_ = item; }
  int row_height() const { return row_height_; }
  void set_row_height(int height) { row_height_ = height > 0 ? height : 1; }
  // The item whose row holds client y; null below the last row or above.
  TreeItem* ItemAtY(int y) const;
  // Top of an item's row relative to the first visible one (negative
  // above it); INT32_MIN when the item is not visible.
  int RowTop(const TreeItem* item) const;
  // Scrolls just as far as needed for the item's row to show among rows
  // visible rows.
  void EnsureVisible(TreeItem* item, int rows);

  void SetInsertMark(TreeItem* item, bool after) { mark_ = item, mark_after_ = after; }
  TreeItem* insert_mark() const { return mark_; }
  bool insert_mark_after() const { return mark_after_; }

  static TreeItem* NextVisible(const TreeItem* item);
  static TreeItem* PrevVisible(const TreeItem* item);
  TreeItem* LastVisible() const;
  // Pre-order successor over every item, open or not.
  static TreeItem* NextInOrder(const TreeItem* item);
  // Whether every ancestor is open.
  static bool IsVisible(const TreeItem* item);
  size_t count() const { return count_; }

 private:
  void unlink(TreeItem* item);
  void destroy(TreeItem* item);
  void changed() {
    if (events_ != nullptr) events_->OnTreeChanged();
  }

  TreeEvents* events_ = nullptr;
  TreeItem* first_ = nullptr;
  TreeItem* last_ = nullptr;
  TreeItem* caret_ = nullptr;
  TreeItem* first_visible_ = nullptr;
  TreeItem* mark_ = nullptr;
  bool mark_after_ = false;
  int row_height_ = 16;
  size_t count_ = 0;
};
