/*
 * Builds menus and tool bars from the resource tables and ties their entries to command ids. A
 * menu entry asks the command table for its state through OnCmdMsg() as it is made, and a chosen
 * entry or button goes out through send_command(). The undo and redo buttons can have two parts:
 * the face sends the command, and the arrow opens the step list from find_dialogs_view.
 */
#include "ide/common/docking/qt/menus.h"


#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QToolButton>

#include "common/ui/qt/text.h"
#include "ide/common/docking/qt/find_dialogs_view.h"
#include "ide/common/docking/resources.h"
#include "ide/common/shell/module_shell.h"
#include "ide/shared/host_link.h"

namespace cmn::qt {
namespace {

// The update starts out enabled, so a command stays available unless a handler clears the flag.
ide::CommandUpdate state_of(int id) {
  ide::CommandUpdate u;
  u.enabled = true;
  OnCmdMsg(static_cast<unsigned>(id), ide::kCommandUpdate, &u);
  return u;
}

// The state is taken once, when the action is made, so a menu shows current states only if it is
// built anew for each opening. Without a menu the action belongs to the owner.
QAction* add_command(QWidget& owner, QMenu* menu, int id, const QString& text) {
  QAction* a = menu ? menu->addAction(text) : new QAction(text, &owner);
  a->setObjectName(QStringLiteral("cmd%1").arg(id));
  const ide::CommandUpdate u = state_of(id);
  a->setEnabled(u.enabled);
  if (u.checked) {
    a->setCheckable(true);
    a->setChecked(true);
  }
  QObject::connect(a, &QAction::triggered, &owner, [id] { send_command(id); });
  return a;
}

}  // namespace

QMenu* make_command_menu(int menu_id, int submenu, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("menu%1_%2").arg(menu_id).arg(submenu));
  // This is the menu that entries currently go to. A popup entry moves it to a new submenu and an
  // end entry moves it back to the top, so the nesting is one level deep: A, popup P, B, end, C
  // gives A, P with B inside, then C.
  QMenu* into = menu;
  for (const MenuItem& item : menu_items(menu_id, submenu)) {
    switch (item.kind) {
      case MenuItem::Kind::kSeparator: into->addSeparator(); break;
      case MenuItem::Kind::kPopup: into = menu->addMenu(ui::qt::text(item_text(item))); break;
      case MenuItem::Kind::kEnd: into = menu; break;
      case MenuItem::Kind::kCommand: add_command(*menu, into, item.id, ui::qt::text(item_text(item))); break;
    }
  }
  return menu;
}

// Our own drawings: the suite's buttons have no icon theme to lean on.
QIcon command_icon(int command) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 40), 1.2));
  switch (command) {
    case kCmdFileNew:
    case kCmdFileOpen:
    case kCmdFileSave:
      g.setBrush(command == kCmdFileOpen ? QColor(230, 200, 90) : QColor(250, 250, 250));
      g.drawRect(3, 1, 10, 14);
      if (command == kCmdFileSave) g.fillRect(5, 9, 6, 5, QColor(60, 90, 160));
      break;
    case kCmdCut: g.drawLine(4, 2, 12, 13); g.drawLine(12, 2, 4, 13); break;
    case kCmdCopyText: g.drawRect(2, 2, 8, 9); g.drawRect(6, 5, 8, 9); break;
    case kCmdPasteText: g.setBrush(QColor(200, 170, 110)); g.drawRect(3, 3, 10, 12); break;
    // Qt takes arc angles in sixteenths of a degree, counted anticlockwise from three o'clock.
    // Undo runs from 30 to 270 degrees; redo runs from -90 to 150, which is its mirror image.
    case kCmdUndo: g.drawArc(3, 4, 10, 9, 30 * 16, 240 * 16); g.drawLine(3, 6, 6, 9); break;
    case kCmdRedo: g.drawArc(3, 4, 10, 9, -90 * 16, 240 * 16); g.drawLine(13, 6, 10, 9); break;
    case kCmdFindNext: g.drawEllipse(2, 2, 8, 8); g.drawLine(9, 9, 14, 14); g.drawLine(12, 4, 15, 6); break;
    case kCmdFindPrevious: g.drawEllipse(6, 2, 8, 8); g.drawLine(7, 9, 2, 14); g.drawLine(4, 4, 1, 6); break;
    default:
      g.setBrush(QColor(90, 130, 190));
      g.drawEllipse(4, 4, 8, 8);
      break;
  }
  return QIcon(p);
}

DropDownButton::DropDownButton(bool redo, QWidget* parent) : QToolButton(parent), redo_(redo) {
  setPopupMode(QToolButton::MenuButtonPopup);
  // The menu only makes the arrow: a press on it opens the list instead.
  setMenu(new QMenu(this));
}

// The style is asked where the arrow lies, as its place and width differ between styles. Presses
// elsewhere go to the base class and end up triggering the command.
void DropDownButton::mousePressEvent(QMouseEvent* event) {
  QStyleOptionToolButton o;
  initStyleOption(&o);
  const QRect arrow = style()->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButtonMenu, this);
  if (event->button() == Qt::LeftButton && arrow.contains(event->position().toPoint())) {
    event->accept();
    // Set from the press until the list has closed, so further presses on the arrow cannot queue
    // or nest a second list.
    if (pending_) return;
    pending_ = true;
    // After the press: the list runs its own loop.
    QTimer::singleShot(0, this, [this] {
      run_undo_list(this, redo_);
      pending_ = false;
    });
    return;
  }
  QToolButton::mousePressEvent(event);
}

void add_tool_buttons(QToolBar& bar, int resource, bool drop_down_arrows, QWidget* find_box) {
  for (const ToolButton& b : tool_buttons(resource)) {
    if (b.command == 0) {
      bar.addSeparator();
      continue;
    }
    // The entry is dropped when no box was given, so no ordinary button appears in its place.
    if (b.command == kCmdFindBox) {
      if (find_box) bar.addWidget(find_box);
      continue;
    }
    const int id = b.command;
    if (drop_down_arrows && (id == kCmdUndo || id == kCmdRedo)) {
      // The arrow drops the list of steps; the rest of the button is the
      // command.
      auto* button = new DropDownButton(id == kCmdRedo, &bar);
      auto* a = new QAction(command_icon(id), ui::qt::text(tip_text(b)), button);
      a->setToolTip(ui::qt::text(tip_text(b)));
      QObject::connect(a, &QAction::triggered, &bar, [id] { send_command(id); });
      button->setDefaultAction(a);
      button->setObjectName(QStringLiteral("button%1").arg(id));
      // The bar's action carries the cmd name here too, so a search by that name finds an entry
      // for either sort of button; the button itself has a name of its own.
      bar.addWidget(button)->setObjectName(QStringLiteral("cmd%1").arg(id));
      continue;
    }
    QAction* a = bar.addAction(command_icon(b.command), ui::qt::text(tip_text(b)));
    a->setObjectName(QStringLiteral("cmd%1").arg(b.command));
    a->setToolTip(ui::qt::text(tip_text(b)));
    QObject::connect(a, &QAction::triggered, &bar, [id] { send_command(id); });
  }
}

}  // namespace cmn::qt
