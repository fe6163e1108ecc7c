// The peripheral plug-in host UxCmIO, the services it calls back, and the
// events the simulator raises for it. The host is looked for beside this
// module; without it the simulator runs without plug-ins. Its events are
// active for a run while it is enabled, its switch is on and every event
// entry was present when the engine was prepared.
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/shared_library.h"
#include "targets/iface/callbacks.h"
#include "targets/iface/exports.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/engine.h"
#include "targets/wv513f3/exports_common.h"
#include "targets/wv513f3/plugin_binding.h"
#include "targets/wv513f3/plugin_records.h"
#include "targets/wv513f3/target.h"

namespace wv513f3::plugin {
namespace {

// WvdiDllInitPeripheral's answers.
inline constexpr int32_t kBound = 0;
inline constexpr int32_t kHostMissing = 4;
inline constexpr int32_t kHostUnusable = -1;

inline constexpr int32_t kSwitchCommand = 1;
inline constexpr int32_t kReadyCommand = 3;
inline constexpr intptr_t kForwardReady = 1;
inline constexpr intptr_t kReadySequence = 2;

// The entries' places in PluginState::entry, as uxcmio::kEntryNames lists
// them.
enum Entry : int {
  kInitDll,
  kInitCommonHandle,
  kInit,
  kReady,
  kEnd,
  kSetInfo,
  kResetEvent,
  kReadEvent,
  kWriteEvent,
  kInsStartEvent,
  kInsEndEvent,
  kInterruptEvent,
};
static_assert(uxcmio::kEntryCount == kPluginEntryCount);

PluginState& state() { return target().plugin; }

template <class F>
F entry(Entry e) {
  return reinterpret_cast<F>(state().entry[e]);
}

void forget_entries() {
  for (void*& e : state().entry) e = nullptr;
}

bool active() {
  const PluginState& p = state();
  return p.enabled && p.peripheral_switch != 0 && p.loaded;
}

// The cell hook of the areas mapped while the events are active: the
// access goes to the host, whose answer 0 says it supplied the value read
// or took the write.
int32_t dispatcher(Machine*, uint32_t address, void* data, int32_t kind, uint32_t cycles_low, uint32_t,
                   uint32_t* extra, int32_t rmw) {
  if (!active()) return 1;
  const auto size = static_cast<uint32_t>(kind & 0x0F);
  const auto rmw_flag = static_cast<uint32_t>(rmw);
  if ((kind & 0xF0) == uxcmio::kKindRead) {
    uint32_t value = 0;
    uxcmio::ReadRecord r{address, size, cycles_low, 0, &value, extra, rmw_flag};
    const int32_t answer = entry<uxcmio::ReadEvent>(kReadEvent)(&r);
    if (answer == 0) std::memcpy(data, &value, size);
    return answer;
  }
  uint32_t value = 0;
  std::memcpy(&value, data, size);
  uxcmio::WriteRecord w{address, size, value, cycles_low, 0, extra, rmw_flag};
  return entry<uxcmio::WriteEvent>(kWriteEvent)(&w);
}

void instruction_start(const uint32_t* record) {
  entry<uxcmio::InsStartEvent>(kInsStartEvent)(reinterpret_cast<const uxcmio::InstructionRecord*>(record));
}

int32_t instruction_end(uint32_t cycles_low) { return entry<uxcmio::InsEndEvent>(kInsEndEvent)(cycles_low); }

int32_t interrupt_taken(uint32_t number, uint32_t cycles_low) {
  uint32_t extra = 0;
  uxcmio::InterruptRecord r{number, cycles_low, 0, &extra};
  entry<uxcmio::InterruptEvent>(kInterruptEvent)(&r);
  return static_cast<int32_t>(extra);
}

void reset_taken() {
  if (auto reset = entry<uxcmio::ResetEvent>(kResetEvent)) reset();
}

constexpr InsEvents kEvents{instruction_start, instruction_end, interrupt_taken};

// The machine's hooks follow the state: the dispatcher while the events
// are active, the reset event while the host is ready. The dispatcher
// goes onto the memory already mapped too, not only onto what is mapped
// from now on: a debug session maps its RAM (the internal block, the
// program's sections) before the host is ready, and without it there the
// peripheral's areas saw no access. `resync` puts it back on cells whose
// hooks were all taken off while the machine's hook stayed set.
void refresh_machine_hooks(bool resync = false) {
  Machine* m = target().machine.get();
  if (!m) return;
  const SimCellHook wanted = active() ? dispatcher : nullptr;
  if (wanted && (resync || m->value_hook != wanted)) replace_hooks(*m, nullptr, dispatcher);
  if (!wanted && m->value_hook) replace_hooks(*m, m->value_hook, nullptr);
  m->value_hook = wanted;
  m->reset_event = state().ready && state().entry[kResetEvent] ? reset_taken : nullptr;
}

int32_t ready_sequence() {
  PluginState& p = state();
  p.ready = true;
  refresh_machine_hooks();
  auto set_info = entry<uxcmio::SetInfo>(kSetInfo);
  auto init = entry<uxcmio::Init>(kInit);
  if (!set_info || !init) return 0;
  const CpuConfig& c = machine().config;
  const uxcmio::InterruptWindow window{c.first_level_number(), static_cast<uint32_t>(c.interrupt_count)};
  set_info(&window, 0, 0, 0);
  return init() != 0 ? -1 : 0;
}

}  // namespace

int32_t bind_host(void* module) {
  PluginState& p = state();
  if (p.library) unload_host();
  const std::string path = host_path(plat::module_path_of(reinterpret_cast<const void*>(&bind_host)));
  if (path.empty()) return kHostMissing;
  std::string why;
  p.library = plat::open_library(path, why);
  if (!p.library) {
    // Without a host the simulator runs without plug-ins, as it should;
    // a host that is there but cannot be loaded is worth a word.
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) wvdi::cb::out_message((path + ": " + why).c_str());
    return kHostMissing;
  }
  // All twelve are needed; the library stays loaded until WvdiInitClose.
  for (int i = 0; i < kPluginEntryCount; ++i) {
    p.entry[i] = plat::library_symbol(p.library, uxcmio::kEntryNames[i]);
    if (!p.entry[i]) {
      forget_entries();
      return kHostUnusable;
    }
  }
  entry<uxcmio::InitCommonHandle>(kInitCommonHandle)(target().session.common_handle);
  if (entry<uxcmio::InitDll>(kInitDll)(module, "", 0) != 0) {
    wvdi::cb::progress_check_abort();
    forget_entries();
    return kHostUnusable;
  }
  p.enabled = true;
  p.peripheral_switch = 1;
  return kBound;
}

bool event_entries_present() {
  for (int e = kInit; e < kPluginEntryCount; ++e)
    if (!state().entry[e]) return false;
  return true;
}

void set_loaded(bool loaded) {
  state().loaded = loaded;
  refresh_machine_hooks();
}

void end_plugin() {
  if (auto end = entry<uxcmio::End>(kEnd)) end();
}

// Everything of the host is forgotten with it, so that no later session
// calls into a library that is gone.
void unload_host() {
  PluginState& p = state();
  plat::close_library(p.library);
  p.library = nullptr;
  forget_entries();
  p.enabled = p.loaded = p.ready = false;
  p.peripheral_switch = -1;
  refresh_machine_hooks();
}

void register_memory_hooks() { refresh_machine_hooks(true); }

void clear_ready() {
  state().ready = false;
  refresh_machine_hooks();
}

int32_t command(int32_t command, intptr_t value) {
  PluginState& p = state();
  if (command == kSwitchCommand && p.enabled) {
    p.peripheral_switch = static_cast<int32_t>(value);
    refresh_machine_hooks();
  }
  if (command == kReadyCommand && value == kForwardReady) {
    if (auto ready = entry<uxcmio::Ready>(kReady)) ready();
  }
  if (command == kReadyCommand && value == kReadySequence) return ready_sequence();
  return 0;
}

int32_t peripheral_status() { return state().enabled ? state().peripheral_switch : -1; }

const InsEvents* instruction_events() { return active() ? &kEvents : nullptr; }

}  // namespace wv513f3::plugin

extern "C" void* WvdiDllSetCommonHandle(void* handle) {
  wv513f3::target().session.common_handle = handle;
  return handle;
}

extern "C" int32_t WvdiDllInitPeripheral(void* module) {
  wv513f3::target().session.module_handle = module;
  return wv513f3::plugin::bind_host(module);
}

extern "C" int32_t Wvdi_Clear_Cycle() {
  wv513f3::run::clear_counters();
  return 0;
}
extern "C" int32_t Wvdi_Request_Abort(int32_t) {
  wv513f3::run::request_abort();
  return 0;
}

extern "C" int32_t Wvdi_Occur_Interrupt(int32_t count, const int32_t* numbers) {
  wv513f3::raise_highest_request(wv513f3::machine(), count, numbers);
  return 0;
}

extern "C" int32_t Wvdi_Reset_MCU(int32_t kind) {
  if (kind == 0) wv513f3::reset_cpu(wv513f3::machine());
  return 0;
}
