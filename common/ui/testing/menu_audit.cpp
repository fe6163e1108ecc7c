#include "common/ui/testing/menu_audit.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QObject>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <fstream>
#include <memory>

namespace ui::testing {

namespace {

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

std::string name_of(const QWidget* w) {
  const QString n = w->objectName();
  return n.isEmpty() ? std::string(w->metaObject()->className()) : utf8(n);
}

void close_popups() {
  for (int i = 0; i < 20; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) break;
    popup->close();
    QApplication::processEvents();
  }
}

// Runs the events until the window is the active one, at most a while
// (a server without a window manager activates it when asked).
void make_active(QWidget* window) {
  window->raise();
  window->activateWindow();
  QElapsedTimer clock;
  clock.start();
  while (QApplication::activeWindow() != window && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace

void walk_menu(QMenu* menu, const std::string& where, MenuWalk& walk, bool announce) {
  if (announce) emit menu->aboutToShow();
  int position = 0;
  for (QAction* a : menu->actions()) {
    ++position;
    if (a->isSeparator() || !a->isVisible()) continue;
    ++walk.entries;
    const QString text = a->text();
    if (text.trimmed().isEmpty()) {
      walk.faults.push_back(where + ": entry " + std::to_string(position) + " has no text" +
                            (a->data().isValid() ? " (command " + utf8(a->data().toString()) + ")" : std::string()));
      continue;
    }
    if (a->menu() != nullptr) walk_menu(a->menu(), where + " > " + utf8(text), walk);
  }
}

void walk_menu_bar(QMainWindow* window, MenuWalk& walk) {
  QMenuBar* bar = window->menuBar();
  for (QAction* a : bar->actions())
    if (a->menu() != nullptr && a->isVisible()) {
      ++walk.entries;
      if (a->text().trimmed().isEmpty()) walk.faults.push_back("menu bar: a menu has no title");
      walk_menu(a->menu(), utf8(a->text()), walk);
    }
  // Each menu by its key, as Alt and the key open it where the keys are.
  // A program may make its bar anew while its menus are asked about
  // (a module's menu put in): the bar's menus are taken by their places
  // at each step.
  close_popups();
  make_active(window);
  // What the walk's update passes left to do (a bar made anew) is done
  // before the first key.
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
  for (qsizetype i = 0; i < bar->actions().size(); ++i) {
    QAction* a = bar->actions()[i];
    if (a->menu() == nullptr || !a->isVisible()) continue;
    const std::string title = utf8(a->text());
    const QKeySequence key = QKeySequence::mnemonic(a->text());
    if (key.isEmpty()) {
      walk.faults.push_back(title + ": the menu has no access key");
      continue;
    }
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = window->focusWidget();
    if (target == nullptr) target = window;
    const QPointer<QMenu> before = a->menu();
    const QKeyCombination k = key[0];
    QKeyEvent press(QEvent::KeyPress, k.key(), k.keyboardModifiers());
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key(), k.keyboardModifiers());
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    QWidget* open = QApplication::activePopupWidget();
    // The menu of that place, whether the bar was made anew meanwhile or not.
    const QMenu* meant = i < bar->actions().size() ? bar->actions()[i]->menu() : nullptr;
    if (open == nullptr || (open != meant && open != before.data())) {
      const auto* other = qobject_cast<QMenu*>(open);
      walk.faults.push_back(title + ": " + utf8(key.toString(QKeySequence::PortableText)) + " opens " +
                            (other != nullptr ? "the menu " + utf8(other->title()) : std::string("no menu")));
    }
    close_popups();
    bar->setActiveAction(nullptr);
    QApplication::processEvents();
  }
}

namespace {

std::string popup_name(QMenu* menu) {
  std::string where = "pop-up menu";
  if (!menu->objectName().isEmpty()) where.append(" ").append(utf8(menu->objectName()));
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && !a->text().trimmed().isEmpty()) {
      where.append(" (").append(utf8(a->text())).append(" ...)");
      break;
    }
  return where;
}

// The pop-up menu open now, walked and closed; false when none is.
bool walk_open_popup(MenuWalk& walk) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return false;
  walk_menu(menu, popup_name(menu), walk, false);
  close_popups();
  return true;
}

}  // namespace

void walk_context_menus(QWidget* main, MenuWalk& walk) {
  std::vector<QPointer<QWidget>> widgets{main};
  for (QWidget* w : main->findChildren<QWidget*>())
    if (qobject_cast<QMenu*>(w) == nullptr) widgets.emplace_back(w);
  std::set<std::string> seen;
  for (const QPointer<QWidget>& w : widgets) {
    if (w == nullptr || !w->isVisible()) continue;
    const std::string over = name_of(w.data());
    const QPoint local = w->rect().center();
    MenuWalk here;
    // A menu that runs a loop of its own is walked and closed from inside it.
    QTimer inside;
    inside.setSingleShot(true);
    inside.setInterval(0);
    QObject::connect(&inside, &QTimer::timeout, &inside, [&here] { walk_open_popup(here); });
    inside.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, w->mapToGlobal(local));
    QApplication::sendEvent(w.data(), &event);
    QApplication::processEvents();
    walk_open_popup(here);
    inside.stop();
    walk.entries += here.entries;
    // The same menu over a widget's children is told once.
    for (const std::string& f : here.faults)
      if (seen.insert(f).second) walk.faults.push_back(f + " (over " + over + ")");
  }
}

namespace {

// Walks every pop-up menu that shows into the file: the bar's menus were
// walked already; a fault told once is not told again.
class PopupWatch : public QObject {
 public:
  explicit PopupWatch(std::string file, QMenuBar* bar) : file_(std::move(file)), bar_(bar) {}
  std::set<std::string> told;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && !is_bar_menu(menu)) walk(menu);
    return QObject::eventFilter(watched, event);
  }

 private:
  bool is_bar_menu(QMenu* menu) const {
    if (bar_ == nullptr) return false;
    for (QAction* a : bar_->actions())
      if (a->menu() == menu) return true;
    // A submenu of the bar's menus.
    for (QObject* up = menu->parent(); up != nullptr; up = up->parent())
      if (auto* m = qobject_cast<QMenu*>(up))
        for (QAction* a : bar_->actions())
          if (a->menu() == m) return true;
    return false;
  }
  void walk(QMenu* menu) {
    MenuWalk w;
    const std::string where = popup_name(menu);
    walk_menu(menu, where, w, false);
    std::ofstream out(file_, std::ios::app);
    out << "# " << where << ": " << w.entries << " entries\n";
    for (const std::string& f : w.faults)
      if (told.insert(f).second) out << f << "\n";
  }
  std::string file_;
  QPointer<QMenuBar> bar_;
};

QPointer<PopupWatch>& popup_watch() {
  static QPointer<PopupWatch> w;
  return w;
}

}  // namespace

bool walk_menus_to_file(QWidget* main, const std::string& where, const std::string& file) {
  MenuWalk walk;
  auto* window = qobject_cast<QMainWindow*>(main);
  if (window != nullptr) walk_menu_bar(window, walk);
  MenuWalk context;
  if (main != nullptr) walk_context_menus(main, context);
  {
    std::ofstream out(file, std::ios::app);
    out << "# " << where << ": " << walk.entries << " entries\n";
    for (const std::string& f : walk.faults) out << f << "\n";
    out << "# pop-up menus of the window: " << context.entries << " entries\n";
    for (const std::string& f : context.faults) out << f << "\n";
    if (!out) return false;
  }
  if (popup_watch() == nullptr) {
    popup_watch() = new PopupWatch(file, window != nullptr ? window->menuBar() : nullptr);
    popup_watch()->setParent(qApp);
    qApp->installEventFilter(popup_watch());
  }
  if (popup_watch() != nullptr) {
    for (const std::string& f : walk.faults) popup_watch()->told.insert(f);
    for (const std::string& f : context.faults) popup_watch()->told.insert(f.substr(0, f.rfind(" (over ")));
  }
  return true;
}

namespace {

// A sub-window is known by its view's name where it has none of its own.
std::string window_name(QWidget* w) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->objectName().isEmpty() && sub->widget())
    return name_of(sub->widget());
  return name_of(w);
}

// A tab strip of the window's own: none of a tabbed widget's, a work
// area's, a sub-window's or a docking bar's.
bool own_tab_strip(const QTabBar& tabs) {
  for (QWidget* up = tabs.parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget())
    if (qobject_cast<QTabWidget*>(up) || qobject_cast<QMdiArea*>(up) || qobject_cast<QMdiSubWindow*>(up) ||
        qobject_cast<QDockWidget*>(up))
      return false;
  return true;
}

}  // namespace

WindowRecord::Change WindowRecord::changes_since() {
  std::vector<QPointer<QWidget>> now;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || qobject_cast<QMenu*>(top) != nullptr) continue;
    now.emplace_back(top);
    for (QMdiArea* area : top->findChildren<QMdiArea*>())
      for (QMdiSubWindow* sub : area->subWindowList())
        if (sub->isVisible()) now.emplace_back(sub);
    for (QDockWidget* dock : top->findChildren<QDockWidget*>())
      if (dock->isVisible() && !dock->isWindow()) now.emplace_back(dock);
    for (QToolBar* bar : top->findChildren<QToolBar*>())
      if (bar->isVisible() && !bar->isWindow()) now.emplace_back(bar);
    for (QStatusBar* bar : top->findChildren<QStatusBar*>())
      if (bar->isVisible() && !bar->isWindow()) now.emplace_back(bar);
    // A main window's tab strip of its own (one that is no part of a
    // tabbed widget or work area) comes and goes by the View menu as its
    // bars do.
    if (auto* main = qobject_cast<QMainWindow*>(top))
      for (QTabBar* tabs : main->findChildren<QTabBar*>())
        if (tabs->isVisible() && !tabs->objectName().isEmpty() && own_tab_strip(*tabs)) now.emplace_back(tabs);
  }
  Change c;
  std::vector<std::string> names;
  std::vector<bool> floating;
  for (const QPointer<QWidget>& w : now) {
    names.push_back(window_name(w.data()));
    // A bar floats as a window of its own; docked, it is a part of its
    // main window.
    const bool bar = qobject_cast<QDockWidget*>(w.data()) != nullptr || qobject_cast<QToolBar*>(w.data()) != nullptr;
    floating.push_back(bar && w->isWindow());
    const auto was = std::find(seen_.begin(), seen_.end(), w);
    if (was == seen_.end()) {
      c.opened.push_back(names.back());
    } else if (bar && seen_floating_[static_cast<size_t>(was - seen_.begin())] != floating.back()) {
      (floating.back() ? c.floated : c.docked).push_back(names.back());
    }
  }
  for (size_t i = 0; i < seen_.size(); ++i)
    if (std::find(now.begin(), now.end(), seen_[i]) == now.end()) c.closed.push_back(seen_names_[i]);
  seen_ = std::move(now);
  seen_names_ = std::move(names);
  seen_floating_ = std::move(floating);
  return c;
}

std::string WindowRecord::active_sub_window() const {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    for (QMdiArea* area : top->findChildren<QMdiArea*>())
      if (QMdiSubWindow* sub = area->activeSubWindow()) return window_name(sub);
  }
  return {};
}

std::string WindowRecord::sub_window_layout() const {
  std::string out;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    for (QMdiArea* area : top->findChildren<QMdiArea*>()) {
      if (!area->isVisible()) continue;
      for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isVisible() || sub->isMinimized()) continue;
        const QRect g = sub->geometry();
        if (!out.empty()) out += "; ";
        out += window_name(sub) + " " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
               std::to_string(g.width()) + "x" + std::to_string(g.height());
      }
      if (!out.empty()) return out;
    }
  }
  return out;
}

}  // namespace ui::testing
