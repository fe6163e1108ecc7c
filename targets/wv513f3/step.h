// The single-instruction step over the decoded-instruction cache, which
// the run loop repeats: the instruction at the current cell, decoded
// through its opcode record the first time (the miss path) and taken from
// its entry after that (the hit path), executed and counted. A cached
// execution costs one compare of its hook stamp and one indirect call:
// its bytes' hooks are looked at only after a hook changed somewhere.
// The step also puts an entry whose stamp allows it on the run loop's
// short way (DecodedInsn::dispatch).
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
#include "targets/wv513f3/sim.h"

namespace wv513f3 {

// The miss path: decode, execute, count; answers the executor's cycles.
uint32_t step_decoding(Machine& m, SimMemoryCell* cell);
// The hit path's fetch reports: every byte of the cached instruction
// whose cell has a hook is told of its fetch, after the entry's stamp was
// brought up to the machine's hook generation; a hook that empties the
// entry stops the run with 0x4000.
void cached_fetch_hooks(Machine& m, SimMemoryCell* cell, DecodedInsn* entry);

// One instruction; answers the cycles its executor returned (the cycles
// that hooks report for instruction bytes go to the counter at once and
// are not part of them).
// The step of the current cell and its entry as the run loop found them
// after the last instruction; an entry without an executor (also the run
// loop's stand-in for a cell whose bank has no entries yet) is decoded.
inline uint32_t step_entry(Machine& m, SimMemoryCell* cell, DecodedInsn* e) {
  // A stamp of the current generation without the hook bit: the entry is
  // decoded, and no byte of the instruction has a hook, none looked at.
  // An entry without an executor has stamp 0, which no generation is, so
  // that one compare serves both (2 host instructions a pass).
  if (e->hook_stamp != m.hook_generation) [[unlikely]] {
    // Entries decoded from the register banks keep a stamp that is no
    // generation, so they come this way each time.
    if (m.cpu.code_in_register_banks) settle_register_writes(m);
    if (!e->executor) return step_decoding(m, cell);
    cached_fetch_hooks(m, cell, e);
  }
  // The stamp says the entry may run as it stands: the run loop's next
  // call of it runs it straight. (The stamp is 0 in an entry without an
  // executor.)
  if (e->dispatch == take_long_way && e->hook_stamp == m.hook_generation) [[unlikely]]
    take_the_short_way(m, *e);
  const uint32_t cycles = e->executor(&m, e);
  m.run.cycles += cycles;
  ++m.run.instructions;
  return cycles;
}

inline uint32_t step_instruction(Machine& m) {
  SimMemoryCell* const cell = m.run.current_cell;
  // A cell without an entry has one that is not decoded.
  return step_entry(m, cell, cell->decoded);
}

inline void clear_decode_state(Machine& m) { m.decode = DecodeState{}; }

}  // namespace wv513f3
