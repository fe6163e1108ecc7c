// The tree with check boxes on the desktop: a QTreeView whose first
// column draws each item's box itself (unchecked, checked, partly) in
// front of its text. A click on a box and the space bar go to the model,
// which decides what the click does to the item, its family and the
// selection; Qt's own check states are not used.
#pragma once

#include <QTreeView>
#include <map>

#include "ide/manager/projectwindow/properties/check_tree.h"

class QStandardItem;
class QStandardItemModel;

namespace manager::qt {

class CheckTreeView : public QTreeView {
  Q_OBJECT
 public:
  CheckTreeView(CManCheckTreeCtrl& model, QWidget* parent = nullptr);
  ~CheckTreeView() override;

  // The model's items again (after items were inserted or removed).
  void Rebuild();
  // The item's row index, and the box's rectangle in the viewport.
  QModelIndex IndexOf(CManCheckTreeCtrl::Item item) const;
  QRect CheckBoxRect(const QModelIndex& index) const;
  // The row under the point and whether the point is on its box.
  CManCheckTreeCtrl::Item HitTestCheckBox(const QPoint& point, bool& on_box) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void add(QStandardItem* parent, const CManCheckTreeCtrl::Node& node);
  void pull_selection();
  void push_selection();
  CManCheckTreeCtrl::Item item_at(const QModelIndex& index) const;
  bool on_box_press(QMouseEvent* event);

  CManCheckTreeCtrl& model_;
  QStandardItemModel* items_;
  std::map<const void*, QStandardItem*> by_node_;
  bool syncing_ = false;
};

}  // namespace manager::qt
