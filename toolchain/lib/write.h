// The end of the updates: the check of -c, or the library written anew
// (with -O stripped of debug information) under a work name beside it,
// flushed to the disk and renamed over it, with the old one kept as
// .bak for -b, and the modules of -x written to their files. A run that
// only extracts reads the library and leaves it as it is.
#pragma once

#include <memory>
#include <vector>

#include "platform/output_file.h"
#include "toolchain/lib/run_state.h"

namespace qlib {

void check_library(LibRun& run);

// What the updates wrote, whole and closed under the work names, waiting
// for the end of the run (the list) to take their names; discarded when
// dropped unnamed.
struct UpdatedLibrary {
  std::unique_ptr<plat::OutputFile> library;  // null when the library stays as it is
  std::vector<std::unique_ptr<plat::OutputFile>> extracted;
};

// False when nothing was written (a message says why).
bool write_library(LibRun& run, UpdatedLibrary& updated);

// The backup of -b, then the library and the extracted modules under
// their names. Nothing is named when what the run said could not be
// written to standard output (the run ends with 3). False after a
// message or then.
bool name_library(LibRun& run, UpdatedLibrary& updated);

}  // namespace qlib
