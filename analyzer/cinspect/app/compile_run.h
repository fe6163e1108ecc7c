// The compile run: every C source of the open project compiled, one after
// the other on a worker thread, by the compiler of the selected family,
// with each command and the compiler's output shown in the message bar
// while the window stays responsive. The worker reads nothing of the
// application: the run's jobs are made on the interface thread before it
// starts, and everything it shows goes back through the post hook.
// Also the 513 compiler's version check.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analyzer/cinspect/bars/message_bar.h"
#include "analyzer/cinspect/options/tool_env.h"

namespace cinspect {

class CInspectApp;

// One source's compile as the run words are made of it.
struct CompileSetup {
  int family = FAMILY_513;
  std::string compiler;                     // the program file
  std::vector<std::string> message_switch;  // BuildMessageFileSwitch
  std::string chip;
  int memory_model = -1, ramconst = 0, rp = 0;  // the 513 family's
  std::string option_file;
  std::vector<std::string> include_switches, macro_switches;
  bool prepro_flag = false;
  std::string source;
};
// The child's argument vector (the compiler first).
std::vector<std::string> compile_words(const CompileSetup& s);
// The line shown for a compile: the run words with the option file's
// lines in place of "-f FILE".
std::string echo_line(const CompileSetup& s, const std::vector<std::string>& option_lines);
// The option file's lines up to an empty line or the end; false when it
// cannot be read (*error the errno).
bool read_option_lines(const std::string& path, std::vector<std::string>& lines, int* error);

// The compiler's output as the message bar gets it: pieces joined across
// reads, cut into lines (diagnostics in two, their head highlighted).
class CompilerOutput {
 public:
  // With keep_partial the unfinished rest waits for the next piece.
  std::vector<MessageLine> append(std::string_view text, bool keep_partial);
  void clear() { pending_.clear(); }
  const std::string& pending() const { return pending_; }

 private:
  std::string pending_;
};

// "V30L" and what follows: V30L05R02 gives 300502, V30L13 301300; 0 when
// the text holds no version.
int parse_compiler_version(std::string_view banner);
// Runs "qcc513s -V" under the compiler folder and reads its version.
int CheckCompilerVersion(const CompilerToolEnv& env513);
// Accepted above 301399. The warning to show, "" for none: 3569 for a
// missing compiler, 3932 for an old one while register passing is on.
struct VersionReport {
  bool accepted = false;
  std::string warning;
};
VersionReport ReportCompilerVersion(int version, int rp_flag);
// "V30L13R02" of 301302; "V30L13" of 301300.
std::string version_text(int version);

class CompileRun {
 public:
  struct Hooks {
    // Runs a call on the interface thread, in the order posted.
    std::function<void(std::function<void()>)> post;
    // On the interface thread: the lines for the message bar.
    std::function<void(const std::vector<MessageLine>&)> lines;
    // On the interface thread, when the run is over (its stop window
    // closes, the project tree is refreshed).
    std::function<void()> finished;
  };
  CompileRun(CInspectApp& app, Hooks hooks);
  ~CompileRun();
  CompileRun(const CompileRun&) = delete;
  CompileRun& operator=(const CompileRun&) = delete;

  // The compile command: empties the message bar, writes the family's
  // option file (a failure asks whether to go on) and starts the worker.
  // False when nothing was started.
  bool StartCompile();
  // The stop command: the run ends before its next source.
  void request_stop();
  bool running() const { return running_->load(); }
  // Waits for the worker (the program's end, tests).
  void join();

  // What the worker needs, made on the interface thread.
  struct Job {
    CompileSetup setup;
  };
  struct Plan {
    std::vector<Job> jobs;
    std::string working_folder;
    std::vector<std::string> environment;  // the child's whole environment
    std::string completion_text, stop_text, start_failed_text;
  };
  Plan make_plan() const;

 private:
  void worker(Plan plan);
  void compile_one(const Plan& plan, const Job& job, CompilerOutput& out);
  void show(std::vector<MessageLine> lines);

  CInspectApp& app_;
  std::shared_ptr<Hooks> hooks_;
  std::thread thread_;
  // Falls in the posted end, as the analyser run's does.
  std::shared_ptr<std::atomic<bool>> running_ = std::make_shared<std::atomic<bool>>(false);
  std::atomic<bool> stop_{false};
};

}  // namespace cinspect
