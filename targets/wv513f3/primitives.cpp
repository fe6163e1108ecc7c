// The access primitives that the executors, the trap and the interrupt
// entry call, and the out-of-line paths of the access sequence that they
// share with the operand routines (access_sequence.h).
#include <bit>
#include <cstring>
#include <iterator>
#include <utility>

#include "targets/wv513f3/access_sequence.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

int32_t current_rmw(const Machine& m) {
  const SimMemoryCell* c = m.run.current_cell;
  return c && c->decoded ? c->decoded->rmw_flag : 0;
}

uint32_t value_of(const uint8_t* bytes, int n) {
  uint32_t v = 0;
  std::memcpy(&v, bytes, n);
  return v;
}

// Counts a matching access and hits once the pass limit is reached.
void break_test(Machine& m, SimMemoryCell& cell, uint8_t bit, uint32_t value, uint32_t address, bool read) {
  AccessBreakNode* node = cell.data_break;
  if (!node || !(node->flags & bit)) return;
  if (node->flags & 0x80) {
    bool equal = (node->compare & node->mask) == (value & node->mask);
    if (equal == ((node->flags & 0x40) != 0)) return;
  }
  if (node->hit_count > node->limit) return;
  uint32_t before = node->hit_count++;
  if (before != node->limit) return;
  if (node->callback) node->callback(0, address);
  BreakHit& hit = read ? m.run.read_hit : m.run.write_hit;
  hit = {address, &cell, 1};
  raise_stop_flags(m.run, read ? kStopReadBreak : kStopWriteBreak);
  m.run.stop_address = address;
}

SimTraceRecord& next_record(Machine& m) { return m.trace[m.trace_index]; }

// A data record tells the wrap call-back where it was written, in the
// ring's slots of 32 bytes, and when; a branch record tells it nothing.
inline constexpr uint32_t kTraceSlotSize = 32;

void advance_ring(Machine& m, bool data_record) {
  const uint32_t written = m.trace_index;
  m.trace_index = (m.trace_index + 1) & (kTraceRingSize - 1);
  if (m.trace_index == 0) {
    m.trace_wrapped = true;
    if (!m.trace_wrap) return;
    if (data_record)
      m.trace_wrap(written * kTraceSlotSize, static_cast<uint32_t>(m.run.cycles));
    else
      m.trace_wrap(0, 0);
  }
}

void trace_append(Machine& m, uint32_t address, uint32_t value, uint16_t kind) {
  if (!(m.run.trace_control & kTraceData)) return;
  SimTraceRecord& r = next_record(m);
  r.insn_address = m.run.current_cell ? m.run.current_cell->address : 0;
  r.operand_address = address;
  r.value = value;
  r.value_high = 0;
  r.cycles_low = static_cast<uint32_t>(m.run.cycles);
  r.cycles_high = static_cast<uint32_t>(m.run.cycles >> 32);
  r.kind = kind;
  advance_ring(m, true);
}

}  // namespace

void refuse_access(Machine& m, uint32_t stop, uint32_t address) {
  record_abandoning_stop(m.run, stop, address);
  throw RunExit{};
}

uint32_t hooked_read(Machine& m, SimMemoryCell& first, uint32_t address, const uint8_t* data, uint32_t offset,
                     uint8_t* out, int size, int32_t hook_code) {
  uint32_t word = 0;
  const int32_t r = first.hook(&m, address, out, hook_code, static_cast<uint32_t>(m.run.cycles),
                               static_cast<uint32_t>(m.run.cycles >> 32), &word, current_rmw(m));
  // The hook may have changed itself: the value hook's answer counts only
  // while it is still the cell's hook.
  if (!(first.hook == m.value_hook && r == 0)) std::memcpy(out, &data[offset], size);
  return word & 0xFF;
}

uint32_t hooked_write(Machine& m, SimCellHook hook, uint32_t address, uint8_t* data, SimMemoryCell* cells,
                      uint32_t offset, const uint8_t* value, int size, int32_t hook_code) {
  const auto cycles_low = static_cast<uint32_t>(m.run.cycles);
  const auto cycles_high = static_cast<uint32_t>(m.run.cycles >> 32);
  // The hook is given a copy, so that it cannot change the caller's
  // register or the bytes that are stored.
  uint8_t buffer[4];
  std::memcpy(buffer, value, size);
  uint32_t word = 0;
  if (hook == m.value_hook) {
    if (hook(&m, address, buffer, hook_code, cycles_low, cycles_high, &word, current_rmw(m)) == 0) return word;
    store_image(data, offset, value, size);
    invalidate_written(cells, offset, size);
    return word;
  }
  store_image(data, offset, value, size);
  invalidate_written(cells, offset, size);
  hook(&m, address, buffer, hook_code, cycles_low, cycles_high, &word, current_rmw(m));
  return word;
}

void observe_access(Machine& m, SimMemoryCell& first, const AccessKind& k, uint32_t address, const uint8_t* value) {
  const uint32_t v = value_of(value, k.size);
  break_test(m, first, k.break_bit, v, address, k.flag == kCellReadable);
  first.marks |= k.mark;
  trace_append(m, address, v, k.trace_kind);
}

void invalidate_written(SimMemoryCell* cells, uint32_t offset, int n) {
  SimInvalidateDecoded(cells, offset);
  for (int i = 1; i < n; ++i) {
    SimMemoryCell& c = cells[(offset + i) & 0xFFFF];
    if (has_entry(c)) drop_executor(*c.decoded);
    c.flags &= ~kCellInsideInsn;
    refresh_plain(c);
  }
}

void drop_code_in_registers(const Machine& m, const uint8_t* at, int n) {
  drop_code_under(m.banks.cells[0], static_cast<uint32_t>(at - m.banks.data[0]), n);
}

void settle_register_writes(Machine& m) {
  SimMemoryCell* const cells = m.banks.cells[0];
  for (uint32_t w = 0; w < std::size(m.cpu.registers_written); ++w) {
    uint64_t bits = std::exchange(m.cpu.registers_written[w], 0);
    // Each run of written bytes as one write of them.
    while (bits && cells) {
      const int first = std::countr_zero(bits);
      const int n = std::countr_one(bits >> first);
      drop_code_under(cells, kRegisterBanksStart + w * 64 + static_cast<uint32_t>(first), n);
      bits &= n == 64 ? 0 : ~(((uint64_t{1} << n) - 1) << first);
    }
  }
}

void trace_branch(Machine& m, uint32_t target) {
  trace_branch_from(m, m.run.current_cell ? m.run.current_cell->address : 0, target);
}

void trace_branch_from(Machine& m, uint32_t from, uint32_t target) {
  if (!(m.run.trace_control & kTraceBranches)) return;
  // A branch record leaves the value words as they were.
  SimTraceRecord& r = next_record(m);
  r.insn_address = from;
  r.operand_address = target & kAddressMask;
  r.cycles_low = static_cast<uint32_t>(m.run.cycles);
  r.cycles_high = static_cast<uint32_t>(m.run.cycles >> 32);
  r.kind = 0x01;
  advance_ring(m, false);
}

void SimInvalidateDecoded(SimMemoryCell* cells, uint32_t offset) {
  uint32_t k = offset & 0xFFFF;
  for (uint32_t n = 0; n < 0xFFFF; ++n) {
    SimMemoryCell& c = cells[k];
    if (has_entry(c)) empty_entry(*c.decoded);
    if (!(c.flags & kCellInsideInsn)) return;
    c.flags &= ~kCellInsideInsn;
    refresh_plain(c);
    k = (k - 1) & 0xFFFF;
  }
}

void SimInvalidateDecodedInBank(Machine& m, uint32_t bank, uint32_t offset) {
  if (SimMemoryCell* cells = m.banks.cells[bank & 0xFF]) SimInvalidateDecoded(cells, offset);
}

void store_image(uint8_t* data, uint32_t offset, const uint8_t* bytes, int n) {
  offset &= 0xFFFF;
  for (int i = 0; i < n; ++i) {
    const uint32_t o = (offset + i) & 0xFFFF;
    data[o] = bytes[i];
    if (o < 3) data[kBankSize + o] = bytes[i];
  }
}

uint32_t SimReadByteAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint8_t* out) {
  return read_operand<kByteRead>(m, bank, data, cells, offset, out);
}

uint32_t SimReadWordAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint16_t* out) {
  return read_operand<kWordRead>(m, bank, data, cells, offset, reinterpret_cast<uint8_t*>(out));
}

uint32_t SimReadLongAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint32_t* out) {
  return read_operand<kLongRead>(m, bank, data, cells, offset, reinterpret_cast<uint8_t*>(out));
}

uint32_t SimReadVectorAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                         uint32_t* out) {
  return read_operand<kLongReadFirstCell>(m, bank, data, cells, offset, reinterpret_cast<uint8_t*>(out));
}

uint32_t SimReadWord(Machine& m, uint32_t bank, uint32_t offset, uint16_t* out) {
  bank &= 0xFF;
  return read_operand<kWordReadFirstCell>(m, bank, m.banks.data[bank], m.banks.cells[bank], offset,
                                          reinterpret_cast<uint8_t*>(out));
}

void SimSetProgramCounter(Machine& m, uint32_t address) {
  address &= kAddressMask;
  trace_branch(m, address);
  m.cpu.pcb = static_cast<uint8_t>(address >> 16);
  refresh_bank_cache(m);
  // PCB:PC and the program pair name the missing bank's address when the
  // run stops.
  if (!m.run.program.data) {
    m.cpu.pc = static_cast<uint16_t>(address);
    refuse_access(m, kStopNoCode, address);
  }
  m.run.current_cell = &m.run.program.cells[address & 0xFFFF];
}

uint32_t SimWriteByteAt(Machine& m, uint32_t bank, uint32_t offset, const uint8_t* value) {
  bank &= 0xFF;
  return write_operand<kByteWrite>(m, bank, m.banks.data[bank], m.banks.cells[bank], offset, value);
}

uint32_t SimWriteByteAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                        const uint8_t* value) {
  return write_operand<kByteWrite>(m, bank, data, cells, offset, value);
}

uint32_t SimWriteWordAt(Machine& m, uint32_t bank, uint32_t offset, const uint16_t* value) {
  bank &= 0xFF;
  return write_operand<kWordWrite>(m, bank, m.banks.data[bank], m.banks.cells[bank], offset,
                                   reinterpret_cast<const uint8_t*>(value));
}

uint32_t SimWriteLongAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                        const uint32_t* value) {
  return write_operand<kLongWrite>(m, bank, data, cells, offset, reinterpret_cast<const uint8_t*>(value));
}

uint32_t SimWriteLong(Machine& m, uint32_t bank, uint32_t offset, const uint32_t* value) {
  bank &= 0xFF;
  return SimWriteLongAt(m, bank, m.banks.data[bank], m.banks.cells[bank], offset, value);
}

uint32_t SimWriteWordInBank(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                            const uint16_t* value) {
  return write_operand<kWordWrite>(m, bank, data, cells, offset, reinterpret_cast<const uint8_t*>(value));
}

}  // namespace wv513f3
