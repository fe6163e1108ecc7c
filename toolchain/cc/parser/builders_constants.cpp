// The grammar's entries for constant expressions, sizeof and alignof.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

// Until the expression builders fold, only a literal is a constant
// expression.
TreeNode* fold_tree(CcRun& run, TreeNode* e) {
  return e && e != run.trees.error && e->node_kind == kNodeIntConst ? e : run.trees.error;
}
TreeNode* expr_sizeof(CcRun& run, TreeNode*, bool) { return run.trees.error; }
TreeNode* expr_alignof(CcRun& run, TreeNode*, bool) { return run.trees.error; }

}  // namespace cc
