// The code generator's entry: the "co" phase.
#pragma once

#include <cstdio>

namespace cc {

struct CcRun;

// Writes the assembly source of the unit to out; 2 after an error of its
// own, else 0. Writes nothing yet: the front end builds no procedures.
int co_main(CcRun& run, std::FILE* out);

}  // namespace cc
