/*
 * Gives the main window's command table the bodies that open the report windows and wires those
 * windows back to the window and the project. A command first looks for an open frame by object
 * name and raises it; otherwise it builds its model from the shared analysis database and shows
 * the result maximized. The views reach the editor, the status bar and the call graph through a
 * set of callbacks built here, so they need no knowledge of the main window. Results that belong
 * to the project, such as written file paths, come back through callbacks that also mark it
 * modified.
 */
#include "analyzer/cinspect/reports/qt/list_report_commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "analyzer/cinspect/app/analysis_control.h"
#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/inline_check.h"
#include "analyzer/cinspect/app/qt/main_window.h"
#include "analyzer/cinspect/graph/graph_view_model.h"
#include "analyzer/cinspect/graph/qt/graph_view.h"
#include "analyzer/cinspect/reports/const_static_candidates.h"
#include "analyzer/cinspect/reports/qt/list_report_views.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "common/srcgui/editor/qt/editor_window.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

inline constexpr int kCmdFunctionList = 33449, kCmdInlineCandidates = 33481, kCmdConstCandidates = 33482,
                     kCmdStaticCandidates = 33612;

// "/work/app.prj" gives "/work". A path without a slash gives an empty folder, and so does a file
// directly under the root.
std::string folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string title_of(const std::string& path) {
  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole path is the
  // name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  // Cuts the last extension: "/work/app.v2.prj" becomes "app.v2". A name that starts with its only
  // dot, such as ".prj", stays whole instead of becoming empty.
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

bool activate(QMdiArea* mdi, const QString& name) {
  for (QMdiSubWindow* s : mdi->subWindowList())
    if (s->objectName() == name) {
      mdi->setActiveSubWindow(s);
      return true;
    }
  return false;
}

void add_frame(QMdiArea* mdi, QWidget* view, const QString& name, int title) {
  auto* frame = new QMdiSubWindow;
  // activate() finds the frame by this name, so it must equal the name the command passed there,
  // or a second window would open.
  frame->setObjectName(name);
  frame->setWidget(view);
  // Closing deletes the frame with its view, so the name leaves the area's list and the next call
  // of the command builds a fresh window.
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(ui::qt::text(title));
  mdi->addSubWindow(frame);
  frame->showMaximized();
  view->setFocus();
}


}  // namespace

// The callbacks look up the window's state when they run, while folder and title are strings
// copied now. The callbacks hold references and pointers into the window, which must outlive them.
ReportHooks hooks_for(MainWindow& w, CInspectApp& app) {
  ReportHooks h;
  CMainFrame* frame = &w.frame();
  h.openSource = [frame](const std::string& path, long line, int mark) {
    if (frame->source_jump) frame->source_jump(path, line, mark);
  };
  h.selected = [&w](DbFunction* f) { w.set_status_text(f->name); };
  // A flow chart is not requested while an analysis runs, and any answer other than 1 from the
  // confirmation drops the request.
  h.flowChart = [&w](DbFunction* f) {
    if (w.analysis().running()) return;
    if (w.analysis().ConfirmReanalysis() == 1) w.analysis().RequestFlowView(*f, 0);
  };
  h.openInEditor = [&w](const std::string& path) { return w.editors().find(path) != nullptr; };
  h.graphOpen = [&w] { return w.call_graph() != nullptr; };
  h.graphFocus = [&w](DbFunction* f, bool callers) {
    // Fetched at each call, because the graph may have been closed since the hooks were made.
    CAnaView* g = w.call_graph();
    if (g == nullptr) return;
    // The focus commands take no function, so the selection must be set before the command runs.
    TheAnalysisSelection().CurrentFunction = f;
    g->commands().run(callers ? graph_ids::kFocusCallers : graph_ids::kFocusCallees);
  };
  h.projectFolder = folder_of(app.project.project_file);
  h.projectTitle = title_of(app.project.project_file);
  return h;
}


void InstallListReportCommands(MainWindow& w, CInspectApp& app) {
  FrameCommandTable& t = w.frame().commands();
  QMdiArea* mdi = w.mdi();
  t.set_body(kCmdFunctionList, [&w, &app, mdi] {
    if (activate(mdi, QStringLiteral("functionListFrame"))) return;
    auto list = std::make_unique<FunctionList>();
    if (!list->BuildItems(TheAnalysisDatabase())) {
      ui::message_box(ui::text(kTextNoFunctions), ui::Icon::kInformation);
      return;
    }
    // A row's function shows its files in the project tree: its callers'
    // sources and its own.
    ReportHooks hooks = hooks_for(w, app);
    // The capture copies the old callback before the assignment replaces it; calling
    // hooks.selected from inside would make the callback call itself.
    hooks.selected = [&w, status = hooks.selected](DbFunction* f) {
      if (status) status(f);
      std::vector<std::string> callers;
      callers.reserve(f->callers.size());
      for (const DbFunction* c : f->callers) callers.emplace_back(c->sourcePath);
      CProjectFrm& bar = w.frame().project_bar().frame();
      MarkFunctionFiles(bar.project_tree(), bar.stack_tree(), callers, std::string(f->sourcePath));
    };
    add_frame(mdi, new FunctionListView(std::move(list), std::move(hooks)), QStringLiteral("functionListFrame"),
              kTextFunctionListTitle);
  });
  t.set_body(kCmdInlineCandidates, [&w, &app, mdi] {
    if (activate(mdi, QStringLiteral("inlineCandidatesFrame"))) return;
    // The family indexes the limit arrays below, so a value outside the range is brought to the
    // nearest end, for example -1 to 0.
    const int family = std::clamp(app.project.family, 0, kFamilyCount - 1);
    const InlineLimits limits{static_cast<uint32_t>(app.project.analysis.InlineSentence[family]),
                              static_cast<uint32_t>(app.project.analysis.InlineCalled[family])};
    const std::string root = app.tool_root + "/", folder = app.project.output_folder;
    // Root, family and folder are captured by value, since the view keeps the checker and may call
    // it again in Rebuild() after this command has returned.
    InlineChecker check = [root, family, folder](const DbFunction& caller, const DbFunction& callee) {
      InlineCheckRequest r;
      r.tool_root = root;
      r.family = family;
      r.output_folder = folder;
      r.caller = caller.name;
      r.callee = callee.name;
      r.caller_database = caller.file ? caller.file->fileName : std::string();
      return RunInlineCheck(r);
    };
    w.frame().message_bar().frame().AddText(std::string(ui::text(kTextInlineBuilding)), false);
    // The constructor already builds the rows and may run the checker, so the two messages stand
    // on either side of it.
    auto* view = new InlineCandidatesView(TheAnalysisDatabase(), limits, std::move(check), hooks_for(w, app));
    plat::AppProfile& profile = app.profile();
    // The saved columns arrive after the constructor has laid out the table, hence the Refill()
    // that follows.
    view->candidates().ReadColumns(
        [&profile](std::string_view name, int def) { return profile.get_int(kInlineColumnSection, name, def); });
    view->Refill();
    view->closing = [&profile](const InlineCandidates& c) {
      c.WriteColumns([&profile](std::string_view name, int value) { profile.write_int(kInlineColumnSection, name, value); });
    };
    view->columnsChosen = [&app] { app.project.modified = true; };
    w.frame().message_bar().frame().AddText(std::string(ui::text(kTextInlineBuilt)), false);
    // Set after construction without harm to the menu: the command rules read both paths each time
    // they are asked.
    view->optionFile = app.project.analysis.InlineOption;
    view->headerFile = app.project.analysis.InlineHeader;
    view->filesWritten = [&app](const std::string& option, const std::string& header) {
      app.project.analysis.InlineOption = option;
      app.project.analysis.InlineHeader = header;
      app.project.modified = true;
    };
    add_frame(mdi, view, QStringLiteral("inlineCandidatesFrame"), kTextInlineTitle);
  });
  // The candidate reports open in the shared report window, with its find
  // and printing; only a place of the static report opens a source.
  auto candidate_host = [&w, mdi] {
    ReportHost host;
    host.mdi = mdi;
    CMainFrame* frame = &w.frame();
    host.openSource = [frame](const std::string& path, long line) {
      if (frame->source_jump) frame->source_jump(path, line, 0);
    };
    return host;
  };
  t.set_body(kCmdConstCandidates, [mdi, candidate_host] {
    if (activate(mdi, QStringLiteral("constCandidatesFrame"))) return;
    GlobalVarTable& table = TheGlobalVarTable();
    table.Build(TheAnalysisDatabase());
    // Entries that did not fit their database were left out: said once.
    if (!table.damaged().empty()) {
      // The message names the first damaged entry, however many there are; the report still opens
      // from the rest.
      ui::message_box(ui::format_text(kTextBadDatabase, table.damaged().front()), ui::Icon::kWarning);
    }
    if (QMdiSubWindow* f = OpenConstCandidates(candidate_host(), BuildConstReport(table), ui::qt::text(kTextConstTitle)))
      f->showMaximized();
  });
  t.set_body(kCmdStaticCandidates, [mdi, candidate_host] {
    if (activate(mdi, QStringLiteral("staticCandidatesFrame"))) return;
    const std::string text = BuildStaticReport(CollectStaticCandidates(TheAnalysisDatabase()));
    if (QMdiSubWindow* f = OpenStaticCandidates(candidate_host(), text, ui::qt::text(kTextStaticTitle)))
      f->showMaximized();
  });
}

}  // namespace cinspect
