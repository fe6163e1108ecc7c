// The end of the updates: the check of -c, or the library written anew
// (with -O stripped of debug information) under a work name beside it,
// flushed to the disk and renamed over it, with the old one kept as
// .bak for -b, and the modules of -x written to their files.
#pragma once

#include "toolchain/lib/run_state.h"

namespace qlib {

void check_library(LibRun& run);

// False when nothing was written (a message says why).
bool write_library(LibRun& run);

}  // namespace qlib
