// The module's mutable state in one object: the interface layer's part,
// the session, the plug-in host, the RAM checker's channels, the go
// budget, execution control, the block the architecture information
// hands the debugger and the simulated machine. All of it is constant-initialised, so nothing
// runs when the module is loaded; the machine is made at its first use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "targets/iface/layer_state.h"
#include "targets/iface/records.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/exec_control.h"
#include "targets/wv513f3/instruction_trace.h"

namespace wv513f3 {

inline constexpr int kPluginEntryCount = 12;

// The plug-in host as far as this module keeps it.
struct PluginState {
  bool enabled = false;  // the host's InitDLL succeeded
  int32_t peripheral_switch = -1;
  bool loaded = false;  // every event entry present at engine preparation
  bool ready = false;
  void* library = nullptr;  // the host, from binding to WvdiInitClose
  // The host's entries in the order uxcmio::kEntryNames gives; null when
  // missing or forgotten.
  void* entry[kPluginEntryCount] = {};
};

inline constexpr int32_t kRamCheckChannels = 16;

struct RamCheckChannel {
  bool in_use;
  deb_addr address;
  int32_t width;  // the caller's size word, kept as given
};

struct RamCheck {
  bool enabled;
  RamCheckChannel channel[kRamCheckChannels];
  void* data_callback;  // kept; this target delivers no samples
};

inline constexpr uint32_t kDefaultGoBudget = 100000;
inline constexpr size_t kArchBlockSize = 2052;

struct Target {
  wvdi::LayerState layer{};
  Session session{};
  PluginState plugin{};
  RamCheck ram_check{};
  // Instructions one go executes at most; kept across sessions.
  uint32_t go_budget = kDefaultGoBudget;
  ExecControl exec{};
  // The trace ring's control and the instruction trace built from it.
  TraceState trace{};
  // The block word 12 of the architecture information points to. It is
  // the debugger's to use; the target never writes it.
  uint8_t arch_block[kArchBlockSize]{};
  // Freed with its banks when the module is unloaded.
  std::unique_ptr<Machine> machine;
};

extern constinit Target g_target;

inline Target& target() { return g_target; }

// The machine the exports work on, made at the first call.
Machine& make_machine();
inline Machine& machine() {
  Machine* m = g_target.machine.get();
  return m ? *m : make_machine();
}

}  // namespace wv513f3
