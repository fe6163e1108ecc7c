// The bars' trees as Qt shows them: a tree view over an item model of
// ours that reads the tree control (texts, images by index, bold items,
// the selected state of each item, the caret as the current item), kept
// in step with the model's expansion both ways. The view's own selection
// is off: selection is the model's. Input goes to hooks a derived tree
// overrides; the base selects by a click and asks for the context menu
// by its model's rule.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QTreeView>
#include <functional>

#include "common/srcgui/model/tree_view.h"

namespace srcgui::qt {

class TreeItemModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  using Icons = std::function<QIcon(int image)>;
  TreeItemModel(TreeControl& tree, Icons icons, QObject* parent);

  QModelIndex index_of(TreeItem item) const;
  TreeItem item_of(const QModelIndex& index) const;
  void reset_all();
  void item_changed(TreeItem item);

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex&) const override { return 1; }
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  TreeControl& tree_;
  Icons icons_;
};

class TreeCtrlWidget : public QTreeView {
  Q_OBJECT
 public:
  TreeCtrlWidget(CTreeCtrlView& model, TreeItemModel::Icons icons, QWidget* parent);
  // The model, which may outlive the view, stops telling it.
  ~TreeCtrlWidget() override;

  CTreeCtrlView& tree_model() { return model_; }
  TreeItemModel* item_model() const { return items_; }
  // The item whose icon or label lies under a viewport point, or none.
  TreeItem item_at(QPoint viewport_pos) const;
  // The view follows the model's expansion, caret and states.
  void sync_from_model();
  unsigned help_context() const { return model_.help_context(); }

 signals:
  // The tree's context menu is asked for at a screen point.
  void context_menu_requested(QPoint global);

 protected:
  virtual void on_left_click(TreeItem item, Qt::KeyboardModifiers mods);
  virtual void on_right_press(TreeItem item) { (void)item; }
  virtual void on_double_click(TreeItem item);
  // True when the key was the tree's.
  virtual bool on_key(int key, Qt::KeyboardModifiers mods) {
    (void)key, (void)mods;
    return false;
  }

  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void apply_expansion(TreeItem parent);
  CTreeCtrlView& model_;
  TreeItemModel* items_;
  bool syncing_ = false;
};

}  // namespace srcgui::qt
