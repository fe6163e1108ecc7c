// The grammar's entries for statements and labels.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/run_state.h"

namespace cc {

// Keeps the scope stack in step with the source's blocks; the other statement entries leave the
// run untouched and read no operand.
void statement_start(CcRun&) {}
void label_define(CcRun&, IdentRec*) {}
void case_label(CcRun&, TreeNode*) {}
void default_label(CcRun&) {}
void block_begin(CcRun& run) { scope_open(run.scopes); }
// Closes whichever scope is innermost, so each call must pair with one block_begin. An extra close
// would take the function body's own scope, which function_end expects to close.
void block_end(CcRun& run) { scope_close(run.scopes); }
void if_begin(CcRun&, TreeNode*) {}
void else_begin(CcRun&) {}
void if_end(CcRun&, bool) {}
void switch_begin(CcRun&, TreeNode*) {}
void switch_end(CcRun&) {}
void for_init(CcRun&, TreeNode*) {}
void for_begin(CcRun&, TreeNode*, TreeNode*) {}
void while_begin(CcRun&, TreeNode*) {}
void loop_end(CcRun&) {}
void do_begin(CcRun&) {}
void do_end(CcRun&, TreeNode*) {}
void goto_statement(CcRun&, IdentRec*) {}
void continue_statement(CcRun&) {}
void break_statement(CcRun&) {}
void return_statement(CcRun&, TreeNode*) {}
void expression_statement(CcRun&, TreeNode*) {}
void asm_statement(CcRun&, TreeNode*) {}

}  // namespace cc
