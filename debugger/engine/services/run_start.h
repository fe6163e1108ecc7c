// The emulator's run mode as the execution control and the settings
// read it.
#pragma once

#include <cstdint>

int run_get_mode(int32_t* out);
// 1 when the emulator runs in its normal mode; always 1 on a simulator.
int run_is_normal();
