#include "targets/emu/ram_check_data.h"

#include "targets/emu/command.h"

namespace {

inline constexpr int kRecordBytes = 672;
inline constexpr int kMostRecords = 96;
inline constexpr int kHeadBytes = 4;

}  // namespace

int emu::read_ram_check_data(uint8_t selector, uint8_t* out, int32_t* length) {
  *length = 0;
  Command c(0xA2, selector, 2);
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
