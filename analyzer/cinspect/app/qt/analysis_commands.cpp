// The main window's analysis commands: Analyse and Stop with the stop
// notice, and the call tree's window that the run's end opens. The
// worker's output and its end come through queued calls, so the run
// never touches a widget and the window reacts as soon as it is over.
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

#include "analyzer/cinspect/app/analysis_control.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/qt/main_window.h"
#include "analyzer/cinspect/flowchart/qt/flow_windows.h"
#include "analyzer/cinspect/graph/qt/call_tree_view.h"
#include "analyzer/cinspect/reports/qt/global_views.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "analyzer/cinspect/reports/report_texts.h"
#include "analyzer/cinspect/graph/qt/graph_view.h"
#include "common/ui/model/resources.h"
#include "common/srcgui/editor/qt/editor_window.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

QString tr_words(const char* en) { return ui::qt::text(ui::translated(en)); }

// Shown while a stop is waited for; it answers nothing and closes when
// the run has ended.
class StopNoticeDialog : public QDialog {
 public:
  // The dialog has no button and no delete-on-close attribute, so a user who closes it only hides
  // it. The object stays until the stopNotice hook disposes of it.
  explicit StopNoticeDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("dialog%1").arg(kStopNoticeDialog));
    setWindowTitle(tr_words("Stopping the Analysis"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr_words("The analysis stops when the source in progress is done."), this), 0, 0);
    // The window must stay usable and its event loop running, since the end of the run arrives as
    // a queued call.
    setModal(false);
  }
};

// "/w/demo/fan.v2.anp" gives "fan.v2", as only the last extension goes. A path without a slash is
// taken whole, because npos + 1 is 0, and a leading dot is kept, so ".anp" stays ".anp".
std::string title_of(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

}  // namespace

// Null when no window is open or when the window holds another kind of widget, so callers test the
// result each time.
CallTreeView* MainWindow::call_tree() const {
  return call_tree_ ? qobject_cast<CallTreeView*>(call_tree_->widget()) : nullptr;
}

// Keeps at most one call tree window. An open one is rebuilt, brought to the front and reported as
// success whatever Rebuild answers; a new one is shown only if its first Rebuild succeeds,
// otherwise the result is false and no window is left behind.
bool MainWindow::open_call_tree() {
  if (call_tree_) {
    if (CallTreeView* v = call_tree()) v->Rebuild();
    mdi_->setActiveSubWindow(call_tree_);
    return true;
  }
  CallTreeView::Hooks hooks;
  hooks.openSource = [this](const std::string& path, long line) {
    if (frame_.source_jump) frame_.source_jump(path, line, 0);
  };
  hooks.selected = [this](DbFunction* f) {
    set_status_text(f->name);
    // The call graph follows: the function current and scrolled to.
    AnalysisSelection& sel = TheAnalysisSelection();
    // The selection is shared with the graph view, so it is written even when no graph is open.
    sel.CurrentFunction = f;
    sel.HighlightMode = 4;
    sel.ScrollToCurrentPending = true;
    if (CAnaView* g = call_graph()) g->Refresh();
  };
  hooks.flowChart = [this](DbFunction* f) {
    // The running test comes first so that no reanalysis question is put during a run. Only the
    // answer 1 goes on to the flow chart.
    if (analysis_->running()) return;
    if (analysis_->ConfirmReanalysis() == 1) analysis_->RequestFlowView(*f, 0);
  };
  hooks.summary = [this](DbFunction* f) { OpenSummary(report_host(), *f); };
  hooks.crossReference = [this](DbFunction* f) { OpenXrefReport(report_host(), *f); };
  hooks.details = [this](DbFunction* f) {
    TheAnalysisSelection().CurrentFunction = f;
    FunctionInfoDialog(GetFunctionInfo(*f), this).run();
  };
  hooks.argumentView = [this](DbFunction* caller, DbFunction* called) {
    // Only a result of 0 opens the view. The graph's own hook has no such step because its pair
    // already comes caller first.
    if (OrderCallPair(caller, called) == 0) OpenArgumentView(report_host(), *caller, *called);
  };
  hooks.externalsChanged = [this](bool on) {
    TheAnalysisSelection().ShowExternalsSetting = on;
    // The graph is touched only when its state differs. The hook in the other direction, in
    // open_call_graph, compares as well before it toggles the tree, so one switch is not passed
    // back and forth.
    if (CAnaView* g = call_graph(); g && g->model().showExternals() != on) {
      g->model().SetExternals(on);
      g->Refresh();
    }
  };
  hooks.projectTitle = title_of(app_.project.project_file);
  auto* view = new CallTreeView(TheAnalysisDatabase(), false, std::move(hooks));
  // Built before it gets a frame: the view has no parent yet and must be deleted by hand on
  // failure. After setWidget the frame owns it.
  if (!view->Rebuild()) {
    delete view;
    return false;
  }
  auto* frame = new QMdiSubWindow;
  frame->setObjectName(QStringLiteral("callTreeFrame"));
  frame->setWidget(view);
  // Closing destroys the frame and the view in it, so call_tree_ has to be tested before each use.
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(ui::qt::text(ui::text(3645)));
  mdi_->addSubWindow(frame);
  call_tree_ = frame;
  frame->showMaximized();
  view->setFocus();
  return true;
}

// The host is made afresh for each report. Its closures read the project, the tool root and the
// analysis state when they are called, so a later change of output folder is seen by the next
// checker run.
ReportHost MainWindow::report_host() {
  register_report_texts();
  ReportHost host;
  host.mdi = mdi_;
  host.openSource = [this](const std::string& path, long line) {
    if (frame_.source_jump) frame_.source_jump(path, line, 0);
  };
  host.checker = [this] {
    CheckerRun run;
    run.toolRoot = app_.tool_root;
    run.family = app_.project.family;
    run.outputFolder = app_.project.output_folder;
    // Without command echo both hooks stay empty, and the checker run is given no way to write to
    // or clear the message bar.
    if (app_.command_echo) {
      run.echo = [this](std::string_view text) { frame_.message_bar().frame().AddText(std::string(text), false); };
      run.clearMessages = [this] { frame_.message_bar().frame().ClearAll(); };
    }
    return run;
  };
  host.flowChart = [this](DbFunction* f) {
    if (analysis_->running()) return;
    if (analysis_->ConfirmReanalysis() == 1) analysis_->RequestFlowView(*f, 0);
  };
  host.marksChanged = [this] {
    // A repaint is enough for changed marks; a Rebuild would make the tree again.
    if (CallTreeView* v = call_tree()) v->viewport()->update();
  };
  return host;
}

// Fills the hooks, hands them to the analysis control, then connects the document list, the
// frame's queries and the commands. It belongs once in the window's set-up: another call would
// wrap the frame's queries again and make a second FlowWindows.
void MainWindow::install_analysis_commands() {
  AnalysisControl::Hooks hooks;
  // The queued connection runs the call in the window's own thread, from its event loop, even when
  // posted from the worker. Qt discards calls still pending when the window is destroyed.
  hooks.post = [this](std::function<void()> call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); };
  hooks.lines = [this](const std::vector<MessageLine>& lines) {
    for (const MessageLine& l : lines) frame_.add_message_line(l);
  };
  hooks.clearMessages = [this] { frame_.message_bar().frame().ClearAll(); };
  hooks.saveDocuments = [this] { editors_->save_modified_files(); };
  hooks.stopNotice = [this](bool show) {
    if (show) {
      // Made on first need; a repeated request while it exists just brings the same notice
      // forward.
      if (!stop_notice_) stop_notice_ = new StopNoticeDialog(this);
      stop_notice_->show();
      stop_notice_->raise();
      stop_notice_->setFocus();
    } else if (stop_notice_) {
      stop_notice_->close();
      // Deletion waits for the event loop, while the pointer is cleared at once so that the next
      // stop makes a new notice.
      stop_notice_->deleteLater();
      stop_notice_ = nullptr;
    }
  };
  hooks.openCallTree = [this] { return open_call_tree(); };
  hooks.callTreeOpen = [this] { return !call_tree_.isNull(); };
  // The reloaded database lost the stack results: the graph's last run
  // is made again before it shows.
  hooks.openCallGraph = [this] {
    // Must precede open_call_graph, which refreshes an open window and would otherwise paint the
    // graph without its stack results.
    if (CAnaView* g = call_graph()) g->model().OnAnalysisUpdated();
    return open_call_graph();
  };
  hooks.callGraphOpen = [this] { return !call_graph_.isNull(); };
  // Reports are opened on DbFunction references into the database, so they have to close before it
  // is freed.
  hooks.databaseFreeing = [this] { CloseDatabaseReports(mdi_); };
  hooks.changed = [this] { actions_->update_all(); };
  hooks.addText = [this](const std::string& text) { frame_.message_bar().frame().AddText(text, false); };
  // Message 2043's receiver: the flow chart of the function's database,
  // one window per database file.
  auto* flows = new FlowWindows(
      mdi_,
      [this] {
        // Built on request rather than once, so files added to the project later are included.
        FlowWindows::Setup s;
        s.outputFolder = app_.project.output_folder;
        for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
          if (f && f->kind == kKindSource) s.projectSources.push_back(f->path());
        return s;
      },
      this);
  flows->setObjectName(QStringLiteral("flowWindows"));
  // The second string is not used; the database path and the function are enough to open the
  // window.
  hooks.openFlowDocument = [flows](const std::string& keyPath, const std::string&, const DbFunction* f) {
    return flows->open(keyPath, f);
  };
  hooks.flowDocuments = [flows] {
    std::vector<FlowDocument> docs;
    // Copied in order with nothing skipped, so an index into this list is also an index into
    // documents().
    for (const FlowWindows::Open& o : flows->documents()) docs.push_back({o.keyPath, o.function});
    return docs;
  };
  hooks.closeFlowDocument = [flows](size_t i) { flows->close(i); };
  hooks.activateFlowDocument = [flows](size_t i) { flows->activate(i); };
  hooks.setFlowFunction = [flows](size_t i, const DbFunction* f) { flows->setFunction(i, f); };
  hooks.headerAdded = [this](CProjectFile* f) { frame_.project_bar().frame().AddFile(f); };
  hooks.headerRemoved = [this](const std::string& path) { frame_.project_bar().frame().RemoveEntryByPath(path); };
  // The hooks are moved away here, so each one has to be set above this line.
  analysis_ = std::make_unique<AnalysisControl>(app_, frame_, std::move(hooks));
  // The windows there are: the call tree's and the built-in editor's.
  frame_.documents().Register(DocKind::kCallTree, {[this] {
                                                     if (call_tree_) call_tree_->close();
                                                   },
                                                   [this] { return call_tree_ ? size_t{1} : size_t{0}; }});
  frame_.documents().Register(DocKind::kCallGraph, {[this] {
                                                      if (call_graph_) call_graph_->close();
                                                    },
                                                    [this] { return call_graph_ ? size_t{1} : size_t{0}; }});
  frame_.documents().Register(DocKind::kEditor, {[this] {
                                                   // Each asks to save its modified text.
                                                   for (srcgui::qt::EditorWindow* w : editors_->windows())
                                                     if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                                                       sub->close();
                                                 },
                                                 [this] { return editors_->windows().size(); }});
  // An analysis keeps the window open as a tool run does.
  std::function<bool()> before = frame_.run_in_progress;
  // The earlier query is captured as a copy. Calling frame_.run_in_progress from inside its own
  // replacement would recurse without end.
  frame_.run_in_progress = [this, before] { return (analysis_ && analysis_->running()) || (before && before()); };
  std::function<bool()> graphOpen = frame_.graph_view_open;
  frame_.graph_view_open = [this, graphOpen] {
    // Either graph window is enough; an earlier query, if one was set, is asked last.
    return !call_tree_.isNull() || !call_graph_.isNull() || (graphOpen && graphOpen());
  };
  // A refresh function installed earlier is kept.
  if (!frame_.refresh_project_tree) frame_.refresh_project_tree = [this] { analysis_->refresh().RefreshProjectTree(); };
  FrameCommandTable& t = frame_.commands();
  t.set_body(kCmdAnalyse, [this] { analysis_->Analyse(); });
  t.set_body(kCmdStopAnalysis, [this] { analysis_->Stop(); });
  t.set_body(kCmdAnalyseAgain, [this] { analysis_->AnalyseAgain(true); });
  t.set_body(kCmdDependencyScan, [this] { analysis_->DependencyScan(true); });
  t.set_body(kCmdCallTreeView, [this] { analysis_->OpenResult(kCmdCallTreeView); });
  t.set_body(kCmdCallGraphView, [this] { analysis_->OpenResult(kCmdCallGraphView); });
  // The argument check's window, when one is open, comes to the front
  // rather than the check running again beside it.
  t.set_body(ids::kArgumentCheck, [this] {
    // The open window is recognised by its object name, so the name given where that window is
    // made must stay the same as this one.
    for (QMdiSubWindow* w : mdi_->subWindowList())
      if (w->objectName() == QLatin1String("argumentCheckFrame")) {
        mdi_->setActiveSubWindow(w);
        return;
      }
    OpenArgumentCheck(report_host(), TheAnalysisDatabase());
  });
  // Skips the search above and opens another check even when one is already shown.
  t.set_body(ids::kArgumentCheckNew, [this] { OpenArgumentCheck(report_host(), TheAnalysisDatabase()); });
}

}  // namespace cinspect
