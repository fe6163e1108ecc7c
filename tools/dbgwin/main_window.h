// dbgwin's main window, standing for the IDE's: the work area the debug
// windows open in, the output dock (shown once something is sent to it),
// the debugger's menus, the status bar with the run's state, the host
// notices the module sends and posts, and the monitoring timer while the
// target runs.
#pragma once

// Before Qt's headers: the core's records have members Qt's keywords
// would take for its own.
#include "debugger/windows/bases/kinds/holder.h"
#include "debugger/windows/main/disasm/code_view_query.h"
#include "ide/shared/host_link.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "common/ui/model/command.h"
#include "common/ui/qt/actions.h"
#include "tools/dbgwin/options.h"

class QDockWidget;
class QLabel;
class QMdiArea;
class QPlainTextEdit;
class QtFrameHost;

namespace dbgwin {

class MainWindow : public QMainWindow, public ide::HostServicesLink {
  Q_OBJECT
 public:
  explicit MainWindow(const Options& options);
  ~MainWindow() override;

  QMdiArea* area() const { return area_; }
  void output(const std::string& text);
  // A line of an error or fatal message was shown since the start.
  bool failed() const { return failed_; }
  void note_shown(const std::string& text);
  // The command window's input line takes the line and Return runs it.
  void type_line(const std::string& line);
  void command(int id);
  // Sized to most of the screen it shows on, in its middle.
  void fit_to_screen();
  // The tiled arrangement of the work area for every window without a
  // kept place; on a first start (no window the set-up kept) the code,
  // data and command windows open in it, each as its Windows entry opens
  // it, and the source window takes its place when the program counter
  // first has a source line.
  void open_default_windows(bool first_start);
  // The fatal message after which the module ended the session; empty
  // while none did.
  const std::string& session_lost() const { return session_lost_; }
  bool end_requested() const { return end_requested_; }
  // Runs once as the window closes, while the debug windows still stand.
  void set_on_close(std::function<void()> f) { on_close_ = std::move(f); }

  // HostServicesLink
  int message_box(const ide::BoxRequest& request) override;
  void set_pane_text(int pane, const std::string& text) override;
  void command_line(const std::string& line) override;

  ide::MainWindowSink& sink() { return sink_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  intptr_t notice(const ide::HostNotice& n);
  void build_menus();
  void run_window_entry(int id);
  void show_running(bool running);
  void monitor_tick();
  void restart_monitor();

  const Options& options_;
  QMdiArea* area_;
  QPlainTextEdit* output_;
  QDockWidget* output_dock_;
  std::unique_ptr<QtFrameHost> frames_;
  // The active MDI child as the core's steps ask it.
  std::unique_ptr<CCodeViewQuery> code_view_;
  ide::MainWindowSink sink_;
  QTimer pump_, monitor_;
  ui::CommandTarget app_;
  ui::qt::ActionSet* actions_ = nullptr;
  std::map<int, QLabel*> panes_;
  bool failed_ = false;
  bool end_requested_ = false;
  bool ended_ = false;
  std::string piece_;
  std::string fatal_line_, session_lost_;
  std::function<void()> on_close_;
};

}  // namespace dbgwin
