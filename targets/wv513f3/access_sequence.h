// The one access sequence of every memory operand: attribute test, hook
// with the value-hook rule, data-break test, mark, data trace and, for a
// write, the store with its tail copy and the invalidation of the decoded
// instructions it covers. The primitives (primitives.cpp) and the operand
// routines of EaAccessTable (operand_routines.h) are instances of the two
// templates below, so they cannot drift apart.
//
// The constants of an access are a template argument, so an instance is
// the sequence of one size and direction with nothing left to decide at
// run time; it is always inlined, so that every routine carries its own. What few accesses meet (a refusal, a hook, a break node, data
// trace, code under the written bytes) is a call out of line; the common
// access is the tests, one copy, the mark and the wait byte.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "targets/wv513f3/machine.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {

static_assert(std::endian::native == std::endian::little, "operand buffers are least significant byte first");

// The constants of the sequence for one operand size and direction.
struct AccessKind {
  int size;          // bytes
  int cells_tested;  // cells from the first that must allow the access
  uint8_t flag;      // kCellReadable or kCellWritable
  int32_t hook_code;
  uint8_t break_bit;
  uint8_t mark;
  uint16_t trace_kind;
  uint32_t refusal;  // stop flags of a refused access
};

inline constexpr AccessKind kByteRead{1, 1, kCellReadable, 0x11, 0x01, kMarkRead, 0x12, kStopReadRefused};
inline constexpr AccessKind kWordRead{2, 2, kCellReadable, 0x12, 0x04, kMarkRead, 0x22, kStopReadRefused};
inline constexpr AccessKind kLongRead{4, 4, kCellReadable, 0x14, 0x10, kMarkRead, 0x32, kStopReadRefused};
// The reads that test their first cell only: the operands whose bank is
// part of the address (io, addr24, @RLi+disp8), the vector fetch and the
// word read of the undefined-instruction trap's vector.
inline constexpr AccessKind kWordReadFirstCell{2, 1, kCellReadable, 0x12, 0x04, kMarkRead, 0x22, kStopReadRefused};
inline constexpr AccessKind kLongReadFirstCell{4, 1, kCellReadable, 0x14, 0x10, kMarkRead, 0x32, kStopReadRefused};
inline constexpr AccessKind kByteWrite{1, 1, kCellWritable, 0x21, 0x02, kMarkWritten, 0x13, kStopWriteRefused};
inline constexpr AccessKind kWordWrite{2, 2, kCellWritable, 0x22, 0x08, kMarkWritten, 0x23, kStopWriteRefused};
inline constexpr AccessKind kLongWrite{4, 4, kCellWritable, 0x24, 0x20, kMarkWritten, 0x33, kStopWriteRefused};

// ---- The paths out of line (primitives.cpp) ----------------------------------

// Sets the stop flags and address and throws RunExit.
[[noreturn]] void refuse_access(Machine& m, uint32_t stop, uint32_t address);
// The hook of a read's first cell, then the value from the image unless
// the value hook answered 0; answers the low byte of the wait word.
uint32_t hooked_read(Machine& m, SimMemoryCell& first, uint32_t address, const uint8_t* data, uint32_t offset,
                     uint8_t* out, int size, int32_t hook_code);
// The hook, store and invalidation of a write whose first cell has a
// hook; answers the whole wait word.
uint32_t hooked_write(Machine& m, SimCellHook hook, uint32_t address, uint8_t* data, SimMemoryCell* cells,
                      uint32_t offset, const uint8_t* value, int size, int32_t hook_code);
// Break test, mark and trace record of an access whose first cell has a
// break node or while data is traced.
void observe_access(Machine& m, SimMemoryCell& first, const AccessKind& k, uint32_t address, const uint8_t* value);
// The invalidation of the decoded instructions that n written bytes from
// the offset belong to.
void invalidate_written(SimMemoryCell* cells, uint32_t offset, int n);

// ---- The sequence -------------------------------------------------------------

template <int Size>
inline uint32_t wait_byte(const SimMemoryCell& c) {
  if constexpr (Size == 1) return c.wait_byte;
  else if constexpr (Size == 2) return c.wait_word;
  else return c.wait_long;
}

// The cells from the first whose plain bits an access's plain test looks
// at: all its bytes for a write, the tested ones for a read.
template <AccessKind K>
inline constexpr int kPlainTested = K.flag == kCellWritable ? K.size : K.cells_tested;

// The wait of a plain access: none where the plain bit tested holds the
// wait, a byte's bit or a word's (which are set only where it is 0); the
// first cell's otherwise (a long, a word that tests its first cell only).
template <AccessKind K>
[[gnu::always_inline]] inline uint32_t plain_wait(const SimMemoryCell& c) {
  if constexpr (K.size == kPlainTested<K> && K.size <= 2) return 0;
  else return wait_byte<K.size>(c);
}

// The address of an access whose bank exists and whose tested cells all
// allow it; a refusal names the first byte whichever cell refused.
template <AccessKind K>
[[gnu::always_inline]] inline uint32_t tested_address(Machine& m, uint32_t bank, const uint8_t* data, const SimMemoryCell* cells,
                               uint32_t offset) {
  const uint32_t address = (bank & 0xFF) << 16 | offset;
  if (!data) [[unlikely]]
    refuse_access(m, K.refusal, address);
  for (int i = 0; i < K.cells_tested; ++i)
    if (!(cells[(offset + i) & 0xFFFF].flags & K.flag)) [[unlikely]]
      refuse_access(m, K.refusal, address);
  return address;
}

// Reads K.size bytes at the offset of the bank into out; answers the
// extra cycles. The tail copy lets the image be read with one load even
// across 0xFFFF.
template <AccessKind K>
[[gnu::always_inline]] inline uint32_t read_operand_sequence(Machine& m, uint32_t bank, const uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                             uint8_t* out) {
  offset &= 0xFFFF;
  const uint32_t address = tested_address<K>(m, bank, data, cells, offset);
  SimMemoryCell& first = cells[offset];
  uint32_t wait;
  if (first.hook) [[unlikely]] {
    wait = hooked_read(m, first, address, data, offset, out, K.size, K.hook_code);
  } else {
    std::memcpy(out, data + offset, K.size);
    wait = wait_byte<K.size>(first);
  }
  if (first.data_break || (m.run.trace_control & kTraceData)) [[unlikely]]
    observe_access(m, first, K, address, out);
  else
    first.marks |= K.mark;
  return wait;
}

// Drops the decoded instructions that n bytes written from the offset
// belong to, where there are any.
[[gnu::always_inline]] inline void drop_code_under(SimMemoryCell* cells, uint32_t offset, int n) {
  for (int i = 0; i < n; ++i) {
    const SimMemoryCell& c = cells[(offset + i) & 0xFFFF];
    if (has_entry(c) || (c.flags & kCellInsideInsn)) [[unlikely]] {
      invalidate_written(cells, offset, n);
      return;
    }
  }
}

// The store of a write without a hook: the bytes, and for the rare
// offsets near either end of the bank the wrap and the tail copy; then
// the decoded instructions under the bytes are dropped.
template <int Size>
[[gnu::always_inline]] inline void store_written(uint8_t* data, SimMemoryCell* cells, uint32_t offset, const uint8_t* value) {
  if (offset >= 3 && offset <= kBankSize - Size) [[likely]]
    std::memcpy(data + offset, value, Size);
  else
    store_image(data, offset, value, Size);
  drop_code_under(cells, offset, Size);
}

// Writes K.size bytes from value at the offset of the bank; answers the
// extra cycles.
template <AccessKind K>
[[gnu::always_inline]] inline uint32_t write_operand_sequence(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                              const uint8_t* value) {
  offset &= 0xFFFF;
  const uint32_t address = tested_address<K>(m, bank, data, cells, offset);
  SimMemoryCell& first = cells[offset];
  if (first.data_break || (m.run.trace_control & kTraceData)) [[unlikely]]
    observe_access(m, first, K, address, value);
  else
    first.marks |= K.mark;
  if (SimCellHook hook = first.hook) [[unlikely]]
    return hooked_write(m, hook, address, data, cells, offset, value, K.size, K.hook_code);
  store_written<K.size>(data, cells, offset, value);
  return wait_byte<K.size>(first);
}

// ---- Plain accesses ---------------------------------------------------------

// The whole sequence out of line, for the accesses that are not plain:
// a routine that inlines only the plain case has no call on its common
// path and so saves no registers for one.
template <AccessKind K>
[[gnu::noinline, gnu::cold]] uint32_t read_operand_in_full(Machine& m, uint32_t bank, const uint8_t* data,
                                                           SimMemoryCell* cells, uint32_t offset, uint8_t* out) {
  return read_operand_sequence<K>(m, bank, data, cells, offset, out);
}

template <AccessKind K>
[[gnu::noinline, gnu::cold]] uint32_t write_operand_in_full(Machine& m, uint32_t bank, uint8_t* data,
                                                            SimMemoryCell* cells, uint32_t offset,
                                                            const uint8_t* value) {
  return write_operand_sequence<K>(m, bank, data, cells, offset, value);
}

// Whether the sequence would find nothing to do but the copy, the mark
// and the wait: the bank exists, the tested cells lie before the bank's
// end, each plain for the direction (the first cell's hook and break node
// are part of that, and those of the others only make the test stricter),
// and data is not traced. A write also lies clear of the bank's ends (no
// wrap, no tail copy) and each of its cells clear of decoded instructions
// (nothing to invalidate), which the plain-write bit includes.
// plain_cells is the part of the test that looks at the cells and the
// offset, for a loop whose bank and trace mode stay as they are.
template <AccessKind K>
[[gnu::always_inline]] inline bool plain_cells(const SimMemoryCell* cells, uint32_t offset) {
  constexpr bool writes = K.flag == kCellWritable;
  constexpr uint8_t plain = writes ? kCellPlainWrite : kCellPlainRead;
  constexpr int n = kPlainTested<K>;
  // A word's two cells and its place in the bank are one bit of its first
  // cell.
  if constexpr (n == 2) {
    constexpr uint8_t word = writes ? kCellPlainWriteWord : kCellPlainReadWord;
    return (cells[offset].flags & word) != 0;
  }
  if (offset > kBankSize - n || (writes && offset < 3)) return false;
  uint8_t all = plain;
  for (int i = 0; i < n; ++i) all &= cells[offset + i].flags;
  return all != 0;
}

template <AccessKind K>
[[gnu::always_inline]] inline bool plain_access(const Machine& m, const uint8_t* data, const SimMemoryCell* cells,
                                                uint32_t offset) {
  return data && plain_cells<K>(cells, offset) && !(m.run.trace_control & kTraceData);
}

// What is left of a read that plain_access found plain.
template <AccessKind K>
[[gnu::always_inline]] inline uint32_t plain_read(const uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                                                  uint8_t* out) {
  SimMemoryCell& first = cells[offset];
  std::memcpy(out, data + offset, K.size);
  first.marks |= K.mark;
  return plain_wait<K>(first);
}

// The access sequence with its plain case in line: the same effects in
// the same order, the rest taken by the whole sequence out of line.
template <AccessKind K>
[[gnu::always_inline]] inline uint32_t read_operand(Machine& m, uint32_t bank, const uint8_t* data,
                                                    SimMemoryCell* cells, uint32_t offset, uint8_t* out) {
  offset &= 0xFFFF;
  if (plain_access<K>(m, data, cells, offset)) [[likely]]
    return plain_read<K>(data, cells, offset, out);
  return read_operand_in_full<K>(m, bank, data, cells, offset, out);
}

template <AccessKind K>
[[gnu::always_inline]] inline uint32_t write_operand(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells,
                                                     uint32_t offset, const uint8_t* value) {
  offset &= 0xFFFF;
  if (plain_access<K>(m, data, cells, offset)) [[likely]] {
    SimMemoryCell& first = cells[offset];
    first.marks |= K.mark;
    std::memcpy(data + offset, value, K.size);
    return plain_wait<K>(first);
  }
  return write_operand_in_full<K>(m, bank, data, cells, offset, value);
}

// ---- Values in registers -------------------------------------------------------

// The operand routines' forms of the two above: the value read comes
// back, the value written goes in, each as a word in a register. Only the
// sequence out of line works through a buffer, its own, so that the plain
// case keeps the value out of memory.
template <AccessKind K>
[[gnu::noinline, gnu::cold]] OperandResult read_value_in_full(Machine& m, uint32_t bank, const uint8_t* data,
                                                              SimMemoryCell* cells, uint32_t offset) {
  uint32_t value = 0;
  const uint32_t wait = read_operand_sequence<K>(m, bank, data, cells, offset, reinterpret_cast<uint8_t*>(&value));
  return {value, wait};
}

template <AccessKind K>
[[gnu::noinline, gnu::cold]] uint32_t write_value_in_full(Machine& m, uint32_t bank, uint8_t* data,
                                                          SimMemoryCell* cells, uint32_t offset, uint32_t value) {
  return write_operand_sequence<K>(m, bank, data, cells, offset, reinterpret_cast<const uint8_t*>(&value));
}

// The bytes of a plain read, zero-extended.
template <AccessKind K>
[[gnu::always_inline]] inline OperandResult plain_read_value(const uint8_t* data, SimMemoryCell* cells,
                                                             uint32_t offset) {
  SimMemoryCell& first = cells[offset];
  uint32_t value;
  if constexpr (K.size == 1) {
    value = data[offset];
  } else if constexpr (K.size == 2) {
    uint16_t w;
    std::memcpy(&w, data + offset, 2);
    value = w;
  } else {
    std::memcpy(&value, data + offset, 4);
  }
  first.marks |= K.mark;
  return {value, plain_wait<K>(first)};
}

// What is left of a write that the plain test found plain.
template <AccessKind K>
[[gnu::always_inline]] inline uint32_t plain_write_value(uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                                                         uint32_t value) {
  SimMemoryCell& first = cells[offset];
  first.marks |= K.mark;
  std::memcpy(data + offset, &value, K.size);
  return plain_wait<K>(first);
}

template <AccessKind K>
[[gnu::always_inline]] inline OperandResult read_value(Machine& m, uint32_t bank, const uint8_t* data,
                                                       SimMemoryCell* cells, uint32_t offset) {
  offset &= 0xFFFF;
  if (plain_access<K>(m, data, cells, offset)) [[likely]]
    return plain_read_value<K>(data, cells, offset);
  return read_value_in_full<K>(m, bank, data, cells, offset);
}

template <AccessKind K>
[[gnu::always_inline]] inline uint32_t write_value(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells,
                                                   uint32_t offset, uint32_t value) {
  offset &= 0xFFFF;
  if (plain_access<K>(m, data, cells, offset)) [[likely]] {
    SimMemoryCell& first = cells[offset];
    first.marks |= K.mark;
    std::memcpy(data + offset, &value, K.size);
    return plain_wait<K>(first);
  }
  return write_value_in_full<K>(m, bank, data, cells, offset, value);
}

}  // namespace wv513f3
