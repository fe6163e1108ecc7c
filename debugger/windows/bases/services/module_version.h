// The debugger module's own version, as its version export hands it out.
#pragma once

#include <cstdint>

inline constexpr int kVersionTextRoom = 2049;

struct DebModuleVersion {
  int32_t numbers[4];
  char path[kVersionTextRoom];
  char product[kVersionTextRoom];
  char internal_name[kVersionTextRoom];
};

// The module's file and the numbers and names of its version block
// (zeros and empty names when it has none).
void DebGetModuleVersion(DebModuleVersion& record);
