/*
 * Shows the project page's tree in a Qt tree view and turns mouse, keyboard and drop events into
 * calls on the page's tree control. That control owns the selection, the caret, the expansion and
 * the drag state; the view decides none of them. After an event sync() copies the control's state
 * back into the Qt model and selection, and the control's on_changed callback does the same for
 * changes from elsewhere. Menu commands go to the PrjCommands object the view was given. The
 * page's widget is made and deleted through two functions installed at program start.
 */
#include "ide/manager/projectwindow/qt/prj_tree_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"
#include "ide/manager/projectwindow/page_life.h"
#include "ide/manager/forward/forwarders.h"

namespace {

// Shift and Ctrl are passed on and other modifiers dropped, so Ctrl+Alt arrives as kMstCtrl alone.
int modifiers_of(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? kMstShift : 0) | ((m & Qt::ControlModifier) ? kMstCtrl : 0);
}

// The cursors of a drag, drawn by us: an arrow with a page (movable
// items) or with a crossed page (items that cannot move).
QCursor drag_cursor(int id) {
  if (id == kPrjCursorNo) return QCursor(Qt::ForbiddenCursor);
  // An id other than the three known ones falls back to the plain arrow.
  if (id != kPrjCursorMove && id != kPrjCursorNoMove) return QCursor(Qt::ArrowCursor);
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(1, 15), QPointF(5, 11), QPointF(9, 18), QPointF(11, 17),
                           QPointF(7, 10), QPointF(12, 10)}));
  p.drawRect(QRectF(11, 12, 10, 10));
  if (id == kPrjCursorNoMove) {
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(QPointF(11, 22), QPointF(21, 12));
  }
  p.end();
  // The hot spot (1, 1) is the tip of the drawn arrow, the first point of its polygon.
  return QCursor(pm, 1, 1);
}

// The widget of the open workspace's page in the project bar.
void* make_page(CPrjPage& page) {
  auto* parent = static_cast<QWidget*>(ManCmnGetPageParent());
  // Qt cannot make a widget without an application object, so a run without one gets a page with
  // no widget.
  if (QApplication::instance() == nullptr) return nullptr;
  auto* view = new PrjTreeView(page, *PrjGetOpenCommands(), parent);
  view->setObjectName(QStringLiteral("page%1").arg(kPrjPageId));
  // The picture is a static inside PrjTabPicture(), so the pointer stays good after the view is
  // gone.
  page.tab_image = &PrjTabPicture();
  return view;
}

// Deleting null does nothing, so the null that make_page() may return can be passed back here.
void unmake_page(void* widget) { delete static_cast<PrjTreeView*>(widget); }

// The comma expression runs the installation while the statics are set up; the value true is there
// just to initialise the constant.
const bool page_installed = (PrjInstallPage(&make_page, &unmake_page), true);

}  // namespace

QVariant PrjTreeModel::data(const QModelIndex& index, int role) const {
  MstItem item = item_of(index);
  if (item == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole: return ui::qt::from_sjis(item->text);
    case Qt::DecorationRole: {
      // With a set of state pictures chosen, every item keeps room for
      // its state left of its picture, as a native tree does.
      if (page_.StateImageList() == kPrjStateListNone) return PrjPictureIcon(item->image, 16);
      // The state goes to x = 0 and the item's picture to x = 16. The width of 32 must agree with
      // the icon size chosen in sync(), or the pair would be drawn scaled.
      QPixmap both(32, 16);
      both.fill(Qt::transparent);
      QPainter p(&both);
      p.drawPixmap(0, 0, PrjStatePicture(page_.StateImageList(), item->state_image, 16));
      p.drawPixmap(16, 0, PrjPictureIcon(item->image, 16).pixmap(16, 16));
      p.end();
      return QIcon(both);
    }
    case Qt::FontRole:
      if (item->bold) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    default: return {};
  }
}

PrjTreeView::PrjTreeView(CPrjPage& page, PrjCommands& commands, QWidget* parent)
    : QTreeView(parent), page_(page), commands_(commands), model_(page) {
  setModel(&model_);
  header()->hide();
  // Keeps Qt from selecting by itself. The selection model can still be written, which is how
  // sync() shows the control's selection.
  setSelectionMode(QAbstractItemView::NoSelection);
  setAcceptDrops(true);
  setDragEnabled(false);  // our own drag of the selection
  setExpandsOnDoubleClick(false);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  // Without tracking, mouse moves arrive only while a button is held.
  setMouseTracking(false);
  // Not exec(): the menu's own loop would hold the caller (a key handler,
  // a script step) until it closes.
  show_menu = [](QMenu& menu, const QPoint& at) { menu.popup(at); };
  // syncing_ keeps a change reported during sync() from starting another one inside it.
  page_.Tree().on_changed = [this] {
    if (!syncing_) sync();
  };
  sync();
}

// The callback holds this view's pointer and the page is not the view's own, so it must be cleared
// before the view goes.
PrjTreeView::~PrjTreeView() { page_.Tree().on_changed = nullptr; }

// The model is reloaded first, because expansion, selection and caret are then set through indexes
// looked up in the reloaded model.
void PrjTreeView::sync() {
  syncing_ = true;
  model_.reload();
  setIconSize(page_.StateImageList() == kPrjStateListNone ? QSize(16, 16) : QSize(32, 16));
  CPrjPageTreeCtrl& t = page_.Tree();
  ui::qt::MultiSelTreeApplyExpansion(*this, model_, t, nullptr);
  QItemSelection selection;
  for (MstItem s : t.SelectionList()) {
    QModelIndex i = model_.index_of(s);
    selection.select(i, i);
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // NoUpdate moves the current index without touching the selection written just before.
  if (MstItem caret = t.GetCaret()) selectionModel()->setCurrentIndex(model_.index_of(caret), QItemSelectionModel::NoUpdate);
  viewport()->update();
  syncing_ = false;
}

MstItem PrjTreeView::hit(const QPoint& pos, bool* on_button) const {
  return ui::qt::MultiSelTreeHit(*this, pos, on_button);
}

void PrjTreeView::mousePressEvent(QMouseEvent* event) {
  PrjViewScope scope;
  setFocus(Qt::MouseFocusReason);
  bool on_button = false;
  MstItem item = hit(event->position().toPoint(), &on_button);
  CPrjPageTreeCtrl& t = page_.Tree();
  // A press on the expand button toggles the item and ends there, leaving the selection as it was.
  // item->expanded is read after Expand(), so OnItemExpanded() is told the new state.
  if (item != nullptr && on_button) {
    t.Expand(item, kMstToggle);
    t.OnItemExpanded(item, item->expanded);
    sync();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    // A press on empty space is passed on too, with a null item.
    t.OnDragPress(item, modifiers_of(event->modifiers()), event->position().toPoint().x(),
                  event->position().toPoint().y());
  } else if (event->button() == Qt::RightButton) {
    t.OnPrjRightButtonDown(item);
  }
  sync();
}

void PrjTreeView::mouseMoveEvent(QMouseEvent* event) {
  PrjViewScope scope;
  const QPoint pos = event->position().toPoint();
  int cursor = page_.Tree().OnDragMove(hit(pos), pos.x(), pos.y(), (event->buttons() & Qt::LeftButton) != 0);
  viewport()->setCursor(drag_cursor(cursor));
  sync();
}

void PrjTreeView::mouseReleaseEvent(QMouseEvent* event) {
  PrjViewScope scope;
  CPrjPageTreeCtrl& t = page_.Tree();
  if (event->button() == Qt::LeftButton) {
    t.OnDragRelease();
    viewport()->setCursor(QCursor(Qt::ArrowCursor));
    sync();
  } else if (event->button() == Qt::RightButton) {
    // The context menu opens on release, and only over an item while something is selected.
    if (t.GetSelectedCount() > 0 && hit(event->position().toPoint()) != nullptr)
      popup_for_selection(event->position().toPoint());
  }
}

void PrjTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  PrjViewScope scope;
  MstItem item = hit(event->position().toPoint());
  // The item must already be the caret. Containers open or close, and anything else is opened
  // through the commands.
  if (item != nullptr && item == page_.Tree().GetCaret() && event->button() == Qt::LeftButton) {
    CPrjPageTreeCtrl& t = page_.Tree();
    const uint32_t c = t.GetItemClass(item);
    if ((c & (kPrjClassWorkspace | kPrjClassProject | kPrjClassFolder | kPrjClassFixedFolder)) != 0) {
      t.Expand(item, kMstToggle);
      t.OnItemExpanded(item, item->expanded);
    } else {
      commands_.OpenSelectedItem();
    }
    sync();
  }
}

void PrjTreeView::keyPressEvent(QKeyEvent* event) {
  PrjViewScope scope;
  CPrjPageTreeCtrl& t = page_.Tree();
  const int mods = modifiers_of(event->modifiers());
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: t.OnArrowKey(event->key() == Qt::Key_Down, mods); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: t.OnReturn(); break;
    case Qt::Key_Delete:
      // Delete does nothing while a build runs or when no selected item may be deleted.
      if (!PrjBuildRunning() && t.IsAnySelectedDeletable()) commands_.Run(kPrjCmdDelete);
      break;
    case Qt::Key_Menu: popup_for_selection(QPoint(0, 0)); break;
    case Qt::Key_F10:
      if (mods & kMstShift) popup_for_selection(QPoint(0, 0));
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (MstItem caret = t.GetCaret()) {
        t.Expand(caret, event->key() == Qt::Key_Right ? kMstExpand : kMstCollapse);
        t.OnItemExpanded(caret, caret->expanded);
      }
      break;
    // A key not handled here goes to Qt and returns without the sync() that follows the others.
    default: QTreeView::keyPressEvent(event); return;
  }
  sync();
}

void PrjTreeView::focusInEvent(QFocusEvent* event) {
  QTreeView::focusInEvent(event);
  page_.Tree().SetFocus(true);
}

void PrjTreeView::focusOutEvent(QFocusEvent* event) {
  QTreeView::focusOutEvent(event);
  page_.Tree().SetFocus(false);
}

void PrjTreeView::contextMenuEvent(QContextMenuEvent* event) {
  PrjViewScope scope;
  // The keyboard's menu key; the mouse's menu comes with its release.
  if (event->reason() == QContextMenuEvent::Keyboard) popup_for_selection(QPoint(0, 0));
}

QMenu* PrjTreeView::build_menu(MstItem item) {
  std::vector<PrjMenuItem> items = commands_.ContextMenu(item);
  if (items.empty()) return nullptr;
  auto* menu = new QMenu(this);
  // A std::function, because a lambda held by auto could not call itself by name for the submenus.
  // Command 0 gives a separator and kPrjSubMenu a nested menu.
  std::function<void(QMenu*, const std::vector<PrjMenuItem>&)> fill = [&](QMenu* m,
                                                                         const std::vector<PrjMenuItem>& list) {
    for (const PrjMenuItem& i : list) {
      if (i.command == 0) {
        m->addSeparator();
      } else if (i.command == kPrjSubMenu) {
        fill(m->addMenu(ui::qt::from_sjis(i.text)), i.items);
      } else {
        QAction* a = m->addAction(ui::qt::from_sjis(i.text));
        a->setEnabled(i.enabled);
        a->setData(static_cast<uint>(i.command));
        // Copied for the queued call, which runs after the item list is gone.
        const uint32_t id = i.command;
        // Queued: a command's dialog runs a loop of its own, in which the
        // closed menu is deleted while it still handles the key or click.
        connect(
            a, &QAction::triggered, this,
            [this, id] {
              PrjViewScope scope;
              commands_.Run(id);
              sync();
            },
            Qt::QueuedConnection);
      }
    }
  };
  fill(menu, items);
  return menu;
}

void PrjTreeView::popup_for_selection(const QPoint& pos) {
  // The menu is built for the first selected item, not for the one under pos, which merely places
  // it. The keyboard passes (0, 0), the viewport's top left corner.
  MstItem first = page_.Tree().GetFirstSelected();
  if (first == nullptr) return;
  QMenu* menu = build_menu(first);
  if (menu == nullptr) return;
  // show_menu can be replaced. If it returns with the menu not visible, aboutToHide can no longer
  // be waited for, and the menu is deleted at once through the event loop.
  show_menu(*menu, viewport()->mapToGlobal(pos));
  // A shown menu goes once it closes; the action it ran comes after.
  if (menu->isVisible())
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  else
    menu->deleteLater();
}

void PrjTreeView::dragEnterEvent(QDragEnterEvent* event) {
  // Entry asks just for URLs; whether the place under the pointer takes them is settled in
  // dragMoveEvent().
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void PrjTreeView::dragMoveEvent(QDragMoveEvent* event) {
  // The move effect only over a place that takes new members.
  MstItem target = page_.Tree().FindDropTarget(hit(event->position().toPoint()));
  if (target != nullptr && event->mimeData()->hasUrls()) {
    event->setDropAction(Qt::CopyAction);
    // The rectangle tells Qt that the answer holds for the target's whole row, which can spare
    // further move events inside it.
    event->accept(visualRect(model_.index_of(target)));
  } else {
    event->ignore();
  }
}

void PrjTreeView::dropEvent(QDropEvent* event) {
  PrjViewScope scope;
  std::vector<std::string> paths;
  // URLs that are not local files are left out, so a mixed drop passes on just its files, as UTF-8
  // paths.
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  page_.Tree().DropFiles(hit(event->position().toPoint()), paths);
  event->acceptProposedAction();
  sync();
}
