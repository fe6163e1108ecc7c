#include "platform/spawn_group.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/signals.h"

namespace plat {

namespace {

// The child signals are passed on to; only one runs at a time.
std::atomic<pid_t> g_forwarded{0};

}  // namespace

int set_own_group(posix_spawn_file_actions_t* actions, posix_spawnattr_t* attributes) {
  if (const int e = posix_spawn_file_actions_addopen(actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0); e != 0)
    return e;
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int sig : {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGPIPE, SIGXFSZ}) sigaddset(&defaults, sig);
  sigemptyset(&none);
  int e = posix_spawnattr_setsigdefault(attributes, &defaults);
  if (e == 0) e = posix_spawnattr_setsigmask(attributes, &none);
  if (e == 0) e = posix_spawnattr_setpgroup(attributes, 0);
  if (e == 0) e = posix_spawnattr_setflags(attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  return e;
}

void forward_signals_to(pid_t child) {
  // The group exists once posix_spawn has returned. A signal caught from
  // here on is passed on by the handler; one caught before, here.
  g_forwarded = child;
  pass_signals_to_group(child);
  if (abort_requested()) ::kill(-child, last_abort_signal());
}

namespace {

// Whether a process of the group still runs. A zombie counts as ended:
// its parent is gone, and a parent that never takes its end (a container
// whose first process reaps nothing) would keep it for ever.
bool group_runs(pid_t group) {
  if (::kill(-group, 0) != 0) return false;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return true;
  bool runs = false;
  while (!runs) {
    const dirent* e = ::readdir(proc);
    if (e == nullptr) break;
    if (e->d_name[0] < '1' || e->d_name[0] > '9') continue;
    const std::string path = std::string("/proc/") + e->d_name + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char stat[512];
    const ssize_t n = ::read(fd, stat, sizeof stat - 1);
    ::close(fd);
    if (n <= 0) continue;
    stat[n] = '\0';
    // "pid (name) state ppid pgrp ...": the name may hold blanks and
    // parentheses, the last ')' ends it.
    const char* after = std::strrchr(stat, ')');
    char state = 0;
    long ppid = 0, pgrp = 0;
    if (after != nullptr && std::sscanf(after + 1, " %c %ld %ld", &state, &ppid, &pgrp) == 3)
      runs = pgrp == group && state != 'Z' && state != 'X';
  }
  ::closedir(proc);
  return runs;
}

}  // namespace

bool end_group_rest(pid_t group, int grace_ms) {
  // A group of one's own only: 0 and 1 would name this program's group
  // and every process.
  if (group <= 1) return true;
  const auto left = [group] { return group_runs(group); };
  if (!left()) return true;
  ::kill(-group, SIGTERM);
  for (int waited = 0; waited < grace_ms && left(); waited += 10) ::usleep(10000);
  if (!left()) return true;
  ::kill(-group, SIGKILL);
  // A process SIGKILL ended is gone once its parent took its end: give
  // that a moment, without waiting on a parent that never does.
  for (int waited = 0; waited < 100 && left(); waited += 10) ::usleep(10000);
  return !left();
}

void stop_forwarding(pid_t child) {
  pid_t expected = child;
  if (child > 0 && g_forwarded.compare_exchange_strong(expected, 0)) pass_signals_to_group(0);
}

}  // namespace plat
