// The compile run: the family's real compiler over the current, the
// marked or all C sources, started through chkpick with the family's
// compile-option file, one file after another on a worker thread; the
// compiler's own output into the log. A compile that fails is listed in
// the message pane with what the compiler said of it (or why it did not
// run), and the run's end counts the files not compiled. It and the
// check run exclude each other.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "checker/cverify/model/checker_app.h"
#include "checker/cverify/model/messages/message_list.h"
#include "checker/cverify/model/run/check_run.h"

namespace cverify::run {

// Everything one compile reads, taken on the GUI thread when the run
// starts.
struct CompileSettings {
  std::string picker;        // <tool root>/bin/chkpick
  std::string compiler;      // <compiler folder>/bin/qcc513s and its siblings
  std::string output;        // the picker's output file in the private folder
  std::string option_file;   // the family's compile-option file
  std::string compiler_messages, preprocessor_messages;
  bool detailed = false;     // the whole argument vector into the log
  // The compiler's working folder: the project's output folder (its "rp"
  // below for the 513 family's other function interface), else the
  // private folder.
  std::string folder;
};

class CompileRun {
 public:
  CompileRun(CheckerApp& app, messages::MessageList& list, RunSink& sink);
  ~CompileRun();
  CompileRun(const CompileRun&) = delete;
  CompileRun& operator=(const CompileRun&) = delete;

  void OnCompileCurrent();
  void OnCompileMarked() { start_list(Origin::kMarked); }
  void OnCompileAll() { start_list(Origin::kAll); }
  void OnCompileAbort();
  CommandLook OnUpdateCompileCurrent();
  CommandLook OnUpdateCompileMarked();
  CommandLook OnUpdateCompileAll();
  CommandLook OnUpdateCompileAbort();

  bool thread_exists() const { return thread_live_.load(); }
  void wait();

  CompileSettings settings_now() const;
  // Makes the working folder when it is missing; false (message 65285)
  // when it cannot be.
  bool EnterCompileFolder(const CompileSettings& s);
  // One file's compile on the calling thread; false when it was not
  // compiled.
  bool RunCompile(const CompileSettings& s, const std::string& source);
  // The line the log shows for a compile: the compiler, its message
  // switches, the option file's switches and the source; nullopt (the
  // error in *error) when the option file cannot be read.
  static std::optional<std::string> shown_line(const CompileSettings& s, const std::string& source, int* error);

  // The windows' side, run on the GUI thread.
  std::function<void(const std::string& line)> add_log_line;
  std::function<std::optional<ActiveSource>()> active_source;
  std::function<bool()> save_modified_sources;
  project::ProjectSession* project = nullptr;
  std::function<void()> finished;
  // Tells whether the check run's worker still exists.
  std::function<bool()> check_thread_exists;

 private:
  void start_list(Origin origin);
  void start_worker(Origin origin, std::string source);
  void work(Origin origin, CompileSettings s, std::string source);
  void end_of_run();
  void log(std::string line);
  void show(std::string text);
  void file_error(const std::string& path, int error);
  // The source's failed compile into the message pane: the finding lines
  // of what the compiler said, or one row with why when it said none.
  void list_failure(const std::string& source, const std::vector<std::string>& said, const std::string& why);
  bool any_thread() const { return thread_live_ || (check_thread_exists && check_thread_exists()); }

  CheckerApp& app_;
  messages::MessageList& list_;
  RunSink& sink_;
  std::thread thread_;
  std::atomic<bool> thread_live_{false};
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace cverify::run
