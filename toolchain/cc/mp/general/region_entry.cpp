// The first region sub-phases: the back-target block joined with the
// straight-line blocks before it, the constant assignments of the block
// before the loop copied into it, the loop's reads of such constants, and
// the subscript walk.
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void bind_back_target(CcRun&) {}
void dint_sink_constants(CcRun&) {}
int scon_substitute(CcRun&) { return 0; }
void subx_rewrite_subscripts(CcRun&, int) {}

}  // namespace cc
