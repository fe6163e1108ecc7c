// The host's run operations: the debugger core starts a run on its
// execution thread and waits until the stop has been processed, and keeps
// the watch windows. The run commands reach both only through the table a
// host installs, filled from the session's go and step settings.
#pragma once

#include <cstdint>

// What a run is: a go, a step into, a step over, or a go until the current
// function returns.
inline constexpr int32_t kRunRequestGo = 1, kRunRequestStepInto = 2, kRunRequestStepOver = 3, kRunRequestReturn = 4;

struct RunRequest {
  int32_t kind = kRunRequestGo;
  int32_t step_mode = 0;   // 1 line, 2 instruction, 3 automatic
  uint32_t count = 1;      // the steps to do
  int32_t mask = 0;        // 1: interrupts masked (the go's or the step's setting)
  int32_t trace_control = 0;  // a go's: 2 the trace runs
  int32_t int_skip = 0;    // a step's: 4 skips the interrupt at its start
};

struct WatchRequest {
  const char* expression = nullptr;
  int32_t window = 1;    // 1 to 4
  int32_t radix = -1;    // -1: the window's own
  int32_t language = -1; // 0 automatic, 1 C, 2 assembler, -1 the window's own
  int32_t type = -1;     // 4 byte, 6 word, 8 long, 13 single, 14 double, -1 by the expression
  int32_t monitoring = 1;
  int32_t first = -1, last = -1;  // the index range, -1 for none
};

struct RunOperations {
  // Runs and returns after the stop was processed and its status printed:
  // 0, or -1 after the run's errors.
  int (*run)(const RunRequest& request);
  // Whether the target program runs now.
  int (*is_running)();
  int (*watch_add)(const WatchRequest& request);
  // A null expression removes every expression of the window.
  int (*watch_cancel)(int32_t window, const char* expression);
};

// Installs the host's table (null: no host; a run is then refused with 287,
// the watches do nothing). A null entry behaves as without a host.
void install_run_operations(const RunOperations* operations);

// The runs as the handlers start them, with the session's settings.
int DebGo();
int DebStepInto(int32_t step_mode, uint32_t count);
int DebStepOver(int32_t step_mode, uint32_t count);
int DebGoReturn(int32_t step_mode);
int DebWatchAdd(const WatchRequest& request);
int DebWatchCancel(int32_t window, const char* expression);
// The execution thread's running flag, or the engine's without a host.
int run_target_running();
