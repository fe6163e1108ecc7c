// The EQ7098 model's run command (0x41): a go, or a step through a
// range or to a temporary break.
#pragma once

#include <cstdint>

namespace emu::e4 {

inline constexpr int kRunBytes = 13;

// A go: run kind 0, no range.
int go_command(uint8_t* out);
// A step: run kind 1; with in_range the emulator steps until PC leaves
// [start, end], else it runs to the temporary break the layer set.
int step_command(uint8_t* out, bool in_range, uint32_t start, uint32_t end);

}  // namespace emu::e4
