// The range a step (or a step over) runs through from the PC, by the
// instruction lengths, the source line and the bank, for the members
// whose emulator steps through a range; whether it steps over a call.
#pragma once

#include <cstdint>

namespace emu {

struct StepRange {
  uint32_t start;
  uint32_t end;
  bool call;
};

// Target bytes through the member's memory read: 0, or -1 with the
// reasons pushed.
using ReadTargetBytes = int (*)(uint32_t address, uint8_t* out, int count);

// 0, or -1 with the reasons pushed.
int step_range(bool over, ReadTargetBytes read, StepRange& range);

}  // namespace emu
