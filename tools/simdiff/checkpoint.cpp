#include "tools/simdiff/checkpoint.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace simdiff {
namespace {

inline constexpr char kRunAgain = 'r';

bool write_byte(int fd, char c) {
  for (;;) {
    const ssize_t n = ::write(fd, &c, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

// The byte the original sends, or 0 when it closed the pipe (it went on,
// or it is gone).
char read_byte(int fd) {
  char c = 0;
  for (;;) {
    const ssize_t n = ::read(fd, &c, 1);
    if (n == 1) return c;
    if (n < 0 && errno == EINTR) continue;
    return 0;
  }
}

int wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return status;
}

}  // namespace

Checkpoint::Role Checkpoint::take() {
  drop();
  // A copy that is dropped must not write again what the original still
  // holds in its buffers.
  std::fflush(stdout);
  std::fflush(stderr);
  // A copy gone before it was told anything must not end the original.
  std::signal(SIGPIPE, SIG_IGN);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return Role::kNone;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return Role::kNone;
  }
  if (pid == 0) {
    ::close(fds[1]);
    const char told = read_byte(fds[0]);
    ::close(fds[0]);
    if (told != kRunAgain) ::_exit(0);
    return Role::kReplay;
  }
  ::close(fds[0]);
  pipe_ = fds[1];
  copy_ = pid;
  return Role::kKept;
}

void Checkpoint::drop() {
  if (copy_ < 0) return;
  ::close(pipe_);
  wait_for(copy_);
  copy_ = -1;
  pipe_ = -1;
}

void Checkpoint::hand_over() {
  if (copy_ < 0) {
    std::fprintf(stderr, "simdiff: no checkpoint to run the steps again from\n");
    ::_exit(2);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const bool told = write_byte(pipe_, kRunAgain);
  ::close(pipe_);
  const int status = wait_for(copy_);
  if (told && status >= 0 && WIFEXITED(status)) ::_exit(WEXITSTATUS(status));
  if (status >= 0 && WIFSIGNALED(status))
    std::fprintf(stderr, "simdiff: the steps run again from their start ended on signal %d\n", WTERMSIG(status));
  else
    std::fprintf(stderr, "simdiff: the steps could not be run again from their start\n");
  ::_exit(2);
}

}  // namespace simdiff
