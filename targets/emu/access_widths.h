// The access widths the debugger names by index (0 byte, 1 word, 2 long)
// and the bytes of each; the table the modules hand out ends with 0.
#pragma once

#include <cstdint>

namespace emu {

inline constexpr uint32_t kAccessWidths[] = {1, 2, 4, 0};

// The unit of a width index; false for an index the table does not
// name, so that a caller refuses it before anything is sent.
constexpr bool unit_of(int32_t width, uint32_t& unit) {
  if (width < 0 || width > 2) return false;
  unit = kAccessWidths[width];
  return true;
}

}  // namespace emu
