// The tree windows' view: a QTreeView over the item tree with Qt's own
// selection off. The tree's selection list decides what is drawn
// selected; clicks, keys, opening and closing go to the tree model as the
// control's messages; drags carry text and the watch records.
#pragma once

#include <QAbstractItemModel>
#include <QTreeView>
#include <functional>
#include <unordered_map>
#include <vector>

#include "debugger/windows/bases/trees/multi_sel_tree.h"
#include "debugger/windows/bases/trees/qt/tree_images.h"

class TreeItemModel : public QAbstractItemModel {
 public:
  TreeItemModel(TreeStore& store, TreeImageSet images, QObject* parent = nullptr);
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& = {}) const override { return 1; }
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QModelIndex IndexOf(const TreeItem* item) const;
  static TreeItem* ItemOf(const QModelIndex& index) { return static_cast<TreeItem*>(index.internalPointer()); }
  // The store's shape changed: the rows are read again.
  void Reload();

 private:
  const std::vector<TreeItem*>& children_of(const TreeItem* item) const;
  TreeStore& store_;
  TreeImageSet images_;
  mutable std::unordered_map<const TreeItem*, std::vector<TreeItem*>> children_;
  mutable std::unordered_map<const TreeItem*, int> rows_;
};

class TreeWidget : public QTreeView {
 public:
  TreeWidget(MultiSelTree& tree, TreeImageSet images, QWidget* parent = nullptr);
  ~TreeWidget() override;
  MultiSelTree& tree() { return tree_; }
  TreeItemModel& items() { return *model_; }
  // Shows the store as it is now: rows, open states, caret.
  void Sync();
  // The rectangle of an item's row, for tests and drops.
  QRect RowRect(const TreeItem* item) const;

  std::function<void(const QPoint& global)> on_context_menu;
  std::function<bool(int key)> on_key;
  std::function<void(TreeItem*)> on_double_click;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  TreeKeys keys_of(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) const;
  TreeItem* hit(const QPoint& p, TreeHit& where) const;
  TreePoint tree_point(const QPoint& p) const;
  void schedule_sync();
  int run_drag(const TreeDragData& data, int allowed);

  MultiSelTree& tree_;
  TreeItemModel* model_;
  bool sync_pending_ = false;
  bool syncing_ = false;
  Qt::MouseButtons drag_buttons_;
};

// The watch format and text of a drag as MIME data, and back.
class QMimeData;
QMimeData* DebTreeMimeData(const TreeDragData& data);
TreeDragData DebTreeDropData(const QMimeData& mime);
std::vector<int> DebTreeDropFormats(const QMimeData& mime);
