// The accumulation chain of a sum split after unrolling: every copy but
// the first adds into an accumulator of its own, summed after the loop.
#pragma once

#include <vector>

namespace cc {

struct CcRun;
struct IrRecord;
struct PudRec;
struct ScrRec;
struct UnrollPlan;

// The descriptor's mark: the loop's sums were split.
inline constexpr unsigned char kIodReduced = 0x04;

struct SumCandidate {
  IrRecord* variable;
  bool seen;
};

// Before unrolling: the variables whose only use in the loop is s = s + r.
std::vector<SumCandidate> CollectSumCandidates(CcRun& run, ScrRec* loop);
void ApplyLoopReduction(CcRun& run, PudRec* pud, const UnrollPlan& plan, std::vector<SumCandidate>& candidates);

}  // namespace cc
