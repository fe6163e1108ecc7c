// What the EQ7098 model's areas share inside its module.
#pragma once

#include <cstdint>

#include "targets/emu/e4/memory_commands.h"

namespace emu::e4 {

// The emulator code of the model behind the EQ7098 adapter, its one chip
// code's selector byte and its USB product id.
inline constexpr int32_t kEmulatorCode = 336;
inline constexpr uint8_t kSelector = 0x50;
inline constexpr int kUsbProductId = 0x2002;
inline constexpr int32_t kRomAccess = 5;

// What this model keeps beside the layer's state.
struct E4State {
  RomAreas rom{};
  int32_t rom_access = kRomAccess;
  int32_t reset_vector[2] = {};
  int32_t guard = 0;
};
E4State& state();

// Bytes of target memory read through the model's read command, cut at
// the bus-width areas; 0 or -1 with the reasons pushed.
int read_target_bytes(uint32_t address, uint8_t* out, int count);

}  // namespace emu::e4
