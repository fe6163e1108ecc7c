// The tools page of the project bar: a tree view (id 4995) over the tools
// list, its pop-up menus (4110: the root's, a folder's, a tool's), the
// rename in place of the root and the folders, double click, Enter and
// Delete, and the tool's properties dialog (4305).
#pragma once

#include <QTreeView>
#include <map>

#include "ide/common/tools/tool_tree.h"

class QStandardItem;
class QStandardItemModel;

namespace cmn::qt {

class ToolsPage : public QTreeView, public ToolTreeView {
  Q_OBJECT

 public:
  ToolsPage(CToolTree& tree, QWidget* parent);
  ~ToolsPage() override;

  QMenu* make_menu(int item);
  // The view's row of a tree item, and back.
  QModelIndex index_of(int item) const;
  int item_of(const QModelIndex& index) const;

  void items_changed() override;
  void selection_changed() override;
  void begin_rename(int item) override;
  bool editor_has_focus() const override;
  void key_to_editor(uint16_t key) override;
  bool edit_properties(ToolProperties& fields) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void fill(QStandardItem* into, int item);
  CToolTree& tree_;
  QStandardItemModel* items_;
  std::map<int, QStandardItem*> rows_;
  bool filling_ = false;
  bool committing_ = false;
};

}  // namespace cmn::qt
