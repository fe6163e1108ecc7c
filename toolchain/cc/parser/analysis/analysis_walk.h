// The analysis records of a function body and the coverage and trace
// calls inserted into it (the letter switch o with v, x and t).
#pragma once

#include <cstdint>

namespace cc {

struct FrontRun;
struct TreeNode;

struct AnalysisState {
  int32_t records = 0;  // segment and reserve records of the whole compilation
};

// A body without errors, before its lowering: the records on standard
// output, the inserted calls in its statement list.
void analysis_walk(FrontRun& run, TreeNode* first);

}  // namespace cc
