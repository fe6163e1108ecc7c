#include "targets/wv513f3/step.h"

#include "targets/wv513f3/fetch.h"
#include "targets/wv513f3/fused_executors.h"
#include "targets/wv513f3/sim.h"

namespace wv513f3 {
namespace {

[[noreturn]] void stop(Machine& m, uint32_t flags, uint32_t address) {
  record_abandoning_stop(m.run, flags, address);
  throw RunExit{};
}

// Empties an entry when it goes out of scope unless kept, also when the
// run unwinds through it: a decode that stops half-way leaves nothing the
// next pass could take for a decoded instruction.
struct EmptyUnlessKept {
  DecodedInsn* entry;
  bool keep = false;
  ~EmptyUnlessKept() {
    if (keep) return;
    empty_entry(*entry);
  }
};

// The entry of the current cell, its page of the bank's entries made at
// the page's first decode.
DecodedInsn* entry_to_decode(Machine& m, SimMemoryCell* cell) {
  if (!(cell->flags & kCellCode)) stop(m, kStopNoCode, cell->address);
  if (create_decoded_at(m, *cell) != 0) stop(m, kStopGeneral, cell->address);
  return cell->decoded;
}

void decode(Machine& m, SimMemoryCell* cell, DecodedInsn* e) {
  Cpu& c = m.cpu;
  c.pc = static_cast<uint16_t>(cell->address);
  cell->marks |= kMarkExecuted;
  m.decode.length = 1;
  m.decode.decode_afresh = false;
  EmptyUnlessKept empty{e};
  // The opcode's hook hears of the fetch with the flag the entry had.
  if (cell->hook) call_fetch_hook(m, *cell, 1, e);
  const uint32_t opcode = m.run.program.data[c.pc];
  c.pc = static_cast<uint16_t>(c.pc + 1);
  e->rmw_flag = 0;
  const OpcodeRecord* r = &m.core.records[opcode];
  r->predecode(&m, e, r, opcode);
  e->executor = fused_executor(e->executor, e->access.routine, e->write_access);
  e->next_cell = &m.run.program.cells[c.pc];
  e->length = m.decode.length;
  if (reaches_register_banks(cell->address, e->length)) m.cpu.code_in_register_banks = true;
  // The bytes may be others than before: their hooks are looked at anew.
  e->hook_stamp = 0;
  empty.keep = true;
}

inline uint32_t execute(Machine& m, DecodedInsn* e) {
  const uint32_t cycles = e->executor(&m, e);
  m.run.cycles += cycles;
  ++m.run.instructions;
  return cycles;
}

}  // namespace

void stop_no_code(Machine& m, uint32_t offset) { stop(m, kStopNoCode, offset); }

void call_fetch_hook(Machine& m, SimMemoryCell& c, uint32_t size, const DecodedInsn* entry) {
  // The value buffer is the hook's to fill; instruction bytes always come
  // from the image.
  uint8_t value[4] = {};
  uint32_t extra = 0;
  c.hook(&m, c.address, value, static_cast<int32_t>(0x10 + size), static_cast<uint32_t>(m.run.cycles),
         static_cast<uint32_t>(m.run.cycles >> 32), &extra, entry->rmw_flag);
  m.run.cycles += static_cast<int64_t>(static_cast<int32_t>(extra));
}

void cached_fetch_hooks(Machine& m, SimMemoryCell* cell, DecodedInsn* entry) {
  // The instruction's cells lie in the cell's bank, the offsets wrapping
  // within it.
  const uint32_t offset = cell->address & 0xFFFF;
  SimMemoryCell* const bank_cells = cell - offset;
  const uint32_t n = entry->length;
  if ((entry->hook_stamp & ~kStampBits) != m.hook_generation) {
    uint16_t stamp = m.hook_generation;
    if (entry->break_flags & kBreakArmed) stamp |= kStampArmed;
    if (reaches_register_banks(cell->address, n)) stamp |= kStampRegisterCode;
    for (uint32_t i = 0; i < n; ++i)
      if (bank_cells[(offset + i) & 0xFFFF].hook) stamp |= kStampHooked;
    entry->hook_stamp = stamp;
  }
  if (!(entry->hook_stamp & kStampHooked)) return;
  for (uint32_t i = 0; i < n; ++i) {
    SimMemoryCell& c = bank_cells[(offset + i) & 0xFFFF];
    if (!c.hook) continue;
    call_fetch_hook(m, c, 1, entry);
    if (!entry->executor) stop(m, kStopInvalidated, m.run.stop_address);
  }
}

uint32_t step_decoding(Machine& m, SimMemoryCell* cell) {
  DecodedInsn* e = has_entry(*cell) ? cell->decoded : entry_to_decode(m, cell);
  decode(m, cell, e);
  if (!m.decode.decode_afresh) return execute(m, e);
  // A chain in which an instruction ran is not kept, so that the next
  // pass runs that instruction again.
  m.decode.decode_afresh = false;
  EmptyUnlessKept empty{e};
  return execute(m, e);
}

}  // namespace wv513f3
