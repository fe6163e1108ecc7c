// The check run: chkdrv once per source on a worker thread, its findings
// into the message list and the log, their counts into the member's
// summary file. The four commands and their enabling live here; the
// worker reaches the windows only through a sink that carries calls to
// the GUI thread (a queued call in the program, a recording sink in
// tests).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <algorithm>
#include <thread>
#include <vector>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/model/run/result_lines.h"

namespace cverify::project {
class ProjectSession;
}

namespace cverify::run {

class RunSink {
 public:
  virtual ~RunSink() = default;
  // Runs call on the GUI thread, after every call posted before it.
  virtual void post(std::function<void()> call) = 0;
};

// Keeps the calls until the test delivers them on its own thread.
class RecordingSink final : public RunSink {
 public:
  void post(std::function<void()> call) override;
  // Runs what was posted so far, in order; the number run.
  size_t deliver();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> calls_;
};

// The active source window's document, as the check of the current
// source needs it.
struct ActiveSource {
  std::string path;  // empty: never saved
  std::string title;
  bool modified = false;
  // Saves under path and takes it (with a recent-file entry when asked).
  std::function<bool(const std::string& path, bool recent)> save_as;
  // The files the other source windows show: a name for this one is
  // none of them.
  std::function<std::vector<std::string>()> other_documents;
};

// The path a run of the active source takes: none active (message
// 65163), never saved (saved as the user asks, or into the private
// folder), modified (saved when the user agrees). nullopt: the run does
// not start.
std::optional<std::string> take_active_source(const CheckerApp& app,
                                              const std::function<std::optional<ActiveSource>()>& active_source);

// A command's look: enabled, and shown pressed.
struct CommandLook {
  bool enabled = false;
  bool pressed = false;
};

// What one file's check came to.
struct FileOutcome {
  bool checked = false;
  FindingCounts counts;
};

// Everything a run reads, taken on the GUI thread when it starts, so the
// worker shares no string with the windows.
struct RunSettings {
  std::string driver;       // <tool root>/bin/chkdrv
  std::string temp_dir;
  std::string option_file;
  bool sjis = false;        // --env LUMLANG=SJIS
  bool cpp_comment = false; // -B
  bool detailed = false;    // every result line into the log
  bool project_open = false;
  std::string project_file;
};

enum class Origin { kCurrent, kMarked, kAll };

class CheckRun {
 public:
  CheckRun(CheckerApp& app, messages::MessageList& list, RunSink& sink);
  ~CheckRun();
  CheckRun(const CheckRun&) = delete;
  CheckRun& operator=(const CheckRun&) = delete;

  void OnCheckCurrent();
  void OnCheckMarked() { start_list(Origin::kMarked); }
  void OnCheckAll() { start_list(Origin::kAll); }
  void OnCheckAbort();
  CommandLook OnUpdateCheckCurrent();
  CommandLook OnUpdateCheckMarked();
  CommandLook OnUpdateCheckAll();
  CommandLook OnUpdateCheckAbort();

  // A worker exists (it is let go of by a stop).
  bool thread_exists() const { return thread_live_.load(); }
  // Waits for the worker's end (a test, or the program's close after
  // the user agreed to it).
  void wait();
  // The close of the program while a run goes: the question 65466, and
  // on Yes a stop and the wait for the file being checked. False: the
  // program stays.
  bool close_while_running();

  RunSettings settings_now() const;
  // One file's check on the calling thread (the worker's step).
  FileOutcome RunCheck(const RunSettings& s, const std::string& source);
  // The summary file of a project member, "" for a source that is none.
  static std::string FindSourceSummaryFile(const std::string& project_file, const std::string& path);

  // The windows' side, run on the GUI thread.
  std::function<void(const std::string& line)> add_log_line;
  std::function<std::optional<ActiveSource>()> active_source;
  // The modified sources saved first (SaveModifiedSources); false stops.
  std::function<bool()> save_modified_sources;
  project::ProjectSession* project = nullptr;
  // After every run, on the GUI thread (the views refresh their commands).
  std::function<void()> finished;

 private:
  // A file whose check failed into the message pane: the findings among
  // what the driver said, else one row with why.
  void list_failure(const std::string& source, const std::string& why, const std::vector<std::string>& said = {});
  void start_list(Origin origin);
  void start_worker(Origin origin, std::vector<std::string> sources);
  void work(Origin origin, RunSettings s, std::vector<std::string> sources);
  void log(std::string line);
  void end_of_run(Origin origin, bool stopped);

  CheckerApp& app_;
  messages::MessageList& list_;
  RunSink& sink_;
  std::thread thread_;
  std::atomic<bool> thread_live_{false};
  std::atomic<bool> continue_{false};
  // Cleared on destruction, so calls still queued for the GUI find no run.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace cverify::run
