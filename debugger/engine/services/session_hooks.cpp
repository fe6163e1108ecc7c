#include "debugger/engine/services/session_hooks.h"

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"

namespace {

struct SessionHooksState {
  deb_addr position{};
  int highspeed = 0;
};
SessionHooksState g_hooks;

inline constexpr uint32_t kErrNoTimer = 1284;

}  // namespace

void scope_walk_reset() {}
bool scope_frame_selected(bool, deb_addr*) { return false; }

void sym_set_current_position(const deb_addr* position) {
  if (position) g_hooks.position = *position;
}
const deb_addr& sym_current_position() { return g_hooks.position; }

int line_of_addr(const deb_addr*, const char** file, uint32_t* line) {
  if (file) *file = nullptr;
  if (line) *line = 0;
  return 0;
}

const char* addr_symbol_text(const deb_addr*) { return ""; }

int src_path_reset_cmd(const char*, int) { return 0; }
int memmap_user_clear() { return 0; }
void alias_tables_reset() {}
int dbg_unload() { return 0; }
int cpu_abi_flag() { return 0; }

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
