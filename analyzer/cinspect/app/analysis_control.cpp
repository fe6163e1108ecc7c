/*
 * Carries a request for a result view from the check of the databases to the open window.
 * OpenResult runs ConfirmReanalysis, which either lets ShowResultView load the databases or offers
 * or starts the run or scan that has to come first. Runs and scans work on their own threads and
 * end in a posted call to finished or scanFinished, which then takes up the waiting view again.
 * Flow chart requests share the same runner but take their own branch in finished. stale_, deps_
 * and pendingView_ carry the state from one step to the next.
 */
#include "analyzer/cinspect/app/analysis_control.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "analyzer/cinspect/app/application.h"
#include "analyzer/cinspect/app/combo_toolbar.h"
#include "analyzer/cinspect/app/list_utils.h"
#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/flowchart/logic_doc.h"
#include "platform/paths.h"
#include "analyzer/cinspect/app/main_frame.h"
#include "analyzer/cinspect/app/resources.h"
#include "analyzer/cinspect/database/call_graph.h"
#include "analyzer/cinspect/graph/analysis_doc.h"
#include "common/ui/model/prompts.h"
#include "common/ui/model/resources.h"

namespace cinspect {

// Members are initialised in the order the class declares them, so hooks_ has to stay declared
// before run_, which copies post and lines out of it. The run's end comes back through the lambda
// to finished().
AnalysisControl::AnalysisControl(CInspectApp& app, CMainFrame& frame, Hooks hooks)
    : app_(app),
      frame_(frame),
      hooks_(std::move(hooks)),
      run_(AnalyzerRun::Hooks{hooks_.post, hooks_.lines, [this](const AnalyzerRun::Result& r) { finished(r); }}),
      refresh_(app, frame) {}

// The run is asked to stop and then waited for, which can take as long as the source in progress.
// The scan is not asked to stop, so its thread is waited for to its end. A std::thread destroyed
// while joinable would terminate the program.
AnalysisControl::~AnalysisControl() {
  run_.request_stop();
  run_.join();
  if (scanThread_.joinable()) scanThread_.join();
}

// The stale entries point at the project's own file entries, so they must not outlive the project.
void AnalysisControl::ProjectClosed() {
  deps_ = {};
  stale_.clear();
}

// Starts a run over the stale sources and passes byCommand on as openView. Gives false when stale_
// names nothing the project still has.
bool AnalysisControl::AnalyseAgain(bool byCommand) {
  // Only entries the project still holds: a refresh may have dropped some.
  std::vector<const CProjectFile*> sources;
  // Entries are matched by address without reading through e.file, which may point at a dropped
  // entry. Going through the project's list also takes a source once, even if stale_ names it
  // twice.
  for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
    if (f && std::any_of(stale_.begin(), stale_.end(), [&](const StaleEntry& e) { return e.file == f.get(); }))
      sources.push_back(f.get());
  if (sources.empty()) return false;
  return AnalyseSources(sources, byCommand);
}

// Starts the scan thread and returns at once; the outcome arrives in scanFinished. A scan by
// command covers the project's sources and opens no view, while one started by ConfirmReanalysis
// covers the stale list and opens pendingView_ at its end.
bool AnalysisControl::DependencyScan(bool byCommand) {
  if (running() || !app_.project_open) return false;
  sameProject();
  scanByCommand_ = byCommand;
  deps_.included.clear();
  if (hooks_.saveDocuments) hooks_.saveDocuments();
  refresh_.DropMissingProjectFiles();
  std::vector<const CProjectFile*> files;
  if (byCommand) {
    for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
      if (f && f->kind == kKindSource) files.push_back(f.get());
  } else {
    for (const StaleEntry& e : stale_)
      if (e.file) files.push_back(e.file);
  }
  if (files.empty()) return false;
  // A thread that has finished its work is still joinable, and assigning a new thread over it
  // would terminate the program.
  if (scanThread_.joinable()) scanThread_.join();
  std::string out = app_.project.output_folder;
  if (!out.empty() && ::access(out.c_str(), F_OK) != 0) CreateFolderTree(out);
  frame_.scan_running = true;
  scanning_ = true;
  auto post = hooks_.post;
  auto lines = hooks_.lines;
  // The setup is built while the lambda is made, on the calling thread, so the worker does not
  // read the project's settings while the user may be changing them. The hooks are copied for the
  // same reason.
  scanThread_ = std::thread([this, post, lines, setup = MakeDependencyScanSetup(app_), files]() mutable {
    CDependencyScanRunner runner(std::move(setup), std::move(files), [post, lines](const std::vector<MessageLine>& l) {
      if (post && lines) post([lines, l] { lines(l); });
    });
    const bool ok = runner.Run() == 1;
    // The flag falls before the end is posted, so the end sees no scan.
    if (post) post([this, ok] {
      scanning_ = false;
      scanFinished(ok);
    });
    else scanning_ = false;
  });
  if (hooks_.changed) hooks_.changed();
  return true;
}

// Runs as the posted end of the scan. The join is short, since the thread had little left to do
// after posting.
void AnalysisControl::scanFinished(bool ok) {
  if (scanThread_.joinable()) scanThread_.join();
  if (frame_.refresh_project_tree && app_.project_open) frame_.refresh_project_tree();
  frame_.scan_running = false;
  // The flag is copied and reset before the hooks run, so a scan started from here on begins with
  // its own value.
  const bool byCommand = scanByCommand_;
  scanByCommand_ = false;
  if (hooks_.changed) hooks_.changed();
  if (!ok) return;
  if (readDependencies()) {
    if (hooks_.addText) hooks_.addText(std::string(ui::text(3582)) + "\n");
    // The view that led to the scan opens directly, without a second pass through
    // ConfirmReanalysis.
    if (!byCommand) ShowResultView(pendingView_);
  } else if (hooks_.addText) {
    hooks_.addText(std::string(ui::text(3586)) + "\n" + std::string(ui::text(3583)) + "\n");
  }
}

// Reads the dependency records into deps_ and brings the project's header entries into line with
// them. The added and removed headers are applied even when the read reports failure; the result
// decides between setting deps_.read and the warning that names what failed.
bool AnalysisControl::readDependencies() {
  std::string shown, failed;
  DependencyChanges changes;
  const bool ok = ReadDependencyFiles(app_, deps_, shown, changes, &failed);
  if (hooks_.addText) hooks_.addText(shown);
  for (CProjectFile* f : changes.added)
    if (hooks_.headerAdded) hooks_.headerAdded(f);
  for (const std::string& h : changes.removed) {
    // The hook is told before the entry is erased, so a window can let go of the header while its
    // entry still exists. The kind is tested as well as the path, so a source entry is not taken
    // out.
    if (hooks_.headerRemoved) hooks_.headerRemoved(h);
    std::erase_if(app_.project_files, [&](const std::unique_ptr<CProjectFile>& f) {
      return f && f->kind == kKindHeader && same_path(f->path(), h);
    });
  }
  if (ok) deps_.read = true;
  else ui::message_box(std::string(ui::text(3586)) + "\n" + failed, ui::Icon::kWarning);
  return ok;
}

// Drops the records when the project file's path differs from the one they were read for, and
// keeps them otherwise.
void AnalysisControl::sameProject() {
  if (depsProject_ == app_.project.project_file) return;
  ProjectClosed();
  depsProject_ = app_.project.project_file;
}

// Checks in order of need: databases that are missing, databases that are out of date, missing
// dependency files, unread dependency records, and last the recorded headers. The first check that
// fails ends the call with 0, after an offer or a started scan. The exception is unread records:
// they are read on the spot and the loop starts over, so the databases are checked again with the
// new include lists before the break.
int AnalysisControl::ConfirmReanalysis() {
  if (!app_.project_open) return 0;
  sameProject();
  for (;;) {
    if (hooks_.saveDocuments) hooks_.saveDocuments();
    stale_.clear();
    const bool whole = CheckDatabaseFiles(app_, deps_, stale_);
    frame_.reanalysis_pending = !stale_.empty();
    if (!whole) {
      std::string text(ui::text(3311));
      // Entries without a database name are the sources that have none, and only these are listed.
      // A yes still analyses the whole stale list, outdated sources included.
      for (const StaleEntry& e : stale_)
        if (e.database.empty()) text += "\n" + e.file->name();
      if (ui::message_box(text, ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes) AnalyseAgain(true);
      return 0;
    }
    if (!stale_.empty()) {
      std::string text(ui::text(3310));
      for (const StaleEntry& e : stale_) {
        std::string line = format_text(3309, e.file->name());
        // format_text is given the source name alone, so a mark left over takes the database name.
        // For a.c and a.q the line reads "a.c: its database a.q is older than ...".
        if (const size_t at = line.find("%s"); at != std::string::npos) line.replace(at, 2, e.database);
        text += "\n" + line;
      }
      if (ui::message_box(text, ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes) AnalyseAgain(true);
      return 0;
    }
    // stale_ is empty at this point, so the sources that DependencyScan(false) works through come
    // from this check. The view then opens from scanFinished, which is why the answer here is 0.
    if (!CheckDependencyFiles(app_, stale_)) {
      frame_.documents().CloseDocumentsExceptEditor();
      DependencyScan(false);
      return 0;
    }
    if (deps_.read) break;
    if (!readDependencies()) return 0;
  }
  std::string missing;
  // With missing set, the warning names the folder before the offer to analyse the whole project.
  if (CheckMacroSections(app_.project.output_folder, deps_, &missing)) return 1;
  if (!missing.empty())
    ui::message_box(format_text(kTextNoDatabase, plat::directory_of(missing)), ui::Icon::kWarning);
  if (ui::message_box(ui::text(3758), ui::Icon::kQuestion, ui::Buttons::kOkCancel) == ui::kOk) Analyse();
  return 0;
}

// The id is stored before the test for a run, so asking for a view during a scan or an unprompted
// run changes which view opens at its end, though this call answers false.
bool AnalysisControl::OpenResult(int id) {
  pendingView_ = id;
  if (running()) return false;
  return ConfirmReanalysis() == 1 && ShowResultView(id);
}

// Result windows close first because the run replaces the databases they show. Editor changes are
// saved next so that the analyser reads them from disk, and vanished files leave the project
// before the sources are collected.
bool AnalysisControl::Analyse() {
  if (running() || !app_.project_open) return false;
  frame_.documents().CloseDocumentsExceptEditor();
  if (hooks_.saveDocuments) hooks_.saveDocuments();
  refresh_.DropMissingProjectFiles();
  std::vector<const CProjectFile*> sources;
  for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
    if (f && f->kind == kKindSource) sources.push_back(f.get());
  if (sources.empty()) {
    ui::message_box(ui::text(3089), ui::Icon::kInformation);
    return false;
  }
  return AnalyseSources(sources, true);
}

// Starts the run and returns whether it began. openView is kept as byCommand_: when true, the end
// of the run opens the project's default view, otherwise the view last asked for.
bool AnalysisControl::AnalyseSources(const std::vector<const CProjectFile*>& sources, bool openView) {
  if (run_.running() || !app_.project_open) return false;
  if (hooks_.clearMessages) hooks_.clearMessages();
  std::string out = app_.project.output_folder;
  if (!out.empty() && ::access(out.c_str(), F_OK) != 0) CreateFolderTree(out);
  byCommand_ = openView;
  frame_.reanalysis_pending = false;
  // Both stop flags are cleared before the start, so a stop meant for an earlier run does not make
  // finished() treat this one as stopped.
  stopRequested_ = false;
  frame_.analysis_stop_requested = false;
  const bool started = run_.Start(MakeAnalyzerPlan(app_, sources));
  if (hooks_.changed) hooks_.changed();
  return started;
}

// Repeated requests are ignored, so the notice is shown once per run. The source in progress is
// still completed, and finished() closes the notice.
void AnalysisControl::Stop() {
  if (!run_.running() || stopRequested_) return;
  stopRequested_ = true;
  frame_.analysis_stop_requested = true;
  run_.request_stop();
  if (hooks_.stopNotice) hooks_.stopNotice(true);
  if (hooks_.changed) hooks_.changed();
}

void AnalysisControl::finished(const AnalyzerRun::Result& r) {
  run_.join();
  last_ = r;
  if (stopRequested_ && hooks_.stopNotice) hooks_.stopNotice(false);
  // A stop can come after the worker last looked at its flag; r.stopped is then false and
  // stopRequested_ alone tells of it.
  const bool stopped = r.stopped || stopRequested_;
  stopRequested_ = false;
  frame_.analysis_stop_requested = false;
  // A flow run returns from this branch, so it neither deletes databases nor opens a result view.
  // The chart is renewed because an open one would still show the old data.
  if (flowRun_) {
    // The one source ran to its end: its database is whole either way.
    flowRun_ = false;
    flowPending_ = false;
    frame_.status_text(std::string(ui::text(ids::kReady)));
    if (hooks_.changed) hooks_.changed();
    FileTime made;
    if (!stopped && GetFileWriteTime(flowPath_, made)) ShowFlowView(flowPath_, true);
    return;
  }
  // The written list holds new and rewritten databases alike, including those of sources finished
  // before the stop. With a.q and b.q rewritten when the stop took effect, both are deleted and
  // the next check reports them missing.
  if (stopped) {
    // A stopped run leaves nothing of its own behind.
    for (const std::string& f : r.written) std::remove(f.c_str());
  } else if (r.reportedErrors) {
    // A database the failed run did not rewrite no longer matches its source.
    for (const std::string& f : r.unchanged) std::remove(f.c_str());
  }
  if (hooks_.changed) hooks_.changed();
  if (frame_.refresh_project_tree && app_.project_open) frame_.refresh_project_tree();
  // OpenResult repeats the full check, so a source that yielded no database is offered for
  // analysis before a view opens.
  if (!stopped && byCommand_) OpenResult(DefaultViewCommand(app_.project.default_view));
  else if (!stopped) OpenResult(pendingView_);
}

// The path is filled in before the databases are looked at, so the caller has it whether the
// answer is true or false. Folder /p/out and name a.q give /p/out/a.q.
bool NeedsFlowData(const DbFunction& f, const std::string& outputFolder, std::string& keyPath, bool againstSource) {
  if (!f.file) return false;
  keyPath = outputFolder;
  if (keyPath.empty() || keyPath.back() != '/') keyPath += '/';
  keyPath += f.file->fileName;
  FileTime database, source;
  if (!GetFileWriteTime(keyPath, database)) return true;
  // A database of an older run holds no statement group for it.
  if (NeedsFlowData(f)) return true;
  if (!againstSource) return false;
  const std::string main(f.mainSourcePath.empty() ? f.sourcePath : f.mainSourcePath);
  // A source whose time cannot be read, or equals the database's, leaves the database counted as
  // current.
  return GetFileWriteTime(main, source) && database < source;
}

// Opens the chart at once when the database will do, otherwise starts a log mode run and returns
// true with the chart still to come. f is kept by pointer, so its database must stay loaded until
// finished() has shown the chart.
bool AnalysisControl::RequestFlowView(const DbFunction& f, int mode) {
  if (!f.defined() || !f.file || !app_.project_open) return false;
  if (hooks_.clearMessages) hooks_.clearMessages();
  const std::string out = app_.project.output_folder;
  std::string path;
  // Mode 0: the sender has checked the databases against the sources.
  const bool needed = NeedsFlowData(f, out, path, mode != 0);
  flowSource_ = std::string(f.mainSourcePath.empty() ? f.sourcePath : f.mainSourcePath);
  if (!needed) {
    flowFunction_ = &f;
    flowPath_ = path;
    return ShowFlowView(path, false);
  }
  if (flowPending_ || running()) return false;
  // The source's own entry when the project has it, else one made from
  // its path: the log run needs its kind.
  const CProjectFile* entry = nullptr;
  for (const std::unique_ptr<CProjectFile>& p : app_.project_files)
    if (p && same_path(p->path(), flowSource_)) entry = p.get();
  // This entry may be a local, because the plan copies the path and name it needs before Start
  // returns.
  const CProjectFile made(flowSource_, kKindByExtension);
  if (!run_.Start(MakeLogModePlan(app_, entry ? *entry : made, out))) return false;
  // The flags are set after a successful start, so a refused one leaves no request pending. The
  // run's end is a queued call and finds them set.
  flowPending_ = flowRun_ = true;
  flowFunction_ = &f;
  flowPath_ = path;
  frame_.status_text(std::string(ui::text(kTextFlowDataRun)));
  if (hooks_.changed) hooks_.changed();
  return true;
}

// An open chart of the same database is brought up and switched to the wanted function. With renew
// it is closed instead, and the loop ends there because closing may shift the positions in docs.
bool AnalysisControl::ShowFlowView(const std::string& keyPath, bool renew) {
  const std::vector<FlowDocument> docs = hooks_.flowDocuments ? hooks_.flowDocuments() : std::vector<FlowDocument>{};
  for (size_t i = 0; i < docs.size(); ++i) {
    if (docs[i].keyPath != keyPath) continue;
    if (renew) {
      if (hooks_.closeFlowDocument) hooks_.closeFlowDocument(i);
      break;
    }
    if (hooks_.activateFlowDocument) hooks_.activateFlowDocument(i);
    if ((!docs[i].function || docs[i].function != flowFunction_) && hooks_.setFlowFunction)
      hooks_.setFlowFunction(i, flowFunction_);
    return true;
  }
  return hooks_.openFlowDocument && hooks_.openFlowDocument(keyPath, flowSource_, flowFunction_);
}

// Tests only that the file exists; its age is a matter for ConfirmReanalysis.
std::vector<const CProjectFile*> AnalysisControl::SourcesWithoutDatabase() const {
  std::vector<const CProjectFile*> missing;
  for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
    if (f && f->kind == kKindSource &&
        ::access(BuildDatabasePath(app_.project.output_folder, f->path()).c_str(), F_OK) != 0)
      missing.push_back(f.get());
  return missing;
}

bool AnalysisControl::ShowResultView(int id) {
  if (!app_.project_open) return false;
  const std::vector<const CProjectFile*> missing = SourcesWithoutDatabase();
  // A yes analyses just the missing sources and leaves the opening to the end of that run. After a
  // no, the view is built from what exists: with one of three databases missing it shows the other
  // two, with three of three it gives up.
  if (!missing.empty()) {
    std::string text(ui::text(3756));
    for (const CProjectFile* f : missing) text += "\n" + f->name();
    if (ui::message_box(text, ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes)
      return AnalyseSources(missing, true);
    if (missing.size() == static_cast<size_t>(std::count_if(app_.project_files.begin(), app_.project_files.end(),
                                                            [](const auto& f) { return f && f->kind == kKindSource; })))
      return false;
  }
  // A window open on the loaded database keeps it: the other opens on it.
  const bool graph = id == kCmdCallGraphView && hooks_.openCallGraph;
  // Loading frees the database an open window borrows from, so while either window is open the
  // requested one is opened without a reload.
  if ((hooks_.callTreeOpen && hooks_.callTreeOpen()) || (hooks_.callGraphOpen && hooks_.callGraphOpen()))
    return graph ? hooks_.openCallGraph() : hooks_.openCallTree && hooks_.openCallTree();
  LoadRequest request;
  request.outputFolder = app_.project.output_folder;
  app_.project.database_files.clear();
  for (const std::unique_ptr<CProjectFile>& f : app_.project_files)
    if (f && f->kind == kKindSource) {
      const std::string q = BuildDatabasePath(app_.project.output_folder, f->path());
      if (::access(q.c_str(), F_OK) == 0) app_.project.database_files.push_back(q);
    }
  request.databaseFiles = app_.project.database_files;
  AnalysisDatabase& db = TheAnalysisDatabase();
  // The windows must let go of their pointers before the database is freed, so these two calls
  // cannot change places.
  if (hooks_.databaseFreeing) hooks_.databaseFreeing();
  db.FreeAnalysisDatabase();
  LoadReport report;
  // The databases of C++ sources are listed with those refused: a folder
  // that holds nothing else is told so, not passed over without a word.
  std::vector<std::string> cpp;
  const int built = BuildCallGraph(db, request, report, &cpp);
  std::string refused;
  for (const LoadMessage& m : report.messages)
    if (m.textId != kTextNoDatabase) refused += format_text(m.textId, m.insert) + "\n";
  // A damaged database and one of a C++ source are offered for deletion
  // each in its own words: the one is not the other.
  auto offer = [](const std::string& lead, int question, const std::vector<std::string>& files) {
    if (files.empty()) return;
    std::string text = (lead.empty() ? std::string() : lead + "\n") + std::string(ui::text(question));
    for (const std::string& f : files) text += "\n" + f;
    if (ui::message_box(text, ui::Icon::kQuestion, ui::Buttons::kYesNo) == ui::kYes)
      for (const std::string& f : files) std::remove(f.c_str());
  };
  offer(refused, kTextDeleteDamaged, report.unusable);
  // The collected messages lead whichever question comes first, so they are not shown twice.
  offer(report.unusable.empty() ? refused : std::string(), 3715, cpp);
  if (!built) {
    for (const LoadMessage& m : report.messages)
      if (m.textId == kTextNoDatabase) ui::message_box(format_text(m.textId, m.insert), ui::Icon::kWarning);
    return false;
  }
  // The graph's own window comes with the graph view: its document
  // refuses an empty database as the tree's does, then the tree shows it.
  std::unique_ptr<CAnalysisDocument> doc;
  if (id == kCmdCallGraphView) doc = std::make_unique<CAnaDoc>(db);
  else doc = std::make_unique<CGraphTDoc>(db);
  // The document serves as a test for an empty database and is destroyed on return; the hook opens
  // the window itself.
  if (!doc->on_new_document()) return false;
  if (graph) return hooks_.openCallGraph();
  return hooks_.openCallTree && hooks_.openCallTree();
}

}  // namespace cinspect
