/*
 * Returns 0 at once, leaving the run and stream untouched.
 */
#include "toolchain/cc/co/co_main.h"

#include "toolchain/cc/run_state.h"

namespace cc {

int co_main(CcRun&, std::FILE*) { return 0; }

}  // namespace cc
