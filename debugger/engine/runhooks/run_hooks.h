// What the execution control and the session start call at fixed
// points: the options the target gets before a run or a step, the hooks
// at every start and stop and at the initialisation of execution, and
// the source search path.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// Options: bit 0 masks interrupts during the run, bit 1 starts the trace
// at once (go), bit 2 steps over the pending-interrupt handling.
int exec_set_go_options(uint32_t options);
int exec_set_step_options(uint32_t options);

int exec_start_hook(int mode);
int exec_stop_hook(const deb_addr* pc);
int exec_init_hook();

inline constexpr size_t kSourcePathRoom = 2048;
const char* src_path_get_text();
// Sets the path to text, or appends it with one ";" between; a text that
// would pass 2048 characters adds its entries up to the last ";" that
// fits.
int src_path_add(const char* text, int append);

// A typed line to the line assembler: an empty text is error 3.
int asm_line_checked(const char* text, const deb_addr* address, uint8_t* bytes, int* length);
