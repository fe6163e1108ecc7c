/*
 * Looks up register rows and builds and decodes the 0x22 block. The block is ordered by array
 * index, not by debugger number: the command lists the identifiers in that order and the values
 * are stored in it.
 */
#include "targets/emu/e4/registers.h"

#include <algorithm>

#include "targets/iface/byte_order.h"

namespace emu::e4 {
// The identifiers in array order: the twelve general ones, then the four
// control ones.
uint32_t register_identifier(int position) {
  // Position 11 gives 0x8000000B, position 12 gives 0x20000000.
  return position < 12 ? 0x80000000u + static_cast<uint32_t>(position) : 0x20000000u + static_cast<uint32_t>(position - 12);
}

const RegisterRow* register_row(int32_t number) {
  for (const RegisterRow& r : kRegisters)
    if (r.number == number) return &r;
  return nullptr;
}

int register_block_command(uint8_t* out, uint8_t direction) {
  out[0] = 0x22;
  out[1] = 0x00;
  out[2] = direction;
  uint8_t* p = wvdi::put_be16(out + 3, kRegisterCount);
  for (int i = 0; i < kRegisterCount; ++i) p = wvdi::put_be32(p, register_identifier(i));
  return kRegisterBlockBytes;
}

int register_block_values(const uint8_t* data, int length, uint32_t* values) {
  if (length < 2) return 0;
  const int promised = (data[0] << 8) | data[1];
  // Only whole values count: 31 bytes leave 29 after the count, so 7 values even if 16 are
  // promised.
  const int n = std::min({promised, kRegisterCount, (length - 2) / 4});
  for (int i = 0; i < n; ++i) {
    const uint8_t* v = data + 2 + 4 * i;
    values[i] = (uint32_t{v[0]} << 24) | (uint32_t{v[1]} << 16) | (uint32_t{v[2]} << 8) | v[3];
  }
  return n;
}

}  // namespace emu::e4
