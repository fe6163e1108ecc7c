// The optimiser's phase driver: the optimisation-level defaults, then
// the fixed sequence of stages over the procedures of the unit, with the
// resets between them, the stage timer and the sysdbg dumps.
#pragma once

namespace cc {

struct CcRun;
struct PudRec;

void mp_main(CcRun& run);
void mp_set_defaults(CcRun& run);
// Every block's four data-flow vectors emptied (they must exist).
void mp_clear_block_vectors(CcRun& run);
// The control-flow stage of the current procedure: the flow graph, the
// branch chaining, the dominators and the region tree.
void mp_control_flow(CcRun& run);

}  // namespace cc
