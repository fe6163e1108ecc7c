#include "platform/spawn_request.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/child_environment.h"
#include "platform/paths.h"
#include "platform/spawn_group.h"

namespace plat {

namespace {

bool is_executable_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A failed start as posix_spawn tells it, with the file actions and the
// attributes released whatever happened.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attr_);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attr_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  int apply(const SpawnRequest& r) {
    int e = 0;
    if (r.stdout_fd >= 0 && r.stdout_fd != STDOUT_FILENO)
      e = posix_spawn_file_actions_adddup2(&actions_, r.stdout_fd, STDOUT_FILENO);
    if (e == 0 && r.stderr_to_stdout)
      e = posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
    else if (e == 0 && r.stderr_fd >= 0 && r.stderr_fd != STDERR_FILENO)
      e = posix_spawn_file_actions_adddup2(&actions_, r.stderr_fd, STDERR_FILENO);
    // Entered by the child between fork and exec: this process's folder
    // is never changed, so its other threads never see another one.
    if (e == 0 && !r.working_folder.empty())
      e = posix_spawn_file_actions_addchdir_np(&actions_, r.working_folder.c_str());
    if (e == 0 && r.process_group == SpawnRequest::kOwnGroup) {
      e = set_own_group(&actions_, &attr_);
    } else if (e == 0 && r.process_group != SpawnRequest::kInherit) {
      e = posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETPGROUP);
      if (e == 0) e = posix_spawnattr_setpgroup(&attr_, r.process_group);
    }
    return e;
  }
  posix_spawn_file_actions_t* actions() { return &actions_; }
  posix_spawnattr_t* attr() { return &attr_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attr_;
};

}  // namespace

std::optional<std::string> program_file(const SpawnRequest& r) {
  if (!r.search_path || r.program.find('/') != std::string::npos) return r.program;
  if (r.program.empty()) return std::nullopt;
  // The folders the child itself would search, as a shell started in its
  // environment would.
  std::optional<std::string> path;
  if (r.environment) {
    for (const std::string& e : *r.environment)
      if (e.compare(0, 5, "PATH=") == 0) path = e.substr(5);
  } else {
    path = child_env("PATH");
  }
  if (!path) return std::nullopt;
  size_t from = 0;
  for (;;) {
    const size_t colon = path->find(':', from);
    const std::string_view dir =
        std::string_view(*path).substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    const std::string candidate = dir.empty() ? "./" + r.program : join(dir, r.program);
    if (is_executable_file(candidate)) return candidate;
    if (colon == std::string::npos) return std::nullopt;
    from = colon + 1;
  }
}

pid_t start_program(const SpawnRequest& r, int* error) {
  const std::optional<std::string> file = program_file(r);
  if (!file) {
    *error = ENOENT;
    return -1;
  }
  std::vector<std::string> words = r.args;
  if (words.empty()) words.push_back(r.program);
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  SpawnSetup setup;
  if (const int e = setup.apply(r); e != 0) {
    *error = e;
    return -1;
  }
  std::fflush(stdout);
  pid_t pid = -1;
  ChildEnvironment environment;
  char** envp = environment.block();
  std::vector<std::string> own_entries;
  std::vector<char*> own_block;
  if (r.environment) {
    own_entries = *r.environment;
    for (std::string& e : own_entries) own_block.push_back(e.data());
    own_block.push_back(nullptr);
    envp = own_block.data();
  }
  if (const int e = ::posix_spawn(&pid, file->c_str(), setup.actions(), setup.attr(), argv.data(), envp); e != 0) {
    *error = e;
    return -1;
  }
  *error = 0;
  if (r.process_group == SpawnRequest::kOwnGroup) forward_signals_to(pid);
  return pid;
}

EndSeen look_for_end(pid_t pid, bool wait) {
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | (wait ? 0 : WNOHANG)) == 0)
      return info.si_pid == pid ? EndSeen::kEnded : EndSeen::kRunning;
    if (errno != EINTR) return EndSeen::kNoChild;
  }
}

bool wait_ended(pid_t pid) { return look_for_end(pid, true) == EndSeen::kEnded; }

ProgramEnd wait_program(pid_t pid) {
  ProgramEnd end;
  int status = 0;
  // The signals passed on stop before the end is taken: once it is, the
  // group's id may name another program's group.
  if (wait_ended(pid)) stop_forwarding(pid);
  for (;;) {
    if (::waitpid(pid, &status, 0) == pid) break;
    if (errno != EINTR) {
      end.value = errno;
      stop_forwarding(pid);
      return end;
    }
  }
  stop_forwarding(pid);
  if (WIFEXITED(status)) {
    end.how = ProgramEnd::How::kExited;
    end.value = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.how = ProgramEnd::How::kSignalled;
    end.value = WTERMSIG(status);
  }
  return end;
}

ProgramEnd run_program(const SpawnRequest& r) {
  int error = 0;
  const pid_t pid = start_program(r, &error);
  if (pid < 0) {
    ProgramEnd end;
    end.value = error;
    return end;
  }
  return wait_program(pid);
}

int read_pieces(int fd, const std::function<void(std::string_view)>& piece, size_t max_piece) {
  if (max_piece == 0) max_piece = 1;
  std::string pending;
  char buffer[8192];
  int failure = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    if (n == 0) break;
    pending.append(buffer, static_cast<size_t>(n));
    size_t from = 0;
    for (;;) {
      const size_t nl = pending.find('\n', from);
      if (nl == std::string::npos) break;
      piece(std::string_view(pending).substr(from, nl + 1 - from));
      from = nl + 1;
    }
    while (pending.size() - from >= max_piece) {
      piece(std::string_view(pending).substr(from, max_piece));
      from += max_piece;
    }
    pending.erase(0, from);
  }
  if (!pending.empty()) piece(pending);
  return failure;
}

ProgramEnd run_with_output(SpawnRequest request, const std::function<void(std::string_view)>& piece) {
  int fds[2];
  ProgramEnd end;
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    end.value = errno;
    return end;
  }
  request.stdout_fd = fds[1];
  request.stderr_to_stdout = true;
  int error = 0;
  const pid_t pid = start_program(request, &error);
  // Only the child holds the write end now: the pipe ends when it does.
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    end.value = error;
    return end;
  }
  read_pieces(fds[0], piece);
  ::close(fds[0]);
  return wait_program(pid);
}

}  // namespace plat
