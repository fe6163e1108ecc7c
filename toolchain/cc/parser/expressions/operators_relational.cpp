// The relational and equality operators: the pointer rules with their
// null-pointer exceptions, the range check of a constant compared with a
// narrower operand, and the narrowing of compared extensions.
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/expressions/type_compat.h"

namespace cc {

namespace {

using ops::integral;
using ops::is_error;
using ops::pointer;

// These two kinds get the null-pointer exception, the constant swap and the narrowing against
// zero. Other kinds are treated as ordering operators.
bool is_equality(unsigned kind) { return kind == 22 || kind == 23; }

void function_pointer_warning(FrontRun& run, const TreeNode* n, unsigned op) {
  if (ops::points_to_function(n->type))
    conv_msg::warning_through(run, m::kFunctionPointerOperand, m::kInvalidOperands, {operator_spelling(op)});
}

// Expects exactly one pointer among the operands, on either side. Nothing here stops the
// comparison; the caller goes on to build it.
void pointer_with_integral(FrontRun& run, unsigned kind, const TreeNode* left, const TreeNode* right) {
  const TreeNode* p = pointer(left) ? left : right;
  const TreeNode* i = pointer(left) ? right : left;
  if (is_equality(kind)) {
    // p compared for equality with a null pointer constant is silent; with another integral
    // operand it falls through to the type report.
    if (is_null_pointer_constant(run, left) || is_null_pointer_constant(run, right)) return;
  } else {
    function_pointer_warning(run, p, kind);
    if (ops::is_int_constant(i)) conv_msg::warning(run, m::kPointerConstantCompare, {operator_spelling(kind)});
  }
  report_type_combination(run, left->type, right->type, kind, Severity::kWarning, 0);
}

// Qualifiers are stripped on both sides first, so pointers to char and to const char do not differ
// here. A missing pointee counts as incompatible.
bool pointees_compatible(FrontRun& run, const TypeRec* a, const TypeRec* b) {
  return a && b && compatible(run, unqualified(run, const_cast<TypeRec*>(a)), unqualified(run, const_cast<TypeRec*>(b)), 4);
}

void two_pointers(FrontRun& run, unsigned kind, const TreeNode* left, const TreeNode* right) {
  const TypeRec* lt = left->type;
  const TypeRec* rt = right->type;
  auto warn = [&] { report_type_combination(run, lt, rt, kind, Severity::kWarning, 0); };
  if (is_equality(kind)) {
    if (is_null_pointer_constant(run, left) || is_null_pointer_constant(run, right)) return;
    // Only equality lets a void pointer meet another object pointer without the pointee test
    // below. A difference in pointer width is still reported.
    if ((lt->base && lt->base->kind == kTyVoid) || (rt->base && rt->base->kind == kTyVoid)) {
      void_pointer_compatible(run, lt->base, rt->base);
      if (lt->bits != rt->bits) warn();
      return;
    }
  }
  if (!pointees_compatible(run, lt->base, rt->base)) warn();
  if (lt->bits != rt->bits) warn();
  if (!is_equality(kind)) {
    function_pointer_warning(run, left, kind);
    function_pointer_warning(run, right, kind);
  }
}

bool is_extension(const TreeNode* n) {
  return (n->node_kind == kNodeZeroExtend || n->node_kind == kNodeSignExtend) && n->first;
}

// Compared extensions meet at the inner operands' width.
void narrow_comparison(FrontRun& run, unsigned kind, TreeNode*& left, TreeNode*& right) {
  // Extension maps zero to zero and no other value to zero, so for an unsigned char c widened to
  // int, testing against 0 gives the same answer on c itself. The zero is rebuilt in the inner
  // type so both sides keep one width.
  if (is_equality(kind) && is_extension(left) && ops::is_zero_constant(right) && integral(ops::kid(left))) {
    left = ops::kid(left);
    right = int_constant_node(run, left->type, 0);
    return;
  }
  if (!is_extension(left) || !is_extension(right) || left->node_kind != right->node_kind) return;
  // Sign extensions are narrowed for equality only; an ordering comparison of them stays at the
  // extended width.
  if (left->node_kind == kNodeSignExtend && !is_equality(kind)) return;
  TreeNode* a = ops::kid(left);
  TreeNode* b = ops::kid(right);
  if (!a->type || !b->type || !integral(a) || !integral(b)) return;
  // Inner operands of different signedness keep their extensions, because equal bit patterns could
  // then stand for different values.
  if (ops::is_unsigned(a->type) != ops::is_unsigned(b->type)) return;
  if (a->type->bits == b->type->bits) {
    if (a->type->ir_kind != b->type->ir_kind) return;
  } else if (a->type->bits < b->type->bits) {
    // The narrower inner operand is extended only as far as the other: 8 and 16 bits, both
    // extended to 32, are compared at 16.
    a = convert_to(run, left->node_kind, b->type, a);
  } else {
    b = convert_to(run, right->node_kind, a->type, b);
  }
  // The caller's operands are replaced only after both conversions succeeded, so a failure leaves
  // the original comparison whole.
  if (is_error(run, a) || is_error(run, b)) return;
  left = a;
  right = b;
}

// The constant compared with an operand is checked against that
// operand's own type, or its bit-field's width.
void compared_constant_range(FrontRun& run, unsigned kind, const TreeNode* left_written,
                             const TreeNode* right_written, TreeNode* left, TreeNode* right) {
  // Runs after the conversions, with the written operands passed separately: by now an unsigned
  // char compared with 300 may have been widened to int, and only its written type shows that it
  // cannot hold 300.
  if (!ops::sw::constant_range(run)) return;
  auto check = [&](TreeNode* constant, const TreeNode* other) {
    if (!ops::is_int_constant(constant) || !other || !integral(other)) return;
    const TreeNode* written = strip_conversions(const_cast<TreeNode*>(other));
    const SymbolRec* member = nullptr;
    // The second slot of a bit-field node holds a symbol cast to a tree, as member_access stores
    // it. The tag is checked before it is used as one.
    if (written->node_kind == kNodeBitfield && written->second) {
      const auto* s = reinterpret_cast<const SymbolRec*>(written->second);
      if (s->rec_tag == kTagSymbol) member = s;
    }
    check_constant_range(run, kind, other->type, member, constant);
  };
  // Two constants are not checked against each other; exactly one side must be constant.
  if (ops::is_int_constant(right) && !ops::is_int_constant(left))
    check(right, left_written);
  else if (ops::is_int_constant(left) && !ops::is_int_constant(right))
    check(left, right_written);
}

}  // namespace

// The order matters: pointer rules look at the promoted operands, the conversions then rewrite l
// and r, and narrowing comes last before folding.
TreeNode* relational_expression(FrontRun& run, unsigned kind, TreeNode* left, TreeNode* right) {
  if (is_error(run, left) || is_error(run, right)) return run.trees.error;
  TreeNode* l = as_value(run, prepare_operand(run, left));
  TreeNode* r = as_value(run, prepare_operand(run, right));
  if (is_error(run, l) || is_error(run, r)) return run.trees.error;
  if (pointer(l) && pointer(r))
    two_pointers(run, kind, l, r);
  else if ((pointer(l) && integral(r)) || (integral(l) && pointer(r)))
    pointer_with_integral(run, kind, l, r);
  check_expr(run, {.site = ExprSite::kRelational, .op = kind, .left = l, .right = r});
  // Puts an equality's constant on the right, where narrow_comparison looks for the zero. Ordering
  // operators are not swapped, since that would reverse their meaning.
  if (is_equality(kind) && ops::is_int_constant(l)) std::swap(l, r);
  // Kept before the conversion below, which takes l and r by reference and replaces them.
  TreeNode* left_written = l;
  TreeNode* right_written = r;
  if (!usual_arithmetic_conversion(run, l, r, kind)) return run.trees.error;
  if (!is_equality(kind) && ops::sw::unsigned_comparison(run)) ops::unsigned_semantics_warnings(run, kind, l, r);
  if (ops::sw::front_end_optimise(run)) narrow_comparison(run, kind, l, r);
  compared_constant_range(run, kind, left_written, right_written, l, r);
  TreeNode* result = ops::make_folded(run, kind, run.types.t_boolean, l, r);
  // A comparison that folded to a constant takes the type of a boolean value instead of the
  // t_boolean given to the comparison node.
  if (ops::is_int_constant(result)) result->type = ops::boolean_value_type(run);
  return result;
}

}  // namespace cc
