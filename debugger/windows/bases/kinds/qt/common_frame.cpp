// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/core/object/core.h"

#include "debugger/windows/bases/kinds/qt/common_frame.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMenu>
#include <QShortcut>
#include <QToolTip>

#include "common/ui/qt/text.h"
#include "debugger/windows/bases/kinds/document.h"
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/bases/kinds/placement.h"
#include "debugger/windows/bases/kinds/popup_menus.h"
#include "debugger/windows/bases/kinds/tip_text.h"
#include "debugger/windows/bases/services/window_helpers.h"

namespace {

// One runner serves every frame and is built at first use, so it can be set before a frame exists.
// While it is empty, ShowContextMenu pops the menu up itself.
std::function<void(QMenu&, const QPoint&)>& menu_runner() {
  static std::function<void(QMenu&, const QPoint&)> run;
  return run;
}

}  // namespace

void CCmnFrame::set_menu_runner(std::function<void(QMenu&, const QPoint&)> run) { menu_runner() = std::move(run); }

CCmnFrame::CCmnFrame(CCmnDoc& doc, QWidget* parent) : QMdiSubWindow(parent), doc_(&doc), kind_(doc.GetKind()) {
  // Known by its kind, as a script or a test looks for it.
  setObjectName(QStringLiteral("debugWindow%1").arg(kind_));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ui::qt::text(doc.title()));
  for (QKeySequence keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
    auto* s = new QShortcut(keys, this);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, [this] { ShowContextMenu(MenuKeyPoint()); });
  }
  // A smaller display may leave a saved place out of sight.
  auto watch = [this](QScreen* screen) {
    if (screen) connect(screen, &QScreen::geometryChanged, this, &CCmnFrame::OnDisplayChange);
  };
  // Screens present now are watched here, later ones through screenAdded; with the frame as
  // receiver, Qt drops the connections when it goes.
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::screenAdded, this, watch);
}

// The menu is also the frame's child; deleting it here takes it off the child list, so Qt does not
// delete it again.
CCmnFrame::~CCmnFrame() { delete last_menu_; }

// The first call does the work and later ones return at once, so the view's callback runs once.
// With doc_ null, closeEvent skips CanClose and the holder; with kind_ at -1, later moves, resizes
// and state changes save nothing.
void CCmnFrame::Detach() {
  if (!doc_) return;
  doc_ = nullptr;
  kind_ = -1;
  if (on_detach_) on_detach_();
}

QPoint CCmnFrame::MenuKeyPoint() const {
  const QWidget* client = widget() ? widget() : this;
  return client->mapToGlobal(QPoint(kMenuKeyOffset, kMenuKeyOffset));
}

QMenu* CCmnFrame::BuildContextMenu() {
  if (!doc_) return nullptr;
  const std::span<const PopupItem> items = DebKindPopupMenu(kind_);
  if (items.empty()) return nullptr;
  auto* top = new QMenu(this);
  // Entries go to the menu at points to: the top one or the open sub-menu. kSubmenuEnd returns to
  // the top and not to a parent, so the table may nest one level only.
  QMenu* at = top;
  // A sub-menu none of whose commands may run is greyed as a whole.
  bool any_enabled = false;
  for (const PopupItem& item : items) {
    switch (item.entry) {
      case PopupEntry::kSeparator: at->addSeparator(); break;
      case PopupEntry::kSubmenu:
        at = at->addMenu(ui::qt::without_accel(ui::qt::text(DebPopupCaption(item))));
        // Commands before the header must not count: with an enabled command above and two
        // disabled ones inside, the flag ends false and the sub-menu is greyed.
        any_enabled = false;
        break;
      case PopupEntry::kSubmenuEnd:
        if (at != top) at->menuAction()->setEnabled(any_enabled);
        at = top;
        break;
      case PopupEntry::kCommand: {
        const int id = item.id;
        const std::string own = doc_->PopupItemCaption(id);
        QString caption = ui::qt::without_accel(ui::qt::text(own.empty() ? DebPopupCaption(item) : own.c_str()));
        if (const std::string prefix = doc_->PopupItemPrefix(id); !prefix.empty())
          caption = ui::qt::text(prefix) + QStringLiteral("  ") + caption;
        QAction* a = at->addAction(caption);
        a->setData(id);
        // Close is the frame's own command, so its state comes from CanClose, the same test
        // closeEvent makes.
        a->setEnabled(id == kCmdCloseWindow ? doc_->CanClose() : doc_->IsCommandEnabled(id));
        any_enabled = any_enabled || a->isEnabled();
        if (doc_->IsCommandChecked(id)) {
          a->setCheckable(true);
          a->setChecked(true);
        }
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        break;
      }
    }
  }
  return top;
}

void CCmnFrame::ShowContextMenu(const QPoint& global) {
  QMenu* menu = BuildContextMenu();
  if (!menu) return;
  // The old menu goes only once a new one exists. The new one is kept because popup returns while
  // it is still open.
  delete last_menu_;
  last_menu_ = menu;
  last_menu_point_ = global;
  if (menu_runner())
    menu_runner()(*menu, global);
  else
    menu->popup(global);
}

// Close goes through closeEvent, which may still refuse. For the rest, a result of 0 from
// OnCommand passes the command on to the core; any other result ends it here.
void CCmnFrame::RunCommand(int id) {
  if (id == kCmdCloseWindow) {
    close();
    return;
  }
  // What the window leaves goes on to the module, as the class library's
  // routing goes from the view to the application.
  if (doc_ && doc_->OnCommand(id) == 0)
    if (CDebCore* core = DebGetCore()) core->OnCmdMsg(static_cast<unsigned>(id), ide::kCommandRun, nullptr, nullptr);
}

void CCmnFrame::OnDisplayChange() {
  const QWidget* area = parentWidget();
  if (!area || kind_ == -1) return;
  const QRect r = geometry();
  // The frame's geometry is in the area's coordinates, so the area's size is the measure, not the
  // screen's. The move also reaches moveEvent, which saves the new corner for a visible frame in
  // its normal state.
  if (DebRectOffScreen({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, area->width(), area->height()))
    move(0, 0);
}

void CCmnFrame::closeEvent(QCloseEvent* e) {
  if (doc_ && !doc_->CanClose()) {
    e->ignore();
    return;
  }
  // Set before the holder is called: DestroyFrame reads it through closing() and then leaves out
  // its own close().
  closing_ = true;
  if (doc_) {
    CCmnDoc* doc = doc_;
    if (CDebKindHolder* holder = DebKindHolder(doc->GetKind()))
      holder->CloseDocument(*doc);
    else
      Detach();
  }
  QMdiSubWindow::closeEvent(e);
}

const std::string& CCmnFrame::name() const {
  static const std::string none;
  return doc_ ? doc_->GetName() : none;
}

void CCmnFrame::save_rect() {
  // A minimized or maximized size must not replace the normal place, and geometry set before the
  // frame is shown is not saved.
  if (kind_ == -1 || isMinimized() || isMaximized() || !isVisible()) return;
  const QRect r = geometry();
  // The right and bottom edges are exclusive: left 10 and width 300 give 310, where QRect::right()
  // would give 309. CreateFrame subtracts left to get the width back.
  DebSaveFrameRect(kind_, {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, name());
}

void CCmnFrame::moveEvent(QMoveEvent* e) {
  QMdiSubWindow::moveEvent(e);
  save_rect();
}

void CCmnFrame::resizeEvent(QResizeEvent* e) {
  QMdiSubWindow::resizeEvent(e);
  save_rect();
}

void CCmnFrame::changeEvent(QEvent* e) {
  QMdiSubWindow::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || kind_ == -1) return;
  // The numbers match those CreateFrame tests in place.state: 2 maximized, 1 minimized, 0 normal.
  if (isMaximized())
    DebSaveFrameState(kind_, 2, name());
  else if (isMinimized())
    DebSaveFrameState(kind_, 1, name());
  else
    DebSaveFrameState(kind_, 0, name());
}

void CCmnFrame::contextMenuEvent(QContextMenuEvent* e) {
  // The keyboard's menu request opens at the corner, a click at the pointer.
  ShowContextMenu(e->reason() == QContextMenuEvent::Mouse ? e->globalPos() : MenuKeyPoint());
  e->accept();
}

bool CCmnFrame::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip && doc_) {
    auto* help = static_cast<QHelpEvent*>(e);
    const QPoint at = widget() ? widget()->mapFrom(this, help->pos()) : help->pos();
    std::string tip = doc_->GetTipText(at.x(), at.y());
    if (DebTipTextToShow(tip, tip_mode_))
      QToolTip::showText(help->globalPos(), ui::qt::text(tip), this, QRect(), kTipShowMs);
    else
      QToolTip::hideText();
    return true;
  }
  return QMdiSubWindow::event(e);
}
