#include "debugger/engine/services/session_hooks.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/emulator/ram_checker.h"
#include "debugger/engine/errors.h"

namespace {

struct SessionHooksState {
  int highspeed = 0;
};
SessionHooksState g_hooks;

}  // namespace

int memmap_user_clear() { return 0; }
void alias_tables_reset() {}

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
  return r;
}

int emu_feature_close() { return 0; }
