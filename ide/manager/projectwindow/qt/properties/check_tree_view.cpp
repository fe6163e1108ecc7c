/*
 * Mirrors a check tree model as rows of a QStandardItemModel and lets that model decide what
 * clicks on boxes and the space bar do. Each cell carries its node's address, which the delegate,
 * the hit test and the selection code read back. Check states are not copied into the rows but
 * asked for at each paint, so a repaint is enough after a change. The selection exists on both
 * sides: input handlers pull Qt's selection into the nodes, and Rebuild pushes the nodes'
 * selection to Qt. The addresses are raw, so Rebuild has to follow each insertion or removal of
 * nodes.
 */
#include "ide/manager/projectwindow/qt/properties/check_tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include "common/ui/qt/text.h"

namespace manager::qt {

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

// The box's square at the left of the first column's cell.
QRect box_in(const QRect& cell) {
  // In a cell 20 high at left 0 and top 0 the side is 16, and the box starts at 2, 2. A lower cell
  // shrinks the box to its own height.
  const int side = std::min(cell.height(), 16);
  return QRect(cell.left() + 2, cell.top() + (cell.height() - side) / 2, side, side);
}

class BoxDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index.column() != 0) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem rest = option;
    const QRect box = box_in(option.rect);
    // QRect::right() is left + width - 1, so a 16 pixel box starting at 2 ends at 17 and the text
    // area starts at 21.
    rest.rect.setLeft(box.right() + 4);
    QStyledItemDelegate::paint(painter, rest, index);
    auto* node = static_cast<const CManCheckTreeCtrl::Node*>(index.data(kNodeRole).value<void*>());
    QStyleOptionButton b;
    b.rect = box;
    b.state = QStyle::State_Enabled;
    // 0 is unchecked and 2 partly checked; any other value is drawn as checked.
    switch (CManCheckTreeCtrl::GetCheck(const_cast<CManCheckTreeCtrl::Node*>(node))) {
      case 0: b.state |= QStyle::State_Off; break;
      case 2: b.state |= QStyle::State_NoChange; break;
      default: b.state |= QStyle::State_On; break;
    }
    const QWidget* w = option.widget;
    QStyle* style = w != nullptr ? w->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, painter, w);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // Makes up for the room the paint code takes from the text: 21 pixels with a full box, and one
    // to spare.
    if (index.column() == 0) s.rwidth() += 22;
    // A minimum height of 18 leaves room for the full 16 pixel box; the 0 leaves the width as it
    // is.
    return s.expandedTo(QSize(0, 18));
  }
};

}  // namespace

CheckTreeView::CheckTreeView(CManCheckTreeCtrl& model, QWidget* parent)
    : QTreeView(parent), model_(model), items_(new QStandardItemModel(this)) {
  setModel(items_);
  // setItemDelegate does not take ownership, so the parent is what frees the delegate.
  setItemDelegate(new BoxDelegate(this));
  setSelectionMode(model_.extended_style & CManCheckTreeCtrl::kStyleSingleCheck ? QAbstractItemView::SingleSelection
                                                                                  : QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Boxes are read from the model while painting, so a repaint shows the change. Calls made while
  // the view itself copies rows or selection are ignored.
  model_.changed = [this] {
    if (!syncing_) viewport()->update();
  };
  Rebuild();
}

// The callback captures this view, and the model is held by reference and may live on, so it must
// not keep the callback.
CheckTreeView::~CheckTreeView() { model_.changed = nullptr; }

void CheckTreeView::add(QStandardItem* parent, const CManCheckTreeCtrl::Node& node) {
  QList<QStandardItem*> row;
  // At least one column, so that a tree without headers still has a cell for text and box.
  const size_t columns = std::max<size_t>(1, model_.headers.size());
  for (size_t c = 0; c < columns; ++c) {
    // A node with fewer texts than columns gets blank cells; texts beyond the last column are not
    // shown.
    auto* cell = new QStandardItem(c < node.texts.size() ? ui::qt::text(node.texts[c]) : QString());
    cell->setData(QVariant::fromValue(static_cast<void*>(const_cast<CManCheckTreeCtrl::Node*>(&node))), kNodeRole);
    row.push_back(cell);
  }
  by_node_[&node] = row.front();
  parent->appendRow(row);
  for (const auto& c : node.children) add(row.front(), *c);
}

// The map points at the standard items that clear() deletes, so both are emptied together. clear()
// also drops the headers and resets Qt's selection, which is why the labels are set anew and the
// selection is pushed last, when the rows exist.
void CheckTreeView::Rebuild() {
  syncing_ = true;
  items_->clear();
  by_node_.clear();
  QStringList headers;
  for (const std::string& h : model_.headers) headers << ui::qt::text(h);
  items_->setHorizontalHeaderLabels(headers);
  setHeaderHidden(model_.headers.empty());
  for (const auto& r : model_.roots()) add(items_->invisibleRootItem(), *r);
  expandAll();
  push_selection();
  syncing_ = false;
}

// Gives the first column's index, or an invalid one for an item that has no row.
QModelIndex CheckTreeView::IndexOf(CManCheckTreeCtrl::Item item) const {
  auto it = by_node_.find(item);
  return it != by_node_.end() ? it->second->index() : QModelIndex();
}

QRect CheckTreeView::CheckBoxRect(const QModelIndex& index) const {
  return index.isValid() ? box_in(visualRect(index.sibling(index.row(), 0))) : QRect();
}

CManCheckTreeCtrl::Item CheckTreeView::item_at(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  return static_cast<CManCheckTreeCtrl::Item>(index.sibling(index.row(), 0).data(kNodeRole).value<void*>());
}

CManCheckTreeCtrl::Item CheckTreeView::HitTestCheckBox(const QPoint& point, bool& on_box) const {
  const QModelIndex index = indexAt(point);
  on_box = index.isValid() && index.column() == 0 && CheckBoxRect(index).contains(point);
  return item_at(index);
}

// Old flags are cleared before the new ones are set, so that a row no longer selected in Qt does
// not stay selected in the model.
void CheckTreeView::pull_selection() {
  syncing_ = true;
  for (CManCheckTreeCtrl::Item s : model_.GetSelection()) s->selected = false;
  for (const QModelIndex& i : selectionModel()->selectedRows()) {
    if (CManCheckTreeCtrl::Item n = item_at(i)) n->selected = true;
  }
  syncing_ = false;
}

void CheckTreeView::push_selection() {
  QItemSelection sel;
  for (CManCheckTreeCtrl::Item s : model_.GetSelection()) {
    const QModelIndex i = IndexOf(s);
    // The range spans the whole row because selectedRows(), used when pulling, reports just the
    // rows selected in all their columns.
    if (i.isValid()) sel.select(i, i.sibling(i.row(), items_->columnCount() - 1));
  }
  selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

// Returns true when the press is used up. The selection is pulled first because the model's rule
// depends on it: the box of a selected item can check the whole selection. When OnCheckBoxClick
// returns true, the tree view handles the press as well, which selects the row.
bool CheckTreeView::on_box_press(QMouseEvent* event) {
  bool on_box = false;
  CManCheckTreeCtrl::Item item = HitTestCheckBox(event->position().toPoint(), on_box);
  if (!on_box || item == nullptr) return false;
  setFocus();
  pull_selection();
  const bool pass_on = model_.OnCheckBoxClick(item);
  viewport()->update();
  return !pass_on;
}

void CheckTreeView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_box_press(event)) return;
  QTreeView::mousePressEvent(event);
  pull_selection();
}

void CheckTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  bool on_box = false;
  HitTestCheckBox(event->position().toPoint(), on_box);
  // Qt sends the second press of a quick pair as a double click. Treating it as a press makes two
  // fast clicks on a box count twice.
  if (event->button() == Qt::LeftButton && on_box) return mousePressEvent(event);
  QTreeView::mouseDoubleClickEvent(event);
}

void CheckTreeView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    pull_selection();
    model_.OnSpace();
    viewport()->update();
    // The key is not handed to QTreeView, so its own handling of the space bar does not run on top
    // of the model's.
    return;
  }
  QTreeView::keyPressEvent(event);
  // Arrow keys and the like change the selection in the base class, so it is pulled afterwards.
  pull_selection();
}

}  // namespace manager::qt
