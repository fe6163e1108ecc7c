// The count-down branches of a procedure turned back into a decrement
// and a test for the stages after the loop rewrites.
#pragma once

namespace cc {

struct CcRun;
struct OudRec;
struct PudRec;

// bct n, n, L becomes n := n - 1 and bgt L, n, 0 (n is unsigned).
void LowerCountDownBranches(CcRun& run, PudRec* pud);
void LowerCountDownBranchesIn(CcRun& run, OudRec* block);

}  // namespace cc
