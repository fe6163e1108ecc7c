// The services of the engine's other layers that the execution control,
// the registers and the session sequences call: the scope walk, the
// symbol tables' current position and line lookups, the source search
// path and the debug information (served by those layers), and in the
// least form their callers rely on until their layers exist, the
// memory-map display's user areas, and the alias and macro tables.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// The scope walk: nothing is selected, so there is no frame to give.
void scope_walk_reset();
bool scope_frame_selected(bool position, deb_addr* out);

// The symbol tables' current position.
void sym_set_current_position(const deb_addr* position);
const deb_addr& sym_current_position();
// The exact source line of an address: 0 without debug information.
int line_of_addr(const deb_addr* address, const char** file, uint32_t* line);
// The symbol text of an address: empty without debug information.
const char* addr_symbol_text(const deb_addr* address);

// The session set-up's resets.
int src_path_reset_cmd(const char* text, int flag);
int dbg_unload();
// The second ABI variant of the loaded module (0 without one).
int cpu_abi_flag();
// Re-reads whether the target offers high-speed writes.
int highspeed_flag_reread();
int highspeed_flag();
