// Loop unrolling after each procedure's general optimisation: every
// innermost counted loop is analysed, given a factor and, when it may
// be, replicated; count-down branches are lowered in every loop visited.
#pragma once

#include "toolchain/cc/mp/unroll/unroll_plan.h"

namespace cc {

struct CcRun;
struct PudRec;

void UnrollLoops(CcRun& run, PudRec* pud);
// The loop's analysis up to its factor; true when it may be unrolled.
bool AnalyseLoop(CcRun& run, PudRec* pud, UnrollPlan& plan, const UnrollSettings& settings);

}  // namespace cc
