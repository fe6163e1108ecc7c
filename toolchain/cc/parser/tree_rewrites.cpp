/*
 * Leaves trees as they are: the functions with a result return the very node they were given, null
 * included, and the void ones touch nothing.
 */
#include "toolchain/cc/parser/tree_rewrites.h"

#include "toolchain/cc/run_state.h"

namespace cc {

TreeNode* fold_if_return(CcRun&, TreeNode* stmt) { return stmt; }
TreeNode* next_real_stmt(TreeNode* stmt) { return stmt; }
void regroup_address_sums(CcRun&, TreeNode*, TreeNode*) {}
void rewrite_post_increments(CcRun&, TreeNode*) {}
void remove_double_negation(CcRun&, TreeNode*, TreeNode*) {}
TreeNode* condition_identities(CcRun&, TreeNode* node) { return node; }
TreeNode* reassociate_constants(CcRun&, TreeNode* node) { return node; }
TreeNode* rewrite_statement(CcRun&, TreeNode* stmt) { return stmt; }

}  // namespace cc
