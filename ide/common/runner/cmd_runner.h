// The console-command runner (CCmdRunner): a tool is started under the
// launcher UxoTee, its standard output and standard error on one pipe and
// its standard input /dev/null; its lines go to the output window as they
// are written (or its bytes into a file), the IDE's events are served
// meanwhile, and the tool's exit code comes back. Stop sets the event
// UviTee, which the launcher turns into SIGINT for the tool's group.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>

namespace plat {
class NamedEvent;
}

namespace cmn {

inline constexpr const char* kLauncherName = "UxoTee";
inline constexpr const char* kAbortEventName = "UviTee";

class CCmdRunner {
 public:
  // Read size per read of the pipe and the poll's wait.
  static constexpr size_t kReadSize = 512;
  static constexpr int kPollMs = 10;

  CCmdRunner();
  ~CCmdRunner();
  CCmdRunner(const CCmdRunner&) = delete;
  CCmdRunner& operator=(const CCmdRunner&) = delete;

  // Where the output window gets a line (or a message) to show.
  void set_display(std::function<void(const std::string&)> display) { display_ = std::move(display); }
  // The IDE's events, served between two polls of the pipe.
  void set_pump(std::function<void()> pump) { pump_ = std::move(pump); }
  // The folder searched for the launcher before PATH (the IDE's program
  // folder unless set).
  void set_launcher_dir(std::string dir) { launcher_dir_ = std::move(dir); }
  const std::string& launcher_dir() const { return launcher_dir_; }

  // Runs the command text (split by the manager's rule; no shell). With
  // an output file (non-empty) the bytes go there; else, when show, the
  // lines go to the output window. The tool's exit code as the launcher
  // reports it (255: the tool did not start; 128 + the signal that ended
  // it); -1 when nothing could be started or a run is in progress.
  int Run(const std::string& command, const std::string& output_file, bool show);
  // Requests an abort of the current run; nothing when none runs.
  void Stop();
  bool running() const { return pid_ > 0; }
  // The run's event goes (at the run's end, and at ExitInstance).
  void CloseEvent();

  // The launcher this run would start: beside the IDE, else on PATH; empty
  // when neither has it.
  std::string FindLauncher() const;

 private:
  std::function<void(const std::string&)> display_;
  std::function<void()> pump_;
  std::string launcher_dir_;
  std::unique_ptr<plat::NamedEvent> event_;
  std::string event_name_;
  pid_t pid_ = 0;
};

}  // namespace cmn
