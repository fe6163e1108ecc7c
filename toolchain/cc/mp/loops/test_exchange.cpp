// Induction variable elimination and the loop test's exchange.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void InductionVarElim(CcRun& run) { go_set_subphase(run, "TSTR"); }

}  // namespace cc
