// The grammar's entries for identifiers, calls and string literals.
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

TreeNode* argument_first(FrontRun& run, TreeNode* argument) { return append_argument(run, nullptr, argument_node(run, argument)); }

// After a syntax error in the list the list may be the error node; it
// stays so.
TreeNode* argument_append(FrontRun& run, TreeNode* list, TreeNode* argument) {
  if (!list || list == run.trees.error) return run.trees.error;
  return append_argument(run, list, argument_node(run, argument));
}

TreeNode* expr_call(FrontRun& run, TreeNode* function, TreeNode* arguments) {
  return call_expression(run, function, arguments);
}

TreeNode* expr_ident(FrontRun& run, IdentRec* name) { return identifier_expression(run, name); }

TreeNode* string_concat(FrontRun& run, TreeNode* left, TreeNode* right) { return concatenate_strings(run, left, right); }

}  // namespace cc
