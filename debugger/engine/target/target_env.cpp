#include "debugger/engine/target/target_env.h"

#include <cstring>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/trace/trace_access.h"

namespace {
TargetEnvState g_env;
bool is_emulator() { return DebInfoGetDebugType() == kDebugEmulator; }
}  // namespace

TargetEnvState& target_env_state() { return g_env; }

int src_mode_set(int32_t mode) {
  g_env.source_mode = mode;
  trc_view_cleared_set();
  return 0;
}
int32_t src_mode_get() { return g_env.source_mode; }
int src_mode_reset() {
  g_env.source_mode = 1;
  return 0;
}

int verify_set(int32_t mode) { return CallWvdiEnvSetVerify(mode); }
int verify_get(int32_t* mode) { return CallWvdiEnvReadVerify(mode); }
int verify_default() { return is_emulator() ? verify_set(1) : 0; }

int load_option_set(int32_t value) {
  if (is_emulator()) g_env.load_option = value;
  return 0;
}
int32_t load_option_get() { return is_emulator() ? g_env.load_option : 0; }

int prl_init(int32_t port) { return CallWvdiPrlInit(port); }
int prl_close() { return CallWvdiPrlClose(); }
int prl_set_port(int32_t port) { return CallWvdiPrlSetPort(port); }
int prl_get_port() { return CallWvdiPrlGetPort(); }
int prl_check_adapter() { return CallWvdiPrlCheckAdapter(); }
int prl_write_mem(const deb_addr* address, int32_t width, int32_t count, const uint8_t* data, int32_t flag) {
  return CallWvdiPrlWriteMem(address, width, count, data, flag);
}

int wdt_disable() { return CallWvdiEnvDisableWatchDog(); }
int wdt_get(int32_t* out) { return CallWvdiEnvReadWatchDog(out); }
int wdt_enable(int32_t flag) { return flag ? CallWvdiEnvEnableWatchDog() : CallWvdiEnvDisableWatchDog(); }

int dbg_kind_sim_or_emu() {
  const int32_t t = DebInfoGetDebugType();
  return t == kDebugEmulator || t == kDebugSimulator ? 1 : 0;
}

void target_dll_path_set(const char* path) {
  std::strncpy(g_env.dll_path, path ? path : "", sizeof g_env.dll_path - 1);
  g_env.dll_path[sizeof g_env.dll_path - 1] = 0;
}
void target_dll_path_get(char* buffer) { std::strcpy(buffer, g_env.dll_path); }
