// UxoTee: runs one program so that the event UviTee (or the event named
// by M513_ABORT_EVENT), which the development environment sets to abort
// a build, reaches it as Ctrl-C.
//
//   UxoTee PROGRAM [ARGUMENT...]
//
// The program (looked up on PATH when its name has no '/') gets the
// launcher's arguments as they are, and runs in the process group the
// launcher leads; while the event is set and the program runs, the group
// gets SIGINT every 100 ms. Exit code: the program's; 255 with no program
// or one that cannot be started; 128 plus the signal for a program a
// signal ended.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/named_event.h"
#include "platform/paths.h"
#include "platform/spawn_request.h"

namespace {

constexpr const char* kAbortEvent = "UviTee";
constexpr auto kInterruptPeriod = std::chrono::milliseconds(100);
constexpr int kNoProgram = 255;

std::atomic<bool> g_child_running{true};

// The launcher outlives the Ctrl-C it sends its own group. A handler, not
// SIG_IGN: the program would inherit an ignored SIGINT and never stop.
void on_interrupt(int) {}

void catch_interrupts() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_interrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
}

// Waits for the event; while it is set and the program runs, the group
// gets SIGINT at each period. The thread never spins: it sleeps in the
// wait, or between two signals.
void watch(std::shared_ptr<plat::NamedEvent> event, pid_t group) {
  for (;;) {
    event->wait();
    while (g_child_running.load() && event->is_set()) {
      ::kill(-group, SIGINT);
      std::this_thread::sleep_for(kInterruptPeriod);
    }
    if (!g_child_running.load()) return;
  }
}

int exit_code(const plat::ProgramEnd& end) {
  switch (end.how) {
    case plat::ProgramEnd::How::kExited: return end.value;
    case plat::ProgramEnd::How::kSignalled: return 128 + end.value;
    case plat::ProgramEnd::How::kNotStarted: break;
  }
  return kNoProgram;
}

}  // namespace

int main(int argc, char** argv) {
  plat::set_argv0(argv[0]);
  if (argc < 2) return kNoProgram;
  catch_interrupts();
  // A session leader leads its group already, and keeps it.
  ::setpgid(0, 0);
  const pid_t group = ::getpgrp();
  plat::SpawnRequest request;
  request.program = argv[1];
  request.args.assign(argv + 1, argv + argc);
  request.search_path = true;
  request.process_group = group;
  int error = 0;
  const pid_t child = plat::start_program(request, &error);
  if (child < 0) return kNoProgram;
  // The starting program may name an event of its own.
  const char* named = std::getenv(plat::kAbortEventVariable);
  const char* event_name = named && *named ? named : kAbortEvent;
  if (std::shared_ptr<plat::NamedEvent> event = plat::NamedEvent::open(event_name)) {
    try {
      std::thread(watch, event, group).detach();
    } catch (...) {
      // Without the thread the program runs unwatched, as without an event.
    }
  }
  const plat::ProgramEnd end = plat::wait_program(child);
  g_child_running.store(false);
  return exit_code(end);
}
