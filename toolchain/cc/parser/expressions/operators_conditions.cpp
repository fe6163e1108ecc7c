// Conditions: the checks every condition passes, a value as a condition
// and its negation, and `!'.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/declarations/type_text.h"

namespace cc {

namespace {

using ops::is_error;

// The type comes from boolean_value_type, as it does for the folded constants in as_condition and
// not_expression.
TreeNode* truth_constant(FrontRun& run, bool value) { return int_constant_node(run, ops::boolean_value_type(run), value); }

// The operands stay where they are, only the operator turns: `a < b' becomes `a >= b'. Zero means
// the kind is no comparison, and negated uses that as its test.
unsigned negated_comparison(unsigned kind) {
  switch (kind) {
    case kNodeEq: return kNodeNe;
    case kNodeNe: return kNodeEq;
    case kNodeLt: return kNodeGe;
    case kNodeGe: return kNodeLt;
    case kNodeLe: return kNodeGt;
    case kNodeGt: return kNodeLe;
    default: return 0;
  }
}

}  // namespace

// Only warns and leaves the node alone. It needs the expression as written: once as_condition has
// turned it into a comparison with zero, an assignment is no longer at the top.
void check_condition(FrontRun& run, TreeNode* node, unsigned op) {
  if (is_error(run, node)) return;
  const bool assignments = ops::sw::suspicious_assignment(run), constants = ops::sw::constant_condition(run);
  if (!assignments && !constants) return;
  // In a comma chain the last element is the value tested, so `(a, b = 1)' is judged by its
  // assignment.
  const TreeNode* last = ops::last_of_chain(node);
  if (last->node_kind == kNodeAssign) {
    // A `switch' is exempt from the assignment warning. When check_site returns true the warning
    // is skipped; check_expr plays the same part for constants below.
    if (assignments && op != kNodeSwitch && !check_site(run, CheckSite::kAssignmentInCondition, operator_spelling(op)))
      conv_msg::warning(run, m::kSuspiciousAssignment, {operator_spelling(op)});
  } else if (ops::is_int_constant(last)) {
    if (constants && !check_expr(run, {.site = ExprSite::kConstantCondition, .op = op, .left = last}))
      conv_msg::warning(run, m::kConstantCondition, {operator_spelling(op)});
  }
}

// Reports the error itself, so a caller needs only to stop when this returns false.
bool check_scalar_condition(FrontRun& run, TreeNode* node, unsigned op) {
  if (is_error(run, node)) return false;
  const TypeRec* t = node->type;
  if (ops::is_struct_like(t) || t->kind == kTyClass || t->kind == kTyVoid) {
    conv_msg::error(run, m::kConditionNotScalar, {type_text(run, t), operator_spelling(op)});
    return false;
  }
  // Arrays and functions should have become pointers in prepare_operand, so one that arrives here
  // means that step was left out.
  if (t->kind == kTyArray || t->kind == kTyFunction) ir_internal_error(run.ir, 0x122002);
  return true;
}

// Leaves a boolean node as it is and compares other values with zero of their own type. The nodes
// passed in are not changed.
TreeNode* as_condition(FrontRun& run, TreeNode* node) {
  if (is_error(run, node)) return run.trees.error;
  if (ops::is_boolean(node)) return node;
  if (node->node_kind == kNodeAddressOf && node->first && ops::kid(node)->node_kind == kNodeStringConst)
    conv_msg::warning(run, m::kStringAddressCondition);
  if (node->node_kind == kNodeComma && node->second) {
    // The conversion applies to the value of the chain alone; the elements before it are kept for
    // their effects.
    TreeNode* last = as_condition(run, ops::last_of_chain(node));
    if (is_error(run, last)) return run.trees.error;
    // Only the last element changes; the chain takes its type.
    TreeNode* chain = node_copy(run.trees, node);
    TreeNode* link = chain;
    // Each link is copied before it is altered, because the original chain must stay intact. For
    // `a, (b, c)' both commas are copied, both take the type of `c != 0', and that comparison
    // replaces c.
    while (link->second && link->second->node_kind == kNodeComma && link->second->second) {
      link->second = node_copy(run.trees, link->second);
      link->type = last->type;
      link = link->second;
    }
    link->second = last;
    link->type = last->type;
    return chain;
  }
  TreeNode* zero = int_constant_node(run, node->type, 0);
  TreeNode* r = ops::make_folded(run, kNodeNe, run.types.t_boolean, node, zero);
  // When the comparison folds, as 5 != 0 does to 1, the constant takes the type used for truth
  // values instead of t_boolean.
  if (ops::is_int_constant(r)) r->type = ops::boolean_value_type(run);
  return r;
}

namespace {

// Conditions nested deeper than this are negated as a value compared
// with zero, which keeps the walk's depth bounded.
constexpr int kNegationDepth = 256;

// Turns the condition in place of wrapping it, working on copies. It accepts the shapes handled
// below; another kind of node within the depth limit ends in the internal error.
TreeNode* negated(FrontRun& run, TreeNode* node, int depth) {
  if (is_error(run, node)) return run.trees.error;
  // A `nop' or a constant is let through at whatever depth, since its own case below does not
  // recurse.
  if (depth > kNegationDepth && node->node_kind != kNodeNop && !ops::is_int_constant(node)) {
    TreeNode* value = as_value(run, node);
    return ops::make_folded(run, kNodeEq, run.types.t_boolean, value, int_constant_node(run, value->type, 0));
  }
  if (node->node_kind == kNodeNop) return node;
  // The constant's zero test is already the negated truth: 0 gives 1, and 7 gives 0.
  if (ops::is_int_constant(node)) return truth_constant(run, const_is_zero(ops::constant_of(node)));
  if (node->node_kind == kNodeComma && node->second) {
    // Only the second operand is negated, so `a, b' becomes `a, !b' and a is still evaluated
    // first.
    TreeNode* copy = node_copy(run.trees, node);
    copy->second = negated(run, node->second, depth + 1);
    return copy;
  }
  if (const unsigned k = negated_comparison(node->node_kind)) {
    TreeNode* copy = node_copy(run.trees, node);
    copy->node_kind = static_cast<uint8_t>(k);
    return copy;
  }
  // De Morgan: `a && b' becomes `!a || !b'. The operands keep their order, so the right one is
  // skipped in the same cases as before.
  if (node->node_kind == kNodeOrOr || node->node_kind == kNodeAndAnd) {
    TreeNode* copy = node_copy(run.trees, node);
    copy->node_kind = node->node_kind == kNodeOrOr ? kNodeAndAnd : kNodeOrOr;
    // The operands are `cond' nodes: their conditions turn.
    auto turn = [&](TreeNode* operand) -> TreeNode* {
      if (operand && operand->node_kind == kNodeCond && operand->first) {
        // Copying the `cond' keeps its second operand, the chain that runs before the condition,
        // while the first is negated.
        TreeNode* c = node_copy(run.trees, operand);
        c->first = negated(run, ops::kid(operand), depth + 1);
        return c;
      }
      return negated(run, operand, depth + 1);
    };
    copy->first = turn(ops::kid(node));
    copy->second = turn(node->second);
    return copy;
  }
  ir_internal_error(run.ir, 0x122003);
}

}  // namespace

TreeNode* negate_condition(FrontRun& run, TreeNode* node) { return negated(run, node, 0); }

// A boolean operand is turned directly, so `!(a < b)' becomes `a >= b'; other scalars become a
// comparison with zero.
TreeNode* not_expression(FrontRun& run, TreeNode* operand) {
  if (is_error(run, operand)) return run.trees.error;
  TreeNode* x = prepare_operand(run, operand);
  if (is_error(run, x)) return run.trees.error;
  if (ops::is_boolean(x)) return negate_condition(run, x);
  x = as_value(run, x);
  const uint8_t c = x->type->tclass;
  if (c != kTcIntegral && c != kTcFloating && c != kTcPointer) {
    conv_msg::error_through(run, m::kScalarRequired, m::kInvalidOperands, {operator_spelling(48)});
    return run.trees.error;
  }
  // Promotion precedes the comparison so that the zero is made in the promoted type.
  x = promote(run, x);
  if (is_error(run, x)) return run.trees.error;
  TreeNode* r = ops::make_folded(run, kNodeEq, run.types.t_boolean, x, int_constant_node(run, x->type, 0));
  if (ops::is_int_constant(r)) r->type = ops::boolean_value_type(run);
  return r;
}

// Warns and does nothing else. It covers an incomplete structure or class, and a dereference whose
// type is void; at most one of the two is given.
void check_expression_type(FrontRun& run, TreeNode* node) {
  if (is_error(run, node)) return;
  const TypeRec* t = node->type;
  if ((ops::is_struct_like(t) || t->kind == kTyClass) && !tag_complete(t))
    conv_msg::warning(run, m::kIncompleteExpressionType, {type_text(run, t)});
  else if (node->node_kind == kNodeUnaryStar && t->kind == kTyVoid)
    conv_msg::warning(run, m::kExpressionTypeIs, {type_text(run, t)});
}

}  // namespace cc
