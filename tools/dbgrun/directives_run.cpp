// Runs: a go (to an address), steps and steps over, handed to the
// debugger module's execution thread and waited for as its GO and STEP
// commands wait, so each stop is the module's: reported, refreshed, a
// break's command list run.
#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/call/call_command.h"
#include "debugger/engine/exec/exec_control.h"
#include "tools/dbgrun/directives.h"
#include "tools/dbgrun/words.h"

namespace dbgrun {
namespace {

inline constexpr size_t kStateTextSize = 32, kCauseTextSize = 2049;

void say_stop() {
  char state[kStateTextSize], cause[kCauseTextSize];
  exec_state_text(state, sizeof state);
  if (exec_cause_text(cause, sizeof cause, 0) != 0) return;
  say(std::string(state) + ": " + cause);
}

// The run on the execution thread: 0 when it ran.
int run_on_core(int32_t kind, int32_t mode, uint32_t limit) {
  CDebCore* core = DebGetCore();
  if (!core) return -1;
  RunSetup s;
  s.kind = kind;
  s.step_unit = kind == kExecGo ? 0 : mode;
  s.count = limit;
  return core->RunAndWait(s);
}

Outcome run(int32_t kind, int32_t mode, uint32_t limit) {
  if (run_on_core(kind, mode, limit) != 0) return done();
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

}  // namespace dbgrun
