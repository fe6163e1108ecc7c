// The expressions statements stand on: a value computed for nothing, and
// the conditions of `if` and the loops.
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

using namespace stmt;

void check_unused_value(FrontRun& run, TreeNode* expression) {
  if (is_error(run, expression) || !unused_value_check(run)) return;
  // Only the last operand of a comma gives the value: for `a = 1, b + c` the `+` is tested.
  const TreeNode* last = expression;
  while (last && last->node_kind == kNodeComma && last->second) last = last->second;
  // The range test comes first because the kind indexes the table.
  if (!last || last->node_kind >= kTreeKindCount || kTreeKinds[last->node_kind].cls != kClassValue) return;
  warn(run, m::kInefficientOperation, {operator_spelling(last->node_kind)});
}

// Gives the error node, never null, on failure, so callers need only one comparison. The checks
// run in sequence, each on an expression that the step before it left without error.
TreeNode* checked_condition(FrontRun& run, TreeNode* condition, unsigned kind) {
  if (is_error(run, condition)) return run.trees.error;
  check_condition(run, condition, kind);
  condition = prepare_operand(run, condition);
  if (is_error(run, condition) || !check_scalar_condition(run, condition, kind)) return run.trees.error;
  condition = as_condition(run, condition);
  return is_error(run, condition) ? run.trees.error : condition;
}

}  // namespace cc
