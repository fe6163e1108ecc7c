// The run-time log of the test mode: "runtime.res" in the current folder,
// a header, then a line a phase with the times it began and ended.
#pragma once

#include "toolchain/link/driver/run_state.h"

namespace lnk {

// Both -.test and -.time as the first two arguments: the log covers the
// whole run.
bool logging(const LinkContext& run);

// The header: an empty line, the stamp with milliseconds and the column
// heads.
void log_header(LinkContext& run);

// A phase's line, also echoed on the console.
void log_phase(LinkContext& run, const char* phase);

}  // namespace lnk
