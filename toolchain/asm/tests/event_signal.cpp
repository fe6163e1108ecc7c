// Test helper: creates the named event, signals it, runs the given command
// and reports its exit status as its own, so a test can check that a tool
// started with "$$$name" stops on the event.
//
//   qasm_event_signal NAME PROGRAM ARGS...
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/named_event.h"

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qasm_event_signal NAME PROGRAM ARGS...\n");
    return 125;
  }
  auto event = plat::NamedEvent::create(argv[1]);
  if (!event) {
    std::fprintf(stderr, "cannot create event %s\n", argv[1]);
    return 125;
  }
  event->set();
  pid_t pid;
  int rc = posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ);
  int status = 0;
  if (rc == 0) waitpid(pid, &status, 0);
  plat::NamedEvent::unlink(argv[1]);
  if (rc != 0) return 125;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
