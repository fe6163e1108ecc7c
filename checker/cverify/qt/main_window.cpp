/*
 * Builds the checker's main window and joins its parts: source windows, project pane, message
 * list, log, tool bars and the check and compile runs. Commands are registered in commands_, and
 * actions_ shows them in menus and bars, asking the active source window's view before the frame.
 * The parts don't know each other; they call function members that the window fills with lambdas,
 * and most requests to open a source pass through open_source or show_source_at. The constructor's
 * steps depend on their order, and the destructor takes the project pane and the source windows
 * down before the models they read. The layout is restored in the constructor, settled again after
 * the first show and saved on close.
 */
#include "checker/cverify/qt/main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <cstdio>

#include "checker/cverify/model/customize/customize_sheet.h"
#include "checker/cverify/model/customize/ext_editors.h"
#include "checker/cverify/model/file_dialogs.h"
#include "checker/cverify/model/ids.h"
#include "checker/cverify/model/placement.h"
#include "checker/cverify/model/window_layout.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/qt/check_options/option_sheet_view.h"
#include "checker/cverify/model/compile_options/dialog_ids.h"
#include "checker/cverify/qt/compile_options/compile_option_dialog.h"
#include "checker/cverify/qt/customize_sheet.h"
#include "checker/cverify/model/project/ide_import.h"
#include "checker/cverify/model/project/ids.h"
#include "checker/cverify/model/project/project_session.h"
#include "checker/cverify/qt/frame/bar_frames.h"
#include "checker/cverify/qt/frame/commands.h"
#include "checker/cverify/qt/log/log_view.h"
#include "checker/cverify/model/find_in_files.h"
#include "checker/cverify/qt/source/source_windows.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "checker/cverify/model/messages/message_ids.h"
#include "checker/cverify/qt/messages/message_print.h"
#include "checker/cverify/qt/messages/message_table.h"
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include "checker/cverify/qt/project/project_dialogs.h"
#include "checker/cverify/model/messages/message_files.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/model/run/check_run.h"
#include "checker/cverify/qt/project/project_pane.h"
#include "common/srcgui/editor/ext_editor_dialog.h"
#include "common/srcgui/editor/qt/ext_editor_dialog.h"
#include "common/srcgui/model/window_fit.h"
#include "common/ui/model/lock_indicators.h"
#include "common/srcgui/qt/bar_layout.h"
#include "common/srcgui/qt/bar_widget.h"
#include "common/srcgui/qt/find_in_files_dialog.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/file_chooser.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"
#include "checker/cverify/model/run/compile_run.h"
#include "checker/cverify/qt/frame/compile_commands.h"

namespace cverify {

namespace {

// The one profile key for the bars' state: restore_layout, settle_panes and save_layout must all
// use it to find the same layout.
constexpr std::string_view kBarState = "ToolBar\\TB";
constexpr int kDefaultWidth = 1000, kDefaultHeight = 700;

QString title_of(int id) { return ui::qt::text(ui::text(id)); }

}  // namespace

// Carries the widgets from the construction step that makes them to the later steps that need
// them. It lives only as long as the constructor; the widgets pass to the window.
struct MainWindow::Made {
  QMdiArea* centre = nullptr;
  project::qt::ProjectPane* tree = nullptr;
  messages::qt::MessageView* message_view = nullptr;
  qt::LogView* log_view = nullptr;
};

// The constructor in the order the window is put together: each step
// leans on the ones before it.
MainWindow::MainWindow(CheckerApp& app) : app_(app) {
  Made made;
  make_frame(made);
  add_window_commands();
  make_menus_and_bars();
  add_recent_files();
  make_project_pane(made);
  make_runs(made);
  hook_find_in_files(made);
  hook_popups(made);
  follow_source_windows(made);
  make_docks(made);
  make_status_bar();
  // These must be set before restore_layout, whose apply_fonts and load_message_columns use them
  // without a null check.
  tree_ = made.tree;
  messages_ = made.message_view;
  log_view_ = made.log_view;
  restore_layout();
  watch_activity();
}

// The frame: its names, icon and the MDI area of the source windows.
void MainWindow::make_frame(Made& made) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowTitle(title_of(ids::kAppTitle));
  setWindowIcon(ui::qt::icon(ids::kFileOpen));
  srcgui::qt::use_bar_splitters(this);
  auto* centre = new QMdiArea(this);
  made.centre = centre;
  centre->setObjectName(QStringLiteral("mdiClient"));
  setCentralWidget(centre);
  mdi_ = centre;
  // Later steps reach the source windows through this member, mostly from lambdas that look it up
  // when they run. The MDI area has to exist first.
  source_windows_ = std::make_unique<qt::SourceWindows>(app_, centre);
}

// The frame's own commands, each with its state.
void MainWindow::add_window_commands() {
  // The active source window's view answers its commands before the frame.
  actions_ = new ui::qt::ActionSet(this, [this] {
    // The chain is put together anew at each call, so it never holds on to the view of a window
    // that has since closed. With no source window active it holds the frame's commands alone.
    std::vector<ui::CommandTarget*> targets;
    if (srcgui::qt::EditorWindow* w = source_windows_->editors().active()) targets.push_back(&w->view());
    targets.push_back(&commands_);
    return ui::CommandChain(std::move(targets));
  });
  // Goes through closeEvent, so leaving by the menu asks the same questions as closing the window.
  commands_.on_command(ids::kAppExit, [this] { close(); });
  commands_.on_command(ids::kAppAbout, [this] { show_about(this); });
  commands_.on_command(ids::kShowTips, [this] { show_tips(app_, this); });
  // An empty path asks for a new source: open_source hands the external editor no path, or else
  // open_in_window opens a new window.
  commands_.on_command(ids::kFileNew, [this] {
    if (open_source) open_source("");
  });
  commands_.on_command(ids::kFileOpen, [this] { file_open(); });
  commands_.on_command(ids::kHelpContents, [this] { show_help(app_.m_strHelpFile, 0); });
  commands_.on_command(ids::kExtEditorSettings, [this] { external_editors(); });
  commands_.on_command(ids::kCustomize, [this] {
    // The panes take their fonts at once; the source windows their editor
    // settings after OK.
    if (run_customize_sheet(app_, [this] { apply_fonts(); }, this) == ui::kOk && editor_settings_changed)
      editor_settings_changed();
  });
  // The options change only between runs; the target bar follows the
  // family the sheet applied.
  commands_.on_command(
      chkopt::ids::kCheckOptions,
      [this] {
        // The combo is set whatever the sheet returned, unlike after the compile options, where
        // only OK does it. Setting the index from code does not call set_target, as the combo is
        // connected through activated, which Qt sends for the user's choices only.
        chkopt::run_check_option_sheet(app_, this);
        combo_->setCurrentIndex(app_.m_nTarget);
      },
      [this](ui::CommandState& s) { s.enabled = !app_.running(); });
  commands_.on_command(
      compopt::ids::kCompileOptions,
      [this] {
        if (compopt::run_compile_option_dialog(app_, this) == ui::kOk) combo_->setCurrentIndex(app_.m_nTarget);
      },
      [this](ui::CommandState& s) { s.enabled = !app_.running(); });
  for (int id : {ids::kToolBarStandard, ids::kToolBarFile, ids::kTargetToolBar, ids::kToolBarRun})
    commands_.on_command(
        id, [this, id] { toolbar(id)->setVisible(!toolbar(id)->isVisible()); },
        [this, id](ui::CommandState& s) { s.checked = toolbar(id)->isVisible(); });
  commands_.on_command(
      ids::kStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
      [this](ui::CommandState& s) { s.checked = statusBar()->isVisible(); });
  // The panes answer both to their own command and to their bar's id.
  const std::pair<int, int> pane_commands[] = {{ids::kToggleProjectBar, ids::kProjectBar},
                                               {ids::kToggleMessageBar, ids::kMessageBar},
                                               {ids::kToggleLogBar, ids::kLogBar}};
  // Registers two ids for each pane with the same action and state, so the menu's command and the
  // bar's own id can't disagree. The bar id is copied by an init capture because a C++17 lambda
  // cannot capture a structured binding by name.
  for (auto [cmd, bar_id] : pane_commands)
    for (int id : {cmd, bar_id})
      commands_.on_command(
          id, [this, bar_id = bar_id] { toggle_pane(bar_id); },
          [this, bar_id = bar_id](ui::CommandState& s) { s.checked = bar(bar_id)->isVisible(); });
  add_pane_and_window_commands();
}

// The menu bar, the four tool bars and the target family's combo.
void MainWindow::make_menus_and_bars() {
  // The bars that follow are made through actions_ as well, so add_window_commands must have
  // created it by now.
  actions_->build_menu_bar(this, ids::kMainMenu);
  file_ = make_toolbar(ids::kToolBarFile, ids::kToolBarFileRes, ids::kToolBarFileTitle);
  // Resource 0 gives an empty tool bar; it gets the combo as its only content below.
  target_ = make_toolbar(ids::kTargetToolBar, 0, ids::kTargetToolBarTitle);
  standard_ = make_toolbar(ids::kToolBarStandard, ids::kToolBarStandardRes, ids::kToolBarStandardTitle);
  run_ = make_toolbar(ids::kToolBarRun, ids::kToolBarRunRes, ids::kToolBarRunTitle);
  addToolBar(Qt::TopToolBarArea, standard_);
  addToolBar(Qt::TopToolBarArea, file_);
  addToolBar(Qt::TopToolBarArea, target_);
  addToolBar(Qt::BottomToolBarArea, run_);

  // The order of the entries is a contract with the application: the index is passed to set_target
  // as it is, and m_nTarget is used as an index in return. Picking kFamily318, the third entry,
  // calls set_target(2). A new family must keep the two numberings in step.
  combo_ = new QComboBox(target_);
  combo_->setObjectName(QStringLiteral("c%1").arg(ids::kTargetCombo));
  for (int family : {ids::kFamily742, ids::kFamily513, ids::kFamily318, ids::kFamilyAnsi32})
    combo_->addItem(title_of(family));
  // The family names in the lists' face at 9 points.
  QFont face = combo_->font();
  face.setFamily(title_of(ids::kDefaultFace));
  face.setPointSize(9);
  combo_->setFont(face);
  combo_->setCurrentIndex(app_.m_nTarget);
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  target_->addWidget(combo_);
  connect(combo_, &QComboBox::activated, this, [this](int i) { app_.set_target(i); });
}

// The project and its pane with the pane's commands and dialogs.
void MainWindow::make_project_pane(Made& made) {
  // Each of the three refers to the one before it: the session to the frame, the pane to the
  // session. This is why the destructor deletes the pane by hand while the session still exists.
  project_frame_ = std::make_unique<project::CPrjFrame>();
  project_session_ = std::make_unique<project::ProjectSession>(app_, *project_frame_);
  auto* tree = new project::qt::ProjectPane(*project_session_, this);
  made.tree = tree;
  project_pane_ = tree;
  // open_source is filled only later, by follow_source_windows, so the lambda looks it up when it
  // is called instead of copying it now.
  tree->open_source = [this](const std::string& p) {
    if (open_source) open_source(p);
  };
  tree->add_commands(commands_);
  tree->set_actions(actions_);
  hook_project_dialogs();
}

// The message list, the log, the check and compile runs that fill them
// and the commands over them.
void MainWindow::make_runs(Made& made) {
  // One message list and one log serve both the check run and the compile run, as well as the
  // print and find commands. The views have no parent yet; make_docks puts them into their bars.
  message_model_ = std::make_unique<messages::MessageList>();
  auto* messages = new messages::qt::MessageView(*message_model_);
  made.message_view = messages;
  messages->setObjectName(QStringLiteral("w%1").arg(ids::kMessageList));
  auto* log = new qt::LogView;
  made.log_view = log;
  log->setObjectName(QStringLiteral("w%1").arg(ids::kLogList));
  // Both runs are handed this same sink by reference, so it has to be made before them.
  run_sink_ = std::make_unique<qt::QueuedSink>(this);
  check_run_ = std::make_unique<run::CheckRun>(app_, *message_model_, *run_sink_);
  check_run_->project = project_session_.get();
  check_run_->add_log_line = [log](const std::string& l) { log->add_line(l); };
  // Lines from the project session also set the flag that the log has lines; the runs' callbacks
  // here only add the line.
  project_session_->log_line = [this, log](const std::string& l) {
    app_.m_bLogHasLines = 1;
    log->add_line(l);
  };
  // The end of a run gives the family back to the user.
  check_run_->finished = [this] {
    actions_->update_all();
    update_target_combo();
  };
  check_run_->active_source = [this] { return source_windows_->active_source(); };
  check_run_->save_modified_sources = [this] { return source_windows_->save_modified_before_run(); };
  messages->open_at = [this](const std::string& p, int line) { show_source_at(p, line); };
  // A log line may name a path that is not there, so the file is looked for before the jump. The
  // message list's jump above goes on without this test.
  log->open_at = [this](const std::string& p, long line) {
    if (messages::source_present(p)) show_source_at(p, static_cast<int>(line));
  };
  qt::FrameParts parts;
  parts.app = &app_;
  parts.run = check_run_.get();
  parts.list = message_model_.get();
  parts.log = log;
  parts.help = [this](int code) { show_help(app_.m_strHelpFile, static_cast<unsigned>(code)); };
  // A new printer and dialog are made for each command, and nothing is printed unless the dialog
  // is accepted.
  parts.print = [this] {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) messages::qt::print_messages(*message_model_, printer);
  };
  parts.preview = [this] {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    // Qt sends paintRequested whenever the preview needs its pages, which can happen several times
    // in one dialog, for instance after a change of paper. The messages are drawn from the list
    // each time, onto the printer the signal hands over.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* p) { messages::qt::print_messages(*message_model_, *p); });
    dialog.exec();
  };
  qt::add_frame_commands(commands_, parts);
  // Set up like the check run, with the same list, sink, log and source callbacks. In addition it
  // can ask whether a check thread exists, so the two runs can be kept apart.
  compile_run_ = std::make_unique<run::CompileRun>(app_, *message_model_, *run_sink_);
  compile_run_->project = project_session_.get();
  compile_run_->add_log_line = [log](const std::string& l) { log->add_line(l); };
  compile_run_->finished = [this] {
    actions_->update_all();
    update_target_combo();
  };
  compile_run_->active_source = [this] { return source_windows_->active_source(); };
  compile_run_->save_modified_sources = [this] { return source_windows_->save_modified_before_run(); };
  compile_run_->check_thread_exists = [this] { return check_run_->thread_exists(); };
  qt::add_compile_commands(commands_, *compile_run_, app_, this);
}

// Find in files from the active source window, into the log.
void MainWindow::hook_find_in_files(const Made& made) {
  qt::LogView* log = made.log_view;
  // The same function serves the source windows' own request and the frame's command. The frame's
  // command is disabled when no source window is active, but the other route doesn't pass that
  // test, so the function checks for itself.
  auto find = [this, log] {
    srcgui::qt::EditorWindow* w = source_windows_->editors().active();
    if (w == nullptr) return;
    FindLog to_log;
    // Clearing for a search empties the message list along with the log, so findings of an earlier
    // run don't stay beside the results of the search.
    to_log.clear = [this, log] {
      log->clear();
      message_model_->ClearMessages();
    };
    to_log.add = [log](const std::string& l) { log->add_line(l); };
    to_log.count = [log] { return static_cast<size_t>(log->count()); };
    to_log.drop_first = [log](size_t n) { log->drop_first(n); };
    // The search starts from the text selected in the active window and from the open project's
    // folder, if a project is open. The model is built before the dialog and outlives it, as the
    // dialog works on it by reference.
    srcgui::FindInFilesDialog model(find_in_files_host(app_, *w->control(), std::move(to_log)),
                                    w->control()->textCursor().selectedText().toStdString(),
                                    find_in_files_folder(project_session_->open() ? project_session_->state().folder : ""));
    srcgui::qt::FindInFilesView dialog(kFindInFilesSpec, kFindInFilesLayout.ids, model, this);
    dialog.run();
  };
  source_windows_->find_in_files = find;
  log->context_menu = [this](const QPoint& at) {
    // popup returns at once while the menu is still open, so the menu can't be a local object.
    // WA_DeleteOnClose frees it when it closes; without that, each right click would leave one
    // more menu behind as a child of the window.
    QMenu* m = actions_->build_popup(messages::ids::kLogMenu, this, 0);
    if (m == nullptr) return;
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->popup(at);
  };
  // The command also waits for a check thread to end, since the search clears and fills the log
  // that the check writes to.
  commands_.on_command(kFindInFilesCommand, find, [this](ui::CommandState& s) {
    s.enabled = source_windows_->editors().active() != nullptr && !check_run_->thread_exists();
  });
}

// The context menus of the message list and the log.
void MainWindow::hook_popups(const Made& made) {
  messages::qt::MessageView* messages = made.message_view;
  messages->context_menu = [this](const QPoint& at, int part) {
    // The part tells build_popup which piece of the menu resource to show, so one resource serves
    // several places in the list; the log's menu uses part 0.
    QMenu* m = actions_->build_popup(messages::ids::kMessageMenu, this, part);
    if (m == nullptr) return;
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->popup(at);
  };
}

// The commands follow the active source window; sources changed elsewhere
// are offered for reading again.
void MainWindow::follow_source_windows(const Made& made) {
  QMdiArea* centre = made.centre;
  // Qt sends this signal with no window as well, when the last one is deactivated. The flag is
  // therefore worked out from the editors each time and falls back to 0 once no source window is
  // active.
  connect(centre, &QMdiArea::subWindowActivated, this, [this] {
    app_.m_bSourceViewActive = source_windows_->editors().active() != nullptr ? 1 : 0;
    actions_->update_all();
  });
  editor_settings_changed = [this] { source_windows_->apply_settings(); };
  // The caret pane reads the active source window's caret; with none
  // active it keeps its text.
  caret_position = [this]() -> std::optional<std::string> {
    srcgui::qt::EditorWindow* w = source_windows_->editors().active();
    if (w == nullptr) return std::nullopt;
    return caret_position_text(w->view().caret_line(), w->view().caret_column());
  };
  // A source another program changed is read again where the user reads
  // sources: the external editor, else a fresh source window.
  open_sources = [this] { return source_windows_->open_sources(); };
  // The external editor is asked first. OpenSourceAtLine returns true when it has dealt with the
  // source, and only on false does one of the program's own windows open. An empty path is passed
  // on as a null pointer, which stands for a new source.
  open_source = [this](const std::string& path) {
    if (!OpenSourceAtLine(app_, path.empty() ? nullptr : &path, 0, start_external)) open_in_window(path);
  };
  reopen_source = [this](const std::string& path) {
    source_windows_->discard(path);
    show_source_at(path, 0);
  };
}

// The three panes as resizable bars.
void MainWindow::make_docks(const Made& made) {
  project::qt::ProjectPane* tree = made.tree;
  messages::qt::MessageView* messages = made.message_view;
  qt::LogView* log = made.log_view;
  // The project pane may dock at the left or right, the message list and the log at the bottom
  // only. make_pane docks each bar as it makes it, which the split below relies on: it can only
  // divide a place that the message bar already holds.
  make_pane(project_, ids::kProjectBar, "PrjBarSize", "PrjBarViewState", ids::kProjectBarTitle, tree,
            Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, Qt::LeftDockWidgetArea);
  make_pane(message_, ids::kMessageBar, "MsgBarSize", "MsgBarViewState", ids::kMessageBarTitle,
            qt::bar_frame(ids::kMessageFrame, messages), Qt::BottomDockWidgetArea, Qt::BottomDockWidgetArea);
  make_pane(log_, ids::kLogBar, "LogBarSize", "LogBarViewState", ids::kLogBarTitle, qt::bar_frame(ids::kLogFrame, log),
            Qt::BottomDockWidgetArea, Qt::BottomDockWidgetArea);
  // Message list and log side by side along the bottom.
  splitDockWidget(message_.widget, log_.widget, Qt::Horizontal);
}

// The status bar with the caret pane, and the bar that has the focus.
void MainWindow::make_status_bar() {
  statusBar()->setObjectName(QStringLiteral("w%1").arg(ids::kStatusBar));
  caret_ = new QLabel(this);
  caret_->setObjectName(QStringLiteral("pane%1").arg(ids::kCaretPane));
  statusBar()->addPermanentWidget(caret_);
  // The loop fills the members caps_ and num_ through their addresses, and the address also
  // selects the id: &caps_ gives kCapsLockPane, the other kNumLockPane. The labels start disabled,
  // which shows the lock as off until update_lock_panes has read the real state.
  for (QLabel** pane : {&caps_, &num_}) {
    const int id = pane == &caps_ ? ids::kCapsLockPane : ids::kNumLockPane;
    *pane = new QLabel(title_of(id), this);
    (*pane)->setObjectName(QStringLiteral("pane%1").arg(id));
    (*pane)->setEnabled(false);
    statusBar()->addPermanentWidget(*pane);
  }
  statusBar()->showMessage(title_of(ids::kReady));
  // When a temporary message ends, Qt reports an empty text and the ready text is put back. That
  // change is reported too, but its text is no longer empty, so the handler doesn't go round in a
  // loop.
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& m) {
    if (m.isEmpty()) statusBar()->showMessage(title_of(ids::kReady));
  });

  // The active bar logic knows bars only by their model, so the widget is found by id. An id that
  // is none of the three panes finds nothing and leaves the focus alone.
  active_.activate = [this](srcgui::CResizeBar* b) {
    if (auto* w = bar(b->id())) w->frame_widget()->setFocus();
  };
  active_.focus_child_or_frame = [this] { setFocus(); };
}

// Fonts, the saved bar layout, the message columns and the panes left
// shown, then the commands' states.
void MainWindow::restore_layout() {
  // The fonts come before the sizes, and the shown flags after the saved bar state, which could
  // otherwise hide a pane again.
  apply_fonts();
  // On a first start the findings and the log get room for a dozen lines.
  if (!srcgui::qt::LoadBarState(this, app_.profile(), kBarState))
    resizeDocks({message_.widget, log_.widget}, {240, 240}, Qt::Vertical);
  load_message_columns();
  // A pane the user left shown is shown whatever the saved layout says.
  for (auto [pane, key] : {std::pair{&project_, kProjectShownKey}, std::pair{&message_, kMessageShownKey},
                           std::pair{&log_, kLogShownKey}}) {
    // The key only ever adds a pane: one that was not left shown is not hidden here but stays as
    // the saved state has it.
    if (pane_left_shown(app_.profile(), key)) pane->widget->show();
    pane->widget->sync_edge();
  }
  setAcceptDrops(true);
  update_target_combo();
  actions_->update_all();
}

// What the window watches while it lives: the commands run, the idle
// caret pane and the return from another program.
void MainWindow::watch_activity() {
  // Any command may have changed the family or started a run, so the combo is brought into line
  // after each one.
  connect(actions_, &ui::qt::ActionSet::ran, this, [this] { update_target_combo(); });
  // The pane follows the caret whenever the program has nothing else to do.
  auto* idle = new QTimer(this);
  // Ten times a second is quick enough to follow the caret. The tick stays cheap because
  // update_caret_pane writes the label only when its text differs.
  idle->setInterval(100);
  // The locks change in other windows too: the indicators follow them.
  connect(idle, &QTimer::timeout, this, [this] {
    update_caret_pane();
    update_lock_panes();
  });
  idle->start();
  update_lock_panes();
  // Back from another program: the sources it may have changed are offered
  // for reading again once the checker has settled.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // Leaving the program sets the flag and returns. The next activation finds it set, clears it
    // and queues one check. An activation with no absence before it, such as the one at the start,
    // returns here without a check.
    if (state != Qt::ApplicationActive || !was_inactive_) {
      was_inactive_ = state != Qt::ApplicationActive;
      return;
    }
    was_inactive_ = false;
    // Queued, so that a question to the user comes up from the event loop and not from inside the
    // state change signal. Since the window is the context object, the call is dropped if the
    // window goes first.
    QMetaObject::invokeMethod(this, [this] { check_modified_sources(); }, Qt::QueuedConnection);
  });
}

// Gives the session its dialogs, so that the project model can ask the user without knowing Qt.
// The lambdas run later, from project commands, and use the window as the parent of what they
// show.
void MainWindow::hook_project_dialogs() {
  project::ProjectSession& s = *project_session_;
  s.new_project_dialog = [this](project::NewProjectData& d) {
    return project::qt::run_new_project_dialog(d, project_session_->new_project_base(), this);
  };
  s.convert_dialog = [this](project::NewProjectData& d) { return project::qt::run_convert_dialog(d, this); };
  s.rename_dialog = [this](const std::string& current, std::string& name) {
    return project::qt::run_rename_dialog(current, name, this);
  };
  s.select_configuration = [this](const std::vector<std::string>& entries, int selected) {
    return project::qt::run_select_configuration(entries, selected, this);
  };
  s.choose_project_file = [this]() -> std::optional<std::string> {
    CExPrjFileDlg model(true, "cpj", "", std::string(ui::text(project::ids::kProjectFilter)));
    model.m_strWindowText = ui::text(project::ids::kOpenTitle);
    model.DoModalPlain();
    ui::qt::FileChooser chooser(model, this);
    // An empty optional tells the session that the user chose nothing; an accepted dialog without
    // a path counts as a cancel too.
    if (chooser.run() != ui::kOk || model.path().empty()) return std::nullopt;
    return model.path();
  };
  s.choose_source_files = [this]() -> std::optional<std::vector<std::string>> {
    CExPrjFileDlg model(true, "", "", std::string(ui::text(project::ids::kSourceFilter)));
    // Many files may be picked at once, and the whole choice goes back as one list.
    model.mode = ui::FileChooserModel::Mode::kOpenMany;
    model.m_strWindowText = ui::text(project::ids::kAddSourcesTitle);
    model.DoModalPlain();
    ui::qt::FileChooser chooser(model, this);
    if (chooser.run() != ui::kOk) return std::nullopt;
    return model.chosen();
  };
  s.import_ide_project = [this](const std::string& ide_project) {
    // The store is declared before the context that is made with it, so it is destroyed after it
    // and lasts for the whole import.
    std::unique_ptr<plat::RegistryStore> ide_store;
    const project::ImportContext cx = project::app_import_context(*project_session_, ide_store);
    return project::ImportIdeProject(ide_project, *project_session_, cx);
  };
  s.after_import = [this] { show_import_notice(app_.profile(), this); };
  // After a project command the pane's page has the keys again.
  s.changed = [this] {
    project_pane_->refresh();
    actions_->schedule_update();
  };
}

// Opens or imports a project, closing the one that is open first, as the window has a single
// session. The result says only that the path is of a project kind, not that the opening
// succeeded. For a source or message file it is false and nothing has been touched.
bool MainWindow::open_project_kind(const std::string& path) {
  switch (kind_of(path)) {
    case FileKind::kProject:
      if (project_session_->open()) project_session_->CloseProject();
      project_session_->OpenProject(path);
      return true;
    case FileKind::kIdeProject:
      if (project_session_->open()) project_session_->CloseProject();
      project_session_->ImportIdeProjectFile(path);
      return true;
    default: return false;
  }
}

// Called from the idle timer, so it leaves early when the status bar is hidden. Without a position
// the old text stays, and an unchanged text is not written again, which spares a repaint ten times
// a second.
void MainWindow::update_caret_pane() {
  if (!statusBar()->isVisible() || !caret_position) return;
  const std::optional<std::string> at = caret_position();
  if (!at) return;
  const QString text = ui::qt::text(caret_pane_text(*at));
  if (caret_->text() != text) caret_->setText(text);
}

// The enabled look of a label is the indicator: normal for a lock that is on, grey for one that is
// off.
void MainWindow::update_lock_panes() {
  const ui::LockStates s = ui::read_lock_states(leds_dir_);
  if (caps_) caps_->setEnabled(s.caps);
  if (num_) num_->setEnabled(s.num);
}

// The panes are read again at once, without waiting for the timer's next tick.
void MainWindow::set_leds_dir(std::string dir) {
  leds_dir_ = std::move(dir);
  update_lock_panes();
}

bool MainWindow::check_modified_sources() {
  if (!open_sources) return false;
  // The list is a copy taken before the questions start. Reopening a source changes the set of
  // open windows, but the index handed to the callback still refers to this unchanged list.
  const std::vector<OpenSource> sources = open_sources();
  if (sources.empty()) return false;
  return CheckModifiedSources(sources, [this, &sources](size_t i) {
    if (reopen_source) reopen_source(sources[i].path);
  });
}

MainWindow::~MainWindow() {
  // The pane's trees read the project's models until they go, and the
  // models are members, gone before the child widgets would be.
  delete project_pane_;
  project_pane_ = nullptr;
  // tree_ names the same pane as project_pane_, so it has to be cleared with it.
  tree_ = nullptr;
  // The source windows go while their template and settings are there,
  // and their closing reports to no one.
  if (mdi_ != nullptr) {
    // Closing windows makes the area send subWindowActivated, and the handler would ask
    // source_windows_ for its active editor in the middle of the teardown. Deleting the area here
    // also takes it out of the window's children, so Qt doesn't delete it a second time.
    disconnect(mdi_, nullptr, this, nullptr);
    delete mdi_;
    mdi_ = nullptr;
  }
}

// Makes one tool bar, from a resource or empty for resource 0. The object name must be unique and
// stay the same from one start to the next, as Qt matches saved bar state to bars by that name.
QToolBar* MainWindow::make_toolbar(int id, int resource, int title) {
  QToolBar* bar = resource != 0 ? actions_->build_toolbar(resource, this) : new QToolBar(this);
  bar->setObjectName(QStringLiteral("toolbar%1").arg(id));
  bar->setWindowTitle(title_of(title));
  bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  return bar;
}

void MainWindow::make_pane(Pane& p, int id, const char* size_key, const char* view_key, int title, QWidget* content,
                           Qt::DockWidgetAreas areas, Qt::DockWidgetArea start) {
  (void)view_key;
  // The order matters: the model is made and its saved sizes loaded, then the frame is made over
  // the model, then the widget over both. The widget keeps working with the objects the pane owns,
  // so they must not be replaced while it lives.
  p.model = std::make_unique<srcgui::CResizeBar>(id, srcgui::BarSizeKey{"Window", size_key});
  p.model->load_sizes(app_.profile());
  // The checker's frames keep no first-toggle flag.
  p.frame = std::make_unique<srcgui::CBarFrame>(*p.model, srcgui::FirstToggleKey{});
  p.widget = new srcgui::qt::ResizeBarWidget(*p.model, *p.frame, content, this,
                                             {title, ids::kFloatingClose, ids::kFloatingClosePrompt});
  // The name ties the pane to its place in the saved layout; changing it would lose the user's
  // arrangement.
  p.widget->setObjectName(QStringLiteral("bar%1").arg(id));
  p.widget->set_dock_areas(areas);
  p.widget->first_float_at = QPoint(200, 200);
  p.widget->on_docked = [this](srcgui::CResizeBar* b) {
    // Docked again by its toggle: the layout settles first, then the
    // bar becomes the active one.
    QMetaObject::invokeMethod(this, [this, b] { active_.OnDockControlBar(b); }, Qt::QueuedConnection);
  };
  p.widget->on_activated = [this](srcgui::CResizeBar* b) { active_.TrackFocusBar(b, false, nullptr); };
  // The close button takes the same way as the menu command, so the active bar and the check marks
  // follow here too.
  p.widget->on_close = [this](srcgui::CResizeBar* b) { toggle_pane(b->id()); };
  addDockWidget(start, p.widget);
}

// Gives null for an id that is not one of the four tool bars. The toggle commands use the result
// directly, so they are registered for just these four.
QToolBar* MainWindow::toolbar(int id) const {
  switch (id) {
    case ids::kToolBarStandard: return standard_;
    case ids::kToolBarFile: return file_;
    case ids::kTargetToolBar: return target_;
    case ids::kToolBarRun: return run_;
    default: return nullptr;
  }
}

srcgui::qt::ResizeBarWidget* MainWindow::bar(int id) const {
  switch (id) {
    case ids::kProjectBar: return project_.widget;
    case ids::kMessageBar: return message_.widget;
    case ids::kLogBar: return log_.widget;
    default: return nullptr;
  }
}

// The id must be that of one of the three panes, as the result of bar is used without a test. A
// pane that is shown becomes the active bar; one that is hidden is reported, so that it doesn't
// remain the active one. The commands' check marks follow by a scheduled update.
void MainWindow::toggle_pane(int id) {
  srcgui::qt::ResizeBarWidget* w = bar(id);
  const bool show = !w->isVisible();
  w->setVisible(show);
  if (show) active_.TrackFocusBar(&w->model(), false, nullptr);
  else active_.bar_hidden(&w->model());
  actions_->schedule_update();
}

// Brings the combo in line with the application and not the other way round: setting the index
// here doesn't call set_target.
void MainWindow::update_target_combo() {
  // The family cannot change under a run.
  combo_->setEnabled(!app_.running());
  if (combo_->currentIndex() != app_.m_nTarget) combo_->setCurrentIndex(app_.m_nTarget);
}

void MainWindow::file_open() {
  CExFileDialog model(true, "", "", std::string(ui::text(ids::kOpenFilter)));
  model.mode = ui::FileChooserModel::Mode::kOpenMany;
  model.DoModalPlain();
  ui::qt::FileChooser chooser(model, this);
  // A cancel opens nothing. Otherwise the chosen files are opened one by one in the order the
  // chooser gives them.
  if (chooser.run() != ui::kOk) return;
  for (const std::string& p : model.chosen())
    if (open_source) open_source(p);
}

// Runs at start and again from the customize sheet while it is open, so it reads the fonts from
// the profile each time. The message rows take their face from the messages font but their size
// from message_row_points, which depends on the interface language.
void MainWindow::apply_fonts() {
  const WindowFonts f = load_fonts(app_.profile(), system_faces(), app_.m_bJapanese != 0);
  tree_->setFont(window_font(f, kFontProject));
  QFont rows = window_font(f, kFontMessages);
  rows.setPointSize(message_row_points(f, app_.m_bJapanese != 0));
  messages_->setFont(rows);
  log_view_->setFont(window_font(f, kFontLog));
}

void MainWindow::external_editors() {
  // The settings are loaded on first use. Editors that are missing are dropped from them before
  // the dialog opens, so even a cancel has something to save when an entry went; a cancel with
  // nothing dropped writes nothing.
  if (!app_.m_pEditorSettings) app_.LoadEditorSettings();
  const auto removed = srcgui::drop_and_tell_missing_editors(kCheckerExtEditor, *app_.m_pEditorSettings);
  srcgui::qt::ExtEditorDialog dialog(kCheckerExtEditor, *app_.m_pEditorSettings, app_.m_strHelpFile, this);
  if (dialog.run() != ui::kOk) {
    if (!removed.empty()) app_.m_pEditorSettings->Save(app_.store());
    return;
  }
  *app_.m_pEditorSettings = dialog.result();
  app_.m_pEditorSettings->Save(app_.store());
  app_.store().flush();
}

// Puts the window where it was last and shows it. On false, for want of a readable placement or
// one that fits the present screens, it has neither moved nor shown the window, and the caller has
// to do so.
bool MainWindow::RestoreWindowPlacement() {
  const auto placed = parse_placement(app_.profile().get_string("Window", "MainWindowPos", ""));
  if (!placed) return false;
  if (!srcgui::window_fits_screens({placed->left, placed->top, placed->right, placed->bottom},
                                   srcgui::qt::available_screen_areas()))
    return false;
  // The stored right and bottom are turned into a size: left 100 and right 1100 give a width of
  // 1000. This normal geometry is set even when the window then opens maximized, so that it has a
  // size to go back to.
  const QRect r(placed->left, placed->top, placed->right - placed->left, placed->bottom - placed->top);
  setGeometry(r);
  if (placed->show == 3) showMaximized();
  else show();
  return true;
}

// Widths are stored by column index, so this loop and the one in save_layout must go over the same
// columns.
void MainWindow::load_message_columns() {
  auto* view = static_cast<QTableView*>(messages_);
  for (int c = 0; c < kMessageColumnCount; ++c) view->setColumnWidth(c, message_column_width(app_.profile(), c));
}

// Must run while the window is still on the screen: once it is hidden, isVisible is false for
// every pane and all three would be stored as not shown.
void MainWindow::save_layout() {
  auto* view = static_cast<QTableView*>(messages_);
  for (int c = 0; c < kMessageColumnCount; ++c) save_message_column_width(app_.profile(), c, view->columnWidth(c));
  srcgui::qt::SaveBarStateTrimmed(this, app_.profile(), kBarState);
  save_pane_shown(app_.profile(), kProjectShownKey, project_.widget->isVisible());
  save_pane_shown(app_.profile(), kMessageShownKey, message_.widget->isVisible());
  save_pane_shown(app_.profile(), kLogShownKey, log_.widget->isVisible());
  for (const Pane* p : {&project_, &message_, &log_}) p->model->save_sizes(app_.profile());
  // normalGeometry is the rectangle of the window when not maximized. The maximized state is
  // stored beside it as a flag, so neither overwrites the other.
  const QRect g = normalGeometry();
  app_.profile().write_string("Window", "MainWindowPos",
                              format_placement(placement_of(isMaximized(), g.left(), g.top(), g.width(), g.height())));
}

// Shows a source at a line, in the external editor if OpenSourceAtLine takes it, else in a source
// window. The jumps from the messages and the log end here, as does reopening a changed source.
void MainWindow::show_source_at(const std::string& path, int line) {
  if (OpenSourceAtLine(app_, &path, line, start_external)) return;
  source_windows_->open_at(path, line, true);
}

// The way open_source takes when no external editor has the source; an empty path gives a new
// window.
void MainWindow::open_in_window(const std::string& path) {
  if (path.empty())
    source_windows_->editors().open_new();
  else
    source_windows_->open_at(path, 0, false);
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // The event comes again each time the window is shown, for example after being hidden, but the
  // layout may be settled only once, or it would undo what the user has moved since. The zero
  // timer lets the events of this first show finish before sizes are measured.
  if (shown_once_) return;
  shown_once_ = true;
  QTimer::singleShot(0, this, [this] { settle_panes(); });
}

void MainWindow::settle_panes() {
  // The constructor restored the bars before the window had its final size on the screen, so the
  // kept state is applied once more now. Qt ignores a state stored under another version number,
  // which then leaves the bars as they are.
  const QByteArray kept = srcgui::qt::stored_bar_state(app_.profile(), kBarState);
  if (!kept.isEmpty()) restoreState(kept, srcgui::qt::kDockStateVersion);
  // The findings and the log get room for a dozen lines when the kept
  // layout leaves them fewer than six.
  const int six = 6 * message_.widget->fontMetrics().height();
  // With a line height of 16, six lines are 96 pixels: a pane 80 high is set to 240, one 120 high
  // is left alone. Hidden and floating panes are passed over, since their height says nothing
  // about the docked layout.
  QList<QDockWidget*> short_panes;
  for (QDockWidget* pane : {static_cast<QDockWidget*>(message_.widget), static_cast<QDockWidget*>(log_.widget)})
    if (pane->isVisible() && !pane->isFloating() && pane->widget() && pane->widget()->height() < six)
      short_panes.push_back(pane);
  if (!short_panes.isEmpty()) resizeDocks(short_panes, QList<int>(short_panes.size(), 240), Qt::Vertical);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // No driver is left running: the user agrees to wait for its file.
  if (!closed_ && (!check_run_->close_while_running() || !source_windows_->save_modified())) {
    // Reached when the user refuses either question. The running check is asked about first, and
    // if that is refused the modified sources are not asked about at all. The window stays open
    // and nothing has been saved or closed.
    e->ignore();
    return;
  }
  if (!closed_) {
    // Done once, on the first close that goes through. closed_ is set last, and a further close
    // event then skips both the questions and the saving.
    if (project_session_->open()) project_session_->CloseProject();
    save_layout();
    closed_ = true;
  }
  e->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  // Without this acceptance Qt sends no drop, so a drag that carries no URLs is turned away here.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
  activateWindow();
  // Only URLs of local files are kept, in the order they were dropped; a link dragged from a
  // browser is passed over.
  std::vector<std::string> paths;
  for (const QUrl& u : e->mimeData()->urls())
    if (u.isLocalFile()) paths.push_back(u.toLocalFile().toStdString());
  drop_files(paths);
  e->acceptProposedAction();
}

void MainWindow::drop_files(const std::vector<std::string>& paths) {
  // The files are taken in order, and a cancel ends the whole drop, not just the one file. With a
  // project open, dropping a source, a project and a second source opens the first source, asks
  // about the project and, on cancel, leaves the second source unopened. After OK,
  // open_project_kind closes the old project itself.
  for (const std::string& path : paths) {
    switch (kind_of(path)) {
      case FileKind::kProject:
      case FileKind::kIdeProject:
        if (project_session_->open() && ui::message_box(std::string(ui::text(project::ids::kCloseFirst)),
                                                        ui::Icon::kQuestion, ui::Buttons::kOkCancel) != ui::kOk)
          return;
        open_project_kind(path);
        break;
      case FileKind::kMessages: messages::open_message_file(*message_model_, app_, path); break;
      case FileKind::kSource:
        // A source ends the detailed output the command line asked for.
        app_.m_bDetailedOutput = 0;
        if (open_source) open_source(path);
        break;
    }
  }
}

}  // namespace cverify
