// The memory image and the debug part of an absolute module, the third
// and fourth phases of a load.
#pragma once

#include <cstdint>

// Reads the image records up to the debug part (or the end) and, unless
// the mode is 2, writes them into the target. 0 or an error number.
int load_image(int mode);
// Reads the debug part: in full mode every module's records, in
// on-demand mode the modules' file offsets only.
int load_debug_part();

// The top of the stack sections (kind 2) of the loaded program.
void stack_top_mark_raise(uint32_t end_plus_one);
uint32_t stack_top_mark();
void stack_top_mark_reset();
