// One run of the librarian, start to end; the exit status. Every end of
// the run comes back here.
#pragma once

#include "common/frame/run.h"
#include "toolchain/lib/run_state.h"

namespace qlib {

int run_qlib513s(int argc, char** argv);

// The run itself, on its state and frame.
int librarian(LibRun& run, const frame::ToolFrame& tool, int argc, char** argv);

}  // namespace qlib
