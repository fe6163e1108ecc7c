// The manager's build toolbar and project bar as Qt widgets on the IDE's
// main window, over the shell's bar models. The views join the module as
// it loads; the bars are made when the manager object asks for them and
// the host has registered its frame.
#pragma once

class QComboBox;
class QMainWindow;
class QToolBar;

namespace manager::qt {

// The bars as made on main (null before they are made or after they go).
QToolBar* build_bar(QMainWindow* main);
QToolBar* project_bar(QMainWindow* main);
// The project bar's lists: 36651 the projects, 36652 the configurations.
QComboBox* project_combo(QMainWindow* main, unsigned id);

}  // namespace manager::qt
