// The grammar's entries for identifiers, calls and string literals.
#include "toolchain/cc/parser/builders.h"
#include "toolchain/cc/parser/calls.h"
#include "toolchain/cc/run_state.h"

namespace cc {

TreeNode* argument_first(CcRun& run, TreeNode* argument) { return append_argument(run, nullptr, argument_node(run, argument)); }

// After a syntax error in the list the list may be the error node; it
// stays so.
TreeNode* argument_append(CcRun& run, TreeNode* list, TreeNode* argument) {
  if (!list || list == run.trees.error) return run.trees.error;
  return append_argument(run, list, argument_node(run, argument));
}

TreeNode* expr_call(CcRun& run, TreeNode* function, TreeNode* arguments) {
  return call_expression(run, function, arguments);
}

TreeNode* expr_ident(CcRun& run, IdentRec* name) { return identifier_expression(run, name); }

TreeNode* string_concat(CcRun& run, TreeNode* left, TreeNode* right) { return concatenate_strings(run, left, right); }

}  // namespace cc
