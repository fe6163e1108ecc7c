// Execution of the simulated CPU: go, step, the status the debugger polls
// and the cycle and instruction counters.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/sim.h"
#include "targets/wv513f3/target.h"

namespace wv513f3::run {

void set_go_budget(uint32_t budget) { target().go_budget = budget; }
uint32_t go_budget() { return target().go_budget; }

// No run call-back is installed while nothing executes.
void remove_run_callbacks() {}

}  // namespace wv513f3::run

// Not offered until the run loop executes instructions.
extern "C" int32_t Wvdi16ExecReadMode() { return wvdi::not_available(); }
extern "C" void Wvdi16ExecSetMode(int32_t) { wvdi::not_available(); }
extern "C" int32_t WvdiEnvClearTimer() { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvGetCycleEnable() { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvReadTimer(WvdiTimerRecord*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvReadTimerScale(int32_t*) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetCycleEnable(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetTimerScale(int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiExecAbortMCU() { return wvdi::not_available(); }
extern "C" int32_t WvdiExecChkStepGo() { return wvdi::not_available(); }
extern "C" int32_t WvdiExecChkStepOver() { return wvdi::not_available(); }
extern "C" int32_t WvdiExecGetStepRange() { return wvdi::not_available(); }
extern "C" int32_t WvdiExecGoMCU() { return wvdi::not_available(); }
extern "C" int32_t WvdiExecInit() { return wvdi::not_available(); }
extern "C" void WvdiExecOneMCU() { wvdi::not_available(); }
extern "C" int32_t WvdiExecReadStatusMCU(WvdiExecStatus*) { return wvdi::not_available(); }
// A CPU reset; it does nothing while bank 0xFF does not exist, and the
// answer is 0 all the same.
extern "C" int32_t WvdiExecResetMCU(int32_t kind) {
  if (kind == 0) wv513f3::reset_cpu(wv513f3::machine());
  return 0;
}
extern "C" void WvdiExecSetStepRange(int32_t) { wvdi::not_available(); }
extern "C" int32_t WvdiExecStepMCU() { return wvdi::not_available(); }
extern "C" int32_t WvdiExecStepOverMCU() { return wvdi::not_available(); }
extern "C" void WvdiOtherClearAbortFlag() { wvdi::not_available(); }
extern "C" int32_t WvdiOtherGetCycle(WvdiTimerRecord*) { return wvdi::not_available(); }
extern "C" void WvdiOtherSetAbortFlag() { wvdi::not_available(); }
