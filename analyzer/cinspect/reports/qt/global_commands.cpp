// The main window's commands of the global variables: the list, the
// direct placement (with the reference list and the include dependency
// view it opens) and the duplicate reports. One window of each kind; an
// open one is brought to the front.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/qt/main_window.h"
#include "analyzer/cinspect/reports/globals/global_report_texts.h"
#include "analyzer/cinspect/reports/qt/global_views.h"
#include "analyzer/cinspect/reports/qt/list_report_commands.h"
#include "analyzer/cinspect/reports/qt/report_windows.h"
#include "common/srcgui/editor/qt/editor_window.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"
#include "common/ui/qt/text.h"

namespace cinspect {

namespace {

inline constexpr int kCmdGlobalList = 33467, kCmdDirect = 33597, kCmdDupFunctions = 33595, kCmdDupVariables = 33608;

// The object name is how a window is found again, so a name given to add_frame has to match the
// one looked for, also in CloseGlobalReports and CloseDatabaseReports.
QMdiSubWindow* find_frame(QMdiArea* mdi, const QString& name) {
  for (QMdiSubWindow* s : mdi->subWindowList())
    if (s->objectName() == name) return s;
  return nullptr;
}

// True means an open window was brought forward and the caller can stop; false means there is none
// and one has to be made.
bool activate(QMdiArea* mdi, const QString& name) {
  QMdiSubWindow* s = find_frame(mdi, name);
  if (s) mdi->setActiveSubWindow(s);
  return s != nullptr;
}

QMdiSubWindow* add_frame(QMdiArea* mdi, QWidget* view, const QString& name, const QString& title) {
  auto* frame = new QMdiSubWindow;
  frame->setObjectName(name);
  frame->setWidget(view);
  // Closing the window deletes the frame and the view in it, so the callbacks the view holds end
  // there as well.
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(title);
  mdi->addSubWindow(frame);
  frame->showMaximized();
  view->setFocus();
  return frame;
}

// The table of the loaded database; false (said) when it defines no
// global variable.
GlobalVarTable* loaded_table() {
  // The views share this one table, and Build runs before anything is read from it. Damaged
  // entries give a message naming the first of them and the work goes on; a table without
  // definitions gives null. The caller does not own the pointer.
  GlobalVarTable& table = TheGlobalVarTable();
  table.Build(TheAnalysisDatabase());
  if (!table.damaged().empty())
    ui::message_box(ui::format_text(kTextBadDatabase, table.damaged().front()), ui::Icon::kWarning);
  if (!table.hasDefinitions()) {
    ui::message_box(ui::text(kTextNoGlobals), ui::Icon::kInformation);
    return nullptr;
  }
  return &table;
}

// The reference list of a variable's uses: a window already showing
// this very list comes to the front.
void open_references(QMdiArea* mdi, const ReportHooks& hooks, std::string_view name,
                     const std::vector<GlobalVarRef>* refs) {
  for (QMdiSubWindow* s : mdi->subWindowList())
    if (s->objectName() == QLatin1String("referenceListFrame") && s->property("refs").value<void*>() == refs) {
      mdi->setActiveSubWindow(s);
      return;
    }
  auto* view = new ReferenceListView(hooks);
  view->SetReferenceList(name, refs);
  QMdiSubWindow* f = add_frame(mdi, view, QStringLiteral("referenceListFrame"), view->windowTitle());
  // The property is only compared as an address, never read through, which is why const can be
  // cast away to fit it into a QVariant.
  f->setProperty("refs", QVariant::fromValue(static_cast<void*>(const_cast<std::vector<GlobalVarRef>*>(refs))));
}

}  // namespace

// The command bodies run long after this returns. They hold w and app by reference, so both have
// to outlive the command table, while the helpers host and direct_limit are copied into the bodies
// that need them.
void InstallGlobalReportCommands(MainWindow& w, CInspectApp& app) {
  FrameCommandTable& t = w.frame().commands();
  QMdiArea* mdi = w.mdi();
  auto host = [&w, mdi] {
    ReportHost h;
    h.mdi = mdi;
    CMainFrame* frame = &w.frame();
    h.openSource = [frame](const std::string& path, long line) {
      if (frame->source_jump) frame->source_jump(path, line, 0);
    };
    return h;
  };
  // Read when the total sizes open, so a changed project counts. The family is held within the
  // array, and a negative size counts as none: -5 gives a limit of 0.
  const auto direct_limit = [&app] {
    const int family = std::clamp(app.project.family, 0, kFamilyCount - 1);
    return static_cast<uint64_t>(std::max(0, app.project.analysis.DirectMaxSize[static_cast<size_t>(family)]));
  };

  t.set_body(kCmdGlobalList, [&w, &app, mdi, host, direct_limit] {
    GlobalVarTable* table = loaded_table();
    if (!table || activate(mdi, QStringLiteral("globalListFrame"))) return;
    ReportHooks hooks = hooks_for(w, app);
    auto* view = new GlobalListView(*table, hooks);
    // Passes the address of the record's own list, so asking again for the same variable finds its
    // open window.
    view->openReferences = [mdi, hooks](const GlobalVarRecord& r) { open_references(mdi, hooks, r.name, &r.references); };
    view->openTotals = [host, direct_limit](const TotalSizes& totals) {
      if (QMdiSubWindow* f = OpenTotalSizes(host(), totals, direct_limit())) f->show();
    };
    view->showInTree = [&w](const GlobalVarRecord* r) {
      if (!r) return;
      std::vector<std::string> users;
      users.reserve(r->references.size());
      // One entry for each use, so a file that uses the variable three times is listed three
      // times.
      for (const GlobalVarRef& u : r->references) users.emplace_back(u.sourcePath);
      CProjectFrm& bar = w.frame().project_bar().frame();
      MarkFunctionFiles(bar.project_tree(), bar.stack_tree(), users, std::string(r->sourcePath));
    };
    add_frame(mdi, view, QStringLiteral("globalListFrame"), ui::qt::text(kTextGlobalTitle));
    // Comes after add_frame, so the list is already up behind the message.
    if (table->conflict()) ui::message_box(ui::text(kTextGlobalConflicts), ui::Icon::kWarning);
  });

  t.set_body(kCmdDirect, [&w, &app, mdi] {
    const int family = app.project.family;
    // Any other family leaves the command without effect. The test also has to come before family
    // is used as an index below.
    if (family != FAMILY_513 && family != FAMILY_318) return;
    // Comes before loaded_table, so bringing an open view forward neither builds the table nor
    // repeats its messages.
    if (activate(mdi, QStringLiteral("directFrame"))) return;
    GlobalVarTable* table = loaded_table();
    if (!table) return;
    AnalysisSettings& a = app.project.analysis;
    DirectSettings s;
    s.maxSize = static_cast<uint64_t>(std::max(0, a.DirectMaxSize[static_cast<size_t>(family)]));
    s.invalidity = a.DirectInvalidity[static_cast<size_t>(family)] != 0;
    for (size_t i = 0; i < 6; ++i) s.conditions.fields[i] = a.Candidate[i];
    s.directRead = a.DirectRead != 0;
    DirectProject p;
    p.header = a.DirectHeader;
    p.optionFiles = a.DirectOption;
    p.reserveFile = a.DirectImport;
    p.projectHeaders = app.project.headers;
    // Stands in until the view exists; the callback set below replaces it, as that one needs the
    // view to read from.
    p.changed = [&app] { app.project.modified = true; };
    ReportHooks hooks = hooks_for(w, app);
    auto* view = new DirectView(*table, s, std::move(p), hooks);
    // What the view changed goes back to the project as it happens.
    view->project().changed = [&app, view] {
      AnalysisSettings& x = app.project.analysis;
      x.DirectHeader = view->project().header;
      x.DirectOption = view->project().optionFiles;
      x.DirectImport = view->project().reserveFile;
      x.DirectRead = view->model().settings.directRead ? 1 : 0;
      app.project.modified = true;
    };
    plat::AppProfile& profile = app.profile();
    view->model().shown = ReadDirectColumns(profile);
    // The saved flag of column 0 also decides the reserve mode. The constructor has already built
    // the rows with the default columns, so Rebuild is needed to apply the saved ones.
    view->model().SetReserveMode(view->model().shown[0]);
    view->Rebuild();
    // Called from the view's destructor, so the profile has to outlive the view.
    view->columnsClosing = [&profile](const std::array<bool, kDirectColumnCount>& shown) {
      WriteDirectColumns(profile, shown);
    };
    view->openReferences = [mdi, hooks](const DirectCandidate& c) { open_references(mdi, hooks, c.name, c.references); };
    view->openIncludes = [mdi, hooks, view](const std::vector<std::string>& paths) {
      if (activate(mdi, QStringLiteral("dependencyFrame"))) return;
      auto* dep = new DependencyView(view->project().header, hooks);
      dep->SetFileList(paths);
      dep->list().logName = kDirectLogName;
      QMdiSubWindow* f = add_frame(mdi, dep, QStringLiteral("dependencyFrame"), ui::qt::text(kTextDependencyTitle));
      dep->titleChanged = [f](const QString& title) { f->setWindowTitle(title); };
    };
    add_frame(mdi, view, QStringLiteral("directFrame"), ui::qt::text(kTextDirectTitle));
    if (table->conflict()) ui::message_box(ui::text(kTextGlobalConflicts), ui::Icon::kInformation);
  });

  t.set_body(kCmdDupFunctions, [host] {
    // Also maximizes a report that was already open, as OpenDuplicateReport returns that window
    // instead of a new one.
    if (QMdiSubWindow* f = OpenDuplicateReport(host(), TheAnalysisDatabase(), DupKind::kFunction)) f->showMaximized();
  });
  t.set_body(kCmdDupVariables, [host] {
    if (QMdiSubWindow* f = OpenDuplicateReport(host(), TheAnalysisDatabase(), DupKind::kVariable)) f->showMaximized();
  });
}

}  // namespace cinspect
