// A Qt item model over a multiple-selection tree, for the tree views that
// show one: the rows are the tree's items, an index carries its item.
// What a row shows is the view's own (its data()); Qt's selection is never
// used, so the order of the selection stays the tree's.
#pragma once

#include <QAbstractItemModel>
#include <QTreeView>

#include "common/ui/model/multi_sel_tree.h"

namespace ui::qt {

class MultiSelTreeModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  explicit MultiSelTreeModel(CMultiSelTreeCtrl& tree, QObject* parent = nullptr)
      : QAbstractItemModel(parent), tree_(tree) {}
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& = {}) const override { return 1; }
  QModelIndex index_of(MstItem item) const;
  static MstItem item_of(const QModelIndex& index) { return static_cast<MstItem>(index.internalPointer()); }
  // Every row read again after the tree changed.
  void reload() {
    beginResetModel();
    endResetModel();
  }

 protected:
  CMultiSelTreeCtrl& tree_;
};

// The item under a point of the view; none left of its row's indent. On a
// row, on_button tells whether the point is left of the item's text.
MstItem MultiSelTreeHit(const QTreeView& view, const QPoint& pos, bool* on_button = nullptr);
// The view's expanded rows made those the tree has open, below parent.
void MultiSelTreeApplyExpansion(QTreeView& view, const MultiSelTreeModel& model, const CMultiSelTreeCtrl& tree,
                                MstItem parent);

}  // namespace ui::qt
