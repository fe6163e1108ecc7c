// Strength reduction of the loop's candidates.
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"

namespace cc {

void srcc_reduce(CcRun& run) { go_set_subphase(run, "SRCC"); }

}  // namespace cc
