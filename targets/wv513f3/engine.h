// The steps of the simulated CPU that the session and the common
// settings call. Each module of the target defines its own steps in its
// own file; a module that does not simulate anything yet has nothing to
// prepare, reset or free, and its steps say so.
#pragma once

#include <cstdint>

namespace wv513f3 {

struct InsEvents;

// Session (session.cpp): the debug-session flag and the handles the
// debugger gave.
struct Session {
  bool debug_session;
  void* common_handle;
  void* module_handle;
};

// Run control (run_control.cpp).
namespace run {
// The number of instructions one go executes at most; kept across
// sessions.
void set_go_budget(uint32_t budget);
uint32_t go_budget();
void remove_run_callbacks();
// The counter clear of the timer exports and of the plug-in's service.
void clear_counters();
// An abort request: the next status of a go that ran out of budget says
// aborted.
void request_abort();
}  // namespace run

// CPU configuration, events and the internal registers (interrupts.cpp).
namespace interrupts {
void reset_session_configuration();
int32_t install_internal_hooks();
void reset_events();
void install_reset_callback();
void free_events();
}  // namespace interrupts

// Registers (registers.cpp).
namespace registers {
void reset_cpu();
}  // namespace registers

// Plug-in host and port watches (plugin.cpp).
namespace plugin {
// WvdiDllInitPeripheral's binding: 0, 4 (no host) or -1 (unusable host).
int32_t bind_host(void* module);
bool event_entries_present();
void set_loaded(bool loaded);
void end_plugin();
void unload_host();
void clear_port_watches();
// Clearing the counters forgets the cycle count of the last port access.
void clear_port_cycles();
void register_memory_hooks();
void clear_ready();
// What WvdiEnvSendCommand and WvdiEnvGetStatus give this module.
int32_t command(int32_t command, intptr_t value);
int32_t peripheral_status();
// The plug-in's instruction events for a run, or null when they are not
// active (no host is bound).
const InsEvents* instruction_events();
}  // namespace plugin

// Simulated memory and the memory map (memory_map.cpp).
namespace memory {
int32_t prepare_session();
void clear_hooks();
void set_fill_word(uint32_t fill);
void reset_engine();
void free_engine();
int32_t end_session();
}  // namespace memory

// Debugger memory access (memory_access.cpp).
namespace access {
bool read(uint32_t address, uint8_t* out, int count);
}  // namespace access

// Breaks (breaks.cpp): every break cancelled as an engine is prepared.
namespace breaks {
void disarm_code_breaks();
void free_access_breaks();
}  // namespace breaks

// Disassembler (disassembler.cpp).
namespace disasm {
int32_t prepare_tables();
}  // namespace disasm

}  // namespace wv513f3
