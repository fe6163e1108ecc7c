// A procedure that calls itself as its last action loops instead: the
// arguments go to the parameters and the call becomes a jump back to the
// start of the body. Works on the block chains, before the flow graph.
#pragma once

namespace cc {

struct CcRun;

// Over every procedure of the unit; mp.cur_pud is each in turn.
void EliminateTailRecursion(CcRun& run);

}  // namespace cc
