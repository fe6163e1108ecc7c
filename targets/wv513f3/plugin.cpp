// The peripheral plug-in host, the services it calls back, and the port
// watches of the debugger's I/O simulation. No plug-in host is part of the
// tool root yet, so binding never finds one: the simulator runs without
// plug-ins, as it does wherever the host is missing.
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"
#include "targets/wv513f3/target.h"

namespace wv513f3::plugin {
namespace {

// WvdiDllInitPeripheral's answer when the host cannot be loaded.
inline constexpr int32_t kHostMissing = 4;

inline constexpr int32_t kSwitchCommand = 1;
inline constexpr int32_t kReadyCommand = 3;
inline constexpr intptr_t kReadySequence = 2;

PluginState& state() { return target().plugin; }

}  // namespace

// Without a bound host no entry is present.
bool event_entries_present() { return false; }
void set_loaded(bool loaded) { state().loaded = loaded; }
void end_plugin() {}
void unload_host() { state().enabled = false; }
void clear_port_watches() {}
void register_memory_hooks() {}
void clear_ready() { state().ready = false; }

int32_t command(int32_t command, intptr_t value) {
  PluginState& p = state();
  if (command == kSwitchCommand && p.enabled) p.peripheral_switch = static_cast<int32_t>(value);
  if (command == kReadyCommand && value == kReadySequence) p.ready = true;
  return 0;
}

int32_t peripheral_status() { return state().enabled ? state().peripheral_switch : -1; }

// Events are active only with a bound host whose peripheral switch is on;
// no host binds yet.
const InsEvents* instruction_events() { return nullptr; }

}  // namespace wv513f3::plugin

extern "C" void* WvdiDllSetCommonHandle(void* handle) {
  wv513f3::target().session.common_handle = handle;
  return handle;
}

extern "C" int32_t WvdiDllInitPeripheral(void* module) {
  wv513f3::target().session.module_handle = module;
  return wv513f3::plugin::kHostMissing;
}

extern "C" int32_t WvdiEnvClrPortAddr(const deb_addr*, int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvInitPort() { return wvdi::not_available(); }
extern "C" int32_t WvdiEnvSetPortAddr(const deb_addr*, int32_t, int32_t) { return wvdi::not_available(); }
extern "C" int32_t Wvdi_Clear_Cycle() {
  wv513f3::run::clear_counters();
  return 0;
}
extern "C" int32_t Wvdi_Request_Abort(int32_t) {
  wv513f3::run::request_abort();
  return 0;
}

// The interrupt the plug-in raises: of the numbers whose level is below 7
// the one with the lowest level (the first on a tie) becomes a one-shot
// pending request. Numbers outside the level table are passed over.
extern "C" int32_t Wvdi_Occur_Interrupt(int32_t count, const int32_t* numbers) {
  wv513f3::Machine& m = wv513f3::machine();
  int best = -1;
  for (int32_t i = 0; numbers && i < count; ++i) {
    if (numbers[i] < 0 || numbers[i] > 255 || m.events.level[numbers[i]] >= 7) continue;
    if (best < 0 || m.events.level[numbers[i]] < m.events.level[numbers[best]]) best = i;
  }
  if (best >= 0) {
    const auto n = static_cast<uint32_t>(numbers[best]);
    wv513f3::set_request(m, n, m.events.level[n], 0, wv513f3::kRequestSet);
  }
  return 0;
}

extern "C" int32_t Wvdi_Reset_MCU(int32_t kind) {
  if (kind == 0) wv513f3::reset_cpu(wv513f3::machine());
  return 0;
}
