// What the EQ7098 model's areas share inside its module.
#pragma once

#include <cstdint>

namespace emu::e4 {

// Bytes of target memory read through the model's read command, cut at
// the bus-width areas; 0 or -1 with the reasons pushed.
int read_target_bytes(uint32_t address, uint8_t* out, int count);

}  // namespace emu::e4
