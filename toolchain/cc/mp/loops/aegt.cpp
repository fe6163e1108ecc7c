// Array elements kept in scalars across the loop.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void ArrayToScalar(CcRun& run) { go_set_subphase(run, "AEGT"); }

}  // namespace cc
