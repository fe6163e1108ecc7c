#pragma once

#include <cstdint>
#include <vector>

struct SimState {
  void* self = nullptr;  // the stand-in's handle, the debugger's slot
  uint8_t memory[0x400] = {};
  int reads = 0, writes = 0, clears = 0, goes = 0;
  int32_t last_register = -1;
  uint32_t last_value = 0;
  int32_t abort_code = 0, reset_mode = -1;
  std::vector<std::vector<int32_t>> interrupts;
};
