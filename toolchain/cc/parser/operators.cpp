// Until the operator checks are written every operator gives the error
// node.
#include "toolchain/cc/parser/operators.h"

#include "toolchain/cc/run_state.h"

namespace cc {

TreeNode* binary_expression(CcRun& run, unsigned, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* relational_expression(CcRun& run, unsigned, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* logical_expression(CcRun& run, unsigned, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* conditional_expression(CcRun& run, TreeNode*, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* not_expression(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* address_of(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* take_address(CcRun& run, TreeNode*, int) { return run.trees.error; }
TreeNode* dereference(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* subscript(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* member(CcRun& run, TreeNode*, IdentRec*) { return run.trees.error; }
TreeNode* member_through_pointer(CcRun& run, TreeNode*, IdentRec*) { return run.trees.error; }
TreeNode* element_size(CcRun& run, const TypeRec*, unsigned) { return run.trees.error; }
TreeNode* scaled(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* as_condition(CcRun&, TreeNode* node) { return node; }
TreeNode* negate_condition(CcRun&, TreeNode* node) { return node; }
void check_condition(CcRun&, TreeNode*, unsigned) {}
bool check_scalar_condition(CcRun& run, TreeNode* node, unsigned) { return node && node != run.trees.error; }
void check_expression_type(CcRun&, TreeNode*) {}

}  // namespace cc
