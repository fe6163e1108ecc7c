// What the loads leave for the rest of the engine: the loaded flag the
// window refresh reads, the byte count of the last binary load and the
// entry address an Intel HEX file gives. (The map and area option words
// live with the debug-information loader that reads them.)
#pragma once

#include <cstdint>

struct LoadState {
  int32_t loaded = 0;
  uint32_t byte_count = 0;
  bool has_entry = false;
  uint32_t entry = 0;
};
LoadState& load_state();

int32_t load_loaded_flag_get();
void load_loaded_flag_clear();
uint32_t load_byte_count();
