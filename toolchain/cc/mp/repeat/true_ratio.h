// The equal-compare loop of level 4: two values each mapped from one
// constant to another and then compared for equality. The frequent case,
// equal values, is decided first and the final comparison goes.
#pragma once

namespace cc {

struct CcRun;
struct PudRec;

// Every innermost loop of the procedure that has the shape rewritten;
// the procedure's coordinate ids open.
void TrueRatioPrediction(CcRun& run, PudRec* pud);

}  // namespace cc
