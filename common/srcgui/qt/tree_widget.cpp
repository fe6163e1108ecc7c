/*
 * Adapts a tree control to Qt's model and view classes and turns mouse and key input into calls on
 * it. TreeItemModel stores no items: it asks the TreeControl each time and carries the item's
 * handle in the index. TreeCtrlWidget follows the control through the on_structure and on_item
 * callbacks and sends expanding and collapsing back to it, with syncing_ to stop one direction
 * from echoing into the other. Clicks on an item go to virtual hooks, which act on the control and
 * not on the view.
 */
#include "common/srcgui/qt/tree_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "common/ui/qt/text.h"

namespace srcgui::qt {

TreeItemModel::TreeItemModel(TreeControl& tree, Icons icons, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), icons_(std::move(icons)) {}

// kNoItem and a handle that no longer exists both give an invalid index, so callers test isValid.
// With the handle as internal id, item_of gets it back without a search.
QModelIndex TreeItemModel::index_of(TreeItem item) const {
  if (item == kNoItem || !tree_.exists(item)) return {};
  return createIndex(tree_.row(item), 0, static_cast<quintptr>(item));
}

// An invalid index gives kNoItem, which index and rowCount pass to children() when Qt asks for the
// top level.
TreeItem TreeItemModel::item_of(const QModelIndex& index) const {
  return index.isValid() ? static_cast<TreeItem>(index.internalId()) : kNoItem;
}

// The tree has already changed when this runs, so nothing stands between the two calls. A reset
// makes the view drop its expansion and current item, which is why sync_from_model follows it.
void TreeItemModel::reset_all() {
  beginResetModel();
  endResetModel();
}

void TreeItemModel::item_changed(TreeItem item) {
  const QModelIndex i = index_of(item);
  if (i.isValid()) emit dataChanged(i, i);
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex& parent) const {
  const auto& list = tree_.children(item_of(parent));
  if (row < 0 || column != 0 || static_cast<size_t>(row) >= list.size()) return {};
  return createIndex(row, 0, static_cast<quintptr>(list[static_cast<size_t>(row)]));
}

// Qt's root is the invalid index, which index_of returns when the parent handle is kNoItem or does
// not exist.
QModelIndex TreeItemModel::parent(const QModelIndex& child) const {
  return index_of(tree_.parent(item_of(child)));
}

int TreeItemModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && parent.column() != 0) return 0;
  return static_cast<int>(tree_.children(item_of(parent)).size());
}

QVariant TreeItemModel::data(const QModelIndex& index, int role) const {
  const TreeItem item = item_of(index);
  if (item == kNoItem) return {};
  const bool selected = tree_.selected_state(item);
  switch (role) {
    case Qt::DisplayRole: return ui::qt::text(tree_.text(item));
    case Qt::DecorationRole:
      return icons_ ? QVariant(icons_(selected ? tree_.selected_image(item) : tree_.image(item))) : QVariant();
    case Qt::FontRole:
      if (tree_.bold(item)) {
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
      }
      return {};
    // With the view's own selection off, this role and the next paint the selected items. Naming
    // the Active group keeps their colours the same when the window is inactive.
    case Qt::BackgroundRole:
      return selected ? QVariant(QApplication::palette().brush(QPalette::Active, QPalette::Highlight)) : QVariant();
    case Qt::ForegroundRole:
      return selected ? QVariant(QApplication::palette().brush(QPalette::Active, QPalette::HighlightedText)) : QVariant();
    case Qt::UserRole: return selected;
    default: return {};
  }
}

TreeCtrlWidget::TreeCtrlWidget(CTreeCtrlView& model, TreeItemModel::Icons icons, QWidget* parent)
    : QTreeView(parent), model_(model) {
  setObjectName(QStringLiteral("tree%1").arg(model.ids().control_id));
  items_ = new TreeItemModel(model.tree(), std::move(icons), this);
  setModel(items_);
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  setUniformRowHeights(true);
  setIconSize(QSize(16, 16));
  // on_double_click toggles an item hit on its icon or label. A double click on the rest of the
  // row goes to QTreeView, which with this off expands nothing.
  setExpandsOnDoubleClick(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWhatsThis(QStringLiteral("help:%1").arg(model.help_context()));
  // Each callback is a single slot, so a tree control can keep one widget informed at a time.
  TreeControl& t = model.tree();
  t.on_structure = [this] {
    items_->reset_all();
    sync_from_model();
  };
  t.on_item = [this](TreeItem item) {
    items_->item_changed(item);
    if (syncing_) return;
    const QModelIndex i = items_->index_of(item);
    // When code expands an item in the control, the view is still closed here. setExpanded then
    // emits expanded, and syncing_ keeps the handler below from sending the same change back to
    // the control.
    if (i.isValid() && isExpanded(i) != model_.tree().expanded(item)) {
      syncing_ = true;
      setExpanded(i, model_.tree().expanded(item));
      syncing_ = false;
    }
    if (item == model_.tree().caret() && currentIndex() != i) setCurrentIndex(i);
  };
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) {
    if (!syncing_) model_.tree().expand(items_->item_of(i), true);
  });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
    if (!syncing_) model_.tree().expand(items_->item_of(i), false);
  });
  sync_from_model();
}

// The callbacks capture this widget, so they must go with it. The model must still exist at this
// point.
TreeCtrlWidget::~TreeCtrlWidget() {
  model_.tree().on_structure = nullptr;
  model_.tree().on_item = nullptr;
}

// Goes into collapsed branches too, so an inner branch is already right when its parent opens.
// setExpanded emits signals, so the caller holds syncing_ meanwhile.
void TreeCtrlWidget::apply_expansion(TreeItem parent) {
  for (TreeItem c : model_.tree().children(parent)) {
    if (!model_.tree().has_children(c)) continue;
    setExpanded(items_->index_of(c), model_.tree().expanded(c));
    apply_expansion(c);
  }
}

void TreeCtrlWidget::sync_from_model() {
  syncing_ = true;
  apply_expansion(kRootLevel);
  syncing_ = false;
  // Done after the expansion, so the caret's row has its final place. scrollTo opens closed
  // parents of the caret, and with syncing_ off again the control hears of that.
  const QModelIndex caret = items_->index_of(model_.tree().caret());
  if (caret.isValid()) {
    setCurrentIndex(caret);
    scrollTo(caret);
  }
  viewport()->update();
}

TreeItem TreeCtrlWidget::item_at(QPoint pos) const {
  const QModelIndex i = indexAt(pos);
  if (!i.isValid()) return kNoItem;
  // The row reaches across the view; only its icon and label are the item.
  const QRect r = visualRect(i);
  // Icon width, a gap of 6, the text and another 6. With the 16 pixel icon and a text 40 wide that
  // is 68, so x from r.left() to r.left() + 68 hits the item. The branch arrow lies left of the
  // rectangle and counts as no item.
  const int label = iconSize().width() + 6 + fontMetrics().horizontalAdvance(i.data().toString()) + 6;
  if (pos.x() < r.left() || pos.x() > r.left() + label) return kNoItem;
  return items_->item_of(i);
}

void TreeCtrlWidget::on_left_click(TreeItem item, Qt::KeyboardModifiers) {
  if (item != kNoItem) model_.tree().select(item);
}

void TreeCtrlWidget::on_double_click(TreeItem item) {
  if (item != kNoItem) model_.tree().toggle(item);
}

void TreeCtrlWidget::mousePressEvent(QMouseEvent* e) {
  const TreeItem item = item_at(e->position().toPoint());
  // The hook is called over empty space too, with kNoItem. QTreeView does not see the press, so it
  // does not move the current item by itself.
  if (e->button() == Qt::RightButton) {
    setFocus(Qt::MouseFocusReason);
    on_right_press(item);
    e->accept();
    return;
  }
  if (e->button() == Qt::LeftButton && item != kNoItem) {
    setFocus(Qt::MouseFocusReason);
    on_left_click(item, e->modifiers());
    e->accept();
    return;
  }
  // The branch arrows and the empty space are the view's.
  QTreeView::mousePressEvent(e);
}

void TreeCtrlWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    // Not while the left button is down too.
    if (!(e->buttons() & Qt::LeftButton) && model_.wants_context_menu(item_at(e->position().toPoint())))
      emit context_menu_requested(e->globalPosition().toPoint());
    e->accept();
    return;
  }
  QTreeView::mouseReleaseEvent(e);
}

// Qt sends this in place of the second press, so a double click runs on_left_click once and then
// on_double_click.
void TreeCtrlWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  const TreeItem item = item_at(e->position().toPoint());
  if (e->button() == Qt::LeftButton && item != kNoItem) {
    on_double_click(item);
    e->accept();
    return;
  }
  QTreeView::mouseDoubleClickEvent(e);
}

void TreeCtrlWidget::keyPressEvent(QKeyEvent* e) {
  if (on_key(e->key(), e->modifiers())) {
    e->accept();
    return;
  }
  // Keys the hook does not claim keep QTreeView's handling; a branch opened or closed that way
  // reaches the control through the expanded and collapsed signals.
  QTreeView::keyPressEvent(e);
}

void TreeCtrlWidget::contextMenuEvent(QContextMenuEvent* e) {
  // The menu key asks for the caret's menu; a right click has asked already.
  if (e->reason() == QContextMenuEvent::Keyboard && model_.tree().caret() != kNoItem) {
    const QRect r = visualRect(items_->index_of(model_.tree().caret()));
    // visualRect is in viewport coordinates, so the viewport and not the view maps the point.
    emit context_menu_requested(viewport()->mapToGlobal(r.center()));
  }
  // Accepted in every case, so the request does not go on to the parent widget for a second menu.
  e->accept();
}

}  // namespace srcgui::qt
