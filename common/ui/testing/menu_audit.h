// The menus as a person uses them, for the UI script's walks (menus
// FILE): every entry of a window's menu bar, after its update pass, and
// of each pop-up menu the program shows, reads as a text; every menu of
// the bar opens by its access key (Alt and the key), each key its own
// menu's. And the record of what a step brought (opened LABEL FILE): the
// windows that came up and the active sub-window.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <QPointer>

class QMenu;
class QMainWindow;
class QWidget;

namespace ui::testing {

struct MenuWalk {
  size_t entries = 0;
  std::vector<std::string> faults;
};

// The entries of a menu and of its submenus (each told it is about to
// show, as a click tells it); the menu itself is told so when asked.
void walk_menu(QMenu* menu, const std::string& where, MenuWalk& walk, bool announce = true);
// The menus of the window's bar: their entries, and each opened by its
// access key as a person opens it (the window made active first).
void walk_menu_bar(QMainWindow* window, MenuWalk& walk);
// The pop-up menus of the window as it stands: each of its widgets (its
// sub-windows' and bars' too) asked for its context menu at its middle,
// as a right click asks, and the menu that opens walked and closed.
void walk_context_menus(QWidget* main, MenuWalk& walk);
// The walk of the window's bar and of its pop-up menus, "# where: N entries" and a line for each
// fault appended to the file; and from then on each pop-up menu the
// program shows is walked into the same file. False when the file cannot
// be written.
bool walk_menus_to_file(QWidget* main, const std::string& where, const std::string& file);

// The windows of the program as a step leaves them: the visible top-level
// windows, the work areas' sub-windows, the docking bars, the tool bars
// and the status bars, and a main window's named tab strip of its own, by
// their object names (the class's name for one without).
class WindowRecord {
 public:
  struct Change {
    std::vector<std::string> opened, closed;
    // Bars shown at both looks that float now and were docked then, or
    // the other way round.
    std::vector<std::string> floated, docked;
  };
  // The windows shown now that were not at the last look, and those shown
  // then that are not now.
  Change changes_since();
  // The active sub-window's (empty when none).
  std::string active_sub_window() const;
  // The shown sub-windows of the work area, in its order: "NAME X,Y WxH"
  // each (the frame's place in the area), joined by "; ".
  std::string sub_window_layout() const;

 private:
  std::vector<QPointer<QWidget>> seen_;
  std::vector<std::string> seen_names_;
  std::vector<bool> seen_floating_;
};

}  // namespace ui::testing
