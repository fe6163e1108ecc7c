// QActions made from the command table, and the menus, tool bars and
// context menus of the resource tables built from them. Every action
// routes its command through the chain the program gives (active view,
// document, frame, application), and an update pass sets each action's
// enabled, checked and text from the same chain: when a menu is about to
// show, after each command, and once the program is idle after input.
#pragma once

#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <map>

#include "common/ui/model/command.h"

class QMainWindow;
class QAction;

namespace ui::qt {

// Turns an accelerator text of the tables ("Ctrl+Num++") into a key
// sequence.
QKeySequence key_sequence(const char* accel);

class ActionSet : public QObject {
  Q_OBJECT
 public:
  using ChainFn = std::function<ui::CommandChain()>;
  ActionSet(QWidget* owner, ChainFn chain);

  // The action of a command (made on first use from its CommandInfo).
  QAction* action(int id);
  // A menu bar's menus from menu resource id; the recent-file entry is
  // filled by recent_files.
  void build_menu_bar(QMainWindow* window, int menu_id);
  QMenu* build_popup(int menu_id, QWidget* parent, int popup_index = 0);
  QToolBar* build_toolbar(int toolbar_id, QWidget* parent);
  // The texts of the recent-file list; its entries run command first_id + i
  // and are enabled by that command's state as every action is.
  void set_recent_files(int first_id, const std::vector<QString>& paths);

  void run(int id);
  void update_all();
  // Another update pass once the event loop is idle.
  void schedule_update();

 signals:
  void ran(int id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fill(QMenu* menu, const struct MenuLevel& level);
  QWidget* owner_;
  ChainFn chain_;
  std::map<int, QAction*> actions_;
  std::vector<QMenu*> recent_menus_;
  int recent_first_ = 0;
  std::vector<QString> recent_;
  std::vector<QAction*> recent_actions_;
  QTimer idle_;
};

}  // namespace ui::qt
