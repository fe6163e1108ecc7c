/*
 * Takes a function's tree and returns without emitting anything.
 */
#include "toolchain/cc/parser/lowering.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void lower_function(CcRun&, TreeNode*) {}

}  // namespace cc
