/*
 * Keeps three-state check boxes consistent across a tree: a check spreads down to all descendants,
 * and ancestors are then worked out again from their children. The box click and the space key
 * carry a new state to the whole selection unless the single-check style is set. The helpers that
 * set states do not notify, so each public change ends in one notify() after the tree is
 * consistent.
 */
#include "ide/manager/projectwindow/properties/check_tree.h"

CManCheckTreeCtrl::CManCheckTreeCtrl(std::vector<std::string> h) : headers(std::move(h)) {}

// A new row starts unchecked whatever state is requested. The node is owned by its parent's list
// or the roots, and the returned pointer stays good as those lists grow, since only the owning
// pointers move.
CManCheckTreeCtrl::Item CManCheckTreeCtrl::InsertItem(Item parent, std::vector<std::string> texts,
                                                      uint32_t requested_state, void* data) {
  (void)requested_state;
  auto node = std::make_unique<Node>();
  node->texts = std::move(texts);
  node->parent = parent;
  node->data = data;
  node->state = kImageUnchecked;
  Item raw = node.get();
  (parent != nullptr ? parent->children : roots_).push_back(std::move(node));
  return raw;
}

int CManCheckTreeCtrl::GetCheck(Item item) {
  if (item == nullptr) return 0;
  switch (item->state & kStateMask) {
    case kImageUnchecked: return 0;
    case kImagePartly: return 2;
    default: return 1;
  }
}

void CManCheckTreeCtrl::set_state(Item item, int state) {
  const uint32_t image = state == 0 ? kImageUnchecked : state == 2 ? kImagePartly : kImageChecked;
  // Only the state image bits are replaced; other bits in the word survive.
  item->state = (item->state & ~kStateMask) | image;
}

void CManCheckTreeCtrl::SetCheck(Item item, int state, bool propagate) {
  // An unchanged state returns before spreading or notifying, so descendants that differ are left
  // as they are.
  if (item == nullptr || GetCheck(item) == state) return;
  set_state(item, state);
  if (propagate) {
    SetSubtreeCheck(item, state);
    UpdateParentChecks(item);
  }
  notify();
}

// The item itself is left alone; callers set its state first.
void CManCheckTreeCtrl::SetSubtreeCheck(Item item, int state) {
  if (item == nullptr) return;
  // An explicit stack: a deep tree must not run out of the call stack.
  std::vector<Item> todo;
  for (auto& c : item->children) todo.push_back(c.get());
  while (!todo.empty()) {
    Item n = todo.back();
    todo.pop_back();
    set_state(n, state);
    for (auto& c : n->children) todo.push_back(c.get());
  }
}

void CManCheckTreeCtrl::UpdateParentChecks(Item item) {
  if (item == nullptr) return;
  // Must climb from the bottom, as each level reads the states just set below it. Children 1, 1
  // and 0 make their parent 2, and that 2 makes the next ancestor 2 as well.
  for (Item a = item->parent; a != nullptr; a = a->parent) {
    if (a->children.empty()) continue;
    int common = GetCheck(a->children.front().get());
    for (size_t i = 1; i < a->children.size() && common != 2; ++i)
      if (GetCheck(a->children[i].get()) != common) common = 2;
    set_state(a, common);
  }
}

void CManCheckTreeCtrl::SetCheckOfSelection(int state) {
  const std::vector<Item> selection = GetSelection();
  for (Item s : selection) {
    set_state(s, state);
    SetSubtreeCheck(s, state);
  }
  // Runs only after every selected subtree has its state, so ancestors are worked out from final
  // values.
  for (Item s : selection) UpdateParentChecks(s);
  notify();
}

void CManCheckTreeCtrl::SetSelected(Item item, bool on) {
  if (item == nullptr) return;
  item->selected = on;
  notify();
}

void CManCheckTreeCtrl::SelectOnly(Item item) {
  for (Item s : GetSelection()) s->selected = false;
  if (item != nullptr) item->selected = true;
  notify();
}

void CManCheckTreeCtrl::collect_selected(const std::vector<std::unique_ptr<Node>>& nodes,
                                         std::vector<Item>& out) const {
  // Parents come before their children, so the first entry is the topmost selected row, the one
  // OnSpace takes its state from.
  for (const auto& n : nodes) {
    if (n->selected) out.push_back(n.get());
    collect_selected(n->children, out);
  }
}

std::vector<CManCheckTreeCtrl::Item> CManCheckTreeCtrl::GetSelection() const {
  std::vector<Item> out;
  collect_selected(roots_, out);
  return out;
}

bool CManCheckTreeCtrl::OnCheckBoxClick(Item item) {
  if (item == nullptr) return true;
  const int now = Toggled(GetCheck(item));
  set_state(item, now);
  if (!(extended_style & kStyleSingleCheck) && item->selected) {
    // The tree does not see this click: the selection stays as it is.
    SetCheckOfSelection(now);
    return false;
  }
  SetSubtreeCheck(item, now);
  UpdateParentChecks(item);
  notify();
  return true;
}

bool CManCheckTreeCtrl::OnSpace() {
  const std::vector<Item> selection = GetSelection();
  if (selection.empty()) return false;
  Item first = selection.front();
  const int now = Toggled(GetCheck(first));
  // The first row's new state is given to all selected rows, whatever they had before.
  set_state(first, now);
  if (!(extended_style & kStyleSingleCheck))
    SetCheckOfSelection(now);
  else
    notify();
  return true;
}
