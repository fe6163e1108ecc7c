// A tree whose selection is a list of items in the order they were
// chosen, with an anchor for ranges, beside the single caret a native
// tree knows. The view only mirrors it: the order and anchor rules live
// here so that commands which act "on the selection" see the user's order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/model/tree_selection.h"

struct MstNode;
using MstItem = MstNode*;

struct MstNode {
  MstNode* parent = nullptr;
  std::vector<std::unique_ptr<MstNode>> children;
  std::string text;
  int image = 0;
  void* data = nullptr;
  bool selected = false;  // the mark the view shows
  bool expanded = false;
  int state_image = 0;  // source-control state, 0 none
  bool bold = false;    // the active project
};

inline constexpr int kMstShift = 1, kMstCtrl = 2;
// How the caret moved: by the program, by the mouse, by a key.
inline constexpr int kMstByProgram = 0, kMstByMouse = 1, kMstByKey = 2;
inline constexpr int kMstCollapse = 1, kMstExpand = 2, kMstToggle = 3;

class CMultiSelTreeCtrl : private ui::SelectionRows<MstNode> {
 public:
  CMultiSelTreeCtrl() : selection_(*this) {}
  CMultiSelTreeCtrl(const CMultiSelTreeCtrl&) = delete;
  CMultiSelTreeCtrl& operator=(const CMultiSelTreeCtrl&) = delete;
  virtual ~CMultiSelTreeCtrl() = default;

  // The tree itself.
  MstItem InsertItem(const std::string& text, int image, void* data, MstItem parent, MstItem after = nullptr);
  // Nothing for image -1, or for no text with neither parent nor place.
  MstItem InsertTextItem(const std::string& text, int image, void* data, MstItem parent, MstItem after = nullptr);
  // The item with its descendants; every one leaves the selection list.
  int DeleteItem(MstItem item);
  void DeleteAllItems();
  MstItem GetRootItem() const { return top_.children.empty() ? nullptr : top_.children.front().get(); }
  MstItem GetParentItem(MstItem item) const { return item != nullptr && item->parent != &top_ ? item->parent : nullptr; }
  MstItem GetChildItem(MstItem item) const;
  MstItem GetNextSiblingItem(MstItem item) const;
  MstItem GetPrevSiblingItem(MstItem item) const;
  MstItem GetNextVisibleItem(MstItem item) const;
  MstItem GetPrevVisibleItem(MstItem item) const;
  bool ItemHasChildren(MstItem item) const { return item != nullptr && !item->children.empty(); }
  bool Exists(MstItem item) const;
  int IndexInParent(MstItem item) const;
  MstItem ItemAt(MstItem parent, int row) const;  // parent none: the top level
  int ChildCount(MstItem parent) const;
  void Expand(MstItem item, int code);
  void SortChildren(MstItem item, const std::function<int(MstItem, MstItem)>& compare);
  MstItem GetCaret() const { return caret_; }
  MstItem GetFirstVisible() const { return first_visible_; }
  void SetFirstVisible(MstItem item) { first_visible_ = item; }

  // The selection set.
  virtual int RemoveFromSelectionList(MstItem item);
  virtual void ClearSelectionList(bool clear_visible);
  virtual int AppendToSelectionList(MstItem item, bool mark_all);
  virtual void DeselectAll();
  virtual int AddToSelection(MstItem item);
  virtual int RemoveFromSelection(MstItem item);
  // The item alone, and the anchor of the next range.
  void SelectOnly(MstItem item) {
    DeselectAll();
    SetAnchor(item);
    AddToSelection(item);
  }

  MstItem GetFirstSelected() const { return selection_.first(); }
  MstItem GetNextSelected(MstItem item) const { return selection_.next_after(item); }
  int GetSelectedCount() const { return static_cast<int>(selection_.size()); }
  int IsMultiSelection() const { return selection_.size() > 1 ? 1 : 0; }
  int IsSelected(MstItem item) const { return selection_.contains(item) ? 1 : 0; }
  const std::vector<MstItem>& SelectionList() const { return selection_.list(); }
  MstItem GetAnchor() const { return selection_.anchor(); }
  void SetAnchor(MstItem item) { selection_.set_anchor(item); }
  int DeleteItemKeepingSelection(MstItem item) { return DeleteItem(item); }
  void RepaintSelection(bool mark);

  // What the user does. The caret moves as a native tree moves it, then
  // the selection rules run.
  void SelectCaret(MstItem item, int by, int modifiers);
  virtual void OnLeftButtonDown(MstItem hit, int modifiers);
  virtual void OnRightButtonDown(MstItem hit);
  // Up and Down move the caret through the visible items.
  void OnArrowKey(bool down, int modifiers);
  void SetFocus(bool focused);
  bool HasFocus() const { return focused_; }
  // While unfocused the view frames these instead of marking them.
  bool DrawsFrames() const { return !focused_; }

  // 1 found (the item becomes the caret and the first visible), 0 not.
  int FindItemText(const std::string& text, bool forward, bool match_case);
  // Told "found" (true) or "not found" after every find.
  std::function<void(bool)> on_find_report;
  // Told whenever marks or items change, so that a view can follow.
  std::function<void()> on_changed;

 protected:
  virtual void OnSelChanged(MstItem old_item, MstItem new_item, int by, int modifiers);
  void SetMark(MstItem item, bool on);
  void ApplyRange(MstItem new_item) { selection_.range_to(new_item); }
  void Changed() const {
    if (on_changed) on_changed();
  }
  bool own_change_ = false;
  MstItem caret_ = nullptr;

 private:
  MstNode* SelectionTop() const override { return GetRootItem(); }
  MstNode* SelectionBelow(MstNode* item) const override { return GetNextVisibleItem(item); }
  MstNode* SelectionAbove(MstNode* item) const override { return GetPrevVisibleItem(item); }
  void SelectionMark(MstNode* item, bool on) override { SetMark(item, on); }
  void forget(MstNode* node);
  // The first row the marks are drawn from.
  MstItem first_marked_row() const { return first_visible_ != nullptr ? first_visible_ : GetRootItem(); }

  MstNode top_;
  ui::TreeSelection<MstNode> selection_;
  MstItem first_visible_ = nullptr;
  bool focused_ = false;
};

// The variant of the settings dialog's tree: the marks are its own, the
// dialog may refuse the next change, and the last item is never
// deselected by Ctrl.
class CDropHiliteTreeCtrl : public CMultiSelTreeCtrl {
 public:
  void SetVeto(bool veto) { veto_ = veto; }
  bool GetVeto() const { return veto_; }
  // The answer of the selection-changing notification: the veto, cleared.
  int OnSelChanging() {
    int v = veto_ ? 1 : 0;
    veto_ = false;
    return v;
  }
  void OnLeftButtonDown(MstItem hit, int modifiers) override;
  void OnRightButtonDown(MstItem) override {}

 protected:
  void OnSelChanged(MstItem old_item, MstItem new_item, int by, int modifiers) override;

 private:
  bool veto_ = false;
};
