#include "targets/iface/dasm.h"

namespace wvdi {

int32_t DasmCountInstructions(int32_t chip, uint32_t start, uint32_t end, const uint8_t* bytes, int32_t* count) {
  *count = 0;
  uint32_t at = start;
  // Every step moves on by 1 to 7 bytes, so the walk ends; an end at the
  // top of the address word stops where the address wraps.
  while (at <= end && at >= start) {
    at += static_cast<uint32_t>(DasmInstructionLength(chip, bytes + (at - start)));
    ++*count;
  }
  return static_cast<int32_t>(at - end);
}

}  // namespace wvdi
