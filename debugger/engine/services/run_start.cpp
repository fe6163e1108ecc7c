#include "debugger/engine/services/run_start.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"

namespace {

inline constexpr int32_t kInterruptGo = 0, kInterruptStep = 1;
inline constexpr int32_t kTraceStartAtOnce = 2, kTraceStartNormal = 3;

}  // namespace

int run_start_go(uint32_t flags) {
  if (int32_t r = CallWvdi16EnvSetInterrupt(kInterruptGo, flags & 1); r != 0) return r;
  return CallWvdi16TrcSetStartControl(flags & 2 ? kTraceStartAtOnce : kTraceStartNormal);
}

int run_start_step(uint32_t flags) {
  if (int32_t r = CallWvdi16EnvSetInterrupt(kInterruptStep, flags & 1); r != 0) return r;
  if (int32_t r = CallWvdi16TrcSetStartControl(kTraceStartAtOnce); r != 0) return r;
  return CallWvdi16EnvSetSkipINTP((flags >> 2) & 1);
}

int run_get_mode(int32_t* out) { return CallWvdi16EnvReadRunMode(out); }

int run_is_normal() {
  if (DebInfoGetDebugType() != kDebugEmulator) return 1;
  int32_t mode = 0;
  return run_get_mode(&mode) == 0 && mode == 0 ? 1 : 0;
}

int exec_prepare_hook() { return 0; }
