// The IDE's main window: the work area in sub-window mode with the tab
// strip under it, the menu bar mirrored from the frame model's menu tree,
// the seven-pane status bar, the modules' bars, drops, keys and the
// window's own service for other programs. It holds no rule: every
// decision is the frame model's.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ide/main/frame/main_frame.h"

class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMimeData;
class QMenu;
class QToolBar;

namespace ide::ipc {
class WindowService;
}

namespace hq {
class CIdeApp;
}

namespace hq::qt {

class TabStrip;

class MainWindow : public QMainWindow, public hq::FrameWindow {
  Q_OBJECT
 public:
  MainWindow(hq::MainFrame& frame, hq::CIdeApp& app);
  ~MainWindow() override;

  QMdiArea* area() const { return area_; }
  TabStrip* tab_strip() const { return tabs_; }
  // A command as a menu item sends it.
  void route(int id);
  // The menu action of a command, null when the menu bar has none.
  QAction* action(unsigned id) const;
  QLabel* pane(int index) const { return panes_[static_cast<size_t>(index)]; }
  // Runs the update pass of every menu of the bar, as their showing does.
  void update_menus();
  ide::ipc::WindowService* service() const { return service_.get(); }
  // Files dropped on the window (the drop's data); false when it holds
  // none.
  bool drop(const QMimeData& data);
  // The tab menu for a tab, as a right click opens it (not shown).
  std::unique_ptr<QMenu> make_tab_menu(int index);

  // FrameWindow
  void set_title(const std::string& text) override;
  void panes_changed() override;
  void menu_changed() override;
  bool start_timer(int id, int ms) override;
  void kill_timer(int id) override;
  void show_frame(int show_command) override;
  void close_frame() override;
  void accept_drops() override { setAcceptDrops(true); }
  void bring_to_front() override;
  bool menu_tracking() const override;
  void open_help(unsigned context) override;
  std::string bar_state() const override;
  bool restore_bar_state(const std::string& state) override;
  std::vector<hq::TabWindow> tab_windows() const override;
  void restore_window(int index) override;
  void minimise_window(int index) override;
  void maximise_window(int index) override;
  void close_window(int index) override;
  void close_document_windows(bool active_only) override;
  void close_active_window() override;
  void schedule_update() override;
  bool create_bar(const ide::BarRequest& request) override;
  bool bar_visible(uint32_t id) override;
  void show_bar(uint32_t id, bool show) override;
  void set_bar_text(uint32_t id, const std::string& text) override;
  void command_line(const std::string& line) override;
  bool handle_visible(void* bar) const override;
  void show_handle(void* bar, bool show) override;
  void arrange(int kind) override;
  bool child_active() const override;
  bool tab_attached() const override;
  void attach_tabs(bool attach) override;
  bool clipboard_has_text() const override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The Window menu's Cascade over the work area's rectangle r.
  void cascade(const QList<QMdiSubWindow*>& all, const QRect& r);
  void fill(QMenu* menu, const std::vector<size_t>& path, const ide::MenuEntry& entry);
  void update_menu(QMenu* menu);
  ide::MenuEntry* entry_at(const std::vector<size_t>& path);
  void open_tab_menu(int index, QPoint global);
  QMdiSubWindow* window_at(int index) const;
  void when_idle(bool& due, std::function<void()> f);

  hq::MainFrame& frame_;
  hq::CIdeApp& app_;
  QMdiArea* area_ = nullptr;
  TabStrip* tabs_ = nullptr;
  std::array<QLabel*, hq::kPaneCount> panes_{};
  std::map<int, int> timers_;  // the frame's id -> the timer's
  std::map<QAction*, std::vector<size_t>> paths_;  // menu actions -> their place in the tree
  std::map<unsigned, QAction*> actions_;
  std::map<uint32_t, QToolBar*> bars_;
  std::map<uint32_t, QDockWidget*> docks_;
  std::unique_ptr<ide::ipc::WindowService> service_;
  bool closing_ = false;
  bool update_due_ = false;
  int updating_ = 0;  // update passes under way
  int busy_ = 0;      // commands under way
  bool rebuild_due_ = false;
  int generation_ = 0;  // counts the bar's remakes
};

}  // namespace hq::qt
