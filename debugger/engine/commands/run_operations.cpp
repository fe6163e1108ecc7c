/*
 * Turns the run commands into requests for the installed host table. Each run function copies the
 * current session settings into a RunRequest and hands it to one shared helper, which refuses when
 * no host can run it. Watch calls go straight to the table.
 */
#include "debugger/engine/commands/run_operations.h"

#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"

namespace {

inline constexpr uint32_t kErrNotUsable = 287;

// Only the pointer is kept, so the host's table must stay alive while it is installed.
const RunOperations* g_operations = nullptr;

int run(const RunRequest& request) {
  if (!g_operations || !g_operations->run) return err_push(kErrNotUsable);
  return g_operations->run(request);
}

// The settings are read at the moment of the call, so a handler's temporary changes must be in
// place before it.
RunRequest step_request(int32_t kind, int32_t step_mode, uint32_t count) {
  RunRequest r;
  r.kind = kind;
  r.step_mode = step_mode;
  r.count = count;
  r.mask = DebGetStepMask();
  r.int_skip = DebGetStepIntSkip();
  return r;
}

}  // namespace

void install_run_operations(const RunOperations* operations) { g_operations = operations; }

int DebGo() {
  RunRequest r;
  r.kind = kRunRequestGo;
  r.mask = DebGetGoMask();
  r.trace_control = DebGetGoTraceControl();
  return run(r);
}

int DebStepInto(int32_t step_mode, uint32_t count) { return run(step_request(kRunRequestStepInto, step_mode, count)); }
int DebStepOver(int32_t step_mode, uint32_t count) { return run(step_request(kRunRequestStepOver, step_mode, count)); }

// The return run is a go to the caller's return address.
int DebGoReturn(int32_t step_mode) {
  RunRequest r;
  r.kind = kRunRequestReturn;
  // The step mode comes from the caller, but mask and trace are the go's settings, not the step's.
  r.step_mode = step_mode;
  r.mask = DebGetGoMask();
  r.trace_control = DebGetGoTraceControl();
  return run(r);
}

int DebWatchAdd(const WatchRequest& request) {
  return g_operations && g_operations->watch_add ? g_operations->watch_add(request) : 0;
}

int DebWatchCancel(int32_t window, const char* expression) {
  return g_operations && g_operations->watch_cancel ? g_operations->watch_cancel(window, expression) : 0;
}

int run_target_running() {
  return g_operations && g_operations->is_running ? g_operations->is_running() : exec_is_running();
}
