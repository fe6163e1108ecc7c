// The watch dog as the members that keep it on the host side have it:
// a flag the emulator takes with the next run, refused while one is on.
#include "targets/emu/state.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"

using namespace emu;

namespace {

inline constexpr uint32_t kErrWhileRunning = 1028;

}  // namespace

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
