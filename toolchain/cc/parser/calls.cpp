// Until identifiers and calls are written each gives the error node.
#include "toolchain/cc/parser/calls.h"

#include "toolchain/cc/run_state.h"

namespace cc {

// Supplies the results that the entries in builders_calls.cpp pass straight to the grammar: the
// shared error node for every tree, with no operand read.
TreeNode* identifier_expression(CcRun& run, IdentRec*) { return run.trees.error; }
TreeNode* call_expression(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
bool check_arguments(CcRun&, const TreeNode*, TreeNode*, const SymbolRec*) { return false; }
TreeNode* argument_node(CcRun& run, TreeNode*) { return run.trees.error; }
// For f(a, b), argument_first gets the error node from here, and argument_append then returns at
// its own test, without making a node for b.
TreeNode* append_argument(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* string_literal(CcRun& run, const char*, size_t, size_t, TypeRec*) { return run.trees.error; }
TreeNode* concatenate_strings(CcRun& run, TreeNode*, TreeNode*) { return run.trees.error; }
TreeNode* ident_node(CcRun& run, IdentRec*) { return run.trees.error; }
TreeNode* initializer_node(CcRun& run, TreeNode*) { return run.trees.error; }
TreeNode* brace_initializer(CcRun& run, TreeNode*) { return run.trees.error; }

}  // namespace cc
