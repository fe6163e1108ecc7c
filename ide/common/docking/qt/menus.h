// The common module's pop-up menus and tool bar buttons as Qt sees them:
// each item shows its command's state as the module's command table
// answers it, and sends its command as a menu item of the main window
// does, so that every module has its say.
#pragma once

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace cmn::qt {

// The items of a menu table (a pop-up of submenu index for the tools
// tree's menu).
QMenu* make_command_menu(int menu, int submenu, QWidget* parent);
// The buttons of a tool bar table; a button of command 0 is a separator.
// The find box, when given, stands in the place of its button.
void add_tool_buttons(QToolBar& bar, int resource, bool drop_down_arrows, QWidget* find_box = nullptr);
// The undo or redo button with its arrow, which drops the list of steps.
class DropDownButton : public QToolButton {
  Q_OBJECT
 public:
  DropDownButton(bool redo, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool redo_;
  bool pending_ = false;
};

// The icon a command's button shows.
QIcon command_icon(int command);

}  // namespace cmn::qt
