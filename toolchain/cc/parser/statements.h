// The statement side of a function body: appending with the reachability
// rules, the function's start and end, the loops, switches, returns and
// labels the statement builders hand over, and the use-before-set
// analysis the expression builders call into.
#pragma once

#include "toolchain/cc/parser/trees.h"

namespace cc {

struct CcRun;

// --- The statement list (statement_list.cpp) ---
// Appends a statement node to the function's list after the reachability
// rules; outside a function it goes to the file level.
void append_statement(CcRun& run, TreeNode* node);
// The reachability of the point after the last statement.
void set_reachable(CcRun& run, bool reachable);
// A statement node of the kind at the lexer's current position.
TreeNode* statement_node(CcRun& run, unsigned kind, TypeRec* type, void* first);
// A `line` node, when the function asked for line markers.
void line_marker(CcRun& run);
// When a definition's head has been accepted: the open switches, the
// loop stack and the labels emptied, the point reachable.
void statements_function_begin(CcRun& run);
// At the closing brace, before the scopes close: the missing-return
// checks, the label checks and the end nodes, the d dump.
void statements_function_end(CcRun& run);
// The condition is absent or a non-zero integer constant.
bool loop_condition_always_true(const CcRun& run, const TreeNode* condition);

// --- Conditions and expression statements (statement_expressions.cpp) ---
// The last element of a `,` chain, warned about when it computes a value
// nobody uses.
void check_unused_value(CcRun& run, TreeNode* expression);
// A condition checked (suspicious forms, scalar type) and made a
// condition value; the error node after an error.
TreeNode* checked_condition(CcRun& run, TreeNode* condition, unsigned kind);

// --- Loops (loops.cpp) ---
// kind 86 `while`, 88 `for`; a missing condition reads as 1.
void loop_head(CcRun& run, unsigned kind, TreeNode* init, TreeNode* condition, TreeNode* step);
// The first clause of a `for`, held until the head is complete.
void for_first_clause(CcRun& run, TreeNode* init);
void do_statement(CcRun& run);
void end_do(CcRun& run, TreeNode* condition);
void end_loop(CcRun& run);
void loop_break(CcRun& run);
void loop_continue(CcRun& run);

// --- Switches (switch_statements.cpp) ---
void switch_head(CcRun& run, TreeNode* value);
void switch_case(CcRun& run, TreeNode* value);
void switch_default(CcRun& run);
void end_switch(CcRun& run);

// --- Returns (returns.cpp) ---
void return_value(CcRun& run, TreeNode* value);
// The missing-return checks at the end of the body; the implicit return
// when control may fall off the end.
void function_end_checks(CcRun& run);

// --- Labels (labels.cpp) ---
void label_statement(CcRun& run, IdentRec* name);
void label_goto(CcRun& run, IdentRec* name);
// Undefined and unused labels, once the body is complete; the list is
// emptied.
void labels_check(CcRun& run);

// --- Use before set (use_before_set.cpp) ---
void check_use_before_set(CcRun& run, TreeNode* expression);
bool mark_address_taken(CcRun& run, TreeNode* expression);

}  // namespace cc
