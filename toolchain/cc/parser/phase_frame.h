// The frame of each phase of a run: its name and code, the time lines and
// pool statistics of -zcom=s, the dump of -zdump= and the pools emptied
// after it.
#pragma once

#include <cstdio>

#include "toolchain/cc/common/phases.h"

namespace cc {

struct FrontRun;

// Ends the run at Ctrl-C first.
void enter_phase(FrontRun& run, const PhaseRow& phase);
// The phase's time goes to *elapsed when it is timed.
void end_phase(FrontRun& run, long* elapsed);
// "time <name>: <seconds>.<microseconds>".
void print_phase_time(std::FILE* out, const char* name, long ticks);
// The time lines of every phase and the pools, at the end of a timed run.
void print_run_times(FrontRun& run);

}  // namespace cc
