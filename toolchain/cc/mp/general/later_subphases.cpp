// The sub-phases a later stretch fills in; each names itself while it
// runs, as the others do.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void change_bct(CcRun&) {}
void mvcc_move_invariants(CcRun& run) { go_set_subphase(run, "MVCC"); }
void CollectInductionVars(CcRun&) {}
void srcc_reduce(CcRun& run) { go_set_subphase(run, "SRCC"); }
void InductionVarElim(CcRun& run) { go_set_subphase(run, "TSTR"); }
void ArrayToScalar(CcRun& run) { go_set_subphase(run, "AEGT"); }
void ConstFoldIf(CcRun&) {}
void DeleteClearedBlocksGo(CcRun&) {}
void Ifopt1(CcRun&) {}
void Ifopt2(CcRun&) {}
void CodeHoisting(CcRun&) {}

}  // namespace cc
