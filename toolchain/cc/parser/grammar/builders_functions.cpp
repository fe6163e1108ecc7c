// The grammar's entries for function definitions: the head once the
// declarator is read, the body's start after any old-style parameter
// declarations, the body's outermost block at level 2 inside the
// parameter scope at level 1, and the end of the body.
#include "toolchain/cc/parser/grammar/builders.h"

#include "toolchain/cc/parser/declarations/function_definitions.h"
#include "toolchain/cc/parser/statements/statements.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

TreeNode* function_head(FrontRun& run, DeclSpecRec* specifiers, TreeNode* declarator, bool) {
  // A failed head leaves the scopes at file level: the grammar's recovery
  // skips the body.
  return function_definition_head(run, specifiers, declarator) ? declarator : nullptr;
}

void function_body_start(FrontRun& run, TreeNode*) { function_definition_body(run, run.scopes.function); }

void function_body_scope_open(FrontRun& run) { scope_open(run.scopes); }

void function_end(FrontRun& run) {
  statements_function_end(run);
  // The list is handed on once; whoever ended it first has done so.
  if (run.trees.stmts.in_function) stmt_function_end(run.trees, run.out, run.diag.state().errors != 0);
  // The body's block, then the parameter scope.
  while (run.scopes.current != run.scopes.file) scope_close(run.scopes);
  scope_reset_file(run.scopes);
  run.scopes.function = nullptr;
  run.defs.pending = nullptr;
  run.fn.line_markers = false;
}

}  // namespace cc
