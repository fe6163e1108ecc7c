// The first region sub-phases: the back-target block joined with the
// straight-line blocks before it, and the subscript walk.
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void bind_back_target(CcRun&) {}

}  // namespace cc
