// A run: its start, the go, step and step over that start the target, the
// poll with its continuation rules, and the clean-up when the run ends.
#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/rtos/kernel_breaks.h"
#include "debugger/engine/runhooks/run_hooks.h"
#include "debugger/engine/services/session_hooks.h"

namespace {

// The one run state of the process; code outside this file reaches it through exec_state().
ExecState g_exec;

inline constexpr uint32_t kRegIp = 0x4006;
inline constexpr uint32_t kErrParameter = 6, kErrMcuRunning = 1028;
inline constexpr int32_t kEmulatorGoSleep = 50;

int read_pc(deb_addr* pc) { return reg_get_addr(kRegIp, pc); }

// The poll asks this before each stage, because a stage that restarts the target marks the status
// as running and so makes the later stages skip it.
bool stopped_state(const stop_status& s) { return !stop_not_at_break(&s); }
int32_t cause_of(const stop_status& s) { return s.word[kStopCause]; }
// Changes only the status passed in; the poll later stores it in saved, so the cause text reports
// the rewritten cause.
void set_cause(stop_status& s, int32_t cause) { s.word[kStopCause] = cause; }

// The break report: a client that sees a break's address may let the
// program go on.
int break_report(ExecState& x, stop_status& s) {
  // A pending stop request wins over the client: the callback is not asked, and the stop is
  // reported as an abort whatever its cause was.
  if (x.stop_request) {
    set_cause(s, kCauseAbort);
    return 0;
  }
  const int32_t cause = cause_of(s);
  if (!x.report_on || (cause != kCauseBreakpoint && cause != kCauseHardwareBreak && cause != kCauseDataBreak)) return 0;
  deb_addr at{};
  // For a data break the client gets the address that was accessed, not the program counter.
  if (cause == kCauseDataBreak) at = stop_access_address(&s);
  else stop_status_pc(&s, &at);
  if (x.report_refresh) reg_forget();
  // A non-zero answer from the callback lets the program go on; with zero, or no callback, the
  // stop stands.
  if (!x.report_callback || !x.report_callback(static_cast<int32_t>(at.address))) return 0;
  const int r = exec_detail::go(x);
  stop_status_set_running(&s);
  return r;
}

// A stop of a go: only the target's budget stop (cause 11) goes on, which
// is also where a step taken before a go becomes the go.
int go_continuation(ExecState& x, stop_status& s) {
  if (cause_of(s) != kCauseStep) return 0;
  if (x.stop_request) {
    set_cause(s, kCauseAbort);
    return 0;
  }
  // Calls go_proper and not go, because go would reset special_phase to 0. After the first step of
  // a special go the phase is 1, and go_proper needs that to apply the after entries.
  const int r = exec_detail::go_proper(x);
  stop_status_set_running(&s);
  return r;
}

bool counts_as_step(ExecState& x, const deb_addr& stop) {
  if (x.run_mode != kModeSourceLine) return true;
  const char* file = nullptr;
  uint32_t line = 0;
  if (!line_of_addr(&stop, &file, &line) || !file) return false;
  if (file == x.source_file && line == x.source_line) return false;
  x.source_file = file;
  x.source_line = line;
  return true;
}

int step_continuation(ExecState& x, stop_status& s) {
  if (cause_of(s) != kCauseStep) return 0;
  // While step_over_go is set the target is running through a called function, so a step stop that
  // is not at the return break resumes the go and is not counted.
  if (x.run_kind == kRunStepOver && x.step_over_go) {
    if (s.word[kStopCodeBreakKind] != kBreakStepReturn) {
      const int r = exec_detail::go(x);
      stop_status_set_running(&s);
      return r;
    }
    x.step_over_go = 0;
  }
  deb_addr stop{};
  stop_status_pc(&s, &stop);
  if (counts_as_step(x, stop)) ++x.step_counter;
  // Checked even when the stop did not count, so a limit of 0 ends at the first step stop. It
  // comes before the stop request, so a run that has just done its last step reports the step
  // command and not an abort.
  if (x.step_counter >= static_cast<int32_t>(x.step_limit)) {
    set_cause(s, kCauseStepCommand);
    return 0;
  }
  if (x.stop_request) {
    set_cause(s, kCauseAbort);
    return 0;
  }
  // The return break of the step over just done has served: left armed,
  // a later pass through its address would pass for the next one's return.
  if (x.run_kind == kRunStepOver || CallWvdiExecChkStepOver()) brk_cancel_step_return();
  const int r = x.run_kind == kRunStep ? exec_detail::step(x) : exec_detail::step_over(x);
  stop_status_set_running(&s);
  return r;
}

// A go that a user break (or data break) stopped keeps its GO-until break
// for the next go; every other stop ends the temporary breaks.
bool keeps_temporaries(const ExecState& x, const stop_status& s, const deb_addr& stop) {
  // Tests how the target was last started, not the kind the user asked for: a go whose latest
  // start was a single step does not qualify.
  if (x.last_start != kStartedByGo) return false;
  const int32_t cause = cause_of(s);
  if (cause == kCauseBreakpoint || cause == kCauseHardwareBreak) return brk_kind_at(&stop) == kBreakCode;
  if (cause == kCauseDataBreak) {
    const deb_addr data = stop_access_address(&s);
    return brk_data_at(&data) == 0;
  }
  return false;
}

}  // namespace

ExecState& exec_state() { return g_exec; }

namespace exec_detail {

// last_start changes only when the target accepted the step, so a failed start leaves the earlier
// value.
int step(ExecState& x) {
  if (rtos_prepare_run()) return -1;
  const int32_t r = CallWvdiExecStepMCU();
  if (r == 0) x.last_start = kStartedByStep;
  return r;
}

int go_proper(ExecState& x) {
  if (rtos_prepare_run()) return -1;
  // Special execution works in two phases. Phase 0 applies the before entries; with a step first,
  // the function returns after starting that step, and go_continuation calls it again in phase 1
  // to apply the after entries and go. Without the step both phases run in this one call.
  if (x.special_on && x.special_phase == 0) {
    apply_before_entries(x);
    x.special_phase = 1;
    // The go itself follows when the step stops; without a step first it
    // follows at once.
    if (x.special_step_first) return step(x);
  }
  if (x.special_phase == 1) {
    brk_cancel_step_return();
    apply_after_entries(x);
  }
  x.special_phase = 0;
  const int32_t r = CallWvdiExecGoMCU();
  if (r == 0) x.last_start = kStartedByGo;
  return r;
}

// When the target asks for it and a code break lies at the program counter, the go begins as a
// single step. That step's stop reaches go_continuation, which starts the real go. Special
// execution skips this, as it has its own first step.
int go(ExecState& x) {
  x.special_phase = 0;
  if (CallWvdiExecChkStepGo()) {
    deb_addr pc{};
    if (int r = read_pc(&pc); r != 0) return r;
    if (brk_code_at(&pc) && !x.special_on) return step(x);
  }
  return go_proper(x);
}

// Uses one of three ways: the target's own step over, a plain step when the instruction is no
// call, or a temporary break behind the call followed by a go.
int step_over(ExecState& x) {
  if (CallWvdiExecChkStepOver()) {
    if (rtos_prepare_run()) return -1;
    const int32_t r = CallWvdiExecStepOverMCU();
    if (r == 0) x.last_start = kStartedByStep;
    return r;
  }
  deb_addr pc{};
  if (int r = read_pc(&pc); r != 0) return r;
  int32_t is_call = 0, length = 0;
  if (int r = insn_is_call(&pc, &is_call, &length); r != 0) return r;
  if (!is_call) {
    const int32_t range = CallWvdiExecGetStepRange();
    // The step range is cleared for this one step and restored whether or not the step succeeded.
    CallWvdiExecSetStepRange(0);
    const int r = step(x);
    CallWvdiExecSetStepRange(range);
    return r;
  }
  // The return break goes right behind the call: a 3-byte call at 0x1000 gets it at 0x1003.
  deb_addr next = pc;
  if (int r = addr_add(&next.address, static_cast<uint32_t>(length)); r != 0) return r;
  if (int r = brk_set_step_return(&next); r != 0) return r;
  x.special_phase = 0;
  if (CallWvdiExecChkStepGo()) {
    deb_addr here{};
    if (int r = read_pc(&here); r != 0) return r;
    if (x.special_on) {
      // As a go, the run has its next step stop handled by go_continuation, which lets it run on;
      // the poll then restores run_kind from resume_kind.
      x.run_kind = kRunGo;
      return go_proper(x);
    }
    // With a break on the call itself, the target first steps off it; the go that follows then
    // runs to the return break.
    if (brk_code_at(&here)) {
      x.run_kind = kRunGo;
      return step(x);
    }
    return go_proper(x);
  }
  // Tells step_continuation to keep going until the return break is hit.
  x.step_over_go = 1;
  return go_proper(x);
}

// The common end of a run, also used for failed starts and resets, which pass a null stop: the
// symbol position then stays as it was, and the hook receives the null.
void stopped(ExecState& x, const deb_addr* stop, bool keep_temporaries) {
  if (!keep_temporaries && brk_cancel_temp() == 0) brk_cancel_step_return();
  // A step over that ended elsewhere leaves no break at its return address.
  if (keep_temporaries) brk_cancel_step_return();
  scope_walk_reset();
  if (stop) sym_set_current_position(stop);
  x.running = 0;
  x.status_changed = x.trace_changed = x.monitor_active = 1;
  x.stop_request = 0;
  // Done before the hook, so that it does not start from registers cached during the run.
  reg_forget();
  exec_stop_hook(stop);
}

}  // namespace exec_detail

int exec_start(int32_t kind, int32_t mode, uint32_t step_limit, uint32_t flags) {
  ExecState& x = g_exec;
  if (kind != kRunGo && kind != kRunStep && kind != kRunStepOver) return err_push(kErrParameter);
  // run_kind may turn into a go during a step over; resume_kind keeps the kind that was asked for.
  x.run_kind = x.resume_kind = kind;
  x.step_counter = 0;
  x.step_limit = step_limit;
  x.run_mode = mode;
  // Set before the target starts; each failure below goes through stopped, which clears it again.
  x.running = 1;
  x.stop_request = 0;
  // Its own failures are not reported: a target without the interrupt or
  // trace start control still runs, and what it pushed is dropped.
  const int32_t pending = err_count();
  int started;
  if (kind == kRunGo) {
    started = exec_set_go_options(flags);
    // A special go may begin with a step, so the step options are set as well, with interrupts
    // masked whatever the caller's flags say.
    if (started == 0 && x.special_on) started = exec_set_step_options(flags | 1);
  } else {
    started = exec_set_step_options(flags);
  }
  while (err_count() > pending) err_remove(pending);
  if (started == 0) exec_start_hook(mode);
  // Records the starting line as the reference for counts_as_step.
  if (kind != kRunGo && mode == kModeSourceLine) {
    deb_addr pc{};
    if (int r = read_pc(&pc); r != 0) {
      exec_detail::stopped(x, nullptr, false);
      return r;
    }
    const char* file = nullptr;
    uint32_t line = 0;
    if (line_of_addr(&pc, &file, &line) && file) {
      x.source_file = file;
      x.source_line = line;
    } else {
      x.source_file = "";
      x.source_line = 0;
    }
  }
  int r = 0;
  switch (kind) {
    case kRunGo: r = exec_detail::go(x); break;
    case kRunStep: r = exec_detail::step(x); break;
    case kRunStepOver:
      x.step_over_go = 0;
      r = exec_detail::step_over(x);
      break;
  }
  if (r != 0) exec_detail::stopped(x, nullptr, false);
  return r;
}

int exec_prepare() { return exec_init_hook(); }

// Takes one status reading through the stages in order: break report, end of a called function,
// continuation of the run, kernel break, and last the end of the run. A stop that no stage turns
// back into running ends the run.
int exec_poll() {
  ExecState& x = g_exec;
  if (!x.running) return 0;
  CallWvdiExecOneMCU();
  // Works on a copy, so saved still holds the previous status for the comparisons at the end, and
  // a failed read leaves it unchanged.
  stop_status s = x.saved;
  if (stop_read_status(&s) != 0) return -1;
  int r = 0;
  if (stopped_state(s)) {
    deb_addr stop{};
    stop_status_pc(&s, &stop);
    reg_set_full_pc(stop.address);
    r = break_report(x, s);
  }
  if (stopped_state(s)) {
    // A result of 2 leads to the continuation rules; any other result ends the run with a call
    // cause.
    const int ended = call_func_check_end();
    if (ended == 1) {
      set_cause(s, kCauseCallUnwound);
    } else if (ended != 2) {
      set_cause(s, kCauseCallCommand);
    } else if (x.run_kind == kRunGo) {
      r = go_continuation(x, s);
      // Undoes the switch to a go made by step_over, so the next stop is again judged as a step
      // over.
      x.run_kind = x.resume_kind;
    } else {
      r = step_continuation(x, s);
    }
  }
  if (stopped_state(s)) {
    deb_addr stop{};
    stop_status_pc(&s, &stop);
    int must_step = 0;
    rtos_stop_at_kernel_break(&must_step, &stop.address);
    if (must_step) {
      // The step past the kernel's break location goes on with the same
      // run: preparing it as a new one would clear the kernel's note of
      // the break that hit, which the stop's report reads after the step.
      if (CallWvdiExecStepMCU() == 0) x.last_start = kStartedByStep;
      // Keeps the run alive through this poll; the stop after the kernel step is handled by a
      // later one.
      stop_status_set_running(&s);
    }
    if (int d = rtos_kernel_breaks_clear(); d != 0) return d;
  }
  bool ended = false;
  if (stopped_state(s)) {
    deb_addr stop{};
    stop_status_pc(&s, &stop);
    x.last_stop = stop;
    x.running = 0;
    exec_detail::stopped(x, &stop, keeps_temporaries(x, s, stop));
    ended = true;
  } else if (DebInfoGetDebugType() == kDebugEmulator) {
    // Only the emulator waits here, and only a go waits kEmulatorGoSleep; stepping passes 0.
    deb_sleep(x.run_kind == kRunGo ? kEmulatorGoSleep : 0);
  }
  // The flags compare the new status with the previous one, so they must be set before saved is
  // overwritten. The end of a run raises all three.
  x.status_changed = ended || stop_state_changed(&s, &x.saved);
  x.trace_changed = ended || stop_trace_status_changed(&s, &x.saved);
  x.monitor_active = ended || stop_has_pending_status(&s);
  x.saved = s;
  return r;
}

int exec_is_running() { return g_exec.running; }
int exec_state_changed() { return g_exec.status_changed; }
int exec_monitor_changed() { return g_exec.trace_changed; }
int exec_monitor_active() { return g_exec.monitor_active; }

int exec_abort() {
  // Set before the target is told to abort: if a step or break stop arrives first, the
  // continuation rules see the request and do not restart the target.
  g_exec.stop_request = 1;
  return CallWvdiExecAbortMCU();
}

int exec_reset_target(int32_t kind) { return CallWvdiExecResetMCU(kind); }

int exec_reset_state() {
  CallWvdiExecInit();
  exec_detail::stopped(g_exec, nullptr, false);
  stop_status_init(&g_exec.saved);
  // Clears the whole error list, including errors pushed before the reset.
  err_clear();
  return 0;
}

// Touches the saved status only; the running flag that exec_poll tests stays as it is.
void exec_mark_running() { stop_status_set_running(&g_exec.saved); }

void exec_state_text(char* buffer, size_t size) {
  const stop_status copy = g_exec.saved;
  stop_state_text(&copy, buffer, static_cast<int>(size));
}

int exec_state_kind() { return stop_state_class(&g_exec.saved); }

int exec_cause_text(char* buffer, size_t size, int quiet) {
  // Emptied first, so the error return and the quiet return both leave an empty text.
  if (buffer && size) buffer[0] = 0;
  if (g_exec.running) return err_push(kErrMcuRunning);
  const int32_t cause = cause_of(g_exec.saved);
  if (quiet && (cause == kCauseCallCommand || cause == kCauseStepCommand)) return 0;
  stop_cause_format(&g_exec.saved, buffer, static_cast<int>(size));
  return 0;
}

const stop_status* brk_cause_record() { return &g_exec.saved; }
int exec_stopped_by_call() { return !g_exec.running && cause_of(g_exec.saved) == kCauseCallCommand ? 1 : 0; }
int exec_last_start() { return g_exec.last_start; }
// Reads resume_kind because run_kind can change temporarily during a step over.
int exec_started_kind() { return g_exec.resume_kind; }
int exec_ram_checker_on() { return g_exec.ram_checker_on; }
void exec_set_ram_checker_on(int32_t on) { g_exec.ram_checker_on = on ? 1 : 0; }
int exec_run_mode() { return g_exec.run_mode; }
void exec_last_stop_addr(deb_addr* out) { *out = g_exec.last_stop; }

void exec_trace_state_text(char* buffer, size_t size) {
  const stop_status copy = g_exec.saved;
  stop_trace_state_text(&copy, buffer, static_cast<int>(size));
}

void exec_trace_data_text(char* buffer, size_t size) {
  const stop_status copy = g_exec.saved;
  stop_trace_data_text(&copy, buffer, static_cast<int>(size));
}

void exec_set_busy(int busy) { g_exec.busy = busy; }
int exec_is_busy() { return g_exec.busy; }

void brk_report_set_callback(int32_t (*callback)(int32_t)) { g_exec.report_callback = callback; }
// Has no effect on a run until a callback is set, since break_report ignores a null one.
void brk_report_enable() { g_exec.report_on = 1; }
void brk_report_disable() { g_exec.report_on = 0; }
int brk_report_enabled() { return g_exec.report_on; }
void brk_report_refresh_on() { g_exec.report_refresh = 1; }
void brk_report_refresh_off() { g_exec.report_refresh = 0; }
int brk_report_refresh_get() { return g_exec.report_refresh; }
