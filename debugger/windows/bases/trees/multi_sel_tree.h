// A tree view with a selection of several items (Ctrl and Shift), a drag
// source handing out the selected items' text and a drop target telling
// where in the tree a drop lands. The selection list, not the control,
// decides what is drawn selected; the control's caret moves as usual and
// its selection-changed notification is turned back into the list's
// state. Drags and the drop menu run through hooks the toolkit view fills.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/ui/model/tree_selection.h"
#include "debugger/windows/bases/trees/tree_store.h"

inline constexpr uint32_t MSTVS_MULTISELECT = 1, MSTVS_DRAGSOURCE = 2, MSTVS_DROPTARGET = 4;

inline constexpr int DROPEFFECT_NONE = 0, DROPEFFECT_COPY = 1, DROPEFFECT_MOVE = 2, DROPEFFECT_LINK = 4,
                     DROPEFFECT_SCROLL = static_cast<int>(0x80000000u);

// Clipboard formats of the drags: text, and the debugger's watch records.
inline constexpr int CF_TEXT = 1;
inline constexpr int kWatchClipboardFormat = 0xC1A5;
inline constexpr const char* kWatchMimeType = "application/x-MERIDAXDUZIDAZED_CF_WATCH";

// The drop menu and its commands.
inline constexpr int kDropMenu = 2390;
inline constexpr int kCmdDropCopy = 34056, kCmdDropMove = 34057, kCmdDropCancel = 34058;

// Where a click landed on a row.
enum class TreeHit { kNowhere, kOnButton, kOnItem };

struct TreePoint {
  int x = 0, y = 0;
};

// The keys and buttons down at the moment of an event.
struct TreeKeys {
  bool ctrl = false, shift = false, alt = false;
  bool left = false, right = false;
  // One of End, Home, Up, Down, Page Up, Page Down.
  bool navigation = false;
};

// The data a drag offers or a drop brings, by format.
using TreeDragData = std::vector<std::pair<int, std::string>>;

class MultiSelTree : public TreeEvents, private ui::SelectionRows<TreeItem> {
 public:
  MultiSelTree(TreeStore& store, uint32_t style);
  ~MultiSelTree() override;
  MultiSelTree(const MultiSelTree&) = delete;
  MultiSelTree& operator=(const MultiSelTree&) = delete;

  TreeStore& store() { return store_; }
  uint32_t style() const { return style_; }
  bool multi() const { return (style_ & MSTVS_MULTISELECT) != 0; }
  uint32_t highlight_color() const { return highlight_; }
  void SetHighlightColor(uint32_t color) { highlight_ = color; }

  // The keys of the event being handled; the view sets them first.
  void set_keys(const TreeKeys& keys) { keys_ = keys; }
  const TreeKeys& keys() const { return keys_; }

  // Selection.
  bool IsSelected(const TreeItem* item) const;
  bool HasMultipleSelection() const { return multi() && chosen_.size() > 1; }
  int GetSelectedCount() const;
  TreeItem* GetFirstSelectedItem() const;
  TreeItem* GetNextSelectedItem(const TreeItem* item) const;
  int AddToSelection(TreeItem* item);
  int AddToSelectionQuiet(TreeItem* item, int redraw);
  int RemoveFromSelection(TreeItem* item);
  int ForgetItem(TreeItem* item);
  void ClearSelection();
  void ClearVisibleSelection(int clear_states);
  TreeItem* GetAnchor() const { return chosen_.anchor(); }
  void SetAnchor(TreeItem* item) { chosen_.set_anchor(item); }
  void SelectAll();
  void RefreshSelectionStates(int show);
  const std::vector<TreeItem*>& selection() const { return chosen_.list(); }
  const std::vector<TreeItem*>& dropped_items() const { return dropped_; }
  bool mouse_select_pending() const { return mouse_select_pending_; }
  void set_mouse_select_pending(bool on) { mouse_select_pending_ = on; }

  // Mouse and focus; the view passes what it hit.
  void LeftButtonDown(TreeItem* hit, TreeHit where, TreePoint p);
  void LeftButtonUp();
  void RightButtonDown(TreeItem* hit, TreeHit where, TreePoint p);
  void RightButtonUp();
  void MouseMove(TreePoint p);
  void SetFocus(bool on);
  bool has_focus() const { return has_focus_; }
  void EndScroll() {
    if (multi()) RefreshSelectionStates(1);
  }
  int drag_state() const { return drag_state_; }
  // The items that get a one-pixel frame in the highlight colour: the
  // selection while the view has no focus.
  std::vector<TreeItem*> UnfocusedFrames() const;

  // Drags from here. The hook runs the toolkit's drag loop and answers
  // the effect the target took.
  std::function<int(const TreeDragData&, int allowed)> run_drag;
  void BeginDrag();

  // Drops onto here. Offered formats decide whether the view takes part;
  // the effect allowed by the source comes with every enter and over.
  std::function<bool()> core_busy;
  // The drop menu of a right-button drop: the command chosen.
  std::function<int(int allowed)> drop_menu;
  // The frame comes to the front when a usable drag enters.
  std::function<void()> activate_frame;
  int DragEnter(const std::vector<int>& formats, const TreeKeys& keys, int allowed, TreePoint p);
  int DragOver(const std::vector<int>& formats, const TreeKeys& keys, int allowed, TreePoint p);
  void DragLeave();
  int Drop(const TreeDragData& data, int effect, TreePoint p);

  TreeItem* FindDropItem(int x, int y, int& after);

  // The overridable behaviour.
  virtual void SelectWithChildren(TreeItem* item);
  virtual int GetDropFormat(int index);
  virtual int GetDragData(int index, std::string& text);
  virtual int GetDragEffects() { return DROPEFFECT_COPY | DROPEFFECT_MOVE; }
  virtual int CanRemoveAfterMove(TreeItem*) { return 1; }
  virtual int AcceptsDroppedChildren(TreeItem*) { return 0; }
  virtual void GetSelectionText(std::string& text);
  virtual int OnDropText(TreeItem* /*insert_after*/, const std::string& /*text*/, int /*format*/) { return 0; }

  // The control's notifications.
  void OnSelChanged(TreeItem* old_item, TreeItem* new_item, TreeAction action) override;
  void OnDeleteItem(TreeItem* item) override;

  int allowed_effects() const { return allowed_effects_; }

  // Told of every change the rows show; the toolkit view repaints.
  std::function<void()> on_changed;
  void OnTreeChanged() override {
    if (on_changed) on_changed();
  }

 protected:
  void mark_dropped(TreeItem* item) { dropped_.push_back(item); }
  void draw(TreeItem* item, bool selected);

 private:
  TreeItem* SelectionTop() const override { return store_.root(); }
  TreeItem* SelectionBelow(TreeItem* item) const override { return TreeStore::NextVisible(item); }
  TreeItem* SelectionAbove(TreeItem* item) const override { return TreeStore::PrevVisible(item); }
  void SelectionMark(TreeItem* item, bool selected) override { draw(item, selected); }
  bool accepts_any(const std::vector<int>& formats);
  void arm_drag(TreeItem* hit, TreeHit where, TreePoint p);

  TreeStore& store_;
  ui::TreeSelection<TreeItem> chosen_;
  std::vector<TreeItem*> dropped_;
  std::vector<TreeItem*> dragged_;
  uint32_t style_;
  uint32_t highlight_;
  bool has_focus_ = false;
  bool mouse_select_pending_ = false;
  bool deferred_collapse_ = false;
  int drag_buttons_ = 0;
  int drag_state_ = 0;
  TreePoint drag_start_;
  int allowed_effects_ = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
  TreeKeys keys_;
  bool moving_ = false;
  std::unordered_set<TreeItem*> gone_;
};
