// The first peephole stage of the optimiser: local rewrites of each
// block's operations after the control-flow stage, before the general
// optimiser, with the dead assignments of each block removed.
#pragma once

namespace cc {

struct CcRun;
struct PudRec;

// The procedure's blocks in program order; its coordinate ids are open
// and its data flow analysed.
void FirstPeephole(CcRun& run, PudRec* pud);

}  // namespace cc
