// Invariant movement out of the loop.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void mvcc_move_invariants(CcRun& run) { go_set_subphase(run, "MVCC"); }

}  // namespace cc
