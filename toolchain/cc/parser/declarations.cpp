/*
 * Answers a dimension expression with nullptr, so callers get no bound.
 */
#include "toolchain/cc/parser/declarations.h"

#include "toolchain/cc/run_state.h"

namespace cc {

CntRec* array_bound(CcRun&, TreeNode*) { return nullptr; }

}  // namespace cc
