/*
 * The pass has an empty body, so statements come out unchanged.
 */
#include "toolchain/cc/co/o_local.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void o_local_pass(CcRun&) {}

}  // namespace cc
