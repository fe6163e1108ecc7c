/*
 * Adds multiple selection and text drag and drop to a tree store that knows only one caret item.
 * Mouse presses mostly become caret moves in the store, which reports them back to OnSelChanged;
 * there the keys held decide how the list in chosen_ changes. Without the multiple style the caret
 * alone is the selection. A drag goes from armed (drag_state_ 1) to running (2) and back to 0, and
 * ends with the moved items being deleted; on the receiving side DragOver and Drop find their
 * place through the same FindDropItem.
 */
#include "debugger/windows/bases/trees/multi_sel_tree.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The system highlight colour of the original desktop.
constexpr uint32_t kSystemHighlight = 0x00D77800;
// Measured as horizontal plus vertical movement: 3 across and 2 down make 5 and start a drag.
constexpr int kDragDistance = 5;

}  // namespace

MultiSelTree::MultiSelTree(TreeStore& store, uint32_t style)
    : store_(store), chosen_(*this), style_(style), highlight_(kSystemHighlight) {
  // The store keeps this pointer for its reports until the destructor takes it back; since that
  // uses the store as well, the store must outlive this object.
  store_.set_events(this);
}

MultiSelTree::~MultiSelTree() { store_.set_events(nullptr); }

void MultiSelTree::draw(TreeItem* item, bool selected) {
  // Leaving early when the mark is already right avoids a needless change notice.
  if (item == nullptr || item->drawn_selected == selected) return;
  item->drawn_selected = selected;
  OnTreeChanged();
}

bool MultiSelTree::IsSelected(const TreeItem* item) const {
  // The null test matters with no caret: a null item would otherwise equal it and count as
  // selected.
  if (!multi()) return item != nullptr && item == store_.caret();
  return chosen_.contains(item);
}

int MultiSelTree::GetSelectedCount() const {
  if (multi()) return static_cast<int>(chosen_.size());
  return store_.caret() != nullptr ? 1 : 0;
}

TreeItem* MultiSelTree::GetFirstSelectedItem() const { return multi() ? chosen_.first() : store_.caret(); }

TreeItem* MultiSelTree::GetNextSelectedItem(const TreeItem* item) const {
  // Single selection holds one item at most, so nothing can follow it.
  return multi() ? chosen_.next_after(item) : nullptr;
}

int MultiSelTree::AddToSelection(TreeItem* item) { return chosen_.add(item); }

int MultiSelTree::AddToSelectionQuiet(TreeItem* item, int redraw) { return chosen_.append(item, redraw != 0); }

int MultiSelTree::RemoveFromSelection(TreeItem* item) { return chosen_.remove(item); }

int MultiSelTree::ForgetItem(TreeItem* item) { return chosen_.forget(item); }

void MultiSelTree::ClearSelection() { chosen_.clear(); }

void MultiSelTree::ClearVisibleSelection(int clear_states) {
  if (clear_states != 0) chosen_.repaint_from(store_.root(), false);
  chosen_.forget_all();
}

void MultiSelTree::SelectAll() {
  if (!multi()) return;
  for (TreeItem* at = store_.root(); at != nullptr; at = at->next) SelectWithChildren(at);
}

void MultiSelTree::RefreshSelectionStates(int show) {
  // Starts at the first visible row, not at the root, so rows scrolled off above the window are
  // not the starting point.
  chosen_.repaint_from(store_.first_visible(), show != 0);
  OnTreeChanged();
}

// Adds the item and then, by recursion, the children of expanded items only. Children of a
// collapsed item stay unselected, and since SelectAll uses this for each top-level item, it too
// leaves closed branches out.
void MultiSelTree::SelectWithChildren(TreeItem* item) {
  if (!multi() || item == nullptr) return;
  AddToSelection(item);
  if (item->expanded)
    for (TreeItem* child = item->first_child; child != nullptr; child = child->next) SelectWithChildren(child);
}

// Callers count the index up from 0 until -1 comes back, so an override offering more formats must
// still end with -1, or the loops in accepts_any and Drop would not stop.
int MultiSelTree::GetDropFormat(int index) {
  return (style_ & MSTVS_DROPTARGET) != 0 && index == 0 ? CF_TEXT : -1;
}

// Follows the same counting rule as GetDropFormat, with BeginDrag as the caller; an empty text is
// skipped there without ending the count.
int MultiSelTree::GetDragData(int index, std::string& text) {
  if ((style_ & MSTVS_DRAGSOURCE) == 0 || index != 0) return -1;
  GetSelectionText(text);
  return CF_TEXT;
}

void MultiSelTree::GetSelectionText(std::string& text) {
  text.clear();
  if (!multi()) {
    if (store_.caret() != nullptr) text = store_.caret()->label;
    return;
  }
  const std::vector<TreeItem*>& listed = chosen_.list();
  for (size_t n = 0; n < listed.size(); ++n) {
    // The line break goes between labels only, so a single item gives its label alone.
    if (n != 0) text += "\r\n";
    text += listed[n]->label;
  }
}

void MultiSelTree::arm_drag(TreeItem* hit, TreeHit where, TreePoint p) {
  drag_start_ = p;
  drag_state_ = 1;
  (void)hit;
  (void)where;
}

void MultiSelTree::LeftButtonDown(TreeItem* hit, TreeHit where, TreePoint p) {
  deferred_collapse_ = false;
  if (multi() && where != TreeHit::kOnButton) {
    if (where != TreeHit::kOnItem || hit == nullptr) {
      chosen_.select_only(store_.caret());
    } else if (!keys_.ctrl && !keys_.shift) {
      if (IsSelected(hit)) {
        // A press on an item already selected keeps the whole list, so that all of it can be
        // dragged. With the pending flag off, OnSelChanged takes the caret move as programmatic
        // and leaves the list alone; reducing it to this item waits for LeftButtonUp.
        mouse_select_pending_ = false;
        store_.SelectItem(hit);
        deferred_collapse_ = true;
      } else if (hit == store_.caret()) {
        // The caret is already here, so there is no move for OnSelChanged to act on and the list
        // is set directly.
        chosen_.select_only(hit);
      } else {
        mouse_select_pending_ = true;
        store_.SelectItem(hit);
      }
    } else if (keys_.ctrl && hit == store_.caret()) {
      chosen_.toggle(hit);
    } else {
      // Tells OnSelChanged that the caret move comes from a press, although SelectItem is called
      // without a mouse action.
      mouse_select_pending_ = true;
      store_.SelectItem(hit);
    }
  }
  // Tested after the list was updated, so an item selected by this very press can be dragged at
  // once. The return skips the control's own handling, which would select by mouse and collapse a
  // multiple selection.
  if ((style_ & MSTVS_DRAGSOURCE) != 0 && where == TreeHit::kOnItem && hit != nullptr && IsSelected(hit)) {
    arm_drag(hit, where, p);
    return;
  }
  // What the control does with a press of its own.
  if (where == TreeHit::kOnButton && hit != nullptr) store_.Toggle(hit);
  else if (where == TreeHit::kOnItem && hit != nullptr) store_.SelectItem(hit, TreeAction::kByMouse);
}

void MultiSelTree::LeftButtonUp() {
  if ((style_ & MSTVS_DRAGSOURCE) != 0 && (drag_state_ == 1 || drag_state_ == 2)) {
    // State 1 at release means the mouse never went far enough for a drag, so the press was a
    // plain click and the delayed reduction to one item is made now.
    if (multi() && drag_state_ == 1 && deferred_collapse_) {
      chosen_.select_only(store_.caret());
      deferred_collapse_ = false;
    }
    drag_state_ = 0;
  }
}

// Works like the left button on items, but a press beside them empties the list and drops the
// anchor, where the left button selects the caret item. A press on an item already selected keeps
// the whole list.
void MultiSelTree::RightButtonDown(TreeItem* hit, TreeHit where, TreePoint p) {
  has_focus_ = true;
  if (!multi()) {
    if (hit != nullptr) store_.SelectItem(hit, TreeAction::kByMouse);
  } else if (where != TreeHit::kOnButton) {
    if (where == TreeHit::kOnItem && hit != nullptr) {
      if (IsSelected(hit)) {
        store_.SelectItem(hit);
      } else if (hit == store_.caret()) {
        chosen_.select_only(hit);
      } else {
        mouse_select_pending_ = true;
        store_.SelectItem(hit);
      }
    } else {
      ClearSelection();
      chosen_.set_anchor(nullptr);
    }
  }
  if ((style_ & MSTVS_DRAGSOURCE) != 0 && where == TreeHit::kOnItem && hit != nullptr && IsSelected(hit))
    arm_drag(hit, where, p);
}

void MultiSelTree::RightButtonUp() {
  if ((style_ & MSTVS_DRAGSOURCE) != 0 && (drag_state_ == 1 || drag_state_ == 2)) drag_state_ = 0;
}

void MultiSelTree::MouseMove(TreePoint p) {
  if ((style_ & MSTVS_DRAGSOURCE) == 0) return;
  if (drag_state_ == 1 && std::abs(p.x - drag_start_.x) + std::abs(p.y - drag_start_.y) >= kDragDistance) {
    // Set before BeginDrag, so that mouse moves arriving during the drag do not start a second
    // one.
    drag_state_ = 2;
    BeginDrag();
  }
}

void MultiSelTree::SetFocus(bool on) {
  has_focus_ = on;
  if (multi()) RefreshSelectionStates(on ? 1 : 0);
}

std::vector<TreeItem*> MultiSelTree::UnfocusedFrames() const {
  // Frames are wanted only while the focus is elsewhere; with the focus or in single selection the
  // list is empty.
  if (!multi() || has_focus_) return {};
  return chosen_.list();
}

void MultiSelTree::BeginDrag() {
  TreeDragData data;
  std::string text;
  for (int index = 0;; ++index) {
    text.clear();
    const int format = GetDragData(index, text);
    if (format == -1) break;
    if (!text.empty()) data.emplace_back(format, text);
  }
  dragged_.clear();
  if (multi()) dragged_ = chosen_.list();
  else if (store_.caret() != nullptr) dragged_.push_back(store_.caret());
  // Without a drag runner the effect is none, so nothing gets deleted below.
  const int effect = run_drag ? run_drag(data, GetDragEffects()) : DROPEFFECT_NONE;
  if (effect == DROPEFFECT_MOVE) {
    // Deleting an item takes its children with it: the deletions are
    // noted so that a dragged child is not deleted twice.
    std::vector<TreeItem*> items;
    items.swap(dragged_);
    // While this is set, OnDeleteItem records in gone_ each item that disappears. With child C and
    // its parent P listed in that order, the backward walk deletes P first; C goes with it and is
    // then found in gone_, so its dead pointer is compared but never followed.
    moving_ = true;
    for (auto at = items.rbegin(); at != items.rend(); ++at)
      if (gone_.count(*at) == 0 && CanRemoveAfterMove(*at) != 0) store_.Delete(*at);
    moving_ = false;
    gone_.clear();
  }
  dragged_.clear();
  drag_state_ = 0;
}

bool MultiSelTree::accepts_any(const std::vector<int>& formats) {
  for (int index = 0;; ++index) {
    const int format = GetDropFormat(index);
    if (format == -1) return false;
    if (std::find(formats.begin(), formats.end(), format) != formats.end()) return true;
  }
}

int MultiSelTree::DragEnter(const std::vector<int>& formats, const TreeKeys& keys, int allowed, TreePoint p) {
  if ((style_ & MSTVS_DROPTARGET) == 0) return DROPEFFECT_NONE;
  // Kept for Drop, which is not told the buttons; the value 2 there means the right button alone
  // started the drag.
  drag_buttons_ = (keys.left ? 1 : 0) | (keys.right ? 2 : 0);
  if (accepts_any(formats) && activate_frame) activate_frame();
  return DragOver(formats, keys, allowed, p);
}

int MultiSelTree::DragOver(const std::vector<int>& formats, const TreeKeys& keys, int allowed, TreePoint p) {
  if ((style_ & MSTVS_DROPTARGET) == 0) return DROPEFFECT_NONE;
  // Remembered because Drop offers its menu by these effects.
  allowed_effects_ = allowed;
  if ((core_busy && core_busy()) || !accepts_any(formats)) return DROPEFFECT_NONE;
  // Ctrl with Shift refuses, Ctrl alone copies, anything else moves. If the source does not allow
  // the chosen one, the other takes its place: a plain drag from a source that allows copying only
  // becomes a copy.
  int effect = keys.ctrl && keys.shift ? DROPEFFECT_NONE : keys.ctrl ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  if (effect != DROPEFFECT_NONE && (effect & allowed_effects_) == 0) {
    if (effect == DROPEFFECT_COPY && (allowed_effects_ & DROPEFFECT_MOVE) != 0) effect = DROPEFFECT_MOVE;
    else if (effect == DROPEFFECT_MOVE && (allowed_effects_ & DROPEFFECT_COPY) != 0) effect = DROPEFFECT_COPY;
  }
  if (effect != DROPEFFECT_NONE) {
    int after = 0;
    TreeItem* item = FindDropItem(p.x, p.y, after);
    if (item != nullptr) {
      store_.SetInsertMark(item, after != 0);
    } else {
      // No item under the point is acceptable only in an empty tree, where the text becomes the
      // first entry.
      if (!store_.empty()) effect = DROPEFFECT_NONE;
      store_.SetInsertMark(nullptr, false);
    }
  } else {
    store_.SetInsertMark(nullptr, false);
  }
  OnTreeChanged();
  return effect;
}

void MultiSelTree::DragLeave() {
  if ((style_ & MSTVS_DROPTARGET) == 0) return;
  store_.SetInsertMark(nullptr, false);
  OnTreeChanged();
}

// Finds the item next to which a drop lands, with after telling the side. In a row the middle
// decides: top 40 and height 20 give 50, and y = 50 already counts as after. Above the first
// visible row means before it; any other miss means after the last one. A null result means there
// is no item to go by.
TreeItem* MultiSelTree::FindDropItem(int /*x*/, int y, int& after) {
  after = 0;
  if (store_.empty()) return nullptr;
  TreeItem* item = store_.ItemAtY(y);
  if (item != nullptr) {
    const int top = store_.RowTop(item);
    const int middle = (top + top + store_.row_height()) / 2;
    after = y >= middle ? 1 : 0;
  } else {
    TreeItem* first = store_.first_visible();
    if (first != nullptr && store_.RowTop(first) > y) {
      item = first;
      after = 0;
    } else {
      item = store_.LastVisible();
      after = 1;
    }
    if (item == nullptr) return nullptr;
  }
  bool raised = false;
  // Climbs until the parent accepts children or the item is at the top level.
  while (item->parent != nullptr && AcceptsDroppedChildren(item->parent) == 0) {
    item = item->parent;
    raised = true;
  }
  // The point lay inside the ancestor's branch, so the drop goes behind that ancestor, whichever
  // half of the row was hit.
  if (raised) after = 1;
  return item;
}

int MultiSelTree::Drop(const TreeDragData& data, int effect, TreePoint p) {
  if ((style_ & MSTVS_DROPTARGET) == 0) return -1;
  if (drag_buttons_ == 2) {
    // A drag with the right button asks for the effect, and having no menu counts as cancelling.
    const int command = drop_menu ? drop_menu(allowed_effects_) : kCmdDropCancel;
    effect = command == kCmdDropCopy ? DROPEFFECT_COPY : command == kCmdDropMove ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
  }
  store_.SetInsertMark(nullptr, false);
  dropped_.clear();
  if ((effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE)) == 0) return DROPEFFECT_NONE;
  int format = -1;
  std::string text;
  for (int index = 0;; ++index) {
    const int wanted = GetDropFormat(index);
    if (wanted == -1) break;
    auto found = std::find_if(data.begin(), data.end(), [&](const auto& entry) { return entry.first == wanted; });
    if (found == data.end()) continue;
    // Cuts at the first zero character; without one, find gives npos and the whole text is kept.
    text = found->second.substr(0, found->second.find('\0'));
    const char* blanks = " \t\r\n\v\f";
    const size_t begin = text.find_first_not_of(blanks);
    // Trims blanks at both ends: in "  a b \n" the first other character is at 2 and the last at
    // 4, so 3 characters remain. A text of blanks only becomes empty.
    text = begin == std::string::npos ? std::string() : text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
    format = wanted;
    break;
  }
  int after = 0;
  TreeItem* item = FindDropItem(p.x, p.y, after);
  TreeItem* position = kTreeFirst;
  // The position names the item to insert behind, so "before B" is given as B's previous sibling,
  // or as kTreeFirst when there is none.
  if (item != nullptr) position = after != 0 ? item : item->prev != nullptr ? item->prev : kTreeFirst;
  // A refusal is returned as no effect, so a source acting on the result does not delete what it
  // dragged.
  if (OnDropText(position, text, format) == 0) return DROPEFFECT_NONE;
  return effect;
}

void MultiSelTree::OnSelChanged(TreeItem* old_item, TreeItem* new_item, TreeAction action) {
  if (!multi()) return;
  bool skip_redraw = false;
  const bool by_user = action == TreeAction::kByMouse || action == TreeAction::kByKeyboard;
  // A press announced beforehand counts as the mouse even though its action says otherwise.
  const bool by_mouse = action == TreeAction::kByMouse || mouse_select_pending_;
  if (by_user || mouse_select_pending_) {
    // A programmatic caret move leaves the list alone.
    const ui::SelectGesture gesture = keys_.shift && (keys_.navigation || (keys_.left && by_mouse))
                                          ? ui::SelectGesture::kRange
                                      : keys_.ctrl && keys_.left && by_mouse ? ui::SelectGesture::kToggle
                                                                             : ui::SelectGesture::kSingle;
    // Shift makes a range with a navigation key or the left button, and Ctrl toggles only with the
    // left button; a right press with Ctrl therefore selects singly.
    skip_redraw = chosen_.follow(new_item, gesture);
  }
  // Holds for one caret move only; it is cleared before the early return, so a later programmatic
  // move is not mistaken for a press.
  mouse_select_pending_ = false;
  if (skip_redraw || (old_item == nullptr && new_item == nullptr)) return;
  // The control moved its own selected drawing from the old caret to the
  // new one; the list's state is put back.
  if (new_item != nullptr) new_item->drawn_selected = false;
  if (old_item != nullptr && IsSelected(old_item)) old_item->drawn_selected = true;
  if (new_item != nullptr && IsSelected(new_item)) new_item->drawn_selected = true;
  OnTreeChanged();
}

// Takes the item out of the lists that may hold it, since its pointer is about to become invalid:
// the dropped items, the selection and the range anchor. During a move it is also noted in gone_,
// for BeginDrag to compare against. Single selection uses neither list nor anchor and stops early.
void MultiSelTree::OnDeleteItem(TreeItem* item) {
  if (moving_) gone_.insert(item);
  if (!dropped_.empty()) dropped_.erase(std::remove(dropped_.begin(), dropped_.end(), item), dropped_.end());
  if (!multi()) return;
  ForgetItem(item);
  if (chosen_.anchor() == item) chosen_.set_anchor(nullptr);
}
