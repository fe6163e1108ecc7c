// Runs: a go (to an address), steps and steps over, driven as the
// debugger's execution thread drives them: a start, then polls until the
// run ends.
#include "common/frame/abort.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/run_state.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrAbortFailed = 1043;
// Polls after an abort before the run is ended by force.
inline constexpr long kPollsAfterAbort = 1000000;
inline constexpr size_t kStateTextSize = 32, kCauseTextSize = 2049;

}  // namespace

// Polls the run until it ends. An abort comes after --stop-after polls,
// at an interrupt, or when a restart failed; a target that then never
// stops is given up on as the execution thread does.
void drive_run() {
  const long stop_after = run_state().options.stop_after;
  long polls = 0, since_abort = -1;
  while (exec_is_running()) {
    const bool interrupted = frame::aborted();
    frame::reset_abort();
    const bool asked = (stop_after && polls == stop_after) || interrupted;
    if (since_abort < 0 && asked) {
      exec_abort();
      since_abort = 0;
    }
    const int r = exec_poll();
    ++polls;
    if (since_abort >= 0 && ++since_abort > kPollsAfterAbort) {
      exec_reset_state();
      err_push(kErrAbortFailed);
      return;
    }
    if (r != 0 && since_abort < 0) {
      exec_abort();
      since_abort = 0;
    }
  }
}

namespace {

void say_stop() {
  char state[kStateTextSize], cause[kCauseTextSize];
  exec_state_text(state, sizeof state);
  if (exec_cause_text(cause, sizeof cause, 0) != 0) return;
  say(std::string(state) + ": " + cause);
}

int start_and_drive(int32_t kind, int32_t mode, uint32_t limit) {
  if (exec_start(kind, mode, limit, 0) != 0) return -1;
  drive_run();
  return 0;
}

RunDriver& run_driver() {
  static RunDriver d = start_and_drive;
  return d;
}

Outcome run(int32_t kind, int32_t mode, uint32_t limit) {
  if (run_driver()(kind, mode, limit) != 0) return done();
  say_stop();
  return done();
}

// `.step [N] [line]` and `.over [N] [line]`.
Outcome steps(const Words& w, int32_t kind) {
  uint32_t n = 1;
  int32_t mode = 2;
  size_t i = 1;
  if (i < w.size() && w[i] != "line") {
    if (!count_word(w[i], n)) return usage_of(w);
    ++i;
  }
  if (i < w.size() && w[i] == "line") {
    mode = kModeSourceLine;
    ++i;
  }
  if (i != w.size()) return usage_of(w);
  return run(kind, mode, n);
}

}  // namespace

Outcome go_directive(const Words& w) {
  if (w.size() > 2) return usage_of(w);
  if (w.size() == 2) {
    deb_addr a{};
    if (!address_word(w[1], a)) return usage_of(w);
    if (brk_set_temp(&a) != 0) return done();
  }
  return run(kRunGo, 0, 0);
}

// `.call NAME(ARGS)`: the function run by a go; its result as a batch
// shows it.
Outcome call_directive(const Words& w) {
  if (w.size() < 2) return usage_of(w);
  if (call_func_run(directive_rest().c_str(), 0) != 0) return done();
  run(kRunGo, 0, 0);
  if (const char* result = call_func_result_text(); result && call_func_get_mode() == 1)
    say(std::string("return value is ") + result);
  return done();
}

Outcome step_directive(const Words& w) { return steps(w, kRunStep); }
Outcome over_directive(const Words& w) { return steps(w, kRunStepOver); }

void set_run_driver(RunDriver driver) { run_driver() = driver ? driver : start_and_drive; }

}  // namespace dbgrun
