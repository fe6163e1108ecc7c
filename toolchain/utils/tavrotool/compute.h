// The maximum stack of each function over its call routes, with the
// marks for recursion, calls through pointers and missing information.
#pragma once

#include "run_state.h"

namespace tavro {

struct ComputeOptions {
  // Reuse the total of a function none of whose routes meets a cycle: its
  // walk gives the same totals, marks and warnings on every visit. Off,
  // every visit walks again, as the tool did first.
  bool memoise = true;
};

// Computes the function (its total and marks), walking its callees.
void compute(Run& run, int function, const ComputeOptions& options = {});

// The computation of a whole run: the records the settings choose. False
// when a function name is in force and no record has it.
bool compute_run(Run& run, const ComputeOptions& options = {});

// With -va: marks the route of maximum stack. False when -maxfunc names
// no function (the caller prints its line).
bool mark_route(Run& run);

}  // namespace tavro
