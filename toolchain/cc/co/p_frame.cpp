/*
 * A release clears only the slot's in_use mark; a request ends in an internal error, and both
 * frame passes do nothing.
 */
#include "toolchain/cc/co/p_frame.h"

#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/run_state.h"

namespace cc {

SpillSlot* spill_slot_request(CcRun& run, int, uint32_t, int) {
  co_internal_error(run, kBe2b, "p_alloc", "spill_slot_request", 0);
}
void spill_slot_release(CcRun&, SpillSlot* slot) { slot->in_use = false; }
void p_frame_main(CcRun&) {}
void p_frame_spill(CcRun&) {}

}  // namespace cc
