// The main frame's control of the analysis: Analyse starts the run over
// the project's C sources, Stop ends it after the source in progress,
// and the run's end (a queued call from the worker, so nobody waits for
// a timer) loads the databases and opens the call tree. A stopped run
// removes what it made.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "analyzer/cinspect/app/analyzer_run.h"
#include "analyzer/cinspect/app/ids.h"
#include "analyzer/cinspect/app/project_refresh.h"
#include "analyzer/cinspect/app/reanalysis.h"
#include "analyzer/cinspect/database/analysis_db.h"

namespace cinspect {

class CInspectApp;
class CMainFrame;

inline constexpr int kCmdAnalyse = ids::kAnalyse;
inline constexpr int kCmdStopAnalysis = ids::kStopAnalysis;
inline constexpr int kCmdDependencyScan = ids::kDependencyScan;
inline constexpr int kCmdAnalyseAgain = ids::kAnalyseAgain;
inline constexpr int kCmdCallGraphView = ids::kCallGraphView;
inline constexpr int kCmdCallTreeView = ids::kCallTreeView;
inline constexpr int kStopNoticeDialog = 617;

struct FlowDocument {
  std::string keyPath;
  const DbFunction* function = nullptr;
};

// OUTPUT/NAME.q of the database that holds the function, and whether its
// flow data must be made first: the database is gone, has no "#log"
// section or, checked against the source, is older than it.
bool NeedsFlowData(const DbFunction& f, const std::string& outputFolder, std::string& keyPath, bool againstSource);
inline constexpr int kTextFlowDataRun = 3704;

class AnalysisControl {
 public:
  struct Hooks {
    std::function<void(std::function<void()>)> post;
    std::function<void(const std::vector<MessageLine>&)> lines;
    std::function<void()> clearMessages;
    // The stop notice shown (true) or closed (false).
    std::function<void(bool)> stopNotice;
    // Opens (or activates) the call tree over the loaded database.
    std::function<bool()> openCallTree;
    std::function<bool()> callTreeOpen;
    // The call graph's window, opened or brought up; whether it is open.
    std::function<bool()> openCallGraph;
    std::function<bool()> callGraphOpen;
    // The loaded database is about to go: the windows that borrow from it
    // close first.
    std::function<void()> databaseFreeing;
    // The command states changed.
    std::function<void()> changed;
    // Text for the message bar (the dependency records, the scan's end).
    std::function<void(const std::string&)> addText;
    // The built-in editor's modified documents saved.
    std::function<void()> saveDocuments;
    // A project header the dependency records added or no longer name.
    std::function<void(CProjectFile*)> headerAdded;
    std::function<void(const std::string&)> headerRemoved;
    // The flow chart's documents as the window has them: each one's key
    // path (the database it shows) and function.
    std::function<std::vector<FlowDocument>()> flowDocuments;
    std::function<bool(const std::string& keyPath, const std::string& sourcePath, const DbFunction* f)> openFlowDocument;
    std::function<void(size_t)> closeFlowDocument;
    std::function<void(size_t)> activateFlowDocument;
    std::function<void(size_t, const DbFunction*)> setFlowFunction;
  };
  AnalysisControl(CInspectApp& app, CMainFrame& frame, Hooks hooks);
  ~AnalysisControl();

  // 33439: false when nothing was started.
  bool Analyse();
  // Starts the run over these sources (the ones asked for again).
  bool AnalyseSources(const std::vector<const CProjectFile*>& sources, bool openView);
  // 33440.
  void Stop();
  // 33573: the sources of the stale list; by command, the result opens after.
  bool AnalyseAgain(bool byCommand);
  // 33572 (all sources), or the stale list's sources for the check.
  bool DependencyScan(bool byCommand);
  // The run over, or the scan: the window stays open meanwhile.
  bool running() const { return run_.running() || scanning_.load(); }
  bool analysing() const { return run_.running(); }
  bool scanning() const { return scanning_.load(); }
  // Before a result opens: 1 when the databases are whole and current;
  // otherwise 0 after offering (or starting) what makes them so.
  int ConfirmReanalysis();
  // 33580, 33581 as the user gives them: the check, then the view.
  bool OpenResult(int id);
  const std::vector<StaleEntry>& stale() const { return stale_; }
  DependencyState& dependencies() { return deps_; }
  // The project closed: its records go with it.
  void ProjectClosed();
  ProjectRefresh& refresh() { return refresh_; }
  bool stopRequested() const { return stopRequested_; }
  // 33580, 33581: loads the project's databases and opens the view.
  bool ShowResultView(int id);
  // The project's sources whose database is missing.
  std::vector<const CProjectFile*> SourcesWithoutDatabase() const;
  const AnalyzerRun::Result& lastResult() const { return last_; }

  // The flow chart of a function asked for by a view: mode 0 takes the
  // function's database as it is when it holds the flow data; otherwise,
  // or without it, the source is analysed in log mode first (one request
  // at a time) and the chart opens once that run is over.
  bool RequestFlowView(const DbFunction& f, int mode = 0);
  // The chart of that database brought up (or, with renew, opened anew).
  bool ShowFlowView(const std::string& keyPath, bool renew);
  bool flowPending() const { return flowPending_; }

 private:
  void finished(const AnalyzerRun::Result& r);
  void scanFinished(bool ok);
  bool readDependencies();
  // The records belong to the project they were read for.
  void sameProject();

  CInspectApp& app_;
  CMainFrame& frame_;
  Hooks hooks_;
  AnalyzerRun run_;
  bool byCommand_ = false;
  bool stopRequested_ = false;
  AnalyzerRun::Result last_;
  std::vector<StaleEntry> stale_;
  DependencyState deps_;
  std::thread scanThread_;
  std::atomic<bool> scanning_{false};
  bool scanByCommand_ = false;
  int pendingView_ = kCmdCallTreeView;
  ProjectRefresh refresh_;
  std::string depsProject_;
  // The flow request kept while its data is made.
  bool flowPending_ = false;
  bool flowRun_ = false;
  std::string flowPath_, flowSource_;
  const DbFunction* flowFunction_ = nullptr;
};

}  // namespace cinspect
