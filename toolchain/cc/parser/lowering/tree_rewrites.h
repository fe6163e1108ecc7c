// Source-level rewritings of expression trees before they are lowered,
// each switched by an optimisation letter.
#pragma once

namespace cc {

struct FrontRun;
struct TreeNode;

TreeNode* fold_if_return(FrontRun& run, TreeNode* stmt);
TreeNode* next_real_stmt(TreeNode* stmt);
void regroup_address_sums(FrontRun& run, TreeNode* parent, TreeNode* node);
TreeNode* regroup_address_sum(FrontRun& run, TreeNode* node);
void rewrite_post_increments(FrontRun& run, TreeNode* node);
void remove_double_negation(FrontRun& run, TreeNode* parent, TreeNode* node);
TreeNode* condition_identities(FrontRun& run, TreeNode* node);
// Inside the constant folder, on each node it folds, under letter D.
TreeNode* reassociate_constants(FrontRun& run, TreeNode* node);
// The rewritings of one statement in their order (letters C, B, L and M,
// H), then the identities of letter G on its expressions; the statement
// that replaces it.
TreeNode* rewrite_statement(FrontRun& run, TreeNode* stmt);

}  // namespace cc
