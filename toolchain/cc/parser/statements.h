// The statement side of a function body: appending with the reachability
// rules, the function's start and end, and the use-before-set analysis
// the expression builders call into.
#pragma once

#include "toolchain/cc/parser/trees.h"

namespace cc {

struct CcRun;

// Appends a statement node to the function's list after the reachability
// rules; outside a function it goes to the file level.
void append_statement(CcRun& run, TreeNode* node);
// When a definition's head has been accepted: the open switches, the
// loop stack and the labels emptied, the point reachable.
void statements_function_begin(CcRun& run);
// At the closing brace, before the scopes close: the missing-return
// checks, the label checks and the end nodes.
void statements_function_end(CcRun& run);
bool loop_condition_always_true(const CcRun& run, const TreeNode* condition);
void check_use_before_set(CcRun& run, TreeNode* expression);
bool mark_address_taken(CcRun& run, TreeNode* expression);

}  // namespace cc
