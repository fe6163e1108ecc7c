// Interrupts and crashes. Interrupt-like signals only raise a flag that the
// tool polls; crash signals never return: they write the tool's fixed
// lines, remove the files registered for clean-up and end with exit 3 (in
// the fuzzing build, M513_FUZZ, the process then dies of the signal).
#pragma once

#include <csignal>
#include <string>

namespace plat {

struct SignalSetup {
  // Set to 1 by SIGINT, SIGTERM, SIGQUIT and SIGHUP. Without a flag those
  // signals keep their default action, so an interrupt still ends the tool.
  volatile std::sig_atomic_t* abort_flag = nullptr;
  // Written with write(2) to standard output on SIGSEGV, SIGILL, SIGFPE and
  // SIGBUS before the clean-up; copied (up to 4 KiB), so the caller's text
  // may go away.
  std::string crash_text;
};

// Installs (or re-installs) the handlers with sigaction; SIGPIPE and
// SIGXFSZ are ignored, so such writes fail as writes.
void install_signals(const SignalSetup& setup);

// Makes a bus error inside a registered input mapping (platform/
// mapped_input) mend the mapping instead of ending the process; any other
// bus error goes where it went before (the crash handler, a handler
// installed earlier, or the default action). install_signals does the same
// for its own SIGBUS handler.
void guard_bus_errors();

// The abort flag of the installed setup is set: readers and other waits of
// the platform layer stop on it (a tool still ends the run itself).
bool abort_requested();

// The interrupt signal that raised the abort flag last (SIGINT when none
// did: the flag was raised otherwise).
int last_abort_signal();

// How many interrupt signals the handlers have taken: a run that passes
// them on to several children's groups itself tells a new one by the
// change.
int abort_signal_count();

// While a child leads a process group of its own (plat::run_program with
// SpawnOptions::own_group), each interrupt signal caught is passed on to
// that group as it arrives, so that Ctrl-C at the terminal, which reaches
// only this program's group, stops the child and the programs it started
// too. 0 passes nothing on.
void pass_signals_to_group(int group);

// For the length of a long run in a program that left the interrupt
// signals at their default actions (a module's build inside the IDE or
// another host that takes no signals itself): those signals raise an
// abort flag that every copy of this layer in the process sees
// (abort_requested, also in the modules linked with their own copy)
// instead of ending the program at once, and are passed on to the group
// of a child as pass_signals_to_group says, so that the run can end the
// tools it started and remove their files. When the watch ends the
// signals are as they were, and one that came meanwhile ends the program
// as it would have. A signal the program handles or ignores itself is
// left to it. Watches overlap, on one thread or on several (a save of the
// settings on a worker thread during a build): the first takes the
// signals, the last to end gives them back.
class StopSignalWatch {
 public:
  StopSignalWatch();
  ~StopSignalWatch();
  StopSignalWatch(const StopSignalWatch&) = delete;
  StopSignalWatch& operator=(const StopSignalWatch&) = delete;
};

// Files the crash handler removes. Registering the same name twice keeps
// one entry; names longer than the fixed slot are refused (false).
bool register_cleanup_file(const std::string& path);
void unregister_cleanup_file(const std::string& path);
// Removes every registered file now, as the crash handler does, for a
// program that ends at once without running its destructors (_Exit).
// Safe in a signal handler.
void remove_cleanup_files();

// Writes every byte to fd, resuming after interrupted or short writes,
// with nothing but write(2): safe in a signal handler and with no memory
// left. The count written (less than size after a failure).
size_t write_fully(int fd, const char* data, size_t size);

}  // namespace plat
