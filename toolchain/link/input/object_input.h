// The object input: the first pass over the input files' headers, the
// second that reads each file's module tables into the link model with
// every check an input module gets, and the duplicate module names.
#pragma once

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Pass 2 (link step 2).
void read_module_tables(LinkRun& run);

// A library member the search appended to the inputs (its start set):
// read as an input file is, from the member's format record on.
void read_member(LinkRun& run, size_t input);

// After the library search: 1367 for each module whose name another
// module has.
void report_duplicate_modules(LinkRun& run);

}  // namespace lnk
