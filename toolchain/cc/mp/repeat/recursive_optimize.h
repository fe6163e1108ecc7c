// The second-level rounds after the first-level stages: common
// expressions, strength reduction, constant branches and dead statements
// again over every loop of the unit, round after round, until the unit
// stops shrinking or the repeat limit is reached.
#pragma once

namespace cc {

struct CcRun;
struct PudRec;

// The rounds over the whole unit, with their trace when it is asked for.
void RecursiveOptimize(CcRun& run);

// One procedure's second-level optimisation; its coordinate ids open.
void SecondLevelOptimize(CcRun& run, PudRec* pud);

}  // namespace cc
