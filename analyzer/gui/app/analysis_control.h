// The main frame's control of the analysis: Analyse starts the run over
// the project's C sources, Stop ends it after the source in progress,
// and the run's end (a queued call from the worker, so nobody waits for
// a timer) loads the databases and opens the call tree. A stopped run
// removes what it made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analyzer/gui/app/analyzer_run.h"
#include "analyzer/gui/database/analysis_db.h"

namespace cinspect {

class CInspectApp;
class CMainFrame;

inline constexpr int kCmdAnalyse = 33439;
inline constexpr int kCmdStopAnalysis = 33440;
inline constexpr int kCmdCallGraphView = 33580;
inline constexpr int kCmdCallTreeView = 33581;
inline constexpr int kStopNoticeDialog = 617;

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
    // The command states changed.
    std::function<void()> changed;
  };
  AnalysisControl(CInspectApp& app, CMainFrame& frame, Hooks hooks);
  ~AnalysisControl();

  // 33439: false when nothing was started.
  bool Analyse();
  // Starts the run over these sources (the ones asked for again).
  bool AnalyseSources(const std::vector<const CProjectFile*>& sources, bool openView);
  // 33440.
  void Stop();
  bool running() const { return run_.running(); }
  bool stopRequested() const { return stopRequested_; }
  // 33580, 33581: loads the project's databases and opens the view.
  bool ShowResultView(int id);
  // The project's sources whose database is missing.
  std::vector<const CProjectFile*> SourcesWithoutDatabase() const;
  const AnalyzerRun::Result& lastResult() const { return last_; }

 private:
  void finished(const AnalyzerRun::Result& r);

  CInspectApp& app_;
  CMainFrame& frame_;
  Hooks hooks_;
  AnalyzerRun run_;
  bool byCommand_ = false;
  bool stopRequested_ = false;
  AnalyzerRun::Result last_;
};

}  // namespace cinspect
