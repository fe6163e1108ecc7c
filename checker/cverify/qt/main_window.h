// The checker's main window: four tool bars (one with the target
// family's combo), the status bar with the caret pane, and the project,
// message and log panes as resizable bars that dock, float and come back
// where they were left.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <memory>
#include <optional>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/source_check.h"
#include "common/srcgui/model/bar_frame.h"
#include "common/srcgui/model/resize_bar.h"
#include "common/ui/model/command.h"
#include "common/ui/qt/actions.h"

class QPlainTextEdit;

namespace srcgui::qt {
class ResizeBarWidget;
}

namespace cverify::project {
class CPrjFrame;
class ProjectSession;
namespace qt {
class ProjectPane;
}
}  // namespace cverify::project

namespace cverify::messages {
class MessageList;
}
namespace cverify::run {
class CheckRun;
class CompileRun;
class RunSink;
}

namespace cverify::qt {
class SourceWindows;
}

namespace cverify {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(CheckerApp& app);
  ~MainWindow() override;

  // The saved placement of Window\MainWindowPos when it parses into ten
  // numbers and lies on a screen; false when there is none.
  bool RestoreWindowPlacement();
  void command(int id) { actions_->run(id); }

  QToolBar* toolbar(int id) const;
  srcgui::qt::ResizeBarWidget* bar(int id) const;
  QComboBox* target_combo() const { return combo_; }
  QLabel* caret_pane() const { return caret_; }
  // The caps-lock and num-lock indicators: greyed while their lock is off.
  QLabel* lock_pane(int id) const { return id == ids::kCapsLockPane ? caps_ : id == ids::kNumLockPane ? num_ : nullptr; }
  // Where the indicators read the keyboard's LEDs; they follow at once.
  void set_leds_dir(std::string dir);
  ui::qt::ActionSet& actions() { return *actions_; }
  // The target combo follows the run state and the application's target.
  void update_target_combo();
  // Opens a source as the user asked ("" a new one): in the external
  // editor while one is in use, else in the checker's own window.
  std::function<void(const std::string& path)> open_source;
  // The open source documents and the reading again of one of them, which
  // the source view gives; asked when the checker is active again.
  std::function<std::vector<OpenSource>()> open_sources;
  std::function<void(const std::string& path)> reopen_source;
  // The active source window's caret position (20 characters, see
  // caret_pane_text); nullopt while no source window is active, which
  // leaves the pane as it is. The source view gives it.
  std::function<std::optional<std::string>()> caret_position;
  void update_caret_pane();
  void update_lock_panes();
  // After the customize sheet's OK: the source windows read their editor
  // settings (section Editor and the editor font) again.
  std::function<void()> editor_settings_changed;
  // Runs the check of the open sources; true when it asked.
  bool check_modified_sources();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  struct Pane {
    std::unique_ptr<srcgui::CResizeBar> model;
    std::unique_ptr<srcgui::CBarFrame> frame;
    srcgui::qt::ResizeBarWidget* widget = nullptr;
  };
  QToolBar* make_toolbar(int id, int resource, int title);
  void make_pane(Pane& p, int id, const char* size_key, const char* view_key, int title, QWidget* content,
                 Qt::DockWidgetAreas areas, Qt::DockWidgetArea start);
  void toggle_pane(int id);
  void file_open();
  void external_editors();
 public:
  // The panes read their fonts again (after the customize sheet's OK).
  void apply_fonts();
  QWidget* message_list() const { return messages_; }
  messages::MessageList& messages() { return *message_model_; }
  run::CheckRun& check_run() { return *check_run_; }
  run::CompileRun& compile_run() { return *compile_run_; }
  qt::SourceWindows& source_windows() { return *source_windows_; }
  // A finding's source at its line: the external editor when one is in
  // use, else the checker's source window with the error mark.
  void show_source_at(const std::string& path, int line);
  // A source in the checker's own window ("" a new one).
  void open_in_window(const std::string& path);
  // Starts the external editor (a test records it); unset: the real start.
  std::function<bool(const std::vector<std::string>& argv, const std::string& folder)> start_external;
  // The open project and its pane.
  project::ProjectSession& project_session() { return *project_session_; }
  project::qt::ProjectPane* project_pane() const { return project_pane_; }
  // A file of the command line or dropped: a project opens, an IDE
  // project is taken into a new one; false for any other file.
  bool open_project_kind(const std::string& path);
  // Files dropped on the window, in order: a project or an IDE project
  // asks first to close the open one (Cancel leaves it and the rest of the
  // drop), a message file fills the message list, any other file is a
  // source and ends the detailed output.
  void drop_files(const std::vector<std::string>& paths);

 private:
  // What the constructor's steps make and hand on to the later ones.
  struct Made;
  void make_frame(Made& made);
  void add_window_commands();
  void make_menus_and_bars();
  void make_project_pane(Made& made);
  void make_runs(Made& made);
  void hook_find_in_files(const Made& made);
  void hook_popups(const Made& made);
  void follow_source_windows(const Made& made);
  void make_docks(const Made& made);
  void make_status_bar();
  void restore_layout();
  void watch_activity();
  void save_layout();
  void load_message_columns();
  void hook_project_dialogs();
  void add_pane_and_window_commands();
  // The File menu's recent sources: their commands and their entries.
  void add_recent_files();
  void update_recent_menu();
  void open_recent(int index);
  void toggle_pane_docking(int bar_id, Qt::DockWidgetAreas areas, srcgui::DockEdge edge);

  CheckerApp& app_;
  ui::qt::ActionSet* actions_ = nullptr;
  ui::CommandTarget commands_;
  srcgui::ActiveBar active_;
  Pane project_, message_, log_;
  QToolBar* standard_ = nullptr;
  QToolBar* file_ = nullptr;
  QToolBar* target_ = nullptr;
  QToolBar* run_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLabel* caret_ = nullptr;
  QLabel* caps_ = nullptr;
  QLabel* num_ = nullptr;
  std::string leds_dir_ = "/sys/class/leds";
  QWidget* tree_ = nullptr;
  QWidget* messages_ = nullptr;
  QWidget* log_view_ = nullptr;
  std::unique_ptr<project::CPrjFrame> project_frame_;
  std::unique_ptr<project::ProjectSession> project_session_;
  project::qt::ProjectPane* project_pane_ = nullptr;
  QWidget* mdi_ = nullptr;
  std::unique_ptr<qt::SourceWindows> source_windows_;
  std::unique_ptr<messages::MessageList> message_model_;
  std::unique_ptr<run::RunSink> run_sink_;
  std::unique_ptr<run::CheckRun> check_run_;
  std::unique_ptr<run::CompileRun> compile_run_;
  bool closed_ = false;
  // The panes' layout is laid out again once the window has its size: a
  // state restored before that leaves the findings a line or two.
  bool shown_once_ = false;
  void settle_panes();
  bool was_inactive_ = false;
  // The message list's columns wait for the first look at the message
  // bar's docking command (its once-rule).
  int m_bMsgViewInitPending = 1;
};

// The About box (dialog 800) and the tips dialog (829).
void show_about(QWidget* parent);
void show_tips(CheckerApp& app, QWidget* parent);
// After an IDE project has been taken into a new checker project: the
// notice 824 while the user has not asked it away.
void show_import_notice(plat::AppProfile& profile, QWidget* parent);

}  // namespace cverify
