// Loops and the jumps out of them: the loop heads with their records, the
// loop/switch stack with the break and continue labels made on first use,
// and the reachability after a loop that only a `break` can leave.
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

namespace {

using namespace stmt;

void copy_position(TreeNode* to, const TreeNode* from) {
  stmt_set_position(to, stmt_file(from), stmt_line(from));
}

// A clause of a `for`: its value is not used. One in error (reported)
// is left out.
TreeNode* clause(FrontRun& run, TreeNode* c) {
  // An absent clause stays null, and one that fails conversion becomes null too, so the loop
  // record never holds the error node.
  if (!c) return nullptr;
  check_unused_value(run, c);
  TreeNode* value = as_value(run, c);
  return value == run.trees.error ? nullptr : value;
}

// The innermost loop around the statement; a loop whose head was in error
// ends the search, so that its jumps stay silent.
LoopEntry* innermost_loop(FrontRun& run) {
  for (auto it = run.fn.loops.rbegin(); it != run.fn.loops.rend(); ++it) {
    if (it->node == run.trees.error) return nullptr;
    // A switch shares this stack but takes no `continue`, so the search passes over it: in `while
    // (a) switch (b) { case 1: continue; }` the `while` is found. The result points at the stack's
    // own entry, so a label stored through it is still there when the loop ends.
    if (it->node->node_kind != kNodeSwitch) return &*it;
  }
  return nullptr;
}

// The first `continue` makes the label and later ones share it. It joins the statement list only
// when end_loop or end_do closes the loop.
TreeNode* continue_label(FrontRun& run, LoopEntry& loop, const TreeNode* at) {
  if (!loop.continue_label) {
    loop.continue_label = node_make1(run.trees, kNodeContinueLabel, nullptr, nullptr);
    copy_position(loop.continue_label, at);
  }
  return loop.continue_label;
}

}  // namespace

void for_first_clause(FrontRun& run, TreeNode* init) { run.fn.for_init = init; }

// Pushes one entry on every path, even after an error, so that the matching end_loop pops this
// loop and not the one around it.
void loop_head(FrontRun& run, unsigned kind, TreeNode* init, TreeNode* condition, TreeNode* step) {
  run.fn.for_init = nullptr;
  LoopEntry entry;
  entry.node = run.trees.error;
  if (init == run.trees.error || condition == run.trees.error || step == run.trees.error) {
    run.fn.loops.push_back(entry);
    return;
  }
  // With no condition, as in `for (;;)`, the constant 1 stands in, which end_loop later finds
  // always true.
  TreeNode* value = condition ? checked_condition(run, condition, kind)
                              : int_constant_node(run, run.types.t_int, 1);
  if (value == run.trees.error) {
    run.fn.loops.push_back(entry);
    return;
  }
  TreeNode* record = loop_make(run.trees, nullptr, value, nullptr);
  entry.node = statement_node(run, kind, nullptr, record);
  entry.condition = value;
  append_statement(run, entry.node);
  record->first = init = clause(run, init);
  record->second = clause(run, step);
  // Uses are checked in the order they run: first clause, then condition. The step runs after the
  // body and may read what the body sets, so end_loop checks it.
  if (init) check_use_before_set(run, init);
  check_use_before_set(run, value);
  run.fn.loops.push_back(entry);
}

void end_loop(FrontRun& run) {
  if (run.fn.loops.empty()) return;
  // Copied, because the pop on the next line destroys the entry.
  LoopEntry loop = run.fn.loops.back();
  run.fn.loops.pop_back();
  if (loop.node == run.trees.error) {
    set_reachable(run, true);
    return;
  }
  line_marker(run);
  auto* record = static_cast<TreeNode*>(loop.node->first);
  TreeNode* step = record ? record->second : nullptr;
  if (step) {
    check_use_before_set(run, step);
    // The increment is evaluated where a `continue` leads.
    if (!loop.continue_label) loop.continue_label = statement_node(run, kNodeContinueLabel, nullptr, nullptr);
    loop.continue_label->second = step;
  }
  if (loop.continue_label) {
    TreeNode* line = node_make1(run.trees, kNodeLine, nullptr, nullptr);
    copy_position(line, loop.node);
    append_statement(run, line);
    append_statement(run, loop.continue_label);
  }
  line_marker(run);
  append_statement(run, statement_node(run, kNodeEndite, nullptr, nullptr));
  if (loop.break_label) append_statement(run, loop.break_label);
  // For `for (;;) {}` the condition is 1 and no break is flagged, so what follows is unreachable.
  // For `while (x) { return; }` it is reachable again, although the body's end was not. This comes
  // last because appending a break label marks the code reachable.
  const bool endless = loop_condition_always_true(run, loop.condition) && !(loop.node->nflags & kFlagHasBreak);
  set_reachable(run, !endless);
}

// The node has no record here; end_do puts the condition into a separate node after the body.
void do_statement(FrontRun& run) {
  LoopEntry entry;
  entry.node = statement_node(run, kNodeDo, nullptr, nullptr);
  append_statement(run, entry.node);
  run.fn.loops.push_back(entry);
}

void end_do(FrontRun& run, TreeNode* condition) {
  if (run.fn.loops.empty()) return;
  LoopEntry loop = run.fn.loops.back();
  run.fn.loops.pop_back();
  // A `continue` in a `do` loop leads to the test, so its label must precede the condition's node.
  if (loop.continue_label) append_statement(run, loop.continue_label);
  TreeNode* value = checked_condition(run, condition, kNodeDoWhile);
  if (value == run.trees.error) {
    // Breaks already in the list refer to this label, so it is placed even when the condition
    // failed.
    if (loop.break_label) append_statement(run, loop.break_label);
    set_reachable(run, true);
    return;
  }
  check_use_before_set(run, value);
  append_statement(run, statement_node(run, kNodeDoWhile, nullptr, loop_make(run.trees, nullptr, value, nullptr)));
  const bool leaves = !loop_condition_always_true(run, value) || (loop.node->nflags & kFlagHasBreak);
  set_reachable(run, leaves);
  if (loop.break_label) append_statement(run, loop.break_label);
}

void loop_break(FrontRun& run) {
  if (run.fn.loops.empty()) return;
  LoopEntry& top = run.fn.loops.back();
  if (top.node == run.trees.error) return;
  // The flag goes on the innermost loop or switch, and the reachability after its end depends on
  // it.
  top.node->nflags |= kFlagHasBreak;
  if (!top.break_label) top.break_label = statement_node(run, kNodeBreakLabel, nullptr, nullptr);
  const unsigned kind = top.node->node_kind == kNodeSwitch ? kNodeSwitchBreak : kNodeXbreak;
  append_statement(run, statement_node(run, kind, nullptr, top.break_label));
}

void loop_continue(FrontRun& run) {
  LoopEntry* loop = innermost_loop(run);
  if (!loop) return;
  TreeNode* label = continue_label(run, *loop, loop->node);
  append_statement(run, statement_node(run, kNodeXcontinue, nullptr, label));
}

}  // namespace cc
