// Branch profiling under the letter switch p: a descriptor and a counter
// table per file, and the calls of the two run-time routines.
#include "toolchain/cc/parser/builtins.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void branch_profile_start(CcRun& run) {
  BranchProfile& p = run.calls.builtins.profile;
  p = BranchProfile{};
  p.enabled = run.sw.letter('p') != 0;
}

void branch_profile_finish(CcRun&) {}

}  // namespace cc
