// The main window over the frame model, offscreen: the menu bar follows
// the tree the modules change, update passes grey items, the panes show
// their texts, drops open files in order, the tab strip follows the work
// area's windows, and the close box asks the modules.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "ide/main/frame/menu_resources.h"
#include "ide/main/frame/qt/main_window.h"
#include "ide/main/frame/qt/tab_strip.h"
#include "ide/main/frame/qt/tests/window_fixture.h"

namespace hq_test {
namespace {

TEST_F(Window, TheMenuBarMirrorsTheTreeWithTheModulesMenus) {
  add_module("Extra", stand_in("hq_addin"));
  configure("addin", "addin=Tools;addin_command=45001");
  ASSERT_EQ(boot(), 1);
  EXPECT_EQ(bar_titles(), (QStringList{"&File", "&Edit", "&View", "&Project", "Tools", "&Setup", "&Window", "&Help"}));
  // A module changes the tree and asks for a redraw.
  app_->frame()->menu().items.push_back({0, "Late", false, {{45002, "Late command", false, {}}}});
  app_->frame()->redraw_menu_bar();
  EXPECT_EQ(bar_titles().back(), "Late");
  ASSERT_NE(qt_->action(45002), nullptr);
  EXPECT_EQ(qt_->action(45002)->text(), "Late command");
}

TEST_F(Window, AnUpdatePassGreysWhatNobodyTakes) {
  add_module("Extra", stand_in("hq_addin"));
  configure("addin", "addin=Tools;addin_command=45001;grey=45001;cmd=33200");
  ASSERT_EQ(boot(), 1);
  qt_->update_menus();
  ASSERT_NE(qt_->action(45001), nullptr);
  EXPECT_FALSE(qt_->action(45001)->isEnabled()) << "the module greys its own command";
  EXPECT_FALSE(qt_->action(33349)->isEnabled()) << "Stop while no build runs";
  EXPECT_TRUE(qt_->action(33027)->isEnabled()) << "Exit is the frame's own";
}

TEST_F(Window, TheProjectMenusPopupsAreGreyedByTheWorkspaceAndTheBuild) {
  // The active project, Add Project, Add Member and Configuration.
  const auto popups = [this] {
    std::vector<bool> enabled;
    for (QAction* top : qt_->menuBar()->actions())
      if (top->text() == "&Project")
        for (QAction* a : top->menu()->actions())
          if (a->menu()) enabled.push_back(a->isEnabled());
    return enabled;
  };
  ASSERT_EQ(boot(), 1);
  qt_->update_menus();
  EXPECT_EQ(popups(), (std::vector<bool>{false, false, false, false})) << "no workspace";
  configure("manager", "workspace=/w/a.wsp;project=/w/a.prj");
  qt_->update_menus();
  EXPECT_EQ(popups(), (std::vector<bool>{true, true, true, true}));
  configure("manager", "workspace=/w/a.wsp");
  qt_->update_menus();
  EXPECT_EQ(popups(), (std::vector<bool>{false, true, false, false})) << "a workspace without a project";
}

TEST_F(Window, MenuItemsShowTheirKeysAndTheKeyTableDispatches) {
  ASSERT_EQ(boot(), 1);
  qt_->update_menus();
  ASSERT_NE(qt_->action(33101), nullptr);
  EXPECT_EQ(qt_->action(33101)->text(), "&Undo\tCtrl+Z");
  EXPECT_TRUE(qt_->action(33101)->shortcut().isEmpty()) << "no toolkit shortcut: the table alone sends keys";
  ASSERT_NE(qt_->action(33347), nullptr);
  EXPECT_TRUE(qt_->action(33347)->text().endsWith("\tCtrl+F8"));
  // Ctrl+keypad 1 has no row; Shift+Ctrl+Alt+S switches the start-up question.
  const int ask = app_->switches().askBeforeAutoStart;
  QTest::keyClick(qt_.get(), Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
  QTest::keyClick(qt_.get(), Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  EXPECT_NE(app_->switches().askBeforeAutoStart, ask);
}

TEST_F(Window, TheWindowMenuArrangesThreeWindows) {
  ASSERT_EQ(boot(), 1);
  qt_->resize(900, 700);
  qt_->show();
  QApplication::processEvents();
  QMdiSubWindow* w[3] = {add_window("a"), add_window("b"), add_window("c")};
  const QRect area = qt_->area()->viewport()->rect();
  app_->frame()->RouteCommand(33507);  // one above the other
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w[i]->geometry().width(), area.width());
    EXPECT_EQ(w[i]->geometry().x(), 0);
  }
  EXPECT_LT(w[0]->geometry().y(), w[1]->geometry().y());
  EXPECT_LT(w[1]->geometry().y(), w[2]->geometry().y());
  app_->frame()->RouteCommand(33509);  // side by side
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w[i]->geometry().height(), area.height());
  EXPECT_LT(w[0]->geometry().x(), w[1]->geometry().x());
  EXPECT_LT(w[1]->geometry().x(), w[2]->geometry().x());
  qt_->area()->setActiveSubWindow(w[1]);
  app_->frame()->RouteCommand(33505);  // cascade: each a step down and right
  EXPECT_NE(w[0]->geometry().topLeft(), w[2]->geometry().topLeft());
  // As large as the area leaves the last of them, which is the active one.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(w[i]->geometry().width(), area.width() / 2) << i;
    EXPECT_GT(w[i]->geometry().height(), area.height() / 2) << i;
    EXPECT_TRUE(area.contains(w[i]->geometry())) << i;
  }
  EXPECT_GT(w[1]->geometry().x(), w[2]->geometry().x()) << "the active window in front, the furthest down";
  EXPECT_EQ(qt_->area()->activeSubWindow(), w[1]);
  w[0]->showMinimized();
  w[1]->showMinimized();
  QApplication::processEvents();
  app_->frame()->RouteCommand(33503);  // icons along the bottom
  EXPECT_EQ(w[0]->geometry().bottom(), area.bottom());
  EXPECT_EQ(w[1]->geometry().bottom(), area.bottom());
  EXPECT_LT(w[0]->geometry().x(), w[1]->geometry().x());
}

TEST_F(Window, CloseWindowClosesTheActiveWindowOnly) {
  ASSERT_EQ(boot(), 1);
  qt_->show();
  QApplication::processEvents();
  QMdiSubWindow* a = add_window("a");
  QMdiSubWindow* b = add_window("b");
  qt_->area()->setActiveSubWindow(a);
  app_->frame()->RouteCommand(33517);
  QApplication::processEvents();
  EXPECT_TRUE(a->isHidden()) << "the active window closed";
  EXPECT_FALSE(b->isHidden());
  qt_->area()->setActiveSubWindow(b);
  app_->frame()->RouteCommand(33516);
  QApplication::processEvents();
  EXPECT_TRUE(b->isHidden()) << "by the Japanese id too";
}

TEST_F(Window, ThePanesShowTheirTexts) {
  configure("addin", "pane=P3");
  add_module("Extra", stand_in("hq_addin"));
  ASSERT_EQ(boot(), 1);
  EXPECT_EQ(qt_->pane(0)->text(), "Started");
  EXPECT_EQ(qt_->pane(1)->text(), "     ");
  EXPECT_EQ(qt_->pane(3)->text(), "P3") << "a module wrote its pane";
  // Each pane is at least as wide as its resource text.
  EXPECT_GE(qt_->pane(6)->minimumWidth(), qt_->pane(6)->fontMetrics().horizontalAdvance("IP=                "));
}

TEST_F(Window, TwoDroppedFilesOpenInOrder) {
  ASSERT_EQ(boot(), 1);
  clear_log();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile("/src/one.c"), QUrl::fromLocalFile("/src/two.s")});
  EXPECT_TRUE(qt_->acceptDrops());
  EXPECT_TRUE(qt_->drop(data));
  EXPECT_EQ(log_of("common UviCmnOpenFile"),
            (std::vector<std::string>{"common UviCmnOpenFile(\"/src/one.c\")", "common UviCmnOpenFile(\"/src/two.s\")"}));
}

TEST_F(Window, TheTabStripFollowsTheWorkAreasWindows) {
  ASSERT_EQ(boot(), 1);
  hq::qt::TabStrip* tabs = qt_->tab_strip();
  QMdiSubWindow* a = add_window("Source:a.c", "/work/src/a.c");
  add_window("Memory");
  tabs->sync();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "Source:a.c");
  EXPECT_EQ(tabs->tip(0), "/work/src/a.c") << "the document's full path";
  EXPECT_EQ(tabs->tip(1), "Memory") << "no path: the title";
  a->setWindowTitle("Source:b.c");
  QApplication::processEvents();
  tabs->sync();
  EXPECT_EQ(tabs->tabText(0), "Source:b.c");
  delete a;
  QApplication::processEvents();
  tabs->sync();
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0), "Memory");
  EXPECT_EQ(tabs->shape(), QTabBar::RoundedSouth);
}

TEST_F(Window, TheTabMenuEnablesByTheWindowsStates) {
  ASSERT_EQ(boot(), 1);
  add_window("One");
  QMdiSubWindow* two = add_window("Two");
  qt_->tab_strip()->sync();
  auto enabled = [&](int index) {
    std::vector<bool> e;
    std::unique_ptr<QMenu> menu = qt_->make_tab_menu(index);
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) e.push_back(a->isEnabled());
    return e;
  };
  // Restore, Minimize, Maximize, Close, Close all but this.
  EXPECT_EQ(enabled(0), (std::vector<bool>{false, true, true, true, true}));
  two->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(enabled(1), (std::vector<bool>{true, true, false, true, true}));
  EXPECT_EQ(enabled(-1), (std::vector<bool>{false, false, false, false, false})) << "no tab under the pointer";
  // The English menu's ids do it too.
  std::unique_ptr<QMenu> menu = qt_->make_tab_menu(0);
  EXPECT_EQ(menu->actions()[0]->data().toUInt(), hq::kCmdTabRestore + 1);
  EXPECT_EQ(menu->actions()[0]->text(), "Restore");
}

// The tab's pop-up menu is shown as the other pop-up menus are: the right
// click returns with the menu open (a UI script goes on to choose from it)
// and a command chosen acts on the tab clicked.
TEST_F(Window, ARightClickOnATabReturnsWithItsMenuOpen) {
  ASSERT_EQ(boot(), 1);
  qt_->show();
  add_window("One");
  add_window("Two");
  hq::qt::TabStrip* tabs = qt_->tab_strip();
  tabs->sync();
  QApplication::processEvents();
  // A menu with a loop of its own would hold the click until this ends it.
  bool held = false;
  QTimer::singleShot(2000, qt_.get(), [&held] {
    if (QWidget* p = QApplication::activePopupWidget()) held = true, p->close();
  });
  const QPoint at = tabs->tabRect(0).center();
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, tabs->mapToGlobal(at));
  QApplication::sendEvent(tabs, &click);
  EXPECT_FALSE(held);
  auto* menu = qt_->findChild<QMenu*>("tab_menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  QAction* others = menu->actions().back();
  ASSERT_EQ(others->data().toUInt(), hq::kCmdTabCloseOthers + 1);
  others->trigger();
  menu->close();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  tabs->sync();
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(tabs->tabText(0), "One");
}

TEST_F(Window, TheCloseBoxAsksTheModulesAndAVetoKeepsItOpen) {
  configure("debugger", "close=0");
  ASSERT_EQ(boot(), 1);
  qt_->show();
  clear_log();
  qt_->close();
  QApplication::processEvents();
  EXPECT_TRUE(qt_->isVisible());
  EXPECT_EQ(log(), (std::vector<std::string>{"debugger CanCloseModule()"}));
  configure("debugger", "close=1");
  qt_->close();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(qt_->isVisible());
  EXPECT_EQ(log_of("common OnClose").size(), 1u);
}

// The close box pressed while a modal dialog runs over the window: the
// dialog ends first, as Escape ends it, and the modules are asked only
// once its loop has returned, so it never sees the workspace go.
TEST_F(Window, ACloseUnderAModalDialogEndsTheDialogBeforeTheModulesGo) {
  ASSERT_EQ(boot(), 1);
  qt_->show();
  clear_log();
  QDialog dialog(qt_.get());
  QTimer::singleShot(100, qt_.get(), [this] { qt_->close(); });
  // A dialog nobody ends would hold the test.
  QTimer::singleShot(2000, &dialog, &QDialog::accept);
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(log_of("common OnClose").empty()) << "the modules closed under the dialog";
  EXPECT_TRUE(qt_->isVisible());
  QTest::qWait(300);
  EXPECT_FALSE(qt_->isVisible());
  EXPECT_EQ(log_of("common OnClose").size(), 1u);
}

// A notice the debugger's thread posts is handled on the window's thread
// without polling.
TEST_F(Window, APostFromAnotherThreadIsPumpedByTheLoop) {
  ASSERT_EQ(boot(), 1);
  clear_log();
  std::thread poster([this] {
    ide::HostNotice n;
    n.message = hq::kHostNotify;
    n.wparam = hq::kNoticeEndDebugging;
    ide::main_window()->post(std::move(n));
  });
  poster.join();
  for (int i = 0; i < 20 && log_of("debugger UxDebRunDbgEnd").empty(); ++i) QTest::qWait(10);
  EXPECT_EQ(log_of("debugger UxDebRunDbgEnd").size(), 1u);
}

}  // namespace
}  // namespace hq_test
