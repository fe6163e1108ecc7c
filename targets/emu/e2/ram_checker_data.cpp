// The RAM checker's samples. The interface's list gives this export a
// 32-bit word where the block goes, which cannot carry a pointer here:
// the module takes the block's address, and the test host calls it so.
#include <cstdint>
#include <cstring>

#include "targets/emu/command.h"
#include "targets/emu/profile.h"

namespace {

inline constexpr int kRecordBytes = 672;
inline constexpr int kMostRecords = 96;
inline constexpr int kHeadBytes = 4;

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t WvdiRamChkGetData(uint8_t* out, int32_t* length) {
  if (!length) return -1;
  *length = 0;
  // A member without the checker has no samples: nothing is asked.
  if (!emu::profile().ram_checker) return -1;
  emu::Command c(0xA2, 0x48, 2);
  if (c.transact() != 0) return -1;
  const int n = c.at(2);
  if (n > kMostRecords) return -1;
  const int bytes = n * kRecordBytes + kHeadBytes;
  // A block shorter than its head promises is not handed on.
  if (c.received_from(1) < bytes) return -1;
  if (out) c.copy_out(1, out, bytes);
  *length = bytes;
  return 0;
}
