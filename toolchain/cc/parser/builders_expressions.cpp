// The grammar's entries for the operators.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

// Gives the shared error node for every operator without reading the operands, so an error below
// an operator needs no test of its own here. fold_tree passes that node on as an error, so no
// operator result counts as a constant expression.
TreeNode* expr_finish(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* expr_comma(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_conditional(CcRun& run, TreeNode*, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_binary(CcRun& run, intptr_t, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_unary(CcRun& run, intptr_t, TreeNode*) { return run.trees.error; }
TreeNode* expr_cast(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_vararg_address(CcRun& run) { return run.trees.error; }
TreeNode* expr_subscript(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_member(CcRun& run, TreeNode*, IdentRec*, bool) { return run.trees.error; }

}  // namespace cc
