// A tree control as the bars' trees use it: items with a text, a normal
// and a selected image, a bold flag, an expanded flag, a selected state
// and a data word, kept in order under their parents; the control's own
// selection (the caret), which gives its item the selected state; sorted
// insertion; and a redraw lock under which changes are told to the view
// once, when it is lifted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace srcgui {

using TreeItem = uint32_t;
inline constexpr TreeItem kNoItem = 0;
inline constexpr TreeItem kRootLevel = 0;  // the parent of the top-level items

enum class InsertAt { kFirst, kLast, kSorted };

class TreeControl {
 public:
  TreeItem insert(TreeItem parent, std::string text, int image, int selected_image, InsertAt where,
                  uintptr_t data = 0);
  // Deletes the item and its children; false when there is no such item.
  bool remove(TreeItem item);
  void remove_all();

  bool exists(TreeItem item) const { return items_.count(item) != 0; }
  TreeItem parent(TreeItem item) const;
  const std::vector<TreeItem>& children(TreeItem parent) const;
  TreeItem first_child(TreeItem parent) const;
  TreeItem next_sibling(TreeItem item) const;
  TreeItem previous_sibling(TreeItem item) const;
  TreeItem first_root() const { return first_child(kRootLevel); }
  bool has_children(TreeItem item) const { return !children(item).empty(); }
  // The row of the item under its parent.
  int row(TreeItem item) const;
  size_t size() const { return items_.size(); }

  const std::string& text(TreeItem item) const;
  void set_text(TreeItem item, std::string text);
  int image(TreeItem item) const;
  int selected_image(TreeItem item) const;
  void set_images(TreeItem item, int image, int selected_image);
  bool bold(TreeItem item) const;
  void set_bold(TreeItem item, bool bold);
  uintptr_t data(TreeItem item) const;
  void set_data(TreeItem item, uintptr_t data);
  bool expanded(TreeItem item) const;
  void expand(TreeItem item, bool expanded);
  void toggle(TreeItem item) { expand(item, !expanded(item)); }

  // The selected state of an item (the caret's item always has it while
  // it is the caret, unless a rule takes it away).
  bool selected_state(TreeItem item) const;
  void set_selected_state(TreeItem item, bool selected);

  // The caret (the control's selection); kNoItem for none. Moving it takes
  // the selected state from the old item and gives it to the new one.
  TreeItem caret() const { return caret_; }
  void select(TreeItem item);
  // Makes the item's ancestors expanded.
  void ensure_visible(TreeItem item);

  // Changes are told to the view unless the redraw is locked; unlocking
  // tells what happened meanwhile.
  void lock_redraw(bool locked);
  bool redraw_locked() const { return locked_; }
  std::function<void()> on_structure;  // items added, removed or reordered
  std::function<void(TreeItem)> on_item;  // one item's look or state

 private:
  struct Item {
    std::string text;
    int image = 0, selected_image = 0;
    bool bold = false, expanded = false, selected = false;
    uintptr_t data = 0;
    TreeItem parent = kRootLevel;
    std::vector<TreeItem> children;
  };
  const Item* find(TreeItem item) const;
  Item* find(TreeItem item);
  std::vector<TreeItem>& child_list(TreeItem parent);
  void erase_below(TreeItem item);
  void structure_changed();
  void item_changed(TreeItem item);

  std::unordered_map<TreeItem, Item> items_;
  std::vector<TreeItem> top_;
  TreeItem next_ = 1;
  TreeItem caret_ = kNoItem;
  bool locked_ = false;
  bool pending_ = false;
};

}  // namespace srcgui
