// The end of each block in the first peephole stage: assignments whose
// value nothing reads any more are deleted, from the block's last
// operation backwards.
#pragma once

namespace cc {

struct CcRun;
struct OudRec;

void DeleteDeadAssignments(CcRun& run, OudRec* block);

}  // namespace cc
