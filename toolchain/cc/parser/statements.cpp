// Until the statement checks are written a statement is appended as it
// comes and a function ends without checks.
#include "toolchain/cc/parser/statements.h"

#include "toolchain/cc/run_state.h"

namespace cc {

void append_statement(CcRun& run, TreeNode* node) { stmt_append(run.trees, node); }
void statements_function_begin(CcRun&) {}
void statements_function_end(CcRun&) {}
bool loop_condition_always_true(const CcRun&, const TreeNode*) { return false; }
void check_use_before_set(CcRun&, TreeNode*) {}
bool mark_address_taken(CcRun&, TreeNode*) { return false; }

}  // namespace cc
