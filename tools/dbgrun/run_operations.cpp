// The command language's runs on the console: the run started as the
// execution thread starts it, polled by the host's drive until the stop,
// then the stop's text and a called function's result printed as the core
// prints them. The console has no watch window.
#include "tools/dbgrun/run_operations.h"

#include <string>

#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/commands/run_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "tools/dbgrun/directives.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrNoCaller = 277;
inline constexpr size_t kStatusTextSize = 2049;
// The start's flags: interrupts masked, the trace on at once, the interrupt
// at a step's start skipped.
inline constexpr uint32_t kStartMasked = 1, kStartTrace = 2, kStartSkipInterrupt = 4;

// Without a source window the automatic mode steps by instruction.
int32_t exec_mode_of(int32_t step_mode) { return step_mode == kStepLine ? kModeSourceLine : kStepInstruction; }

void print_stop() {
  // A system call's end is its handler's to tell: it prints the result.
  if (exec_stopped_by_call() && !call_func_by_command()) return;
  char text[kStatusTextSize] = {};
  if (exec_cause_text(text, sizeof text, 0) == 0 && text[0]) DebPrintText(text);
  if (!exec_stopped_by_call()) return;
  const char* result = call_func_result_text();
  // A client waiting for the result is told instead, once.
  if (CallEndCallback told = call_func_get_callback()) {
    call_func_set_callback(nullptr);
    told(call_func_name(), result);
    return;
  }
  if (call_func_get_mode() == 1 && result && *result) DebPrintText((std::string("return value is ") + result).c_str());
}

int start_and_wait(int32_t kind, int32_t mode, uint32_t count, uint32_t flags) {
  if (exec_start(kind, mode, count, flags) != 0) return -1;
  drive_run();
  print_stop();
  return err_count() ? -1 : 0;
}

int go_flags(const RunRequest& r) {
  return (r.mask == kMaskOn ? kStartMasked : 0) | (r.trace_control == kTraceOn ? kStartTrace : 0);
}

// A go to the current function's return address, held by a temporary break.
int go_return(const RunRequest& r) {
  deb_addr back{};
  int found = 0;
  if (stack_caller_pc(&back, &found) != 0) return -1;
  if (!found) return err_push(kErrNoCaller);
  if (brk_set_temp(&back) != 0) return -1;
  const int result = start_and_wait(kRunGo, 0, 0, go_flags(r));
  const int cancelled = brk_cancel_temp();
  return result != 0 ? result : cancelled;
}

int run(const RunRequest& r) {
  switch (r.kind) {
    case kRunRequestGo:
      return start_and_wait(kRunGo, 0, 0, go_flags(r));
    case kRunRequestReturn:
      return go_return(r);
    default: {
      const uint32_t flags =
          (r.mask == kMaskOn ? kStartMasked : 0) | (r.int_skip == kIntSkipOn ? kStartSkipInterrupt : 0);
      const int32_t kind = r.kind == kRunRequestStepInto ? kRunStep : kRunStepOver;
      return start_and_wait(kind, exec_mode_of(r.step_mode), r.count, flags);
    }
  }
}

constexpr RunOperations kOperations{run, exec_is_running, nullptr, nullptr};

}  // namespace

void install_run_operations() { ::install_run_operations(&kOperations); }

}  // namespace dbgrun
