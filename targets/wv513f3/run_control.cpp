// Execution of the simulated CPU as the debugger's execution thread drives
// it: a go runs the run loop up to the go budget inside the call and the
// debugger goes again while the status says the budget ran out; a step
// runs one instruction. The status record, the timer record and the
// counters, the abort request and the trace-full limit.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/iface/settings.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exec_control.h"
#include "targets/wv513f3/exports_common.h"

namespace wv513f3::run {

void set_go_budget(uint32_t budget) { target().go_budget = budget; }
uint32_t go_budget() { return target().go_budget; }

// No run call-back is installed: the plug-in's events are looked up for
// each run.
void remove_run_callbacks() {}

void clear_counters() {
  wv513f3::clear_counters(machine().run, target().exec);
  plugin::clear_port_cycles();
}

void request_abort() { target().exec.abort = true; }

}  // namespace wv513f3::run

using namespace wv513f3;

namespace {

void go_or_step(RunKind kind) {
  trace_run_started(target().trace);
  run_once(machine(), target().exec, kind, run::go_budget(), plugin::instruction_events());
  // The memory flag is the memory operations'; a run changes the rest.
  wvdi::mark_changed(wvdi::Change::kRegister);
  wvdi::mark_changed(wvdi::Change::kPc);
  wvdi::set_running(true);
}

int32_t read_timer(WvdiTimerRecord* record, bool clear_first) {
  if (!record) return wvdi::cb::err_push(wvdi::kErrParameter);
  if (clear_first) record->word[0] = record->word[1] = record->word[2] = 0;
  fill_timer(*record, target().exec, machine().run);
  return 0;
}

}  // namespace

extern "C" int32_t WvdiExecInit() {
  wvdi::set_running(false);
  run::request_abort();
  wvdi::set_running(false);
  return 0;
}

extern "C" int32_t WvdiExecGoMCU() {
  go_or_step(RunKind::kGo);
  return 0;
}

// A step over is a step: stepping over calls is the debugger's business.
extern "C" int32_t WvdiExecStepMCU() {
  go_or_step(RunKind::kStep);
  return 0;
}
extern "C" int32_t WvdiExecStepOverMCU() {
  go_or_step(RunKind::kStep);
  return 0;
}

extern "C" int32_t WvdiExecAbortMCU() {
  wvdi::set_running(false);
  run::request_abort();
  return 0;
}

extern "C" int32_t WvdiExecResetMCU(int32_t kind) {
  if (kind != 0) return wvdi::not_available();
  // Without bank 0xFF nothing is reset, and the answer is 0 all the same.
  reset_cpu(machine());
  return 0;
}

extern "C" int32_t WvdiExecReadStatusMCU(WvdiExecStatus* out) {
  ExecControl& x = target().exec;
  fill_status(x.status, x, machine().run);
  if (x.status.word[kExecStateWord] == kStateStopped) wvdi::set_running(false);
  if (out) *out = x.status;
  return 0;
}

extern "C" void WvdiExecOneMCU() {}
extern "C" int32_t WvdiExecChkStepGo() { return 0; }
extern "C" int32_t WvdiExecChkStepOver() { return 0; }
extern "C" int32_t WvdiExecGetStepRange() { return 0; }
extern "C" void WvdiExecSetStepRange(int32_t) {}
extern "C" void Wvdi16ExecSetMode(int32_t) {}
extern "C" int32_t Wvdi16ExecReadMode() { return 0; }
extern "C" void WvdiOtherSetAbortFlag() {}
extern "C" void WvdiOtherClearAbortFlag() {}

extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord* record) { return read_timer(record, false); }
extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord* record) { return read_timer(record, true); }

extern "C" int32_t WvdiEnvClearTimer() {
  run::clear_counters();
  return 0;
}

extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return 0; }
extern "C" int32_t WvdiEnvGetCycleEnable() { return 1; }
extern "C" int32_t WvdiEnvSetTimerScale(int32_t) { return 0; }
extern "C" int32_t WvdiEnvReadTimerScale(int32_t* out) {
  if (out) *out = 0;
  return 0;
}

extern "C" int32_t Wvdi16TrcSetBufferFullMode(int32_t mode) {
  ExecControl& x = target().exec;
  x.trace_full_mode = mode == 1;
  x.trace_total = 0;
  return 0;
}
extern "C" int32_t Wvdi16TrcReadBufferFullMode(int32_t* out) {
  if (out) *out = target().exec.trace_full_mode ? 1 : 0;
  return 0;
}
