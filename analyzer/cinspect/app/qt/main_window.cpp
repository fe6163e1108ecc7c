/*
 * Assembles the analyser's main window and runs it from creation to close. CInspectApp and
 * CMainFrame hold the state; the constructor builds menus, bars and the MDI area, hooks the
 * frame's callbacks to them, attaches itself to the frame and only then restores the saved layout.
 * Commands look for their handler along chain(), which is built anew from whatever bar and
 * sub-window are active. The source commands and the frame's source_jump callback meet in jump().
 * Closing goes through closeEvent(), which can refuse, and then save_layout(); closed_ keeps later
 * focus changes from being handled.
 */
#include "analyzer/cinspect/app/qt/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

#include "analyzer/cinspect/app/analysis_control.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/flowchart/qt/flow_windows.h"
#include "analyzer/cinspect/flowchart/qt/logic_view.h"
#include "analyzer/cinspect/graph/qt/call_tree_view.h"
#include "analyzer/cinspect/reports/globals/global_report_texts.h"
#include "analyzer/cinspect/reports/qt/global_views.h"
#include "analyzer/cinspect/reports/report_texts.h"
#include "analyzer/cinspect/reports/qt/list_report_commands.h"
#include "analyzer/cinspect/graph/qt/graph_view.h"
#include "analyzer/cinspect/app/qt/combo_bar.h"
#include "analyzer/cinspect/app/project_commands.h"
#include "analyzer/cinspect/app/find_in_files.h"
#include "common/srcgui/qt/find_in_files_dialog.h"
#include "analyzer/cinspect/app/qt/message_dialogs.h"
#include "analyzer/cinspect/app/source_jump.h"
#include "analyzer/cinspect/bars/qt/message_view.h"
#include "analyzer/cinspect/bars/qt/project_view.h"
#include "analyzer/cinspect/options/qt/project_dialogs.h"
#include "common/srcgui/editor/qt/editor_sheet_view.h"
#include "common/srcgui/editor/qt/editor_window.h"
#include "common/srcgui/editor/qt/ext_editor_dialog.h"
#include "common/srcgui/editor/qt/interim_editor.h"
#include "common/srcgui/editor/source_text.h"
#include "common/srcgui/model/file_errors.h"
#include "common/srcgui/model/add_files.h"
#include "common/srcgui/qt/add_files_dialog.h"
#include "common/srcgui/qt/details_dialog.h"
#include "common/srcgui/model/window_fit.h"
#include "common/srcgui/qt/bar_layout.h"
#include "common/srcgui/qt/bar_widget.h"
#include "common/ui/model/help.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/model/template_registry.h"
#include "common/ui/qt/icons.h"
#include "common/ui/qt/text.h"
#include "platform/paths.h"
#include "platform/user_config.h"

namespace cinspect {

namespace {

// The source tools' shared dialogs the window shows, registered for the
// audits of the program's templates.
const ui::TemplateRegistration kSharedTemplates[] = {
    ui::TemplateRegistration{kFindInFilesSpec},
    ui::TemplateRegistration{*srcgui::kAnalyserExtEditor.dialog},
    ui::TemplateRegistration{srcgui::CIntEditorPage1::spec()},
    ui::TemplateRegistration{srcgui::CIntEditorPage2::spec()},
    ui::TemplateRegistration{srcgui::qt::keyword_template()},
    ui::TemplateRegistration{srcgui::add_files_template()},
    ui::TemplateRegistration{srcgui::qt::details_template()},
};

constexpr std::string_view kBarState = "BarState\\BS";
constexpr int kDefaultWidth = 1000, kDefaultHeight = 700;

QString caption_of(int id) { return ui::qt::text(ui::prompt_of(ui::text(id))); }

}  // namespace

// The editor template's documents as the source jump sees them.
class TemplateDocuments : public EditorDocuments {
 public:
  explicit TemplateDocuments(srcgui::qt::EditorTemplate& t) : t_(t) {}
  srcgui::CIntEditorView* find(const std::string& p) override {
    auto* w = t_.find(p);
    // A missing window stays null for the caller; asking it for its view would go through a null
    // pointer.
    return w ? &w->view() : nullptr;
  }
  srcgui::CIntEditorView* open(const std::string& p) override {
    auto* w = t_.open(p);
    return w ? &w->view() : nullptr;
  }
  void open_new() override { t_.open_new(); }

 private:
  srcgui::qt::EditorTemplate& t_;
};

MainWindow::MainWindow(CInspectApp& app, CMainFrame& frame) : app_(app), frame_(frame) {
  // The report windows' texts and commands are there before anything is
  // made of them: a menu's action takes its text when it is made.
  register_report_texts();
  register_global_report_texts();
  setObjectName(QStringLiteral("mainFrame"));
  setWindowIcon(ui::qt::icon(ids::kAppIcon));
  srcgui::qt::use_bar_splitters(this);
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("mdiClient"));
  setCentralWidget(mdi_);
  frame_.load_bar_settings();

  // The chain is asked for through a callback and not stored, because its targets change with the
  // active bar and window. mdi_ has to exist by now: chain() asks it for the active sub-window
  // without a test.
  actions_ = new ui::qt::ActionSet(this, [this] { return chain(); });
  // The window's own commands: the application's and the message window's.
  app_commands_.on_command(ids::kAppExit, [this] { close(); });
  app_commands_.on_command(ids::kAppAbout,
                           [this] { show_about(std::string(ui::text(ids::kAppTitle)), program_version_stamp(), this); });
  // The help file's contents, the notice when it is not there.
  app_commands_.on_command(ids::kHelpContents,
                           [this] { ui::request_help({ui::HelpRequest::Kind::kContents, app_.help_file, 0}); });
  // These bodies read message_frame_ when they run, not now; the widget is made further down.
  // message_selection tests for null and so answers false if it is asked before that.
  frame_.commands().set_body(ids::kMessageSelectAll, [this] { message_frame_->control()->SelectAll(); });
  frame_.commands().set_body(ids::kMessageCopy, [this] { message_frame_->control()->copy(); });
  frame_.message_selection = [this] {
    return message_frame_ != nullptr && message_frame_->control()->textCursor().hasSelection();
  };

  actions_->build_menu_bar(this, ids::kMainMenu);
  main_toolbar_ = actions_->build_toolbar(ids::kMainToolBarResource, this);
  main_toolbar_->setObjectName(QStringLiteral("toolbar%1").arg(ids::kMainToolBar));
  main_toolbar_->setWindowTitle(caption_of(ids::kMainToolBarCaption));
  main_toolbar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  addToolBar(Qt::TopToolBarArea, main_toolbar_);
  // Its lists come with the compile options.
  combo_toolbar_ = new QToolBar(caption_of(ids::kComboToolBarCaption), this);
  combo_toolbar_->setObjectName(QStringLiteral("toolbar%1").arg(ids::kComboToolBar));
  combo_toolbar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  addToolBar(Qt::TopToolBarArea, combo_toolbar_);

  CProjectBar& pbar = frame_.project_bar();
  project_frame_ = new ProjectFrameWidget(pbar.frame());
  project_bar_ = new srcgui::qt::ResizeBarWidget(pbar, pbar.frame(), project_frame_, this,
                                                 {ids::kProjectBarCaption, ids::kFloatingClose, ids::kFloatingClosePrompt});
  // The set of areas differs per bar: the project bar never docks at the top or bottom, the
  // message bar never at the left.
  project_bar_->set_dock_areas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  CMessageBar& mbar = frame_.message_bar();
  message_frame_ = new MessageFrameWidget(mbar.frame());
  message_bar_ = new srcgui::qt::ResizeBarWidget(mbar, mbar.frame(), message_frame_, this,
                                                 {ids::kMessageBarCaption, ids::kFloatingClose, ids::kFloatingClosePrompt});
  message_bar_->set_dock_areas(Qt::TopDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
  for (srcgui::qt::ResizeBarWidget* b : {project_bar_, message_bar_}) {
    b->on_docked = [this](srcgui::CResizeBar* bar) { frame_.active_bar().OnDockControlBar(bar); };
    b->on_activated = [this](srcgui::CResizeBar* bar) { frame_.TrackFocusBar(bar, false, nullptr); };
    // A close request is handed to the frame by the bar's id, so the frame decides about showing
    // and hiding.
    b->on_close = [this](srcgui::CResizeBar* bar) { frame_.ToggleBar(bar->id()); };
  }
  project_frame_->toggle_bar = [this](bool first) { project_bar_->toggle_docking(first); };
  project_frame_->make_menu = [this](QWidget* parent) { return actions_->build_popup(ids::kContextMenus, parent, ids::kProjectTreeMenu); };
  message_frame_->control()->make_menu = [this](QWidget* parent) {
    return actions_->build_popup(ids::kContextMenus, parent, ids::kMessageMenu);
  };
  message_frame_->control()->run_command = [this](int id) { actions_->run(id); };
  frame_.host().send_command = [this](int id) { actions_->run(id); };
  addDockWidget(Qt::LeftDockWidgetArea, project_bar_);
  addDockWidget(Qt::BottomDockWidgetArea, message_bar_);

  pane_ = new QLabel(this);
  pane_->setObjectName(QStringLiteral("pane0"));
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  statusBar()->addWidget(pane_, 1);
  pane_->setText(ui::qt::text(ids::kReady));
  // Qt sends an empty message when a temporary one goes, which brings the ready text back. This
  // also replaces a text that set_status_text() had put into the pane.
  connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& m) {
    pane_->setText(m.isEmpty() ? ui::qt::text(ids::kReady) : m);
  });

  // The project commands' dialogs.
  ProjectCommands& pc = frame_.project_commands();
  pc.ask_project_name = [this](std::string& folder, std::string& name) { return ask_new_project(this, folder, name); };
  pc.choose_files = [this](int first_filter, const std::string& folder) -> std::optional<AddFilesChoice> {
    srcgui::qt::CAddFilesDlg dialog(std::string(ui::text(ids::kAddFilesFilter)), folder, first_filter, 0, this);
    // An empty optional tells the project commands that the user cancelled, which differs from a
    // choice with an empty list.
    if (!dialog.run_dialog()) return std::nullopt;
    return AddFilesChoice{dialog.paths(), dialog.kind()};
  };
  pc.choose_configuration = [this](CPrjConfigSelectDlg& model) -> std::optional<std::string> {
    ConfigSelectDialog dialog(model, this);
    if (dialog.run() != ui::kOk) return std::nullopt;
    // The answer is read from the caller's model, which the dialog was given to work on.
    return model.chosen();
  };
  setAcceptDrops(true);

  // editors_ and documents_ exist from here on. closeEvent() and the editor commands use editors_
  // without a test for null, so this cannot be left out.
  install_editor();
  install_option_commands();
  install_analysis_commands();
  InstallListReportCommands(*this, app_);
  InstallGlobalReportCommands(*this, app_);
  // Attached only now, so that whatever the frame asks of its window finds the actions, bars and
  // status pane already made.
  frame_.attach(this);
  // The layout as it was closed; a layout that does not parse leaves the
  // default one.
  srcgui::qt::LoadBarState(this, app_.profile(), kBarState);
  // The restored layout may have moved the bars, so their edges and the docked flags are taken
  // from the widgets after it, not before.
  for (srcgui::qt::ResizeBarWidget* b : {project_bar_, message_bar_}) b->sync_edge();
  frame_.project_bar_docked = !project_bar_->isFloating();
  frame_.message_bar_docked = !message_bar_->isFloating();
  frame_.combo_toolbar_docked = true;
  frame_.SetTitle("");
  // Both signals come from the application object, which lives longer than the window; the
  // destructor cuts them.
  connect(qApp, &QApplication::focusChanged, this, &MainWindow::focus_changed);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    // Starting at active means that the activation at program start does not count as a return.
    // Being static, the value is shared by all windows of this class.
    static Qt::ApplicationState last = Qt::ApplicationActive;
    // Back from another program: the project's files are read again.
    if (s == Qt::ApplicationActive && last != Qt::ApplicationActive) frame_.OnSetFocus(false);
    last = s;
  });
  actions_->update_all();
}

MainWindow::~MainWindow() {
  // The focus moves while the window's parts go: nothing reaches the
  // half-destroyed window.
  disconnect(qApp, nullptr, this, nullptr);
  // Nor do the sub-windows, whose going activates one after another.
  if (mdi_) disconnect(mdi_, nullptr, this, nullptr);
  // A focus change that still gets through returns at once in focus_changed().
  closed_ = true;
  // The bar's lists read their model until they go.
  delete combo_bar_;
  combo_bar_ = nullptr;
  // Done last, so the frame no longer points to a window that is about to be gone.
  frame_.attach(nullptr);
}

// Targets go in from the most particular to the most general, so a view comes before the frame and
// the application, which end the list in each case. With the message bar active and an editor in
// front, the list begins with the bar's active view, the bar's frame and the editor's view.
ui::CommandChain MainWindow::chain() {
  std::vector<ui::CommandTarget*> targets;
  if (srcgui::CResizeBar* bar = frame_.active_bar().active()) {
    // The two frames are different classes; the cast gives both arms of the conditional their
    // common base type.
    srcgui::CBarFrame* f = bar->id() == ids::kProjectBar ? static_cast<srcgui::CBarFrame*>(&frame_.project_bar().frame())
                                                         : &frame_.message_bar().frame();
    targets.push_back(f->active_view_target());
    targets.push_back(f);
  }
  // The active editor window's view, before the frame.
  if (editors_)
    if (srcgui::qt::EditorWindow* w = editors_->active()) targets.push_back(&w->view());
  // Being open is not enough: a call tree behind another window must not take commands meant for
  // the one in front.
  if (call_tree_ && mdi_->activeSubWindow() == call_tree_)
    if (CallTreeView* v = call_tree()) targets.push_back(&v->commands());
  if (call_graph_ && mdi_->activeSubWindow() == call_graph_)
    if (CAnaView* v = call_graph()) targets.push_back(&v->commands());
  // The owner of the flow chart windows is found by its object name. It may not exist, and it may
  // have no active view; both cases add nothing.
  if (auto* flows = findChild<FlowWindows*>(QStringLiteral("flowWindows")))
    if (LogicView* v = flows->active()) targets.push_back(&v->commands());
  if (QMdiSubWindow* s = mdi_->activeSubWindow())
    if (ui::CommandTarget* t = ViewCommandsOf(s->widget())) targets.push_back(t);
  targets.push_back(&frame_);
  targets.push_back(&app_commands_);
  return ui::CommandChain(std::move(targets));
}

// Null for an id that is not a dockable bar. The methods below then try toolbar(), so an id known
// to neither is ignored, or reported as neither visible nor floating.
srcgui::qt::ResizeBarWidget* MainWindow::bar_widget(int id) const {
  if (id == ids::kProjectBar) return project_bar_;
  if (id == ids::kMessageBar) return message_bar_;
  return nullptr;
}

QToolBar* MainWindow::toolbar(int id) const {
  if (id == ids::kMainToolBar) return main_toolbar_;
  if (id == ids::kComboToolBar) return combo_toolbar_;
  return nullptr;
}

bool MainWindow::bar_visible(int id) const {
  // isHidden() is the bar's own state; isVisible() would also be false while the main window
  // itself is not shown yet.
  if (auto* b = bar_widget(id)) return !b->isHidden();
  if (auto* t = toolbar(id)) return !t->isHidden();
  return false;
}

void MainWindow::show_bar(int id, bool show) {
  if (auto* b = bar_widget(id)) {
    b->setVisible(show);
    // Sized after it is shown, as showEvent() does at the start, so that the bar takes the size
    // its model holds.
    if (show) b->ResizeWindow();
  } else if (auto* t = toolbar(id)) {
    t->setVisible(show);
  }
}

bool MainWindow::bar_floating(int id) const {
  if (auto* b = bar_widget(id)) return b->isFloating();
  // float_bar() gives a tool bar the Qt::Tool flag, which makes it a window, and dock_bar() takes
  // it back with Qt::Widget, so isWindow() tells the two states apart.
  if (auto* t = toolbar(id)) return t->isWindow();
  return false;
}

void MainWindow::float_bar(int id, srcgui::Point at, bool dockable) {
  // The point is relative to this window, while floating bars are placed in screen coordinates.
  const QPoint global = mapToGlobal(QPoint(at.x, at.y));
  if (auto* b = bar_widget(id)) {
    b->float_at(global, dockable);
    return;
  }
  if (QToolBar* t = toolbar(id)) {
    // A tool bar floats as a small window of its own until docked again.
    removeToolBar(t);
    // setParent() hides the widget, so show() has to follow here and in dock_bar().
    t->setParent(this, Qt::Tool);
    t->move(global);
    t->show();
  }
}

void MainWindow::dock_bar(int id) {
  if (auto* b = bar_widget(id)) {
    // These are the edges the constructor docks the bars at, and both lie within the areas it
    // allows them.
    b->dock_at(id == ids::kProjectBar ? srcgui::DockEdge::kLeft : srcgui::DockEdge::kBottom);
    return;
  }
  if (QToolBar* t = toolbar(id)) {
    t->setParent(this, Qt::Widget);
    addToolBar(Qt::TopToolBarArea, t);
    t->show();
  }
}

void MainWindow::focus_active_child_or_frame() {
  QWidget* focus = QApplication::focusWidget();
  if (QMdiSubWindow* child = mdi_->activeSubWindow()) {
    // Focus already inside the active child is left alone; setting it on the sub-window again
    // could take it from the control the user is typing in.
    if (focus == nullptr || !child->isAncestorOf(focus)) child->setFocus();
    return;
  }
  setFocus();
}

void MainWindow::activate_bar(int id) {
  // The frame's active view takes the focus unless it has it already.
  QWidget* view = id == ids::kProjectBar ? project_frame_->shown_tree() : static_cast<QWidget*>(message_frame_->control());
  QWidget* focus = QApplication::focusWidget();
  // The project frame may have no tree to show, and a view that is not visible is passed over, so
  // the focus can stay where it was.
  if (view != nullptr && focus != view && !view->isAncestorOf(focus) && view->isVisible()) view->setFocus();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
  // The presence of URLs is enough here; whether one of them is a local file is looked at in
  // dropEvent().
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
  std::vector<std::string> paths;
  // In a mixed drop only local files are kept, as strings in the system's 8-bit encoding. If none
  // is left, the drop is not accepted.
  for (const QUrl& url : e->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toLocal8Bit().toStdString());
  if (paths.empty()) return;
  e->acceptProposedAction();
  activateWindow();
  // The questions of the drop come once the drag has ended.
  QTimer::singleShot(0, this, [this, paths] { frame_.project_commands().OnDropFiles(paths); });
}

void MainWindow::set_title(const std::string& title) {
  setWindowTitle(ui::qt::text(title));
  // Every project change sets the title; the commands that need a project
  // follow it, also after an open at start-up with no input yet.
  if (actions_ != nullptr) actions_->schedule_update();
}

void MainWindow::set_status_text(const std::string& text) {
  // Any thread may set it; the text is copied into the queued call.
  if (QThread::currentThread() != thread()) {
    // With this window as its context, a call still queued when the window is destroyed is dropped
    // by Qt and never touches pane_.
    QMetaObject::invokeMethod(this, [this, text] { pane_->setText(ui::qt::text(text)); }, Qt::QueuedConnection);
    return;
  }
  pane_->setText(ui::qt::text(text));
}

void MainWindow::close_child_windows() {
  // Modified sources are offered for saving first; a cancel keeps them all.
  if (editors_ && !editors_->save_all_modified()) return;
  // What is still marked as modified has been through the question above; clearing the mark leaves
  // nothing to ask about when the windows go.
  for (srcgui::qt::EditorWindow* w : editors_->windows()) w->doc().SetModifiedFlag(false);
  while (QMdiSubWindow* child = mdi_->activeSubWindow()) {
    mdi_->removeSubWindow(child);
    delete child;
  }
  // Sub-windows can be open with none of them active, which ends the loop early; this call closes
  // those that are left.
  mdi_->closeAllSubWindows();
}

void MainWindow::focus_changed(QWidget*, QWidget* now) {
  // now is null when the focus leaves the program. The active bar is then kept, so it is the same
  // one on return.
  if (now == nullptr || closed_) return;
  srcgui::CResizeBar* in_bar = nullptr;
  if (project_bar_->isAncestorOf(now)) in_bar = &frame_.project_bar();
  else if (message_bar_->isAncestorOf(now)) in_bar = &frame_.message_bar();
  // Focus moves within the active bar stop here, and so does the change that activate_bar() itself
  // causes once the frame holds that bar as active.
  if (in_bar != nullptr && frame_.active_bar().active() != in_bar) frame_.TrackFocusBar(nullptr, true, in_bar);
}

void MainWindow::install_editor() {
  srcgui::qt::EditorSetup setup;
  setup.english = ui::language() == ui::Language::kEnglish;
  // Keyword folders are asked for through a callback, so the editors see the application's folder
  // as it is at the time of the call.
  setup.keyword_folder = [this](short kind) { return app_.keyword_folder(kind); };
  setup.help_file = app_.help_file;
  setup.settings = &app_.display;
  setup.open_settings = [this] { editor_settings_command(); };
  setup.find_in_files = [this] { find_in_files_command(); };
  setup.saved = [this] {
    if (app_.project_open && frame_.refresh_project_tree) frame_.refresh_project_tree();
  };
  editors_ = std::make_unique<srcgui::qt::EditorTemplate>(mdi_, std::move(setup));
  // The adapter keeps a reference to the template, so it is made second, and the template must not
  // be replaced while the adapter is in use.
  documents_ = std::make_unique<TemplateDocuments>(*editors_);
  frame_.source_jump = [this](const std::string& path, long line, int kind) { jump(&path, line, kind); };
  FrameCommandTable& t = frame_.commands();
  t.set_body(ids::kOpenSource, [this] { open_source_command(); });
  // No path here: jump() takes a pointer so that this command can ask for an editor without naming
  // a file.
  t.set_body(ids::kStartEditor, [this] { jump(nullptr, 0, 0); });
  t.set_body(ids::kExtEditorSettings, [this] { external_editor_command(); });
  t.set_body(ids::kMessageFind, [this] { message_find_command(); });
  t.set_body(ids::kMessageSave, [this] { message_save_command(); });
  t.set_body(ids::kProperties, [this] { properties_command(); });
  // Another active sub-window means another chain(), so the state of the actions has to be worked
  // out again.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { actions_->update_all(); });
}

void MainWindow::message_find_command() {
  msg_find_ = new CMsgFindDlg([this](int w) { OnMsgFind(w); }, this);
  frame_.find_open = true;
  // show() returns at once. What the user does in the window arrives later in OnMsgFind(), which
  // also takes find_open back.
  msg_find_->show();
  msg_find_->focus_text();
}

void MainWindow::OnMsgFind(int word) {
  if (word == kFindClose) {
    // The call comes from the dialog itself, so it must not be destroyed before its own code has
    // returned; the pointer is cleared at once so that nothing uses it meanwhile.
    if (msg_find_) msg_find_->deleteLater();
    msg_find_ = nullptr;
    frame_.find_open = false;
    actions_->update_all();
    return;
  }
  if (!msg_find_) return;
  const std::string text = msg_find_->text();
  if (!find_in_control(message_frame_->control(), text, msg_find_->direction() == 1, msg_find_->match_case())) {
    ui::message_box(ui::format_text(3087, text), ui::Icon::kInformation, ui::Buttons::kOk);
  }
}

void MainWindow::message_save_command() {
  SaveMessagesAs(frame_.message_bar().frame().log(), app_.start_folder);
}

void MainWindow::properties_command() {
  std::optional<CProjectFile> entry = frame_.project_bar().frame().GetSelectedFile();
  // With no file selected in the project tree the command does nothing.
  if (!entry) return;
  show_file_properties(entry->path(), entry->kind, ui::format_text(3591, entry->name()), this);
}

void MainWindow::OnCompileFinished() {
  if (frame_.refresh_project_tree) frame_.refresh_project_tree();
  message_frame_->update();
  // The text control is a scroll area and paints on its viewport, so that is the widget to
  // refresh.
  message_frame_->control()->viewport()->update();
}

void MainWindow::open_compile_progress() {
  // One window at a time: a second call while it is up changes nothing.
  if (compile_progress_) return;
  compile_progress_ = new CCompileProgressDlg(this);
  compile_progress_->Open();
}

void MainWindow::OnCompileProgressDone() {
  // Nothing to close when the window was never opened.
  if (!compile_progress_) return;
  compile_progress_->deleteLater();
  // Cleared now although the deletion comes later, so the next open_compile_progress() can make a
  // new window.
  compile_progress_ = nullptr;
}

void MainWindow::update_editor_views() { editors_->update_all_views(); }

void MainWindow::find_in_files_command() {
  // The text the active editor has selected, never its whole text.
  std::string initial;
  if (srcgui::qt::EditorWindow* w = editors_->active())
    initial = ui::qt::to_bytes(w->control()->textCursor().selectedText());
  srcgui::FindInFilesDialog model(find_in_files_host(app_, frame_.message_bar().frame(), [this]() -> srcgui::CUxoEd2* {
    // The active editor is looked up at each call and not kept, since another window may be in
    // front by then, or none.
    srcgui::qt::EditorWindow* w = editors_->active();
    return w != nullptr ? w->control() : nullptr;
  }), initial, find_in_files_folder(app_));
  srcgui::qt::FindInFilesView d(kFindInFilesSpec, kFindInFilesLayout.ids, model, this);
  d.run();
}

void MainWindow::editor_settings_command() {
  srcgui::KeywordHost host;
  host.header = std::string(ui::text(srcgui::editor_sheet_ids::kUserHeader));
  host.store = &app_.store();
  auto name_of_slot = [](int slot) {
    // Slots 0 and 2 have files of their own; any other number ends at kKeywordFileExt.
    return std::string(slot == 0 ? srcgui::kKeywordFileC : slot == 2 ? srcgui::kKeywordFileAsm : srcgui::kKeywordFileExt);
  };
  host.read_path = [this, name_of_slot](int slot) { return app_.keyword_path(name_of_slot(slot)); };
  // The keyword editor writes the user's own copies.
  host.write_path = [this, name_of_slot](int slot) {
    // The folder is made when a path is asked for, so it is there before the first file is written
    // into it.
    plat::make_directories(app_.user_keyword_folder);
    return plat::join(app_.user_keyword_folder, name_of_slot(slot));
  };
  host.default_user_file = [this] { return plat::join(app_.user_keyword_folder, "FuncDefKWFileEx.txt"); };
  host.run_dialog = [this](srcgui::CKeywordDlg& d) { return srcgui::qt::run_keyword_dialog(d, this); };
  srcgui::CIntEditorSheet sheet(app_.display, std::move(host));
  sheet.load_start_page(app_.store());
  const int answer = srcgui::qt::run_editor_sheet(sheet, this);
  // Saved before the answer is tested, so the sheet's start page is stored after a cancel as well.
  sheet.save_start_page(app_.store());
  if (answer != ui::kOk) return;
  sheet.take_switches();
  // This entry repeats display.user_func_file and has to follow it after the sheet; it is set
  // before the editors read their keywords again.
  app_.keyword_files[4] = app_.display.user_func_file;
  // The keyword files may have changed: each editor reads them again.
  for (srcgui::qt::EditorWindow* w : editors_->windows())
    w->view().OnCreate(ui::language() == ui::Language::kEnglish, [this](short kind) { return app_.keyword_folder(kind); },
                       app_.help_file);
  update_editor_views();
}

void MainWindow::jump(const std::string* path, long line, int kind) {
  // Filled anew for each jump, so changed options or another project count from the next jump on.
  SourceJumpContext c;
  c.editors = &app_.ext_editors;
  c.documents = documents_.get();
  c.echo = app_.command_echo;
  c.error_jump = app_.error_jump != 0;
  // The output folder counts only while a project is open; otherwise the tool's root takes its
  // place.
  c.project_folder = app_.project_open ? app_.project.output_folder : app_.tool_root;
  CMessageFrm* m = &frame_.message_bar().frame();
  c.message = [m](const std::string& text) { m->AddText(text, false); };
  c.start = [](const std::vector<std::string>& argv, const std::string& folder) {
    return start_editor_program(argv, folder);
  };
  OpenSourceAtLine(c, path, line, kind);
}

void MainWindow::open_source_command() {
  ui::FileRequest r;
  r.title = std::string(ui::text(ids::kOpenSourceTitle));
  r.filter = std::string(ui::text(ids::kOpenSourceFilter));
  r.default_ext.assign(1, 'c');
  r.initial = app_.project_open ? app_.project.output_folder : app_.start_folder;
  const std::optional<std::string> file = ui::runner().file_dialog(r);
  // A cancelled dialog and an empty name both end the command without a jump.
  if (!file || file->empty()) return;
  jump(&*file, 1, 0);
}

void MainWindow::external_editor_command() {
  srcgui::drop_and_tell_missing_editors(srcgui::kAnalyserExtEditor, app_.ext_editors);
  srcgui::qt::ExtEditorDialog dialog(srcgui::kAnalyserExtEditor, app_.ext_editors, app_.help_file, this);
  // Only OK takes the edited list over. jump() points to this same list, so the change counts from
  // the next jump.
  if (dialog.run() == ui::kOk) app_.ext_editors = dialog.result();
}

// Uses the stored placement if it parses and fits the screens present now. Otherwise, as on a
// first start or after a screen was removed, the window gets its default size in the middle of the
// primary screen.
void MainWindow::ShowWithPlacement() {
  const auto p = parse_window_pos(app_.profile().get_string("Settings", "WindowPos", ""));
  const QRect normal = p ? QRect(p->left, p->top, p->right - p->left, p->bottom - p->top) : QRect();
  if (p && srcgui::window_fits_screens({p->left, p->top, p->right, p->bottom}, srcgui::qt::available_screen_areas())) {
    // Set even when the window is then maximised: this is the size it goes back to, and the one
    // save_layout() reads.
    setGeometry(normal);
    // A placement stored as minimised is not restored as such: it comes up maximised if its flag
    // says so, and normal if not.
    if (p->show == kShowMaximised || (p->show == kShowMinimised && (p->flags & kRestoreToMaximised)))
      showMaximized();
    else
      show();
    return;
  }
  resize(kDefaultWidth, kDefaultHeight);
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    const QRect a = s->availableGeometry();
    // On an available area of 800 by 600 the window becomes 800 by 600, not 1000 by 700.
    resize(std::min(kDefaultWidth, a.width()), std::min(kDefaultHeight, a.height()));
    // An area of 1920 by 1080 at the origin has its centre at (959, 539) and a window of 1000 by
    // 700 at (499, 349), so the window moves to (460, 190).
    move(a.center() - rect().center());
  }
  show();
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Show events also come when a minimised window is restored; the bars are set up for the first
  // one only, or sizes and focus chosen since would be lost.
  if (shown_once_) return;
  shown_once_ = true;
  // The bars take the sizes of their models once the layout stands, and
  // the project bar is the active one.
  QTimer::singleShot(0, this, [this] {
    for (srcgui::qt::ResizeBarWidget* b : {project_bar_, message_bar_})
      if (!b->isHidden()) b->ResizeWindow();
    if (!project_bar_->isHidden()) frame_.TrackFocusBar(&frame_.project_bar(), false, nullptr);
  });
}

void MainWindow::save_layout() {
  srcgui::qt::SaveBarStateTrimmed(this, app_.profile(), kBarState);
  // For a maximised window this is the size it returns to, not the size of the screen; geometry()
  // serves when Qt has no valid normal one.
  const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
  WindowPlacement p;
  // Maximised is stored both as the flag and as the show value; any other state is stored as 1, so
  // this method never writes a minimised window.
  p.flags = isMaximized() ? kRestoreToMaximised : 0;
  p.show = isMaximized() ? kShowMaximised : 1;
  p.left = g.left();
  p.top = g.top();
  // Right and bottom lie one past the last pixel: left 100 and width 1000 give 1100, and
  // ShowWithPlacement() gets 1000 back. QRect::right() would give 1099, and the window would lose
  // a pixel each time.
  p.right = g.left() + g.width();
  p.bottom = g.top() + g.height();
  app_.profile().write_string("Settings", "WindowPos", format_window_pos(p));
  frame_.save_bar_settings();
  app_.SaveSettings();
  // The flush comes last, once layout, placement, bars and settings have been handed over. A
  // failure is told on stderr and does not stop the closing.
  if (!app_.flush_settings())
    std::fprintf(stderr, "CINSPECT: the settings could not be written to %s\n", app_.store().file().c_str());
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // The window has been through a successful close already; a second event must not ask and save
  // again.
  if (closed_) {
    e->accept();
    return;
  }
  // Sources come before the frame's own question, and a cancel there keeps OnClose() from running
  // at all. Either refusal leaves the window open with no layout saved.
  if (!editors_->save_all_modified() || !frame_.OnClose()) {
    e->ignore();
    return;
  }
  save_layout();
  closed_ = true;
  e->accept();
}

}  // namespace cinspect
