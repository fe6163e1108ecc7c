// The fetch step every pre-decoder takes its instruction's further bytes
// with: from the program bank at the program counter, each byte's cell a
// code cell marked as inside the instruction and counted in the length,
// the first cell's hook told of the fetch, the counter advanced within the
// bank (operand bytes past 0xFFFF are the bank's first bytes). A byte
// outside a code area stops the run with stop flags 12 and the 16-bit
// offset of that byte.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

static_assert(std::endian::native == std::endian::little, "instruction bytes are read least significant first");

// Stop flags 12 at a byte of the program bank; does not return.
[[noreturn]] void stop_no_code(Machine& m, uint32_t offset);
// Calls the hook of an instruction byte's cell for a read of size bytes,
// with the rmw_flag of the entry being decoded, and adds its extra cycles.
void call_fetch_hook(Machine& m, SimMemoryCell& c, uint32_t size, const DecodedInsn* entry);

// The next size bytes, least significant first.
template <uint32_t Size>
inline uint32_t fetch_code(Machine* m, const DecodedInsn* entry) {
  static_assert(Size == 1 || Size == 2 || Size == 4);
  const uint32_t pc = m->cpu.pc;
  SimMemoryCell* cells = m->run.program.cells;
  for (uint32_t i = 0; i < Size; ++i) {
    SimMemoryCell& c = cells[(pc + i) & 0xFFFF];
    if (!(c.flags & kCellCode)) [[unlikely]]
      stop_no_code(*m, (pc + i) & 0xFFFF);
  }
  for (uint32_t i = 0; i < Size; ++i) {
    SimMemoryCell& c = cells[(pc + i) & 0xFFFF];
    c.flags |= kCellInsideInsn;
    clear_plain_write(c);
  }
  m->decode.length = static_cast<uint16_t>(m->decode.length + Size);
  if (cells[pc].hook) [[unlikely]]
    call_fetch_hook(*m, cells[pc], Size, entry);
  // The copy of the bank's first bytes behind its end makes the bytes
  // past 0xFFFF one load.
  uint32_t value = 0;
  std::memcpy(&value, m->run.program.data + pc, Size);
  m->cpu.pc = static_cast<uint16_t>(pc + Size);
  return value;
}

inline uint8_t SimFetchCodeByte(Machine* m, const DecodedInsn* entry) {
  return static_cast<uint8_t>(fetch_code<1>(m, entry));
}
inline uint16_t SimFetchCodeWord(Machine* m, const DecodedInsn* entry) {
  return static_cast<uint16_t>(fetch_code<2>(m, entry));
}
inline uint32_t SimFetchCodeLong(Machine* m, const DecodedInsn* entry) { return fetch_code<4>(m, entry); }

// The cell of a branch target in the program bank: the offset after the
// displacement plus the displacement, within the bank.
inline SimMemoryCell* relative_target(const Machine* m, uint8_t displacement) {
  return &m->run.program.cells[(m->cpu.pc + static_cast<int8_t>(displacement)) & 0xFFFF];
}

}  // namespace wv513f3
