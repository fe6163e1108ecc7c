// A tree with columns whose items carry three-state check boxes: a box
// set by the user hands its state to the item's children and makes each
// ancestor checked, cleared or partly checked (2) after its children.
// Plain C++; the desktop view draws the boxes in the tree column itself
// and hands the clicks and the space bar to the model.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CManCheckTreeCtrl {
 public:
  // The state-image bits of an item, as the tree keeps them.
  static constexpr uint32_t kStateMask = 0xF000, kImageUnchecked = 0x1000, kImageChecked = 0x2000,
                            kImagePartly = 0x3000;
  // Extended style: a box changes its own item only, never the selection.
  static constexpr uint32_t kStyleSingleCheck = 0x4;

  struct Node {
    std::vector<std::string> texts;  // one a column
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    uint32_t state = kImageUnchecked;
    bool selected = false;
    void* data = nullptr;
  };
  using Item = Node*;

  explicit CManCheckTreeCtrl(std::vector<std::string> headers = {});

  std::vector<std::string> headers;
  uint32_t extended_style = 0;
  // Told after any state or selection change (the view repaints).
  std::function<void()> changed;

  // Every item starts unchecked, whatever state was asked for.
  Item InsertItem(Item parent, std::vector<std::string> texts, uint32_t requested_state = kImageChecked,
                  void* data = nullptr);
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  void DeleteAllItems() { roots_.clear(); }

  // 0 unchecked, 1 checked, 2 partly; state bits of another value read 1.
  static int GetCheck(Item item);
  void SetCheck(Item item, int state, bool propagate);
  void SetSubtreeCheck(Item item, int state);
  void UpdateParentChecks(Item item);
  void SetCheckOfSelection(int state);

  void SetSelected(Item item, bool on);
  void SelectOnly(Item item);
  // The selected items in tree order.
  std::vector<Item> GetSelection() const;

  // The box of item clicked (a double click on it counts the same). True
  // when the tree should go on handling the click as its own (moving the
  // selection); false when the click checked the whole selection.
  bool OnCheckBoxClick(Item item);
  // The space bar: the first selected item toggled (and with it the
  // selection unless the style keeps to one item). False without one.
  bool OnSpace();

  // The toggle rule: unchecked becomes checked, anything else cleared.
  static int Toggled(int state) { return state == 0 ? 1 : 0; }

 private:
  static void set_state(Item item, int state);
  void collect_selected(const std::vector<std::unique_ptr<Node>>& nodes, std::vector<Item>& out) const;
  void notify() {
    if (changed) changed();
  }
  std::vector<std::unique_ptr<Node>> roots_;
};
