// CINSPECT's main window: the menu, the main and combo tool bars, the
// project bar at the left and the message bar at the bottom, the window
// of the views and the status bar of one pane. It does what its frame
// model asks and tells the model what the user did; the placement and
// the docking layout come back as they were closed.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "analyzer/cinspect/app/combo_toolbar.h"
#include "analyzer/cinspect/app/compile_run.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/qt/message_dialogs.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "common/ui/qt/actions.h"

class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

namespace srcgui::qt {
class ResizeBarWidget;
class EditorTemplate;
}

namespace cinspect {

class MessageFrameWidget;
class ProjectFrameWidget;

class MainWindow : public QMainWindow, public FrameWindow {
  Q_OBJECT
 public:
  MainWindow(CInspectApp& app, CMainFrame& frame);
  ~MainWindow() override;

  // Shows the window with its saved placement (ten numbers of
  // Settings\WindowPos), else as it would open.
  void ShowWithPlacement();
  void command(int id) { actions_->run(id); }
  // A source opened as File > Open Source opens the file chosen (one
  // that is not there is said so).
  void open_source(const std::string& path) { jump(&path, 1, 0); }

  srcgui::qt::ResizeBarWidget* project_bar() const { return project_bar_; }
  srcgui::qt::ResizeBarWidget* message_bar() const { return message_bar_; }
  ProjectFrameWidget* project_frame() const { return project_frame_; }
  MessageFrameWidget* message_frame() const { return message_frame_; }
  QToolBar* main_toolbar() const { return main_toolbar_; }
  QToolBar* combo_toolbar() const { return combo_toolbar_; }
  QLabel* status_pane() const { return pane_; }
  ui::qt::ActionSet& actions() { return *actions_; }
  CMainFrame& frame() { return frame_; }
  srcgui::qt::EditorTemplate& editors() { return *editors_; }
  QMdiArea* mdi() const { return mdi_; }
  // Every open editor applies the display settings again.
  void update_editor_views();
  // The private messages: the find dialog's word (2042), the end of a
  // compile run (2040) and of its stop window (2045).
  void OnMsgFind(int word);
  void OnCompileFinished();
  void OnCompileProgressDone();
  void open_compile_progress();
  CompileRun& compile_run() { return *compile_run_; }
  class ComboBar* combo_bar() const { return combo_bar_; }
  QDialog* compile_progress() const { return compile_progress_; }
  QDialog* message_find_dialog() const { return msg_find_; }
  // The analysis: its control, the stop notice while a stop is waited
  // for, and the call tree's window.
  class AnalysisControl& analysis() { return *analysis_; }
  QDialog* stop_notice() const { return stop_notice_; }
  class CallTreeView* call_tree() const;
  class CAnaView* call_graph() const;

  // FrameWindow.
  bool bar_visible(int id) const override;
  void show_bar(int id, bool show) override;
  bool bar_floating(int id) const override;
  void float_bar(int id, srcgui::Point client_point, bool dockable) override;
  void dock_bar(int id) override;
  void focus_active_child_or_frame() override;
  void activate_bar(int id) override;
  void set_title(const std::string& title) override;
  void set_status_text(const std::string& text) override;
  void close_child_windows() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  ui::CommandChain chain();
  srcgui::qt::ResizeBarWidget* bar_widget(int id) const;
  QToolBar* toolbar(int id) const;
  void focus_changed(QWidget* old_focus, QWidget* now);
  void save_layout();
  void install_editor();
  // The compile run and the option commands.
  void install_option_commands();
  void install_analysis_commands();
  // What the report windows need of the frame.
  ReportHost report_host();
  bool open_call_tree();
  bool open_call_graph();
  void compile_options_command();
  void jump(const std::string* path, long line, int kind);
  void open_source_command();
  void external_editor_command();
  void editor_settings_command();
  void find_in_files_command();
  void message_find_command();
  void message_save_command();
  void properties_command();

  CInspectApp& app_;
  CMainFrame& frame_;
  ui::qt::ActionSet* actions_ = nullptr;
  ui::CommandTarget app_commands_;
  QMdiArea* mdi_ = nullptr;
  QToolBar* main_toolbar_ = nullptr;
  QToolBar* combo_toolbar_ = nullptr;
  QLabel* pane_ = nullptr;
  ProjectFrameWidget* project_frame_ = nullptr;
  MessageFrameWidget* message_frame_ = nullptr;
  srcgui::qt::ResizeBarWidget* project_bar_ = nullptr;
  srcgui::qt::ResizeBarWidget* message_bar_ = nullptr;
  std::unique_ptr<srcgui::qt::EditorTemplate> editors_;
  std::unique_ptr<class TemplateDocuments> documents_;
  QPointer<CMsgFindDlg> msg_find_;
  QPointer<CCompileProgressDlg> compile_progress_;
  bool shown_once_ = false;
  bool closed_ = false;
  std::unique_ptr<CComboToolBar> combo_model_;
  class ComboBar* combo_bar_ = nullptr;
  QPointer<QDialog> stop_notice_;
  QPointer<QMdiSubWindow> call_tree_;
  QPointer<QMdiSubWindow> call_graph_;
  // Last: their workers are joined before anything they post to goes.
  std::unique_ptr<CompileRun> compile_run_;
  std::unique_ptr<class AnalysisControl> analysis_;
};

}  // namespace cinspect
