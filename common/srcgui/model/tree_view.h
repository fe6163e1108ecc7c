// The base of the bars' tree panes: a tree control whose deletion keeps a
// sensible selection, a quiet delete-all, the context-menu request of a
// right click, the help context and the expand-or-collapse command.
// What differs between the two programs is given: the command and text
// ids and the base of the help contexts.
#pragma once

#include "common/srcgui/model/tree_control.h"
#include "common/ui/model/command.h"

namespace srcgui {

struct TreeViewIds {
  int control_id;
  int toggle_command;      // expand or collapse the selected item
  int collapse_text;       // the command's text while the item is expanded
  int menu_text;           // the command's menu text otherwise
  unsigned help_base = 0x50000;
};

class CTreeCtrlView : public ui::CommandTarget {
 public:
  explicit CTreeCtrlView(TreeViewIds ids);
  ~CTreeCtrlView() override = default;

  TreeControl& tree() { return tree_; }
  const TreeControl& tree() const { return tree_; }
  const TreeViewIds& ids() const { return ids_; }

  // Deletes the item with its children; when it was the selection, the
  // next sibling, else the previous one, else the parent is selected.
  virtual bool DeleteItem(TreeItem item);
  // Deletes every item with the redraw off.
  virtual void DeleteAllItems();
  // Used in pairs around the filling of a tree: locking switches the
  // redraw off; unlocking selects the first root item and switches it on.
  void LockRedraw(bool lock);

  // A right click asks for the context menu only when an item is selected
  // and the click hit an item.
  bool wants_context_menu(TreeItem hit) const { return tree_.caret() != kNoItem && hit != kNoItem; }
  unsigned help_context() const { return ids_.help_base + (static_cast<unsigned>(ids_.control_id) & 0xFFFFu); }

  // The expand-or-collapse command's state for the selected item.
  ui::CommandState toggle_state() const;

 protected:
  TreeControl tree_;

 private:
  TreeViewIds ids_;
};

}  // namespace srcgui
