/*
 * Keeps a tree of owned nodes under a hidden top node, with a caret and a separate ordered
 * selection over it. Mouse, key and find input goes through SelectCaret, which moves the caret and
 * its mark and then calls the virtual OnSelChanged, where the selection rules run. A caret move by
 * the program stops there unless own_change_ was set just before; the handler clears that flag
 * again. Visible order, which the selection reaches through the SelectionRows overrides, comes
 * from the sibling and parent walks here.
 */
#include "common/ui/model/multi_sel_tree.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lowered(std::string text) {
  // The cast matters: tolower is undefined for a negative char other than EOF, which bytes above
  // 127 give where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

MstItem CMultiSelTreeCtrl::InsertItem(const std::string& text, int image, void* data, MstItem parent,
                                      MstItem after) {
  MstNode* owner = parent != nullptr ? parent : &top_;
  auto node = std::make_unique<MstNode>();
  node->parent = owner;
  node->text = text;
  node->image = image;
  node->data = data;
  // The handle is taken before the node is moved into the vector; it stays valid when siblings are
  // inserted or sorted, since those move the owning pointers and not the nodes.
  MstItem item = node.get();
  // Without a place, or with one that is not a child of this owner, the item goes last.
  auto place = owner->children.end();
  if (after != nullptr) {
    auto it = std::find_if(owner->children.begin(), owner->children.end(),
                           [after](const auto& c) { return c.get() == after; });
    if (it != owner->children.end()) place = it + 1;
  }
  owner->children.insert(place, std::move(node));
  Changed();
  return item;
}

MstItem CMultiSelTreeCtrl::InsertTextItem(const std::string& text, int image, void* data, MstItem parent,
                                          MstItem after) {
  if (image == -1 || (after == nullptr && parent == nullptr && text.empty())) return nullptr;
  return InsertItem(text, image, data, parent, after);
}

// Clears what points at the node or its descendants: selection entries, anchor, caret and first
// visible row.
void CMultiSelTreeCtrl::forget(MstNode* node) {
  for (auto& c : node->children) forget(c.get());
  selection_.forget(node);
  if (selection_.anchor() == node) selection_.set_anchor(nullptr);
  if (caret_ == node) caret_ = nullptr;
  if (first_visible_ == node) first_visible_ = nullptr;
}

int CMultiSelTreeCtrl::DeleteItem(MstItem item) {
  if (item == nullptr || !Exists(item)) return 0;
  // Must come before the erase, which frees the whole subtree that this walks.
  forget(item);
  auto& siblings = item->parent->children;
  siblings.erase(std::find_if(siblings.begin(), siblings.end(), [item](const auto& c) { return c.get() == item; }));
  Changed();
  return 1;
}

void CMultiSelTreeCtrl::DeleteAllItems() {
  top_.children.clear();
  selection_.forget_all();
  selection_.set_anchor(nullptr);
  caret_ = first_visible_ = nullptr;
  Changed();
}

bool CMultiSelTreeCtrl::Exists(MstItem item) const {
  if (item == nullptr) return false;
  // The climb ends at the top node of whichever tree holds the item, so an item of another tree is
  // refused.
  const MstNode* n = item;
  while (n->parent != nullptr) n = n->parent;
  if (n != &top_) return false;
  // A deleted node's memory is gone: only handles still reachable count.
  return true;
}

int CMultiSelTreeCtrl::IndexInParent(MstItem item) const {
  if (item == nullptr) return -1;
  const auto& s = item->parent->children;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == item) return static_cast<int>(i);
  return -1;
}

MstItem CMultiSelTreeCtrl::ItemAt(MstItem parent, int row) const {
  const MstNode* owner = parent != nullptr ? parent : &top_;
  return row >= 0 && row < static_cast<int>(owner->children.size()) ? owner->children[row].get() : nullptr;
}

int CMultiSelTreeCtrl::ChildCount(MstItem parent) const {
  return static_cast<int>((parent != nullptr ? parent : &top_)->children.size());
}

MstItem CMultiSelTreeCtrl::GetChildItem(MstItem item) const {
  return item != nullptr && !item->children.empty() ? item->children.front().get() : nullptr;
}

MstItem CMultiSelTreeCtrl::GetNextSiblingItem(MstItem item) const {
  int i = IndexInParent(item);
  // A top-level item has a null parent here, which ItemAt reads as the top level, so those rows
  // work like the others.
  return i < 0 ? nullptr : ItemAt(GetParentItem(item), i + 1);
}

MstItem CMultiSelTreeCtrl::GetPrevSiblingItem(MstItem item) const {
  int i = IndexInParent(item);
  return i <= 0 ? nullptr : ItemAt(GetParentItem(item), i - 1);
}

MstItem CMultiSelTreeCtrl::GetNextVisibleItem(MstItem item) const {
  if (item == nullptr) return nullptr;
  if (item->expanded && !item->children.empty()) return item->children.front().get();
  // The item's own next sibling is tried first, then that of each ancestor. If A is open with A1
  // and A2 and B follows A, the row after A2 is B.
  for (MstItem n = item; n != nullptr; n = GetParentItem(n))
    if (MstItem next = GetNextSiblingItem(n)) return next;
  return nullptr;
}

// The reverse walk: the row above is the previous sibling's last open descendant, or the parent
// when the item is a first child.
MstItem CMultiSelTreeCtrl::GetPrevVisibleItem(MstItem item) const {
  if (item == nullptr) return nullptr;
  MstItem prev = GetPrevSiblingItem(item);
  if (prev == nullptr) return GetParentItem(item);
  while (prev->expanded && !prev->children.empty()) prev = prev->children.back().get();
  return prev;
}

void CMultiSelTreeCtrl::Expand(MstItem item, int code) {
  if (item == nullptr) return;
  // A toggle on a closed item opens it; a code that is neither expand nor toggle closes it.
  bool open = code == kMstExpand || (code == kMstToggle && !item->expanded);
  if (item->expanded == open) return;
  item->expanded = open;
  // A caret hidden by the collapse moves up to the item, as a native tree does.
  if (!open && caret_ != nullptr && caret_ != item) {
    for (MstItem n = GetParentItem(caret_); n != nullptr; n = GetParentItem(n))
      if (n == item) {
        // A move by the program, so the caret and its mark change but the selection list is left
        // as it was.
        SelectCaret(item, kMstByProgram, 0);
        break;
      }
  }
  Changed();
}

void CMultiSelTreeCtrl::SortChildren(MstItem item, const std::function<int(MstItem, MstItem)>& compare) {
  if (item == nullptr || item->children.empty()) return;
  // Stable, so items that compare equal keep their order; deeper levels are not touched.
  std::stable_sort(item->children.begin(), item->children.end(),
                   [&](const auto& a, const auto& b) { return compare(a.get(), b.get()) < 0; });
  Changed();
}

void CMultiSelTreeCtrl::SetMark(MstItem item, bool on) {
  if (item != nullptr) item->selected = on;
}

int CMultiSelTreeCtrl::RemoveFromSelectionList(MstItem item) { return selection_.forget(item); }

void CMultiSelTreeCtrl::ClearSelectionList(bool clear_visible) {
  if (clear_visible) selection_.repaint_from(first_marked_row(), false);
  selection_.forget_all();
  Changed();
}

int CMultiSelTreeCtrl::AppendToSelectionList(MstItem item, bool mark_all) {
  // A right click on empty space passes the caret, which may be null.
  if (item == nullptr) return -1;
  const int result = selection_.append(item, mark_all);
  Changed();
  return result;
}

void CMultiSelTreeCtrl::DeselectAll() {
  selection_.clear();
  Changed();
}

int CMultiSelTreeCtrl::AddToSelection(MstItem item) {
  const int result = selection_.add(item);
  if (result >= 0) Changed();
  return result;
}

int CMultiSelTreeCtrl::RemoveFromSelection(MstItem item) {
  if (selection_.remove(item) == 0) return 0;
  Changed();
  return 1;
}

void CMultiSelTreeCtrl::RepaintSelection(bool mark) {
  selection_.repaint_from(first_marked_row(), mark);
  Changed();
}

void CMultiSelTreeCtrl::SelectCaret(MstItem item, int by, int modifiers) {
  MstItem old = caret_;
  // The native tree keeps one mark, on its caret.
  if (old != nullptr && old != item) SetMark(old, false);
  caret_ = item;
  if (item != nullptr) SetMark(item, true);
  // Runs after the marks have moved, so that the handler can correct them and has the last word.
  OnSelChanged(old, item, by, modifiers);
  Changed();
}

void CMultiSelTreeCtrl::OnSelChanged(MstItem old_item, MstItem new_item, int by, int modifiers) {
  if (by == kMstByProgram && !own_change_) return;
  own_change_ = false;
  // Shift is tested first, so Shift and Ctrl together (3) extend a range.
  const ui::SelectGesture gesture = (modifiers & kMstShift) != 0  ? ui::SelectGesture::kRange
                                    : (modifiers & kMstCtrl) != 0 ? ui::SelectGesture::kToggle
                                                                  : ui::SelectGesture::kSingle;
  const bool final_marks = selection_.follow(new_item, gesture);
  // SelectCaret has already changed the marks of both items; unless follow reports them as final,
  // they are put back to suit the selection.
  if (!final_marks && (old_item != nullptr || new_item != nullptr)) selection_.restore_marks(old_item, new_item);
}

void CMultiSelTreeCtrl::OnLeftButtonDown(MstItem hit, int modifiers) {
  if (hit == nullptr) {
    SelectOnly(caret_);
    return;
  }
  if ((modifiers & (kMstCtrl | kMstShift)) != 0) {
    // The caret would not move here, so the item is toggled directly instead of through a caret
    // change.
    if ((modifiers & kMstCtrl) != 0 && hit == caret_) {
      if (IsSelected(hit))
        RemoveFromSelection(hit);
      else
        AddToSelection(hit);
      return;
    }
    own_change_ = true;
    SelectCaret(hit, kMstByMouse, modifiers);
    return;
  }
  // A plain click on the caret reduces a multiple selection to that item.
  if (hit == caret_) {
    SelectOnly(hit);
    return;
  }
  own_change_ = true;
  SelectCaret(hit, kMstByMouse, modifiers);
}

void CMultiSelTreeCtrl::OnRightButtonDown(MstItem hit) {
  ClearSelectionList(false);
  if (hit != nullptr) {
    SetAnchor(hit);
    AppendToSelectionList(hit, false);
    // The list and anchor are already set; as a move by the program, this does not run the gesture
    // rules over them.
    SelectCaret(hit, kMstByProgram, 0);
  } else {
    SetAnchor(caret_);
    AppendToSelectionList(caret_, true);
  }
}

void CMultiSelTreeCtrl::OnArrowKey(bool down, int modifiers) {
  // With no caret, either arrow starts at the first top-level item. Past either end the target is
  // null and the caret stays.
  MstItem target = caret_ == nullptr ? GetRootItem() : down ? GetNextVisibleItem(caret_) : GetPrevVisibleItem(caret_);
  if (target != nullptr) SelectCaret(target, kMstByKey, modifiers);
}

void CMultiSelTreeCtrl::SetFocus(bool focused) {
  // Focus starts as false, so a first call with false does nothing.
  if (focused_ == focused) return;
  focused_ = focused;
  RepaintSelection(focused);
}

// Searches from the row next to the caret to the end in the given direction, without wrapping. It
// follows visible rows, so text under a collapsed item is not found, and the starting item's own
// text is not tested.
int CMultiSelTreeCtrl::FindItemText(const std::string& text, bool forward, bool match_case) {
  MstItem start = caret_ != nullptr ? caret_ : GetRootItem();
  auto report = [this](bool found) {
    if (on_find_report) on_find_report(found);
    return found ? 1 : 0;
  };
  if (start == nullptr) return report(false);
  std::string wanted = match_case ? text : lowered(text);
  for (MstItem n = forward ? GetNextVisibleItem(start) : GetPrevVisibleItem(start); n != nullptr;
       n = forward ? GetNextVisibleItem(n) : GetPrevVisibleItem(n)) {
    std::string label = match_case ? n->text : lowered(n->text);
    if (label.find(wanted) != std::string::npos) {
      // Lets this move by the program through the check in OnSelChanged, so the found item is
      // selected as by a plain click.
      own_change_ = true;
      SelectCaret(n, kMstByProgram, 0);
      first_visible_ = n;
      return report(true);
    }
  }
  return report(false);
}

void CDropHiliteTreeCtrl::OnSelChanged(MstItem, MstItem new_item, int by, int modifiers) {
  // Takes back the mark SelectCaret has just set, even for a move by the program; the branches
  // below decide anew whether the item is marked.
  SetMark(new_item, false);
  if (by == kMstByProgram && !own_change_) return;
  own_change_ = false;
  if (new_item == nullptr) {
    DeselectAll();
    SetAnchor(nullptr);
  } else if (GetAnchor() == nullptr) {
    SelectOnly(new_item);
  } else if ((modifiers & kMstShift) != 0) {
    ApplyRange(new_item);
  } else if ((modifiers & kMstCtrl) != 0) {
    if (!IsSelected(new_item))
      AddToSelection(new_item);
    else if (GetSelectedCount() > 1)
      RemoveFromSelection(new_item);
    else
      SetMark(new_item, true);
  } else {
    SelectOnly(new_item);
  }
}

void CDropHiliteTreeCtrl::OnLeftButtonDown(MstItem hit, int modifiers) {
  // The veto swallows one click and is used up by it.
  if (veto_) {
    veto_ = false;
    return;
  }
  // Handled before the base class, whose own toggle would also deselect the last item; here a
  // count of 1 leaves it selected.
  if (hit != nullptr && hit == caret_ && (modifiers & kMstCtrl) != 0) {
    if (!IsSelected(hit))
      AddToSelection(hit);
    else if (GetSelectedCount() > 1)
      RemoveFromSelection(hit);
    return;
  }
  CMultiSelTreeCtrl::OnLeftButtonDown(hit, modifiers);
}
