// `&&', `||' with their constant shortcuts, and `?:' with the type rules
// of its two branches.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/expressions/type_compat.h"

namespace cc {

namespace {

using ops::is_error;
using ops::pointer;

// These serve both as node kinds and as the operators named in messages.
constexpr uint8_t kNodeQuestion = 54, kNodeColon = 55;

// A condition operand: prepared, scalar, a `__boolean' value.
TreeNode* condition_operand(FrontRun& run, TreeNode* n, unsigned op) {
  // The order matters: check_scalar_condition takes an array or function for an internal error, so
  // prepare_operand has to come first, and as_condition relies on a scalar.
  n = prepare_operand(run, n);
  if (is_error(run, n) || !check_scalar_condition(run, n, op)) return run.trees.error;
  return as_condition(run, n);
}

// The `cond' over a condition: the last element of a `,' chain, with the
// chain before it (or `nop').
TreeNode* cond_of(FrontRun& run, TreeNode* n) {
  // For `a, b' the node holds b as its first operand and a as its second. Without a comma the
  // second is `nop', so it is not null in either case.
  TreeNode* before = run.trees.nop;
  TreeNode* last = n;
  if (n->node_kind == kNodeComma && n->second) {
    before = ops::kid(n);
    last = n->second;
  }
  return node_make(run.trees, kNodeCond, last->type, last, before);
}

// The chain with its last element replaced by `nop'.
TreeNode* without_last(FrontRun& run, TreeNode* n) {
  if (n->node_kind != kNodeComma || !n->second) return run.trees.nop;
  // Links are copied on the way down so that the chain passed in stays whole. `a, (b, c)' becomes
  // `a, (b, nop)'.
  TreeNode* head = node_copy(run.trees, n);
  for (TreeNode* link = head;; ) {
    TreeNode* next = link->second;
    if (next->node_kind != kNodeComma || !next->second) {
      link->second = run.trees.nop;
      return head;
    }
    link->second = node_copy(run.trees, next);
    link = link->second;
  }
}

// The argument has to be an integer constant node, so callers test is_int_constant first.
bool truth(const TreeNode* c) { return !const_is_zero(ops::constant_of(c)); }

// The pointer type of `c ? a : b' for two pointers.
TypeRec* pointer_branches(FrontRun& run, TreeNode*& a, TreeNode*& b) {
  // The cases run from the most specific: a null constant, a void pointee, compatible pointees,
  // then a mismatch. The last only warns and yields `void *'.
  TypeRec* at = a->type;
  TypeRec* bt = b->type;
  const bool a_null = is_null_pointer_constant(run, a), b_null = is_null_pointer_constant(run, b);
  auto warn = [&] { report_type_combination(run, at, bt, kNodeQuestion, Severity::kWarning, 5); };
  if (a_null || b_null) {
    // With two null constants the type of b wins, because a_null is tested first.
    TypeRec* other = a_null ? bt : at;
    TypeRec* pa = at->base;
    TypeRec* pb = bt->base;
    if (!pa || !pb) return other;
    const uint16_t space = kQualFar | kQualNear;
    // Other qualifiers are joined from both pointees, but far and near exclude each other, so they
    // are taken out and at most one is put back, far before near. A const near pointee and a far
    // one give const far.
    uint16_t quals = static_cast<uint16_t>(((pa->quals | pb->quals) & ~space));
    if ((pa->quals | pb->quals) & kQualFar)
      quals |= kQualFar;
    else if ((pa->quals | pb->quals) & kQualNear)
      quals |= kQualNear;
    TypeRec* pointee = a_null ? pb : pa;
    // The pointer's own qualifiers come from the side that is not the null constant; only the
    // pointee gets the merged set.
    TypeRec* t = type_pointer_to(run.types, type_requalify(run.types, pointee, quals), other->quals);
    return t;
  }
  if ((at->base && at->base->kind == kTyVoid) || (bt->base && bt->base->kind == kTyVoid)) {
    void_pointer_compatible(run, at->base, bt->base);
    if (at->bits != bt->bits) warn();
    return run.types.t_void_ptr;
  }
  if (at->base && bt->base && compatible(run, unqualified(run, at->base), unqualified(run, bt->base), 4)) {
    if (at->bits != bt->bits) {
      warn();
      // Rewrites a and b to a common width, so the composite below must read their types afresh
      // and not use at and bt.
      if (!usual_arithmetic_conversion(run, a, b, kNodeQuestion)) return nullptr;
    }
    return type_composite(run, a->type, b->type);
  }
  warn();
  return run.types.t_void_ptr;
}

// The type of the result of `?:'; nullptr after an error.
TypeRec* branch_type(FrontRun& run, TreeNode*& a, TreeNode*& b) {
  TypeRec* at = a->type;
  TypeRec* bt = b->type;
  const bool av = at->kind == kTyVoid, bv = bt->kind == kTyVoid;
  // A single void branch is tolerated with a warning and makes the whole expression void.
  if (av != bv) {
    report_type_combination(run, at, bt, kNodeQuestion, Severity::kWarning, 4);
    return run.types.t_void;
  }
  if (av) return run.types.t_void;
  if (ops::is_struct_like(at)) {
    // Structures agree only when they have the same kind and the same `upper'; a mismatch is an
    // error, since no conversion could join them.
    if (at->kind != bt->kind || at->upper != bt->upper) {
      report_type_combination(run, at, bt, kNodeQuestion, Severity::kError, 5);
      return nullptr;
    }
    return type_composite(run, at, bt);
  }
  if (ops::is_struct_like(bt)) {
    report_type_combination(run, at, bt, kNodeQuestion, Severity::kError, 5);
    return nullptr;
  }
  const bool ap = pointer(a), bp = pointer(b);
  if (ap && bp) return pointer_branches(run, a, b);
  if (ap != bp) {
    TreeNode* integral_side = ap ? b : a;
    // A null pointer constant beside a pointer is silent, while another integer draws a warning.
    // An operand that is not integral is left to the conversion below.
    if (integral_side->type->tclass == kTcIntegral && !is_null_pointer_constant(run, integral_side))
      report_type_combination(run, at, bt, kNodeQuestion, Severity::kWarning, 5);
    // Read before the conversion, which may give both branches an integer type; the expression is
    // still of the pointer's type.
    TypeRec* result = ap ? at : bt;
    if (!usual_arithmetic_conversion(run, a, b, kNodeQuestion)) return nullptr;
    return result;
  }
  if (!usual_arithmetic_conversion(run, a, b, kNodeQuestion)) return nullptr;
  return a->type;
}

}  // namespace

TreeNode* logical_expression(FrontRun& run, unsigned kind, TreeNode* left, TreeNode* right) {
  if (is_error(run, left) || is_error(run, right)) return run.trees.error;
  // Both operands are checked before condition_operand rewrites them as comparisons, which would
  // hide an assignment.
  check_condition(run, left, kind);
  check_condition(run, right, kind);
  TreeNode* l = condition_operand(run, left, kind);
  TreeNode* r = condition_operand(run, right, kind);
  if (is_error(run, l) || is_error(run, r)) return run.trees.error;
  // Folds only when both operands are bare constants; a chain that ends in a constant is dealt
  // with below, so that its effects are kept.
  if (ops::is_int_constant(l) && ops::is_int_constant(r)) {
    const bool v = kind == kNodeAndAnd ? truth(l) && truth(r) : truth(l) || truth(r);
    return int_constant_node(run, l->type, v);
  }
  // `||' stops at a true left, `&&' at a false one.
  const bool stop_value = kind == kNodeOrOr;
  unsigned node_kind = kind;
  TreeNode* last = ops::last_of_chain(l);
  const bool left_constant = ops::is_int_constant(last);
  // The left alone decides, so the right is dropped: `(f(), 0) && g()' stays `(f(), 0)', with the
  // call still made.
  if (left_constant && truth(last) == stop_value) return l;
  // A right operand that cannot decide leaves the left, chain and all.
  if (ops::is_int_constant(r) && truth(r) != stop_value) return l;
  // A constant left that does not decide leaves the result to the right: `1 && r' is r. With a
  // chain, `(f(), 1) && r' turns into a comma that runs f() and then yields r.
  if (left_constant) {
    if (last == l) return r;
    l = without_last(run, l);
    node_kind = kNodeComma;
  }
  if (node_kind == kNodeComma) return node_make(run.trees, kNodeComma, r->type, l, r);
  return ops::make_folded(run, node_kind, run.types.t_boolean, cond_of(run, l), cond_of(run, r));
}

TreeNode* conditional_expression(FrontRun& run, TreeNode* condition, TreeNode* second, TreeNode* third) {
  if (is_error(run, condition) || is_error(run, second) || is_error(run, third)) return run.trees.error;
  // The condition is checked as written, before preparation can change its shape.
  check_condition(run, condition, kNodeColon);
  TreeNode* c = prepare_operand(run, condition);
  TreeNode* a = as_value(run, prepare_operand(run, second));
  TreeNode* b = as_value(run, prepare_operand(run, third));
  if (is_error(run, c) || is_error(run, a) || is_error(run, b)) return run.trees.error;
  // Kept because branch_type may convert a and b, and binary_flags needs both forms.
  TreeNode* a_written = a;
  TreeNode* b_written = b;
  TypeRec* type = branch_type(run, a, b);
  if (!type || is_error(run, a) || is_error(run, b)) return run.trees.error;
  // Comes after the branches have been typed, so an error in their types is reported first and
  // ends the work.
  if (!check_scalar_condition(run, c, kNodeQuestion)) return run.trees.error;
  c = as_condition(run, c);
  if (is_error(run, c)) return run.trees.error;
  if (ops::is_int_constant(c)) {
    // One branch is picked, but the type still comes from both: `1 ? 2 : 3.0' gives 2 converted to
    // double. Void results and aggregates are not converted.
    TreeNode* picked = truth(c) ? a : b;
    if (picked->type != type && type->kind != kTyVoid && picked->type->tclass != kTcAggregate)
      picked = convert_to(run, kNodeTypeconv, type, picked);
    if (is_error(run, picked)) return run.trees.error;
    // The type and flag are set on a copy, so the branch's own node keeps what it had.
    picked = node_copy(run.trees, picked);
    picked->type = type;
    picked->nflags2 |= kFlag2ValueOnly;
    return picked;
  }
  TreeNode* colon = node_make(run.trees, kNodeColon, type, a, b);
  // The condition goes in a `cond' node, so a comma chain before it is kept apart from the value
  // that is tested.
  TreeNode* r = node_make(run.trees, kNodeQuestion, type, cond_of(run, c), colon);
  ops::binary_flags(run, r, a_written, b_written, a, b);
  return r;
}

}  // namespace cc
