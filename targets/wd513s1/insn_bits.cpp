// WBTS and WBTC: a poll of an I/O bit per step, with the interrupt check
// run inside the instruction, so that a handler can change the bit while
// the wait stays on its instruction.
#include "targets/wd513s1/bit_group.h"
#include "targets/wd513s1/interrupt_checks.h"

namespace wd513s1::bit_group {

void wait_for_bit(Target& t, bool wanted, uint16_t poll_entry, uint16_t met_entry) {
  fetch_operands(t, 1);
  refuse_if(t, bank_prefix_active(t));
  t.flags.check_done = true;
  const uint16_t before = t.step_cycles;
  add_entry(t, poll_entry);
  check_delayed_interrupt(t);
  const uint32_t poll_cycles = static_cast<uint16_t>(t.step_cycles - before);
  if (test_bit<kIo>(t, t.fetch[2], t.fetch[1] & 7) == wanted) {
    add_entry(t, met_entry);
    advance(t, 3);
    return;
  }
  if (!t.r[kInterruptTaken]) accept_interrupts(t, poll_cycles);
}

}  // namespace wd513s1::bit_group
