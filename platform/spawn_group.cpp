#include "platform/spawn_group.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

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

void stop_forwarding(pid_t child) {
  pid_t expected = child;
  if (child > 0 && g_forwarded.compare_exchange_strong(expected, 0)) pass_signals_to_group(0);
}

}  // namespace plat
