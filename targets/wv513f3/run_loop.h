// The run loop: the single-instruction step repeated up to a budget, with
// what each pass owes besides the instruction (the low-power passes, the
// plug-in's instruction events, the event advance and the interval tick,
// the reset request carried out in place, the code break of the next
// instruction), and the run status that tells why it ended.
//
// Per instruction the short way costs one test of the attention word and
// the stop flags together (RunState::attention), the budget's decrement,
// the load of the next cell's entry and the jump to its dispatch word,
// which stands for the tests of the entry (DecodedInsn::dispatch), all
// done by the chained form of the executor after its instruction
// (chained_passes.h); whatever those find goes out of line.
#pragma once

#include <cstdint>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// Run status codes, the high byte of RunLoop's answer; the low bits hold
// the low-power state.
inline constexpr uint32_t kRunBudgetUsed = 0x100;
inline constexpr uint32_t kRunResetPending = 0x200;
inline constexpr uint32_t kRunCodeBreak = 0x800;
inline constexpr uint32_t kRunReadBreak = 0x900;
inline constexpr uint32_t kRunWriteBreak = 0xA00;
inline constexpr uint32_t kRunNoCode = 0xC00;
inline constexpr uint32_t kRunBadRead = 0xD00;
inline constexpr uint32_t kRunBadWrite = 0xE00;
inline constexpr uint32_t kRunTraceFull = 0x1000;
inline constexpr uint32_t kRunGeneral = 0x8000;
inline constexpr uint32_t kRunCodeMask = 0xFF00;
// The codes of a run that stopped (the others ran out of budget, or were
// refused before they began).
inline constexpr uint32_t kRunStoppedMask = 0xFE00;

inline constexpr uint32_t kStopCodeBreak = 0x04;

// The run status code of the stop flags at the end of a run: 0x100, then
// bit 0 gives 0x900, bit 1 0xA00, bit 2 0x800 (the later test winning),
// bit 3 adds 0x400, bit 14 gives 0, bit 15 (no memory for an event node,
// a routine not yet part of the simulator) 0x8000, and bit 4 (a reset
// request still pending), tested last, 0x200.
constexpr uint32_t run_status_of(uint32_t flags) {
  uint32_t status = kRunBudgetUsed;
  if (flags & kStopReadBreak) status = kRunReadBreak;
  if (flags & kStopWriteBreak) status = kRunWriteBreak;
  if (flags & kStopCodeBreak) status = kRunCodeBreak;
  if (flags & 0x08) status += 0x400;
  if (flags & kStopInvalidated) status = 0;
  if (flags & kStopGeneral) status = kRunGeneral;
  if (flags & kStopReset) status = kRunResetPending;
  return status;
}
static_assert(run_status_of(0) == kRunBudgetUsed && run_status_of(kStopReadBreak) == kRunReadBreak &&
              run_status_of(kStopWriteBreak) == kRunWriteBreak && run_status_of(kStopCodeBreak) == kRunCodeBreak &&
              run_status_of(kStopReadRefused) == kRunBadRead && run_status_of(kStopWriteRefused) == kRunBadWrite &&
              run_status_of(kStopNoCode) == kRunNoCode && run_status_of(kStopInvalidated) == 0 &&
              run_status_of(kStopReset) == kRunResetPending && run_status_of(kStopGeneral) == kRunGeneral);

// Runs at most budget passes from PCB:PC and answers the run status ORed
// with the low-power state. On return budget holds what is left of it,
// plus one when the run ended by a stop (0 when it ran out); PC is the
// current cell's offset, the stop flags and address say why it ended.
// A program bank without cells or a PC outside code (12), or no register
// bank (9 at the register bank's address, bank 0 having no memory), ends
// the run before any pass.
uint32_t RunLoop(Machine& m, uint32_t& budget);

}  // namespace wv513f3
