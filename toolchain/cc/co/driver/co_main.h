// The code generator's entry: the "co" phase.
#pragma once

#include <cstdio>

namespace cc {

struct CcRun;

// Runs the per-procedure steps over every procedure of the unit, then
// writes the assembly source to out; 2 after a counted error of its own,
// else 0. An internal inconsistency ends the run with 16.
int co_main(CcRun& run, std::FILE* out);

}  // namespace cc
