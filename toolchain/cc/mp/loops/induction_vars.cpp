// The loop's induction variables and strength-reduction candidates.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void CollectInductionVars(CcRun&) {}

}  // namespace cc
