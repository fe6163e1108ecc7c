// The grammar's entries for the operators.
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Both ranges are tested inclusively in expr_binary, so their ends must agree with the kinds
// grammar_actions.cpp passes: its kOpOrOr is 20 and its kOpAndAnd 21.
constexpr intptr_t kLogicalFirst = 20, kLogicalLast = 21, kRelationalFirst = 22, kRelationalLast = 27;
constexpr intptr_t kAddress = 43, kIndirect = 44, kPlus = 45, kNegate = 46, kComplement = 47, kNot = 48;

}  // namespace

TreeNode* expr_finish(FrontRun& run, TreeNode* expression) {
  return ops::is_error(run, expression) ? run.trees.error : expression;
}

// The result has the right operand's type. The error test must come first, since right->type is
// read for the new node.
TreeNode* expr_comma(FrontRun& run, TreeNode* left, TreeNode* right) {
  if (ops::is_error(run, left) || ops::is_error(run, right)) return run.trees.error;
  return ops::make_folded(run, kNodeComma, right->type, left, right);
}

TreeNode* expr_conditional(FrontRun& run, TreeNode* condition, TreeNode* then_value, TreeNode* else_value) {
  return conditional_expression(run, condition, then_value, else_value);
}

// The kind alone picks the checker: 21 goes to logical_expression, 22 and 27 both go to
// relational_expression, and 36 lies outside both ranges and goes to binary_expression.
TreeNode* expr_binary(FrontRun& run, intptr_t kind, TreeNode* left, TreeNode* right) {
  const auto k = static_cast<unsigned>(kind);
  if (kind >= kLogicalFirst && kind <= kLogicalLast) return logical_expression(run, k, left, right);
  if (kind >= kRelationalFirst && kind <= kRelationalLast) return relational_expression(run, k, left, right);
  return binary_expression(run, k, left, right);
}

// The kind is passed on where one checker serves several operators, so that 45 and 46 stay
// distinct. The result of not_expression is returned without a fold here. An unlisted kind is an
// internal error, not a user's mistake.
TreeNode* expr_unary(FrontRun& run, intptr_t kind, TreeNode* operand) {
  switch (kind) {
    case kAddress: return ops::fold(run, address_of(run, operand));
    case kIndirect: return ops::fold(run, dereference(run, operand));
    case kPlus:
    case kNegate: return ops::fold(run, unary_arithmetic(run, static_cast<unsigned>(kind), operand));
    case kComplement: return ops::fold(run, unary_integral(run, static_cast<unsigned>(kind), operand));
    case kNot: return not_expression(run, operand);
    default: ir_internal_error(run.ir, 0x122005);
  }
}

// The type operand is the node cast_type_finish made, whose type field holds the target type. An
// error node from either side ends the cast before that field is read.
TreeNode* expr_cast(FrontRun& run, TreeNode* type, TreeNode* operand) {
  if (ops::is_error(run, type) || ops::is_error(run, operand)) return run.trees.error;
  return ops::fold(run, cast_expression(run, kNodeTypeconv, type->type, operand));
}

TreeNode* expr_vararg_address(FrontRun& run) { return ellipsis_operand(run); }

TreeNode* expr_subscript(FrontRun& run, TreeNode* array, TreeNode* index) {
  return ops::fold(run, subscript(run, array, index));
}

TreeNode* expr_member(FrontRun& run, TreeNode* object, IdentRec* name, bool arrow) {
  return ops::fold(run, arrow ? member_through_pointer(run, object, name) : member(run, object, name));
}

}  // namespace cc
