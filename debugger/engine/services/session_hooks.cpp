#include "debugger/engine/services/session_hooks.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"

namespace {

struct SessionHooksState {
  int highspeed = 0;
};
SessionHooksState g_hooks;

inline constexpr uint32_t kErrNoTimer = 1284;

}  // namespace

int memmap_user_clear() { return 0; }

int highspeed_flag_reread() {
  g_hooks.highspeed = CallWvdiMemCheckHighSpeedAccess() != 0;
  return 0;
}
int highspeed_flag() { return g_hooks.highspeed; }

int timer_clear() {
  const int32_t r = CallWvdiEnvClearTimer();
  if (r != 0 && err_number_at(0) == kErrNoTimer) {
    err_clear();
    return 0;
  }
  return r;
}

int emu_feature_reset() {
  if (DebInfoGetDebugType() != kDebugEmulator) return 0;
  int r = evt_reset_all();
  r |= evt_mode_reset();
  r |= CallWvdiRamChkInitialize();
  return r;
}

int emu_feature_close() { return 0; }
