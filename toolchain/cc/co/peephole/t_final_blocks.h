// The final stage's rules across block boundaries.
#pragma once

namespace cc {

struct CcRun;

// One round of each over the procedure; the changed flag tells whether it
// moved or removed an instruction.
void t_hoist_common_tails(CcRun& run);
void t_remove_branch_moves(CcRun& run);

}  // namespace cc
