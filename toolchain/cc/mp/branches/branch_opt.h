// The branch tidying after each procedure's loop work: unreachable
// blocks removed, branches simplified and threaded, forwarding blocks
// bypassed, and straight-line blocks joined.
#pragma once

namespace cc {

struct CcRun;
struct PudRec;

void BranchOpt(CcRun& run, PudRec* pud);

}  // namespace cc
