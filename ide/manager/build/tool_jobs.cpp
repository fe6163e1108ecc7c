#include "ide/manager/build/tool_jobs.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include "ide/manager/build/engine.h"
#include "ide/manager/build/source_step.h"
#include "ide/manager/profile/builder.h"
#include "ide/manager/profile/environment_settings.h"
#include "ide/manager/util/command_text.h"
#include "ide/manager/util/host.h"
#include "ide/manager/util/line_splitter.h"
#include "platform/signals.h"
#include "platform/spawn_group.h"
#include "platform/spawn_request.h"

namespace {

enum : int { kOut = 0, kErr = 1 };

bool run_aborted() {
  CManSettings* s = ManGetSettings();
  return (s != nullptr && s->builder().GetAbortFlag()) || plat::abort_requested();
}

// A descriptor that becomes readable when the child ends, so that one
// poll waits for output and ends alike; -1 where the system has none (the
// wait then looks at the children every few milliseconds).
int open_process_fd(pid_t pid) {
#ifdef SYS_pidfd_open
  const long fd = ::syscall(SYS_pidfd_open, pid, 0);
  return fd >= 0 ? static_cast<int>(fd) : -1;
#else
  (void)pid;
  return -1;
#endif
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

struct ManToolJobs::Block : ManLineSink {
  struct Line {
    std::string text;
    int from;  // -1 the engine, else kOut or kErr of the tool
    int colored;
    uint32_t color;
  };
  std::vector<Line> pending;
  bool live = false;

  pid_t pid = -1;
  int pipes[2] = {-1, -1};
  int process_fd = -1;
  ManLineSplitter lines[2] = {ManLineSplitter(false), ManLineSplitter(false)};
  bool running = false, ended = false, has_result = false;
  int tool_result = -1, result = 0;
  std::function<int(int)> finish;

  void engine_line(std::string_view line, int colored, uint32_t color) override {
    put({std::string(line), -1, colored, color});
  }
  void put(Line line) {
    if (live)
      show(line);
    else
      pending.push_back(std::move(line));
  }
  static void show(const Line& l) {
    ManHost& host = ManGetHost();
    if (l.from >= 0)
      host.tool_line(l.text, l.from == kErr ? 1 : 0);
    else if (l.colored)
      host.output_color_line(l.text, l.color);
    else
      host.output_line(l.text);
  }
  void go_live() {
    if (live) return;
    live = true;
    for (const Line& l : pending) show(l);
    pending.clear();
  }
  // The whole lines of a piece the tool wrote; the unended rest waits.
  void tool_bytes(int which, std::string_view bytes) {
    lines[which].feed(bytes, [&](const std::string& line) { put({line, which, 0, 0}); });
  }
  void tool_ended() {
    for (int which : {kOut, kErr})
      if (std::string rest = lines[which].take_rest(); !rest.empty()) put({std::move(rest), which, 0, 0});
  }
};

ManToolJobs::ManToolJobs(int slots) : slots_(slots > 0 ? slots : 1), signals_passed_(plat::abort_signal_count()) {}

ManToolJobs::~ManToolJobs() {
  if (open_ != nullptr) ManSetLineSink(nullptr);
  stopped_tools_ = true;
  for (Block* b : active_) {
    ::kill(-b->pid, SIGINT);
    reap(*b, true);
  }
}

void ManToolJobs::wait_for_slot() {
  advance();
  while (active_.size() >= static_cast<size_t>(slots_)) pump(-1);
}

void ManToolJobs::open_block() {
  blocks_.push_back(std::make_unique<Block>());
  open_ = blocks_.back().get();
  ManSetLineSink(open_);
  advance();
}

void ManToolJobs::close_block(int result) {
  Block* b = open_;
  open_ = nullptr;
  ManSetLineSink(nullptr);
  if (b == nullptr) return;
  b->has_result = true;
  b->result = result;
  if (ManStopsBuild(result)) stop_seen_ = true;
  advance();
}

void ManToolJobs::launch(const std::string& command, std::function<int(int)> finish) {
  Block* b = open_;
  open_ = nullptr;
  ManSetLineSink(nullptr);
  if (b == nullptr) return;
  b->finish = std::move(finish);
  b->ended = true;
  const std::vector<std::string> args = ManSplitCommandText(command);
  // A host that shows the tool's two streams alike gets them through one
  // pipe, in the order the tool wrote them.
  const bool apart = ManGetHost().tool_streams_apart();
  int out[2] = {-1, -1}, err[2] = {-1, -1};
  if (!run_aborted() && !args.empty() && !args[0].empty() && ::pipe2(out, O_CLOEXEC) == 0) {
    if (!apart || ::pipe2(err, O_CLOEXEC) == 0) {
      plat::SpawnRequest request;
      request.program = args[0];
      request.args = args;
      request.search_path = true;
      request.stdout_fd = out[1];
      request.stderr_fd = apart ? err[1] : out[1];
      request.working_folder = ManCurrentFolder();
      request.process_group = plat::SpawnRequest::kOwnGroup;
      int error = 0;
      b->pid = plat::start_program(request, &error);
      close_fd(err[1]);
    }
    close_fd(out[1]);
  }
  if (b->pid > 0) {
    // The signal handler passes signals on to the group of one child
    // only: every stop signal reaches every tool through pump instead.
    plat::stop_forwarding(b->pid);
    b->pipes[kOut] = out[0];
    b->pipes[kErr] = err[0];
    for (int fd : b->pipes)
      if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    b->process_fd = open_process_fd(b->pid);
    b->running = true;
    b->ended = false;
    active_.push_back(b);
    // A stop that came while the tool started reaches it too.
    if (stopped_tools_) ::kill(-b->pid, plat::abort_requested() ? plat::last_abort_signal() : SIGINT);
  } else {
    close_fd(out[0]);
    close_fd(err[0]);
  }
  advance();
}

void ManToolJobs::drain() {
  advance();
  while (!blocks_.empty()) pump(-1);
}

void ManToolJobs::read_output(Block& b, int which) {
  char buffer[16384];
  int& fd = b.pipes[which];
  while (fd >= 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      b.tool_bytes(which, std::string_view(buffer, static_cast<size_t>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // The end, or nothing more for now.
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) close_fd(fd);
    return;
  }
}

void ManToolJobs::reap(Block& b, bool wait) {
  // The end is seen first and taken last: until it is taken the tool's
  // process id, and its group's, name no other program's.
  const plat::EndSeen seen = plat::look_for_end(b.pid, wait);
  if (seen == plat::EndSeen::kRunning) return;
  plat::stop_forwarding(b.pid);
  // A stopped tool's group goes with it: what it left running in the
  // background (which ignores the interrupt) would outlive the run.
  if (seen == plat::EndSeen::kEnded && (stopped_tools_ || run_aborted())) plat::end_group_rest(b.pid);
  const plat::ProgramEnd end = plat::wait_program(b.pid);
  // What the tool wrote before it ended; a program it left running that
  // still holds the pipes is not waited for.
  for (int which : {kOut, kErr}) {
    read_output(b, which);
    close_fd(b.pipes[which]);
  }
  close_fd(b.process_fd);
  b.tool_ended();
  b.running = false;
  b.ended = true;
  if (end.how == plat::ProgramEnd::How::kExited)
    b.tool_result = end.value;
  else if (end.how == plat::ProgramEnd::How::kSignalled)
    b.tool_result = 128 + end.value;
  else
    b.tool_result = -1;
  if (ManStopsBuild(b.tool_result)) stop_seen_ = true;
}

void ManToolJobs::pump(int timeout_ms) {
  std::vector<pollfd> fds;
  std::vector<std::pair<Block*, int>> owners;  // kOut, kErr, or 2 for the process
  bool blind = false;
  for (Block* b : active_) {
    for (int which : {kOut, kErr})
      if (b->pipes[which] >= 0) {
        fds.push_back({b->pipes[which], POLLIN, 0});
        owners.push_back({b, which});
      }
    if (b->process_fd >= 0) {
      fds.push_back({b->process_fd, POLLIN, 0});
      owners.push_back({b, 2});
    } else {
      blind = true;
    }
  }
  if (!fds.empty() || blind) {
    // The abort flag is looked at between waits: a signal ends the wait
    // at once, the Abort command within a fifth of a second.
    int wait = timeout_ms < 0 ? 200 : timeout_ms;
    if (blind && wait > 5) wait = 5;
    const int n = ::poll(fds.data(), fds.size(), wait);
    for (size_t i = 0; n > 0 && i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      auto [b, which] = owners[i];
      if (which != 2) read_output(*b, which);
    }
    for (Block* b : active_) reap(*b, false);
    std::erase_if(active_, [](const Block* b) { return !b->running; });
  }
  // The windows repaint, and an Abort pressed meanwhile is seen below.
  ManGetHost().dispatch_paint();
  stop_tools();
  advance();
}

void ManToolJobs::stop_tools() {
  if (!run_aborted()) return;
  // Every tool of the run is stopped as the Abort command or a stop
  // signal stops the one a run at a time has: its group gets the
  // interrupt, and each stop signal that follows (a tool that ignores
  // SIGINT still ends at the SIGTERM after it).
  const int count = plat::abort_signal_count();
  if (stopped_tools_ && count == signals_passed_) return;
  stopped_tools_ = true;
  stop_seen_ = true;
  signals_passed_ = count;
  const int sig = plat::abort_requested() ? plat::last_abort_signal() : SIGINT;
  for (Block* b : active_) ::kill(-b->pid, sig);
}

void ManToolJobs::take_result(int result) {
  if (first_stop_) return;
  if (ManStopsBuild(result)) {
    first_stop_ = result;
    stop_seen_ = true;
  } else if (result > worst_) {
    worst_ = result;
  }
}

void ManToolJobs::advance() {
  while (!blocks_.empty()) {
    Block& b = *blocks_.front();
    b.go_live();
    if (&b == open_ || b.running) return;
    if (!b.has_result) {
      // The second half runs in the sources' order, inside its block.
      ManSetLineSink(&b);
      b.result = b.finish ? b.finish(b.tool_result) : b.tool_result;
      ManSetLineSink(open_);
      b.has_result = true;
    }
    take_result(b.result);
    blocks_.pop_front();
  }
}
