// The grammar's entries for assignments and increments.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

TreeNode* expr_assign(CcRun& run, intptr_t, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_prefix_step(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }
TreeNode* expr_postfix_step(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }

}  // namespace cc
