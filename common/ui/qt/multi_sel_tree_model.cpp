/*
 * Presents a CMultiSelTreeCtrl to a QTreeView as a one-column model. An index carries the item's
 * pointer, so it must not be used after its item is gone; a null item stands for the invisible
 * root, as an invalid index does in Qt.
 */
#include "common/ui/qt/multi_sel_tree_model.h"

namespace ui::qt {

QModelIndex MultiSelTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0) return {};
  MstItem item = tree_.ItemAt(parent.isValid() ? item_of(parent) : nullptr, row);
  return item != nullptr ? createIndex(row, 0, item) : QModelIndex();
}

QModelIndex MultiSelTreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid()) return {};
  MstItem p = tree_.GetParentItem(item_of(child));
  return p != nullptr ? createIndex(tree_.IndexInParent(p), 0, p) : QModelIndex();
}

int MultiSelTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && parent.column() != 0) return 0;
  return tree_.ChildCount(parent.isValid() ? item_of(parent) : nullptr);
}

QModelIndex MultiSelTreeModel::index_of(MstItem item) const {
  return item != nullptr ? createIndex(tree_.IndexInParent(item), 0, item) : QModelIndex();
}

MstItem MultiSelTreeHit(const QTreeView& view, const QPoint& pos, bool* on_button) {
  const QModelIndex index = view.indexAt(pos);
  if (!index.isValid()) return nullptr;
  const QRect r = view.visualRect(index);
  // The row's rectangle starts after its indentation, with the button just left of it. With left
  // at 40 and an indentation of 20, x 30 is the button and x 10 hits no item. on_button is left
  // unset when there is no row.
  if (on_button != nullptr) *on_button = pos.x() < r.left();
  if (pos.x() < r.left() - view.indentation()) return nullptr;
  return MultiSelTreeModel::item_of(index);
}

// A null parent covers the whole tree. Items without children are skipped, as they have nothing to
// open.
void MultiSelTreeApplyExpansion(QTreeView& view, const MultiSelTreeModel& model, const CMultiSelTreeCtrl& tree,
                                MstItem parent) {
  const int n = tree.ChildCount(parent);
  for (int row = 0; row < n; ++row) {
    MstItem item = tree.ItemAt(parent, row);
    if (item->children.empty()) continue;
    view.setExpanded(model.index_of(item), item->expanded);
    // Rows under a closed item keep their own state for when it opens.
    MultiSelTreeApplyExpansion(view, model, tree, item);
  }
}

}  // namespace ui::qt
