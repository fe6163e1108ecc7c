#include "debugger/engine/services/session_hooks.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/trace/trace_access.h"

namespace {

struct SessionHooksState {
  int highspeed = 0;
};
SessionHooksState g_hooks;

}  // namespace

int highspeed_flag_reread() {
  g_hooks.highspeed = CallWvdiMemCheckHighSpeedAccess() != 0;
  return 0;
}
int highspeed_flag() { return g_hooks.highspeed; }

int emu_feature_reset() {
  if (DebInfoGetDebugType() != kDebugEmulator) return 0;
  int r = evt_reset_all();
  r |= evt_mode_reset();
  r |= ramchk_init();
  r |= target_settings_init();
  return r;
}

// The emulator is left with the settings a new session expects: the
// initial settings, the RAM checker off and the event mode of the trace.
int emu_feature_close() {
  if (DebInfoGetDebugType() != kDebugEmulator) return 0;
  int r = target_settings_init();
  r |= ramchk_init();
  r |= CallWvdi16EvtSetMode(kEventModeTrace);
  return r;
}
