// The statement side of a function body: appending with the reachability
// rules, the function's start and end, the loops, switches, returns and
// labels the statement builders hand over, and the use-before-set
// analysis the expression builders call into.
#pragma once

#include "toolchain/cc/parser/expressions/trees.h"

namespace cc {

struct FrontRun;

// --- The statement list (statement_list.cpp) ---
// Appends a statement node to the function's list after the reachability
// rules; outside a function it goes to the file level.
void append_statement(FrontRun& run, TreeNode* node);
// The reachability of the point after the last statement.
void set_reachable(FrontRun& run, bool reachable);
// A statement node of the kind at the lexer's current position.
TreeNode* statement_node(FrontRun& run, unsigned kind, TypeRec* type, void* first);
// A `line` node, when the function asked for line markers.
void line_marker(FrontRun& run);
// When a definition's head has been accepted: the open switches, the
// loop stack and the labels emptied, the point reachable.
void statements_function_begin(FrontRun& run);
// At the closing brace, before the scopes close: the missing-return
// checks, the label checks and the end nodes, the d dump.
void statements_function_end(FrontRun& run);
// The condition is absent or a non-zero integer constant.
bool loop_condition_always_true(const FrontRun& run, const TreeNode* condition);

// --- Conditions and expression statements (statement_expressions.cpp) ---
// The last element of a `,` chain, warned about when it computes a value
// nobody uses.
void check_unused_value(FrontRun& run, TreeNode* expression);
// A condition checked (suspicious forms, scalar type) and made a
// condition value; the error node after an error.
TreeNode* checked_condition(FrontRun& run, TreeNode* condition, unsigned kind);

// --- Loops (loops.cpp) ---
// kind 86 `while`, 88 `for`; a missing condition reads as 1.
void loop_head(FrontRun& run, unsigned kind, TreeNode* init, TreeNode* condition, TreeNode* step);
// The first clause of a `for`, held until the head is complete.
void for_first_clause(FrontRun& run, TreeNode* init);
void do_statement(FrontRun& run);
void end_do(FrontRun& run, TreeNode* condition);
void end_loop(FrontRun& run);
void loop_break(FrontRun& run);
void loop_continue(FrontRun& run);

// --- Switches (switch_statements.cpp) ---
void switch_head(FrontRun& run, TreeNode* value);
void switch_case(FrontRun& run, TreeNode* value);
void switch_default(FrontRun& run);
void end_switch(FrontRun& run);

// --- Returns (returns.cpp) ---
void return_value(FrontRun& run, TreeNode* value);
// The missing-return checks at the end of the body; the implicit return
// when control may fall off the end.
void function_end_checks(FrontRun& run);

// --- Labels (labels.cpp) ---
void label_statement(FrontRun& run, IdentRec* name);
void label_goto(FrontRun& run, IdentRec* name);
// Undefined and unused labels, once the body is complete; the list is
// emptied.
void labels_check(FrontRun& run);

// --- Use before set (use_before_set.cpp) ---
void check_use_before_set(FrontRun& run, TreeNode* expression);
bool mark_address_taken(FrontRun& run, TreeNode* expression);

}  // namespace cc
