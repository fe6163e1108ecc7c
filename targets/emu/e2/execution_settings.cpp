// The run-control settings every emulator member keeps alike: the
// initialisation of the run state, the step range mode and the watch
// dog.
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;

}  // namespace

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
extern "C" int32_t WvdiEnvEnableWatchDog() {
  if (target().exec.executing) return wvdi::cb::err_push(kErrWhileRunning);
  target().exec.watchdog = true;
  return 0;
}
extern "C" int32_t WvdiEnvDisableWatchDog() {
  if (target().exec.executing) return wvdi::cb::err_push(kErrWhileRunning);
  target().exec.watchdog = false;
  return 0;
}
extern "C" int32_t WvdiEnvReadWatchDog(int32_t* out) {
  if (out) *out = target().exec.watchdog ? 1 : 0;
  return 0;
}
