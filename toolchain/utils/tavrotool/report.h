// The reports: short, long, line, info and list formats, and the merged
// listing that makes a library stack file of a program's results.
#pragma once

#include <cstdio>

#include "run_state.h"

namespace tavro {

// Writes the report the settings choose to out; records W1009-W1011 for
// a chosen class without functions.
void write_report(Run& run, std::FILE* out);

}  // namespace tavro
