/*
 * Builds the go and step commands through one function, run, which clears all 13 bytes first so
 * that a command without a range carries zeros there.
 */
#include "targets/emu/e4/run_command.h"

#include <cstring>

#include "targets/iface/byte_order.h"

namespace emu::e4 {
namespace {

inline constexpr uint8_t kRunFlags = 0x20;

int run(uint8_t* out, uint8_t kind, bool in_range, uint32_t start, uint32_t end) {
  std::memset(out, 0, kRunBytes);
  out[0] = 0x41;
  out[2] = kind;
  out[3] = kRunFlags;
  if (in_range) {
    out[4] = 1;
    // start fills bytes 5-8, end bytes 9-12.
    wvdi::put_be32(wvdi::put_be32(out + 5, start), end);
  }
  return kRunBytes;
}

}  // namespace

int go_command(uint8_t* out) { return run(out, 0, false, 0, 0); }
int step_command(uint8_t* out, bool in_range, uint32_t start, uint32_t end) { return run(out, 1, in_range, start, end); }

}  // namespace emu::e4
