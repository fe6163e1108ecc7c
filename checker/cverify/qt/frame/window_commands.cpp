// The main window's commands over its panes' docking, the arrangement of
// the source windows and the help.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "checker/cverify/model/customize/customize_sheet.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/source_commands.h"
#include "checker/cverify/qt/main_window.h"
#include "checker/cverify/qt/source/source_windows.h"
#include "common/srcgui/qt/bar_widget.h"
#include "common/ui/qt/context_help.h"

namespace cverify {

namespace {

// A pane's docking command: the edges it may dock at again and the one it
// docks at.
struct PaneDocking {
  int command, bar;
  Qt::DockWidgetAreas areas;
  srcgui::DockEdge edge;
};

constexpr PaneDocking kPaneDockings[] = {
    {ids::kDockProjectBar, ids::kProjectBar, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, srcgui::DockEdge::kLeft},
    {ids::kDockMessageBar, ids::kMessageBar, Qt::BottomDockWidgetArea, srcgui::DockEdge::kBottom},
    {ids::kDockLogBar, ids::kLogBar, Qt::BottomDockWidgetArea, srcgui::DockEdge::kBottom},
};

// The windows that take part: shown and not minimised.
QList<QMdiSubWindow*> arranged(QMdiArea& area) {
  QList<QMdiSubWindow*> out;
  for (QMdiSubWindow* w : area.subWindowList())
    if (w->isVisible() && !w->isMinimized()) out.push_back(w);
  return out;
}

// Tiling in strips across the area: one above another (horizontally) or
// side by side.
void tile_in_strips(QMdiArea& area, bool one_above_another) {
  const QList<QMdiSubWindow*> windows = arranged(area);
  if (windows.isEmpty()) return;
  const QRect room = area.viewport()->rect();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    if (one_above_another) {
      const int top = room.height() * i / n, bottom = room.height() * (i + 1) / n;
      w->setGeometry(0, top, room.width(), bottom - top);
    } else {
      const int left = room.width() * i / n, right = room.width() * (i + 1) / n;
      w->setGeometry(left, 0, right - left, room.height());
    }
  }
}

}  // namespace

void MainWindow::add_pane_and_window_commands() {
  for (const PaneDocking& d : kPaneDockings)
    commands_.on_command(
        d.command, [this, d] { toggle_pane_docking(d.bar, d.areas, d.edge); },
        [this, d](ui::CommandState& s) {
          srcgui::qt::ResizeBarWidget* w = bar(d.bar);
          // The message list is set up once: when its bar floats at the
          // first look, its columns take their kept widths now.
          if (d.command == ids::kDockMessageBar && m_bMsgViewInitPending != 0) {
            if (w->isFloating()) load_message_columns();
            m_bMsgViewInitPending = 0;
          }
          s.enabled = w->isVisible();
          s.checked = !w->isFloating();
        });

  // The source windows are the area's only children: the message list
  // lives in its bar.
  auto any_window = [this](ui::CommandState& s) {
    s.enabled = static_cast<QMdiArea*>(mdi_)->activeSubWindow() != nullptr;
  };
  commands_.on_command(ids::kWindowCascade, [this] { static_cast<QMdiArea*>(mdi_)->cascadeSubWindows(); }, any_window);
  commands_.on_command(ids::kWindowTileHorz, [this] { tile_in_strips(*static_cast<QMdiArea*>(mdi_), true); }, any_window);
  commands_.on_command(ids::kWindowTileVert, [this] { tile_in_strips(*static_cast<QMdiArea*>(mdi_), false); }, any_window);

  source_windows_->popup_menu = [this](QWidget* parent) {
    return actions_->build_popup(source_ids::kPopupMenu, parent, 0);
  };

  commands_.on_command(ids::kDefaultHelp, [this] { show_help(app_.m_strHelpFile, 0); });
  commands_.on_command(ids::kContextHelp, [this] {
    ui::qt::enter_context_help(0x20000u + ids::kMainMenu, [this](unsigned topic) { show_help(app_.m_strHelpFile, topic); });
  });
}

void MainWindow::add_recent_files() {
  // Greyed while an external editor takes the sources: the list names
  // the checker's own windows.
  for (int i = 0; i < ids::kRecentFileCount; ++i)
    commands_.on_command(ids::kRecentFile + i, [this, i] { open_recent(i); }, [this](ui::CommandState& s) {
      s.enabled = !app_.m_pEditorSettings || app_.m_pEditorSettings->active() == nullptr;
    });
  source_windows_->recent_changed = [this] { update_recent_menu(); };
  update_recent_menu();
}

void MainWindow::update_recent_menu() {
  std::vector<QString> paths;
  for (const std::string& p : app_.m_recentFiles.paths()) paths.push_back(QString::fromLocal8Bit(p.c_str()));
  actions_->set_recent_files(ids::kRecentFile, paths);
  actions_->schedule_update();
}

void MainWindow::open_recent(int index) {
  const std::vector<std::string>& paths = app_.m_recentFiles.paths();
  if (index < 0 || static_cast<size_t>(index) >= paths.size()) return;
  const std::string path = paths[static_cast<size_t>(index)];
  // One that no longer opens (its file error said why) leaves the list.
  if (source_windows_->open_at(path, 0, false) != nullptr) app_.AddRecentFile(path);
  else app_.RemoveRecentFile(static_cast<size_t>(index));
  update_recent_menu();
}

void MainWindow::toggle_pane_docking(int bar_id, Qt::DockWidgetAreas areas, srcgui::DockEdge edge) {
  srcgui::qt::ResizeBarWidget* w = bar(bar_id);
  if (!w->isVisible()) return;
  if (w->isFloating()) {
    w->set_dock_areas(areas);
    w->dock_at(edge);
    if (w->on_docked) w->on_docked(&w->model());
    return;
  }
  // Floated by the command, it docks again by the command alone.
  w->toggle_docking(false, false);
}

}  // namespace cverify
