// The single-instruction step over the decoded-instruction cache, which
// the run loop repeats: the instruction at the current cell, decoded
// through its opcode record the first time (the miss path) and taken from
// its entry after that (the hit path), executed and counted. A cached
// execution costs the hook test of its bytes and one indirect call.
//
// The step leaves through RunExit on an abandoning stop (no code at the
// current cell, a fetch outside a code area, an instruction a hook wrote
// into, a refused access ...), with the stop flags and address set and
// the entry that was being decoded left empty; the run loop catches it.
// The run loop keeps the current cell in the program bank (PCB and
// Machine::run.program) and clears the decoder state before the first step
// of a run (clear_decode_state).
#pragma once

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// The miss path: decode, execute, count.
void step_decoding(Machine& m, SimMemoryCell* cell);
// Tells the hook of a cached instruction's byte of its fetch; a hook that
// empties the entry stops the run with 0x4000.
void cached_fetch_hook(Machine& m, SimMemoryCell& c, DecodedInsn* entry);

inline void step_instruction(Machine& m) {
  SimMemoryCell* const cell = m.run.current_cell;
  DecodedInsn* const e = cell->decoded;
  if (!e || !e->executor) [[unlikely]] {
    step_decoding(m, cell);
    return;
  }
  // The instruction's cells lie in the cell's bank, the offsets wrapping
  // within it.
  const uint32_t offset = cell->address & 0xFFFF;
  SimMemoryCell* const bank_cells = cell - offset;
  for (uint32_t i = 0, n = e->length; i < n; ++i) {
    SimMemoryCell& c = bank_cells[(offset + i) & 0xFFFF];
    if (c.hook) [[unlikely]]
      cached_fetch_hook(m, c, e);
  }
  m.run.cycles += e->executor(&m, e);
  ++m.run.instructions;
}

inline void clear_decode_state(Machine& m) { m.decode = DecodeState{}; }

}  // namespace wv513f3
