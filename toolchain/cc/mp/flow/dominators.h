// Breadth-first depths from the procedure's entry and the immediate
// dominator of every block. The pseudo block (depth 0) stands before the
// first block (depth 1); neither has a dominator, nor has a block that
// no path from the entry reaches (depth 0).
#pragma once

namespace cc {

struct CcRun;
struct OudRec;

// Lists the blocks breadth first from start (the state block's list).
void ListBreadthFirst(CcRun& run, OudRec* start);
void NumberDepths(CcRun& run, OudRec* start);
void ComputeDominators(CcRun& run);

}  // namespace cc
