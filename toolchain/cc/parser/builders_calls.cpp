// The grammar's entries for identifiers, calls and string literals.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

TreeNode* argument_first(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* argument_append(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_call(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* expr_ident(CcRun& run, IdentRec*) { return run.trees.error; }
TreeNode* string_concat(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }

}  // namespace cc
