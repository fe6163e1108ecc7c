/*
 * Shows a TreeStore through a QTreeView and turns Qt events into calls on MultiSelTree. Press and
 * key handlers store the event's keys in the tree first, then pass on the hit item or the key;
 * changes come back through on_changed, which queues a Sync(). Sync() drops the model's cached
 * rows and builds the view again from the store. Drags leave through the run_drag hook and arrive
 * through the drag events, with effects and Qt actions translated on the way. The tree must
 * outlive the widget.
 */
#include "debugger/windows/bases/trees/qt/tree_widget.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include "common/ui/qt/text.h"
#include "debugger/windows/bases/kinds/popup_menus.h"

namespace {

// Paints the tree's own selection: the control's selected drawing while
// focused, a one-pixel frame in the highlight colour otherwise.
class SelectionDelegate : public QStyledItemDelegate {
 public:
  SelectionDelegate(MultiSelTree& tree, TreeImageSet images, QObject* parent)
      : QStyledItemDelegate(parent), tree_(tree), images_(images) {}
  // Qt's own selected and focus states are taken out, and the item's drawn_selected flag alone
  // puts the selected state back. State_Active goes with it so that the style uses the active
  // colours even in an inactive window.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    o.state &= ~QStyle::State_Selected;
    o.state &= ~QStyle::State_HasFocus;
    const TreeItem* item = TreeItemModel::ItemOf(index);
    if (item != nullptr && item->drawn_selected) o.state |= QStyle::State_Selected | QStyle::State_Active;
    QStyledItemDelegate::paint(p, o, index);
    if (item == nullptr) return;
    const auto frames = tree_.UnfocusedFrames();
    if (std::find(frames.begin(), frames.end(), item) != frames.end()) {
      p->save();
      // The colour holds red in its low byte and blue in the third: 0x00FF0000 gives red 0, green
      // 0, blue 255.
      p->setPen(QColor(qRgb(static_cast<int>(tree_.highlight_color() & 0xFF),
                            static_cast<int>((tree_.highlight_color() >> 8) & 0xFF),
                            static_cast<int>((tree_.highlight_color() >> 16) & 0xFF))));
      // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without the
      // -1 the frame would spill into the next row.
      p->drawRect(option.rect.adjusted(0, 0, -1, -1));
      p->restore();
    }
  }

 private:
  MultiSelTree& tree_;
  TreeImageSet images_;
};

}  // namespace

TreeItemModel::TreeItemModel(TreeStore& store, TreeImageSet images, QObject* parent)
    : QAbstractItemModel(parent), store_(store), images_(images) {}

// Fills both caches on first use: the item's child list and the row number of each child. A null
// item stands for the top level, which starts at the store's root. The lists hold plain item
// pointers, so a change of the tree's shape needs Reload() before they are used again.
const std::vector<TreeItem*>& TreeItemModel::children_of(const TreeItem* item) const {
  auto at = children_.find(item);
  if (at != children_.end()) return at->second;
  std::vector<TreeItem*>& list = children_[item];
  int row = 0;
  for (TreeItem* c = item != nullptr ? item->first_child : store_.root(); c != nullptr; c = c->next) {
    list.push_back(c);
    rows_[c] = row++;
  }
  return list;
}

// The reset also makes the view forget its open rows, which is why Sync() sets them again
// afterwards.
void TreeItemModel::Reload() {
  beginResetModel();
  children_.clear();
  rows_.clear();
  endResetModel();
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex& parent) const {
  const auto& list = children_of(parent.isValid() ? ItemOf(parent) : nullptr);
  if (row < 0 || row >= static_cast<int>(list.size()) || column != 0) return {};
  return createIndex(row, 0, list[static_cast<size_t>(row)]);
}

QModelIndex TreeItemModel::IndexOf(const TreeItem* item) const {
  if (item == nullptr) return {};
  // The call is for its side effect: the row number is in rows_ once the parent's list has been
  // built.
  children_of(item->parent);
  auto at = rows_.find(item);
  return at == rows_.end() ? QModelIndex() : createIndex(at->second, 0, const_cast<TreeItem*>(item));
}

QModelIndex TreeItemModel::parent(const QModelIndex& child) const {
  const TreeItem* item = ItemOf(child);
  return item != nullptr ? IndexOf(item->parent) : QModelIndex();
}

int TreeItemModel::rowCount(const QModelIndex& parent) const {
  return static_cast<int>(children_of(parent.isValid() ? ItemOf(parent) : nullptr).size());
}

bool TreeItemModel::hasChildren(const QModelIndex& parent) const {
  if (!parent.isValid()) return store_.root() != nullptr;
  return ItemOf(parent)->shows_button();
}

QVariant TreeItemModel::data(const QModelIndex& index, int role) const {
  const TreeItem* item = ItemOf(index);
  if (item == nullptr) return {};
  if (role == Qt::DisplayRole) return ui::qt::text(item->label);
  if (role == Qt::DecorationRole && images_ != TreeImageSet::kNone && item->image >= 0)
    return DebTreeImage(images_, item->image);
  return {};
}

TreeWidget::TreeWidget(MultiSelTree& tree, TreeImageSet images, QWidget* parent)
    : QTreeView(parent), tree_(tree), model_(new TreeItemModel(tree.store(), images, this)) {
  setModel(model_);
  header()->hide();
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setItemDelegate(new SelectionDelegate(tree, images, this));
  setUniformRowHeights(true);
  setAcceptDrops((tree.style() & MSTVS_DROPTARGET) != 0);
  setDragEnabled(false);
  setAutoScroll(true);
  setFocusPolicy(Qt::StrongFocus);
  // The hooks capture this widget, and the tree has one slot for each, so a second view on the
  // same tree would take them over from the first.
  tree_.on_changed = [this] { schedule_sync(); };
  tree_.run_drag = [this](const TreeDragData& data, int allowed) { return run_drag(data, allowed); };
  tree_.drop_menu = [this](int allowed) {
    QMenu menu(this);
    for (const PopupItem& item : DebPopupMenu(kDropMenu)) {
      if (item.entry == PopupEntry::kSeparator) {
        menu.addSeparator();
        continue;
      }
      QAction* action = menu.addAction(ui::qt::text(DebPopupCaption(item)));
      action->setData(static_cast<int>(item.id));
      if (item.id == kCmdDropCopy) action->setEnabled((allowed & DROPEFFECT_COPY) != 0);
      if (item.id == kCmdDropMove) action->setEnabled((allowed & DROPEFFECT_MOVE) != 0);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : kCmdDropCancel;
  };
  Sync();
}

// The tree lives on after the view, so a hook left set would call into a destroyed widget.
TreeWidget::~TreeWidget() {
  tree_.on_changed = nullptr;
  tree_.run_drag = nullptr;
  tree_.drop_menu = nullptr;
}

// Gathers changes: three on_changed calls in one event start one timer and lead to one Sync() once
// control is back in the event loop. Calls made while Sync() runs are ignored, as it could
// otherwise queue itself again. The widget is the timer's context object, so its destruction
// cancels the call.
void TreeWidget::schedule_sync() {
  if (sync_pending_ || syncing_) return;
  sync_pending_ = true;
  QTimer::singleShot(0, this, [this] { Sync(); });
}

void TreeWidget::Sync() {
  sync_pending_ = false;
  syncing_ = true;
  const int scroll = verticalScrollBar()->value();
  model_->Reload();
  // Open states follow the store, top down so that parents open first.
  for (TreeItem* at = tree_.store().root(); at != nullptr; at = TreeStore::NextInOrder(at))
    if (at->expanded) setExpanded(model_->IndexOf(at), true);
  // The old position is set once the rows are open again; before that the scroll range could be
  // too short and would cut the value.
  verticalScrollBar()->setValue(scroll);
  if (QFontMetrics(font()).height() > 0 && sizeHintForRow(0) > 0) tree_.store().set_row_height(sizeHintForRow(0));
  syncing_ = false;
  viewport()->update();
}

QRect TreeWidget::RowRect(const TreeItem* item) const { return visualRect(model_->IndexOf(item)); }

TreeKeys TreeWidget::keys_of(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) const {
  TreeKeys k;
  k.ctrl = (modifiers & Qt::ControlModifier) != 0;
  k.shift = (modifiers & Qt::ShiftModifier) != 0;
  k.alt = (modifiers & Qt::AltModifier) != 0;
  k.left = (buttons & Qt::LeftButton) != 0;
  k.right = (buttons & Qt::RightButton) != 0;
  return k;
}

// Tells text, button and blank space apart within a row and gives null for blank space. With the
// item's rectangle starting at 40 and an indentation of 20, x from 20 to 39 is the button if the
// item shows one, and x below 20 is nowhere. With a size hint 90 wide, x up to 130 is on the item
// and 131 is nowhere.
TreeItem* TreeWidget::hit(const QPoint& p, TreeHit& where) const {
  const QModelIndex index = indexAt(p);
  where = TreeHit::kNowhere;
  if (!index.isValid()) return nullptr;
  const QRect rect = visualRect(index);
  TreeItem* item = TreeItemModel::ItemOf(index);
  // Left of the item's own rectangle lies the open button.
  if (p.x() < rect.left()) {
    where = p.x() >= rect.left() - indentation() && item->shows_button() ? TreeHit::kOnButton : TreeHit::kNowhere;
    return where == TreeHit::kNowhere ? nullptr : item;
  }
  const int text_right = rect.left() + sizeHintForIndex(index).width();
  where = p.x() <= text_right ? TreeHit::kOnItem : TreeHit::kNowhere;
  return where == TreeHit::kNowhere ? nullptr : item;
}

// Has a side effect despite the const: the store is told which row is on top. The y returned
// counts from that row's top edge, so with the top row scrolled to -6 a click at y 30 becomes 36.
// An empty view uses the root and no shift.
TreePoint TreeWidget::tree_point(const QPoint& p) const {
  // The store counts rows from the first visible one.
  const QModelIndex top = indexAt(QPoint(1, 1));
  tree_.store().SetFirstVisible(top.isValid() ? TreeItemModel::ItemOf(top) : tree_.store().root());
  const int offset = top.isValid() ? visualRect(top).top() : 0;
  return {p.x(), p.y() - offset};
}

// The base handler is not called, so Qt neither opens branches nor moves its current row; the tree
// handles the click. The keys go in before the button call so that the tree has this event's
// state.
void TreeWidget::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  TreeHit where;
  TreeItem* item = hit(e->pos(), where);
  tree_.set_keys(keys_of(e->modifiers(), e->buttons()));
  if (e->button() == Qt::LeftButton) tree_.LeftButtonDown(item, where, tree_point(e->pos()));
  else if (e->button() == Qt::RightButton) tree_.RightButtonDown(item, where, tree_point(e->pos()));
  drag_buttons_ = e->buttons();
  Sync();
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* e) {
  tree_.set_keys(keys_of(e->modifiers(), e->buttons()));
  if (e->button() == Qt::LeftButton) tree_.LeftButtonUp();
  else if (e->button() == Qt::RightButton) tree_.RightButtonUp();
  schedule_sync();
}

void TreeWidget::mouseMoveEvent(QMouseEvent* e) {
  tree_.set_keys(keys_of(e->modifiers(), e->buttons()));
  tree_.MouseMove(tree_point(e->pos()));
}

// Qt sends the second press of a double click here in place of mousePressEvent(), so
// LeftButtonDown() does not see it. With on_double_click set, the item is not toggled here.
void TreeWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  TreeHit where;
  TreeItem* item = hit(e->pos(), where);
  if (item == nullptr || where != TreeHit::kOnItem) return;
  if (on_double_click) on_double_click(item);
  else if (item->shows_button()) tree_.store().Toggle(item);
}

void TreeWidget::keyPressEvent(QKeyEvent* e) {
  if (on_key && on_key(e->key())) return;
  TreeKeys keys = keys_of(e->modifiers(), QApplication::mouseButtons());
  TreeKey key;
  switch (e->key()) {
    case Qt::Key_Up: key = TreeKey::kUp; break;
    case Qt::Key_Down: key = TreeKey::kDown; break;
    case Qt::Key_Home: key = TreeKey::kHome; break;
    case Qt::Key_End: key = TreeKey::kEnd; break;
    case Qt::Key_PageUp: key = TreeKey::kPageUp; break;
    case Qt::Key_PageDown: key = TreeKey::kPageDown; break;
    case Qt::Key_Left: key = TreeKey::kLeft; break;
    case Qt::Key_Right: key = TreeKey::kRight; break;
    default: QTreeView::keyPressEvent(e); return;
  }
  keys.navigation = key != TreeKey::kLeft && key != TreeKey::kRight;
  tree_.set_keys(keys);
  tree_.store().KeyDown(key);
  // The rows must be current before scrolling: the caret may sit in a branch that was closed in
  // the view until now.
  Sync();
  if (tree_.store().caret() != nullptr) scrollTo(model_->IndexOf(tree_.store().caret()));
}

void TreeWidget::focusInEvent(QFocusEvent* e) {
  QTreeView::focusInEvent(e);
  tree_.SetFocus(true);
  viewport()->update();
}

void TreeWidget::focusOutEvent(QFocusEvent* e) {
  QTreeView::focusOutEvent(e);
  tree_.SetFocus(false);
  viewport()->update();
}

void TreeWidget::contextMenuEvent(QContextMenuEvent* e) {
  if (on_context_menu) on_context_menu(e->globalPos());
}

void TreeWidget::scrollContentsBy(int dx, int dy) {
  QTreeView::scrollContentsBy(dx, dy);
  tree_.EndScroll();
}

void TreeWidget::paintEvent(QPaintEvent* e) {
  QTreeView::paintEvent(e);
  // The insert mark of a drop in progress.
  const TreeItem* mark = tree_.store().insert_mark();
  if (mark == nullptr) return;
  const QRect r = RowRect(mark);
  if (!r.isValid()) return;
  QPainter p(viewport());
  p.setPen(QPen(palette().color(QPalette::Text), 2));
  const int y = tree_.store().insert_mark_after() ? r.bottom() : r.top();
  p.drawLine(r.left(), y, viewport()->width(), y);
}

// The caller owns the result; run_drag() gives it to QDrag, which takes it over. Watch records
// travel as raw bytes, and formats other than these two are left out.
QMimeData* DebTreeMimeData(const TreeDragData& data) {
  auto* mime = new QMimeData;
  for (const auto& [format, text] : data) {
    if (format == CF_TEXT) mime->setText(ui::qt::text(text));
    else if (format == kWatchClipboardFormat) mime->setData(kWatchMimeType, QByteArray::fromStdString(text));
  }
  return mime;
}

std::vector<int> DebTreeDropFormats(const QMimeData& mime) {
  std::vector<int> formats;
  if (mime.hasFormat(kWatchMimeType)) formats.push_back(kWatchClipboardFormat);
  if (mime.hasText()) formats.push_back(CF_TEXT);
  return formats;
}

TreeDragData DebTreeDropData(const QMimeData& mime) {
  TreeDragData data;
  if (mime.hasFormat(kWatchMimeType)) data.emplace_back(kWatchClipboardFormat, mime.data(kWatchMimeType).toStdString());
  if (mime.hasText()) data.emplace_back(CF_TEXT, ui::qt::to_bytes(mime.text()));
  return data;
}

namespace {

Qt::DropActions actions_of(int effects) {
  Qt::DropActions actions;
  if ((effects & DROPEFFECT_COPY) != 0) actions |= Qt::CopyAction;
  if ((effects & DROPEFFECT_MOVE) != 0) actions |= Qt::MoveAction;
  return actions;
}

int effects_of(Qt::DropActions actions) {
  return ((actions & Qt::CopyAction) != 0 ? DROPEFFECT_COPY : 0) | ((actions & Qt::MoveAction) != 0 ? DROPEFFECT_MOVE : 0);
}

// Compares whole values, not bits: 1 is copy and 2 is move, but 3 is neither and becomes
// IgnoreAction.
Qt::DropAction action_of(int effect) {
  return effect == DROPEFFECT_COPY ? Qt::CopyAction : effect == DROPEFFECT_MOVE ? Qt::MoveAction : Qt::IgnoreAction;
}

}  // namespace

// exec() returns once the drag has ended, with events still handled meanwhile, so for a drop onto
// this same widget dropEvent() runs before it returns. Qt deletes the QDrag itself.
int TreeWidget::run_drag(const TreeDragData& data, int allowed) {
  auto* drag = new QDrag(this);
  drag->setMimeData(DebTreeMimeData(data));
  const Qt::DropAction result = drag->exec(actions_of(allowed), Qt::MoveAction);
  return result == Qt::MoveAction ? DROPEFFECT_MOVE : result == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

// Accepting the enter is what lets Qt send the moves that follow, so even an effect of none is
// accepted, with IgnoreAction.
void TreeWidget::dragEnterEvent(QDragEnterEvent* e) {
  const int effect = tree_.DragEnter(DebTreeDropFormats(*e->mimeData()), keys_of(e->modifiers(), e->buttons()),
                                     effects_of(e->possibleActions()), tree_point(e->position().toPoint()));
  if (effect == DROPEFFECT_NONE && !DebTreeDropFormats(*e->mimeData()).empty()) {
    // Still followed: the keys may change while the drag goes on.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    return;
  }
  e->setDropAction(action_of(effect));
  e->accept();
}

void TreeWidget::dragMoveEvent(QDragMoveEvent* e) {
  const int effect = tree_.DragOver(DebTreeDropFormats(*e->mimeData()), keys_of(e->modifiers(), e->buttons()),
                                    effects_of(e->possibleActions()), tree_point(e->position().toPoint()));
  if (effect == DROPEFFECT_NONE) {
    e->ignore();
  } else {
    e->setDropAction(action_of(effect));
    e->accept();
  }
  viewport()->update();
}

void TreeWidget::dragLeaveEvent(QDragLeaveEvent* e) {
  tree_.DragLeave();
  viewport()->update();
  e->accept();
}

void TreeWidget::dropEvent(QDropEvent* e) {
  const int offered = e->dropAction() == Qt::CopyAction ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  const int effect = tree_.Drop(DebTreeDropData(*e->mimeData()), offered, tree_point(e->position().toPoint()));
  Sync();
  // Zero is a refusal, and so is a negative value, such as one with the DROPEFFECT_SCROLL bit set.
  if (effect <= DROPEFFECT_NONE) {
    e->setDropAction(Qt::IgnoreAction);
    e->ignore();
    return;
  }
  // The action set here is reported back to the drag's source, where run_drag() turns it into an
  // effect if the drag began in such a widget.
  e->setDropAction(action_of(effect));
  e->accept();
}
