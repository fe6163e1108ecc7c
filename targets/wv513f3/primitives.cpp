// The one access sequence of every memory operand: attribute test, hook,
// data-break test, mark, data trace and, for a write, the store with its
// tail copy and the invalidation of the decoded instructions it covers.
#include <cstring>

#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

// The constants of the sequence by operand size.
struct AccessKind {
  int size;
  int cells_tested;
  uint8_t flag;  // readable or writable
  int32_t hook_code;
  uint8_t break_bit;
  uint8_t mark;
  uint16_t trace_kind;
  uint32_t refusal;
};
inline constexpr AccessKind kReadByte{1, 1, kCellReadable, 0x11, 0x01, kMarkRead, 0x12, kStopReadRefused};
inline constexpr AccessKind kReadWord{2, 2, kCellReadable, 0x12, 0x04, kMarkRead, 0x22, kStopReadRefused};
inline constexpr AccessKind kReadLong{4, 4, kCellReadable, 0x14, 0x10, kMarkRead, 0x32, kStopReadRefused};
// A vector fetch tests its first cell only, and so does the word read of
// the undefined-instruction trap's vector.
inline constexpr AccessKind kReadVector{4, 1, kCellReadable, 0x14, 0x10, kMarkRead, 0x32, kStopReadRefused};
inline constexpr AccessKind kReadWordFirstCell{2, 1, kCellReadable, 0x12, 0x04, kMarkRead, 0x22, kStopReadRefused};
inline constexpr AccessKind kWriteByte{1, 1, kCellWritable, 0x21, 0x02, kMarkWritten, 0x13, kStopWriteRefused};
inline constexpr AccessKind kWriteWord{2, 2, kCellWritable, 0x22, 0x08, kMarkWritten, 0x23, kStopWriteRefused};
inline constexpr AccessKind kWriteLong{4, 4, kCellWritable, 0x24, 0x20, kMarkWritten, 0x33, kStopWriteRefused};

[[noreturn]] void refuse(Machine& m, uint32_t stop, uint32_t address) {
  m.run.stop_flags |= stop;
  m.run.stop_address = address;
  throw RunExit{};
}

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
  m.run.stop_flags |= read ? kStopReadBreak : kStopWriteBreak;
  m.run.stop_address = address;
}

SimTraceRecord& next_record(Machine& m) { return m.trace[m.trace_index]; }

void advance_ring(Machine& m) {
  m.trace_index = (m.trace_index + 1) & (kTraceRingSize - 1);
  if (m.trace_index == 0) {
    m.trace_wrapped = true;
    if (m.trace_wrap) m.trace_wrap();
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
  advance_ring(m);
}

uint8_t wait_of(const SimMemoryCell& c, int size) {
  return size == 1 ? c.wait_byte : size == 2 ? c.wait_word : c.wait_long;
}

// The access's address, once its bank exists and every cell it tests
// allows it; a refused access leaves through refuse().
uint32_t tested_address(Machine& m, const AccessKind& k, uint32_t bank, const uint8_t* data,
                        const SimMemoryCell* cells, uint32_t offset) {
  const uint32_t address = ((bank & 0xFF) << 16) | offset;
  if (!data) refuse(m, k.refusal, address);
  for (int i = 0; i < k.cells_tested; ++i)
    if (!(cells[(offset + i) & 0xFFFF].flags & k.flag)) refuse(m, k.refusal, address);
  return address;
}

uint32_t read_sequence(Machine& m, const AccessKind& k, uint32_t bank, uint8_t* data, SimMemoryCell* cells,
                       uint32_t offset, uint8_t* out) {
  offset &= 0xFFFF;
  const uint32_t address = tested_address(m, k, bank, data, cells, offset);
  SimMemoryCell& first = cells[offset];
  uint32_t wait;
  // The tail copy lets the image be read at once even across 0xFFFF.
  if (first.hook) {
    uint32_t word = 0;
    int32_t r = first.hook(&m, address, out, k.hook_code, static_cast<uint32_t>(m.run.cycles),
                           static_cast<uint32_t>(m.run.cycles >> 32), &word, current_rmw(m));
    wait = word & 0xFF;
    if (!(first.hook == m.value_hook && r == 0)) std::memcpy(out, &data[offset], k.size);
  } else {
    std::memcpy(out, &data[offset], k.size);
    wait = wait_of(first, k.size);
  }
  const uint32_t value = value_of(out, k.size);
  break_test(m, first, k.break_bit, value, address, true);
  first.marks |= k.mark;
  trace_append(m, address, value, k.trace_kind);
  return wait;
}

void invalidate_written(SimMemoryCell* cells, uint32_t offset, int n) {
  SimInvalidateDecoded(cells, offset);
  for (int i = 1; i < n; ++i) {
    SimMemoryCell& c = cells[(offset + i) & 0xFFFF];
    if (c.decoded) c.decoded->executor = nullptr;
    c.flags &= ~kCellInsideInsn;
  }
}

uint32_t write_sequence(Machine& m, const AccessKind& k, uint32_t bank, uint8_t* data, SimMemoryCell* cells,
                        uint32_t offset, const uint8_t* value) {
  offset &= 0xFFFF;
  const uint32_t address = tested_address(m, k, bank, data, cells, offset);
  SimMemoryCell& first = cells[offset];
  const uint32_t v = value_of(value, k.size);
  break_test(m, first, k.break_bit, v, address, false);
  first.marks |= k.mark;
  trace_append(m, address, v, k.trace_kind);
  SimCellHook hook = first.hook;
  const auto cycles_low = static_cast<uint32_t>(m.run.cycles);
  const auto cycles_high = static_cast<uint32_t>(m.run.cycles >> 32);
  if (hook && hook == m.value_hook) {
    uint32_t word = 0;
    uint8_t buffer[4];
    std::memcpy(buffer, value, k.size);
    if (hook(&m, address, buffer, k.hook_code, cycles_low, cycles_high, &word, current_rmw(m)) == 0) return word;
    store_image(data, offset, value, k.size);
    invalidate_written(cells, offset, k.size);
    return word;
  }
  store_image(data, offset, value, k.size);
  invalidate_written(cells, offset, k.size);
  if (!hook) return wait_of(first, k.size);
  uint32_t word = 0;
  uint8_t buffer[4];
  std::memcpy(buffer, value, k.size);
  hook(&m, address, buffer, k.hook_code, cycles_low, cycles_high, &word, current_rmw(m));
  return word;
}

}  // namespace

void trace_branch(Machine& m, uint32_t target) {
  if (!(m.run.trace_control & kTraceBranches)) return;
  // A branch record leaves the value words as they were.
  SimTraceRecord& r = next_record(m);
  r.insn_address = m.run.current_cell ? m.run.current_cell->address : 0;
  r.operand_address = target & kAddressMask;
  r.cycles_low = static_cast<uint32_t>(m.run.cycles);
  r.cycles_high = static_cast<uint32_t>(m.run.cycles >> 32);
  r.kind = 0x01;
  advance_ring(m);
}

void SimInvalidateDecoded(SimMemoryCell* cells, uint32_t offset) {
  uint32_t k = offset & 0xFFFF;
  for (uint32_t n = 0; n < 0xFFFF; ++n) {
    SimMemoryCell& c = cells[k];
    if (c.decoded) {
      c.decoded->executor = nullptr;
      c.decoded->length = 0;
    }
    if (!(c.flags & kCellInsideInsn)) return;
    c.flags &= ~kCellInsideInsn;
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
  return read_sequence(m, kReadByte, bank, data, cells, offset, out);
}

uint32_t SimReadWordAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint16_t* out) {
  uint8_t b[2];
  uint32_t wait = read_sequence(m, kReadWord, bank, data, cells, offset, b);
  *out = static_cast<uint16_t>(b[0] | b[1] << 8);
  return wait;
}

uint32_t SimReadLongAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                       uint32_t* out) {
  uint8_t b[4];
  uint32_t wait = read_sequence(m, kReadLong, bank, data, cells, offset, b);
  *out = value_of(b, 4);
  return wait;
}

uint32_t SimReadVectorAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                         uint32_t* out) {
  uint8_t b[4];
  uint32_t wait = read_sequence(m, kReadVector, bank, data, cells, offset, b);
  *out = value_of(b, 4);
  return wait;
}

uint32_t SimReadWord(Machine& m, uint32_t bank, uint32_t offset, uint16_t* out) {
  bank &= 0xFF;
  uint8_t b[2];
  uint32_t wait = read_sequence(m, kReadWordFirstCell, bank, m.banks.data[bank], m.banks.cells[bank], offset, b);
  *out = static_cast<uint16_t>(b[0] | b[1] << 8);
  return wait;
}

void SimSetProgramCounter(Machine& m, uint32_t address) {
  address &= kAddressMask;
  trace_branch(m, address);
  m.cpu.pcb = static_cast<uint8_t>(address >> 16);
  refresh_bank_cache(m);
  // PCB and the program pair name the missing bank when the run stops.
  if (!m.run.program.data) refuse(m, kStopNoCode, address);
  m.run.current_cell = &m.run.program.cells[address & 0xFFFF];
}

uint32_t SimWriteByteAt(Machine& m, uint32_t bank, uint32_t offset, const uint8_t* value) {
  bank &= 0xFF;
  return write_sequence(m, kWriteByte, bank, m.banks.data[bank], m.banks.cells[bank], offset, value);
}

uint32_t SimWriteWordAt(Machine& m, uint32_t bank, uint32_t offset, const uint16_t* value) {
  bank &= 0xFF;
  const uint8_t b[2] = {static_cast<uint8_t>(*value), static_cast<uint8_t>(*value >> 8)};
  return write_sequence(m, kWriteWord, bank, m.banks.data[bank], m.banks.cells[bank], offset, b);
}

uint32_t SimWriteLongAt(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                        const uint32_t* value) {
  uint8_t b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(*value >> (8 * i));
  return write_sequence(m, kWriteLong, bank, data, cells, offset, b);
}

uint32_t SimWriteLong(Machine& m, uint32_t bank, uint32_t offset, const uint32_t* value) {
  bank &= 0xFF;
  return SimWriteLongAt(m, bank, m.banks.data[bank], m.banks.cells[bank], offset, value);
}

uint32_t SimWriteWordInBank(Machine& m, uint32_t bank, uint8_t* data, SimMemoryCell* cells, uint32_t offset,
                            const uint16_t* value) {
  const uint8_t b[2] = {static_cast<uint8_t>(*value), static_cast<uint8_t>(*value >> 8)};
  return write_sequence(m, kWriteWord, bank, data, cells, offset, b);
}

}  // namespace wv513f3
