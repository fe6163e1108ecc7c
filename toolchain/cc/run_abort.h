// Ctrl-C (or the abort event) during a run of ccores. The flag is tested
// at each phase, at each token the parser takes, and at each function and
// each statement list of the code output, so that a long compile ends
// within a fraction of a second whatever phase it is in: the run ends
// with 3, its work file removed as the run unwinds.
#pragma once

#include "common/frame/abort.h"
#include "toolchain/cc/run_state.h"

namespace cc {

inline void end_run_if_aborted(CcRun& run) {
  if (frame::aborted()) run.sink.exit(3);
}

}  // namespace cc
