/*
 * Gives a pseudo register a stack slot and takes it back, keeping the slot in the pseudo's entry
 * between the two calls.
 */
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/driver/co_state.h"
#include "toolchain/cc/co/regalloc/r_main.h"
#include "toolchain/cc/common/ir/ir_kinds.h"
#include "toolchain/cc/run_state.h"

namespace cc {

int r_spill_type(int type) { return type == kDkI1 || type == kDkU1 ? kDkI2 : type; }

SpillSlot* n_GetSpill(CcRun& run, int32_t pseudo, int type) {
  RegNodeEntry* e = r_entry(run, pseudo);
  if (!e) co_internal_error(run, kBe, "n_spill", "n_GetSpill", 120);
  const int t = r_spill_type(type);
  // A kind past kDkCc takes the size and alignment of the kDkNone row, which keeps the index
  // inside the table.
  const DataKindRow& row = kDataKinds[t < kDkCc + 1 ? t : kDkNone];
  e->spill_slot = spill_slot_request(run, kSpillClass, row.size, row.align);
  return e->spill_slot;
}

void n_FreeSpill(CcRun& run, int32_t pseudo) {
  RegNodeEntry* e = r_entry(run, pseudo);
  if (!e || !e->spill_slot) co_internal_error(run, kBe, "n_spill", "n_FreeSpill", 204, "spill area not find");
  spill_slot_release(run, e->spill_slot);
  // With the pointer cleared, a second free of the same pseudo ends in the internal error above.
  e->spill_slot = nullptr;
}

}  // namespace cc
