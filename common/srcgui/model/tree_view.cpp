/*
 * Drives a TreeControl for the panes: it picks the selection after deletions and fills, and binds
 * the toggle command to the caret's item.
 */
#include "common/srcgui/model/tree_view.h"

#include "common/ui/model/resources.h"

namespace srcgui {

CTreeCtrlView::CTreeCtrlView(TreeViewIds ids) : ids_(ids) {
  on_command(
      ids_.toggle_command, [this] { tree_.toggle(tree_.caret()); },
      [this](ui::CommandState& s) { s = toggle_state(); });
}

bool CTreeCtrlView::DeleteItem(TreeItem item) {
  // The successor is looked up before the removal, because the sibling and parent links go with
  // the item.
  TreeItem next = kNoItem;
  if (item != kNoItem && item == tree_.caret()) {
    next = tree_.next_sibling(item);
    if (next == kNoItem) next = tree_.previous_sibling(item);
    if (next == kNoItem) next = tree_.parent(item);
  }
  if (!tree_.remove(item)) return false;
  if (next != kNoItem) {
    tree_.ensure_visible(next);
    tree_.select(next);
  }
  return true;
}

void CTreeCtrlView::DeleteAllItems() {
  const bool was = tree_.redraw_locked();
  tree_.lock_redraw(true);
  tree_.select(kNoItem);
  tree_.remove_all();
  // Puts back the lock as it was, so a delete-all inside a locked fill stays quiet.
  tree_.lock_redraw(was);
}

void CTreeCtrlView::LockRedraw(bool lock) {
  if (lock) {
    tree_.lock_redraw(true);
    return;
  }
  // Selecting while still locked folds this change into the single notice of the unlock.
  tree_.select(tree_.first_root());
  tree_.lock_redraw(false);
}

ui::CommandState CTreeCtrlView::toggle_state() const {
  ui::CommandState s;
  const TreeItem item = tree_.caret();
  s.enabled = item != kNoItem && item != tree_.first_root() && tree_.has_children(item);
  const int text_id = s.enabled && tree_.expanded(item) ? ids_.collapse_text : ids_.menu_text;
  if (text_id != 0) s.text = std::string(ui::text(text_id));
  return s;
}

}  // namespace srcgui
