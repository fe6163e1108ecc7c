#include "ide/common/runner/cmd_runner.h"


#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "ide/manager/util/line_splitter.h"
#include "ide/common/shell/texts.h"
#include "ide/manager/util/command_text.h"
#include "platform/child_environment.h"
#include "platform/named_event.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/signals.h"
#include "platform/spawn_group.h"
#include "platform/spawn_request.h"

namespace cmn {
namespace {

using Clock = std::chrono::steady_clock;

// One pass of the loop reads at most this long before the IDE's events
// are served again: a tool that writes fast is drained at the pipe's pace,
// and the window still repaints and takes the Stop command.
constexpr auto kReadSlice = std::chrono::milliseconds(10);

// Names tried for a run's event before it runs without one.
constexpr int kEventNameTries = 64;

bool is_executable_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

int exit_code_of(const plat::ProgramEnd& end) {
  switch (end.how) {
    case plat::ProgramEnd::How::kExited: return end.value;
    case plat::ProgramEnd::How::kSignalled: return 128 + end.value;
    case plat::ProgramEnd::How::kNotStarted: break;
  }
  return -1;
}

// A part of a name no other program can foresee.
std::string random_suffix() {
  static std::mt19937_64 draw{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(draw()));
  return text;
}

}  // namespace

CCmdRunner::CCmdRunner() : launcher_dir_(plat::program_dir()) {}

CCmdRunner::~CCmdRunner() { CloseEvent(); }

std::string CCmdRunner::FindLauncher() const {
  if (!launcher_dir_.empty()) {
    const std::string beside = plat::join(launcher_dir_, kLauncherName);
    if (is_executable_file(beside)) return beside;
  }
  plat::SpawnRequest request;
  request.program = kLauncherName;
  request.search_path = true;
  return plat::program_file(request).value_or("");
}

int CCmdRunner::Run(const std::string& command, const std::string& output_file, bool show) {
  // A run asked for from an event served while one runs starts nothing.
  if (pid_ > 0) return -1;
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return -1;
  const int read_end = pipe_ends[0], write_end = pipe_ends[1];
  ::fcntl(read_end, F_SETFL, ::fcntl(read_end, F_GETFL) | O_NONBLOCK);

  // An output file that cannot be made sends the output to the window.
  plat::OutputFile file;
  if (!output_file.empty()) file.open(output_file, "wb");

  // The event is this run's own, made new for it and removed at its end:
  // its name goes to the launcher in the environment. A name already taken
  // (an event a program that died left behind, maybe another user's, which
  // could not even be opened, and whose Stop would then reach nothing) is
  // passed over for the next.
  static std::atomic<unsigned> events{0};
  const std::string own = std::string(kAbortEventName) + "." + std::to_string(::getpid()) + "." +
                          std::to_string(events++);
  event_name_ = own;
  event_ = plat::NamedEvent::create_new(event_name_);
  for (int tries = 1; !event_ && tries < kEventNameTries; ++tries) {
    event_name_ = own + "." + random_suffix();
    event_ = plat::NamedEvent::create_new(event_name_);
  }
  if (event_) {
    plat::set_child_variable(plat::kAbortEventVariable, event_name_);
  } else {
    plat::remove_child_variable(plat::kAbortEventVariable);
  }
  struct EventOfTheRun {
    CCmdRunner* runner;
    ~EventOfTheRun() { runner->CloseEvent(); }
  } event_of_the_run{this};

  const std::string launcher = FindLauncher();
  if (launcher.empty()) {
    if (display_) display_(text_with(kStrLauncherMissing, kLauncherName));
    ::close(read_end);
    ::close(write_end);
    file.discard();
    return -1;
  }

  std::vector<std::string> args = ManSplitCommandText(command);
  args.insert(args.begin(), launcher);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  int error = plat::set_own_group(&actions, &attributes);
  if (error == 0) error = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, write_end, STDOUT_FILENO);
  if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, write_end, STDERR_FILENO);
  pid_t pid = -1;
  if (error == 0) {
    plat::ChildEnvironment environment;
    error = posix_spawn(&pid, launcher.c_str(), &actions, &attributes, argv.data(), environment.block());
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(write_end);
  if (error != 0) {
    ::close(read_end);
    file.discard();
    return -1;
  }
  pid_ = pid;
  plat::forward_signals_to(pid);

  ManLineSplitter lines;
  const ManLineSplitter::Sink sink = [&](const std::string& line) {
    if (show && display_) display_(line);
  };
  bool launcher_running = true, stopping = false;
  int code = -1;
  char buffer[kReadSize + 1];
  for (;;) {
    // A stop signal to the program (platform/signals: the host's handler
    // or a module's watch during its run) ends the tool as Stop does.
    if (!stopping && plat::abort_requested()) {
      stopping = true;
      Stop();
    }
    if (launcher_running) {
      // The end is seen, the signals passed on stop, and only then is the
      // end taken: once it is, the group's id may name another program's.
      const plat::EndSeen seen = plat::look_for_end(pid, false);
      if (seen == plat::EndSeen::kEnded) {
        code = exit_code_of(plat::wait_program(pid));
        launcher_running = false;
      } else if (seen == plat::EndSeen::kNoChild) {
        launcher_running = false;
      }
    }
    pollfd p{read_end, POLLIN, 0};
    ::poll(&p, 1, kPollMs);
    bool found = false;
    const Clock::time_point slice_end = Clock::now() + kReadSlice;
    for (;;) {
      const ssize_t n = ::read(read_end, buffer, kReadSize);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      found = true;
      if (file.is_open()) {
        std::fwrite(buffer, 1, static_cast<size_t>(n), file.stream());
      } else {
        // The text of a read ends at its first NUL.
        const size_t size = ::strnlen(buffer, static_cast<size_t>(n));
        lines.feed(std::string_view(buffer, size), sink);
      }
      if (Clock::now() >= slice_end) break;
    }
    if (pump_) pump_();
    if (!launcher_running && !found) break;
  }
  if (show && !file.is_open()) {
    const std::string rest = lines.take_rest();
    if (!rest.empty() && display_) display_(rest);
  }
  plat::stop_forwarding(pid);
  ::close(read_end);
  file.finish(true);
  pid_ = 0;
  if (pump_) pump_();
  return code;
}

void CCmdRunner::Stop() {
  if (event_) event_->set();
}

void CCmdRunner::CloseEvent() {
  if (!event_) return;
  event_.reset();
  plat::NamedEvent::unlink(event_name_);
}

}  // namespace cmn
