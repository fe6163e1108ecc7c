// Session settings of the target's environment: whether listings show
// source lines, write verification, the emulator's watchdog, the
// parallel-port download adapter and the target module's path.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

struct TargetEnvState {
  int32_t source_mode = 1;
  int32_t load_option = 0;
  char dll_path[2052] = {};
};
TargetEnvState& target_env_state();

// The mode, and the trace windows told to draw their lines again (with or
// without source) at the next refresh.
int src_mode_set(int32_t mode);
int32_t src_mode_get();
int src_mode_reset();
int verify_set(int32_t mode);
int verify_get(int32_t* mode);
int verify_default();
int load_option_set(int32_t value);
int32_t load_option_get();
int prl_init(int32_t port);
int prl_close();
int prl_set_port(int32_t port);
int prl_get_port();
int prl_check_adapter();
int prl_write_mem(const deb_addr* address, int32_t width, int32_t count, const uint8_t* data, int32_t flag);
int wdt_disable();
int wdt_get(int32_t* out);
int wdt_enable(int32_t flag);
int dbg_kind_sim_or_emu();
void target_dll_path_set(const char* path);
void target_dll_path_get(char* buffer);
