// The RAM checker's samples. The interface's list gives this export a
// 32-bit word where the block goes, which cannot carry a pointer here:
// the module takes the block's address, and the test host calls it so.
#include <cstdint>

#include "targets/emu/profile.h"
#include "targets/emu/ram_check_data.h"

extern "C" [[gnu::visibility("default")]] int32_t WvdiRamChkGetData(uint8_t* out, int32_t* length) {
  if (!length) return -1;
  *length = 0;
  // A member without the checker has no samples: nothing is asked.
  if (!emu::profile().ram_checker) return -1;
  return emu::read_ram_check_data(0x48, out, length);
}
