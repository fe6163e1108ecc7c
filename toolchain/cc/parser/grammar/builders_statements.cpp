// The grammar's entries for statements and labels: each checks what its
// statement holds and hands the nodes to the statement list.
#include "toolchain/cc/parser/grammar/builders.h"

#include "toolchain/cc/parser/statements/asm_statements.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

using namespace stmt;

// The count goes up before the marker is placed, so line_marker runs with this statement already
// counted.
void statement_start(FrontRun& run) {
  ++run.fn.statements;
  line_marker(run);
}

void label_define(FrontRun& run, IdentRec* name) { label_statement(run, name); }
// The label is handled even when its name is null, but the site check runs just for a goto that
// has a name.
void goto_statement(FrontRun& run, IdentRec* label) {
  label_goto(run, label);
  if (label) check_expr(run, {.site = ExprSite::kGoto});
}

void case_label(FrontRun& run, TreeNode* value) { switch_case(run, value); }
void default_label(FrontRun& run) { switch_default(run); }
void switch_begin(FrontRun& run, TreeNode* value) { switch_head(run, value); }
void switch_end(FrontRun& run) { end_switch(run); }

// The scope opens whether or not debug information is wanted. The two marker nodes are added for
// debug information alone, and block_end adds the one that closes them.
void block_begin(FrontRun& run) {
  scope_open(run.scopes);
  if (run.scopes.debug_info) {
    append_statement(run, statement_node(run, kNodeLexblk, nullptr, nullptr));
    append_statement(run, statement_node(run, kNodeBlockBegin, nullptr, nullptr));
  }
}

void block_end(FrontRun& run) {
  scope_close(run.scopes);
  if (run.scopes.debug_info) append_statement(run, statement_node(run, kNodeLexblkEnd, nullptr, nullptr));
}

// The condition is checked first, and the use-before-set check is left out for one in error, which
// has no type to give the node either.
void if_begin(FrontRun& run, TreeNode* condition) {
  TreeNode* value = checked_condition(run, condition, kNodeIf);
  // A condition in error still opens the statement, so that its parts
  // are read and checked in their place.
  TreeNode* cond = node_make1(run.trees, kNodeCond, is_error(run, value) ? nullptr : value->type, value);
  TreeNode* node = statement_node(run, kNodeIf, cond->type, cond);
  if (!is_error(run, value)) check_use_before_set(run, value);
  append_statement(run, node);
}

// At this point the reachable state still describes the end of the then branch. It is saved as a
// flag on the else node, because reading the else branch will overwrite it. The nodes form a stack
// so that nested ifs find their own.
void else_begin(FrontRun& run) {
  line_marker(run);
  TreeNode* node = statement_node(run, kNodeElse, nullptr, nullptr);
  if (run.trees.stmts.reachable) node->nflags |= kFlagThenFallsThrough;
  run.fn.elses.push_back(node);
  append_statement(run, node);
}

// The else flag is taken from the top of the stack, so an if with an else must have gone through
// else_begin.
void if_end(FrontRun& run, bool with_else) {
  line_marker(run);
  append_statement(run, statement_node(run, kNodeEnd, nullptr, nullptr));
  bool then_falls_through = true;
  if (with_else && !run.fn.elses.empty()) {
    then_falls_through = (run.fn.elses.back()->nflags & kFlagThenFallsThrough) != 0;
    run.fn.elses.pop_back();
  }
  // Without an else the code after is reachable, as the condition may be false. With one, either
  // branch must reach its end: if both return, the three terms are false and the code after is
  // unreachable; if the then branch alone returns, the second term decides.
  set_reachable(run, !with_else || run.trees.stmts.reachable || then_falls_through);
}

void for_init(FrontRun& run, TreeNode* init) { for_first_clause(run, init); }
void for_begin(FrontRun& run, TreeNode* condition, TreeNode* step) {
  loop_head(run, kNodeFor, run.fn.for_init, condition, step);
}
void while_begin(FrontRun& run, TreeNode* condition) { loop_head(run, kNodeWhile, nullptr, condition, nullptr); }
void loop_end(FrontRun& run) { end_loop(run); }
void do_begin(FrontRun& run) { do_statement(run); }
void do_end(FrontRun& run, TreeNode* condition) { end_do(run, condition); }

void continue_statement(FrontRun& run) { loop_continue(run); }
void break_statement(FrontRun& run) { loop_break(run); }
void return_statement(FrontRun& run, TreeNode* value) { return_value(run, value); }

// The checks look at the expression as written, before as_value converts it. An expression in
// error adds no statement, whether it arrives so or becomes so in the conversion.
void expression_statement(FrontRun& run, TreeNode* expression) {
  if (is_error(run, expression)) return;
  check_unused_value(run, expression);
  check_expression_type(run, expression);
  check_use_before_set(run, expression);
  TreeNode* value = as_value(run, expression);
  // A volatile object is loaded although the value goes unused.
  if (!is_error(run, value) && (value->node_kind == kNodeSymbol || value->node_kind == kNodeUnaryStar))
    value = prepare_operand(run, value);
  if (is_error(run, value)) return;
  TreeNode* node = expr_stmt_make(run.trees, value);
  // The position is the lexer's current line when the statement is reduced, and it must be set
  // before the node joins the list.
  stmt_set_position(node, stable_file_name(run), run.diag.state().line);
  append_statement(run, node);
}

void asm_statement(FrontRun& run, TreeNode* text) { asm_statement_build(run, kNodeAsmStmt, text); }
void file_asm(FrontRun& run, TreeNode* text) { asm_statement_build(run, kNodeAsmStmt, text); }

}  // namespace cc
