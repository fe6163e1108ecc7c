// The interrupt and trace start control the target gets before a run.
#pragma once

#include <cstdint>

// Flags bit 0 masks interrupts during the run; bit 1 starts the trace at
// once (go); bit 2 skips the interrupt at the start of a step.
int run_start_go(uint32_t flags);
int run_start_step(uint32_t flags);
int run_get_mode(int32_t* out);
// 1 when the emulator runs in its normal mode; always 1 on a simulator.
int run_is_normal();
int exec_prepare_hook();
