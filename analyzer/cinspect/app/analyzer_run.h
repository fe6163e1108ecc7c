// The analysis run: the analyser driver anadrv once per C source of the
// project (or for one source in log mode), on a worker thread, with its
// output sent to the message bar as it comes. The driver writes each
// source's database into the output folder; the frame loads them when
// the run is over. A stop request ends the run after the source in
// progress, which runs to its end.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analyzer/cinspect/app/paths.h"
#include "analyzer/cinspect/bars/message_bar.h"

namespace cinspect {

class CInspectApp;
class CProjectFile;

// What the driver's command is made of.
struct AnalyzerCommandSetup {
  std::string toolRoot;  // the driver is TOOLROOT/bin/anadrv
  int family = 1;        // 0 742, 1 513, 2 318, 3 ANSI
  std::vector<std::string> messageSwitch;
  int warningLevel = 2;
  bool logMode = false;
  std::string dirFolder;  // the -dir= folder
  int dialect = -1;       // 0 "-X a", 1 "-X c", else none
  int memoryModel = 0;    // the 513 family's: small, medium, compact, large
  std::string extraOptions;
  std::vector<std::string> includeSwitches, macroSwitches;
  bool bSwitch = false;
};

// The driver's words without the source, as argument words: nothing is
// quoted, so a folder ending with a separator gives "-dir=/out/".
std::vector<std::string> BuildAnalyzerCommand(const AnalyzerCommandSetup& s);
std::string BuildDirSwitch(std::string_view folder);
void AppendSourceToCommand(std::vector<std::string>& words, const std::string& source);
// OUTPUT/NAME.q of a source OUTPUT is analysed into.
std::string BuildDatabasePath(std::string_view outputFolder, std::string_view sourcePath);
// The extra option text as words: blanks separate, double quotes keep
// blanks in a word.
std::vector<std::string> SplitOptionWords(std::string_view text);

class AnalyzerRun {
 public:
  struct Job {
    std::string source;    // full path
    std::string name;      // shown before the driver's output
    std::string database;  // what the driver writes
    std::vector<std::string> words;
  };
  struct Plan {
    std::vector<Job> jobs;
    std::string working_folder;
    std::vector<std::string> environment;
    bool echo = false;  // TOOLVIEW: the command is shown too
    std::string start_text, failed_text, done_text, stop_text;
  };
  struct Result {
    bool stopped = false;
    bool reportedErrors = false;       // a driver exit status other than 0
    std::vector<std::string> unchanged;  // databases that were there and were not rewritten
    std::vector<std::string> written;    // databases the run made or rewrote
  };
  struct Hooks {
    // Runs a call on the interface thread, in the order posted.
    std::function<void(std::function<void()>)> post;
    std::function<void(const std::vector<MessageLine>&)> lines;
    // On the interface thread once the run is over.
    std::function<void(const Result&)> finished;
  };

  explicit AnalyzerRun(Hooks hooks);
  ~AnalyzerRun();
  AnalyzerRun(const AnalyzerRun&) = delete;
  AnalyzerRun& operator=(const AnalyzerRun&) = delete;

  bool Start(Plan plan);
  void request_stop() { stop_ = true; }
  bool stop_requested() const { return stop_.load(); }
  bool running() const { return running_->load(); }
  void join();

 private:
  void worker(Plan plan);
  void show(std::vector<MessageLine> lines);

  std::shared_ptr<Hooks> hooks_;
  std::thread thread_;
  // Falls in the posted end, not on the worker: between the two the run
  // would look over while its end is still to come. Shared with that call,
  // which may run after this object is gone.
  std::shared_ptr<std::atomic<bool>> running_ = std::make_shared<std::atomic<bool>>(false);
  std::atomic<bool> stop_{false};
};

// The run of the open project: one job per C source of `sources` (the
// project's files, or the files queued for analysis again).
AnalyzerRun::Plan MakeAnalyzerPlan(const CInspectApp& app, const std::vector<const CProjectFile*>& sources);

// One source in log mode, for the flow chart's data: into `logFolder`,
// announced by text 3306 with the file's name, with neither the source's
// own line nor a closing text.
inline constexpr int kTextLogModeStart = 3306;
AnalyzerRun::Plan MakeLogModePlan(const CInspectApp& app, const CProjectFile& file, const std::string& logFolder);

}  // namespace cinspect
