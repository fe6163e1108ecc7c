// The run-control settings every emulator member keeps alike: the
// initialisation of the run state and the step range mode.
#include "targets/emu/state.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

extern "C" int32_t WvdiExecInit() {
  target().exec.executing = false;
  target().exec.stepping = false;
  wvdi::set_running(false);
  return 0;
}
extern "C" void WvdiExecOneMCU() {}
extern "C" int32_t WvdiExecChkStepGo() { return 1; }
extern "C" int32_t WvdiExecGetStepRange() { return target().exec.step_range_mode; }
extern "C" void WvdiExecSetStepRange(int32_t mode) { target().exec.step_range_mode = mode; }
