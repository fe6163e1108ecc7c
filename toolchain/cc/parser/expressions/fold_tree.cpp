// The simplification of a node just built: constant operands folded,
// constants of a chain brought together, address differences and
// comparisons of an address with NULL decided. The operands of the node
// were simplified when they were built, so the work stays on the node
// and the few it makes; nothing here walks a whole tree.
#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/grammar/builders.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lowering/tree_rewrites.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr unsigned kNodeNot = 48;

TreeNode* left_of(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }
TreeNode* right_of(const TreeNode* n) { return n->second; }

bool is_int_const(const TreeNode* n) { return n && n->node_kind == kNodeIntConst && n->first; }
bool is_float_const(const TreeNode* n) { return n && n->node_kind == kNodeFloatConst && n->first; }
CntRec* value_of(const TreeNode* n) { return static_cast<CntRec*>(n->first); }

bool is_integral(const TypeRec* t) { return t && t->tclass == kTcIntegral; }
bool is_pointer(const TypeRec* t) { return t && t->tclass == kTcPointer; }

bool is_binary_arith(unsigned kind) {
  return (kind >= kNodeEq && kind <= kNodeShl) || (kind >= kNodeDiv && kind <= kNodeSub) ||
         kind == kNodeShrSigned || kind == kNodeShrUnsigned;
}

bool is_unary_arith(unsigned kind) {
  return kind == kNodeUnaryPlus || kind == kNodeUnaryMinus || kind == kNodeComplement;
}

// The IR arithmetic of floating constants knows no bit or remainder
// operators.
bool folds_floating(unsigned kind) {
  const unsigned op = kTreeKinds[kind].fold;
  return op == kFoldIdentity || op == kFoldNeg || (op >= kFoldAdd && op <= kFoldDiv) || (op >= kFoldEq && op <= kFoldGe);
}

// A copy of a binary node over new operands.
TreeNode* rebuilt(FrontRun& run, const TreeNode* like, unsigned kind, TypeRec* type, TreeNode* left, TreeNode* right) {
  TreeNode* n = node_copy(run.trees, like);
  n->node_kind = static_cast<uint8_t>(kind);
  n->type = type;
  n->first = left;
  n->second = right;
  return n;
}

// The folded value of kind over two constant nodes as a node of type, or
// nullptr when the folding is refused.
TreeNode* folded_pair(FrontRun& run, unsigned kind, TypeRec* type, const TreeNode* a, const TreeNode* b) {
  CntRec* c = fold_constants(run, kind, value_of(a), b ? value_of(b) : nullptr);
  if (!c) return nullptr;
  return constant_node(run, type, c);
}

TreeNode* fold_binary_constants(FrontRun& run, TreeNode* n) {
  TreeNode* a = left_of(n);
  TreeNode* b = right_of(n);
  const unsigned kind = n->node_kind;
  if (kind == kNodeOrOr || kind == kNodeAndAnd) {
    if (!is_int_const(a) || !is_int_const(b)) return n;
    const bool x = !const_is_zero(value_of(a)), y = !const_is_zero(value_of(b));
    const bool truth = kind == kNodeOrOr ? x || y : x && y;
    return constant_node(run, n->type, truth ? run.folds.one : run.folds.zero);
  }
  if (is_int_const(a) && is_int_const(b)) {
    TreeNode* r = folded_pair(run, kind, n->type, a, b);
    return r ? r : n;
  }
  if (is_float_const(a) && is_float_const(b) && folds_floating(kind)) {
    TreeNode* r = folded_pair(run, kind, n->type, a, b);
    return r ? r : n;
  }
  return n;
}

// (x op c1) op2 c2 with the constants brought together; n itself when the
// shape does not fit.
TreeNode* reassociate(FrontRun& run, TreeNode* n) {
  const unsigned kind = n->node_kind;
  TreeNode* inner = left_of(n);
  TreeNode* c2 = right_of(n);
  if (!inner || !is_int_const(c2) || !is_int_const(right_of(inner)) || inner->type != n->type) return n;
  TreeNode* c1 = right_of(inner);
  if (c1->type != c2->type) return n;
  const unsigned inner_kind = inner->node_kind;
  unsigned combine = 0;
  if (kind == kNodeOr || kind == kNodeXor || kind == kNodeBitAnd) {
    if (inner_kind != kind) return n;
    combine = kind;
  } else if (kind == kNodeAdd || kind == kNodeSub) {
    if (inner_kind != kNodeAdd && inner_kind != kNodeSub) return n;
    combine = inner_kind == kind ? kNodeAdd : kNodeSub;
  } else {
    return n;
  }
  TreeNode* c = folded_pair(run, combine, c2->type, c1, c2);
  if (!c || c == run.trees.error) return n;
  return rebuilt(run, inner, inner_kind, inner->type, left_of(inner), c);
}

// (T)(a op b) with one constant operand, T an integer type of the
// operation's size and class: T(a) op T(b), so that the constant meets
// the constants around it.
TreeNode* push_conversion(FrontRun& run, TreeNode* n) {
  TreeNode* inner = left_of(n);
  const unsigned op = inner->node_kind;
  if (op != kNodeAdd && op != kNodeSub && op != kNodeMul) return n;
  TypeRec* to = n->type;
  const TypeRec* from = inner->type;
  if (!is_integral(to) || !is_integral(from) || to->bits != from->bits) return n;
  TreeNode* a = left_of(inner);
  TreeNode* b = right_of(inner);
  if (!a || !b || !is_integral(a->type) || !is_integral(b->type) || (!is_int_const(a) && !is_int_const(b))) return n;
  TreeNode* ca = convert_to(run, kNodeTypeconv, to, a);
  TreeNode* cb = convert_to(run, kNodeTypeconv, to, b);
  if (ca == run.trees.error || cb == run.trees.error) return n;
  TreeNode* r = rebuilt(run, inner, op, to, ca, cb);
  TreeNode* folded = fold_binary_constants(run, r);
  return folded == r ? reassociate(run, r) : folded;
}

// Under constant evaluation a scaled product (x ± c1) * c2 becomes
// (x * c2) ± (c1 * c2); the re-folding is not reported.
TreeNode* distribute(FrontRun& run, TreeNode* n) {
  if (n->node_kind != kNodeMul || !(n->nflags & kFlagScaled) || !run.sw[Named::kEvalConst]) return n;
  TreeNode* sum = left_of(n);
  TreeNode* c2 = right_of(n);
  // The index met the size's type in a conversion of the same size: the
  // conversion goes into the sum first.
  if (sum && is_conversion_kind(sum->node_kind) && sum->first) sum = push_conversion(run, sum);
  if (!sum || (sum->node_kind != kNodeAdd && sum->node_kind != kNodeSub) || sum->type != n->type) return n;
  TreeNode* c1 = right_of(sum);
  if (!is_int_const(c1) || !is_int_const(c2)) return n;
  FoldState& folds = run.folds;
  const bool report = folds.report;
  folds.report = false;
  TreeNode* offset = folded_pair(run, kNodeMul, c2->type, c1, c2);
  TreeNode* r = n;
  if (offset && offset != run.trees.error) {
    TreeNode* product = rebuilt(run, n, kNodeMul, n->type, left_of(sum), c2);
    TreeNode* joined = rebuilt(run, sum, sum->node_kind, n->type, product, offset);
    r = fold_binary_constants(run, joined);
  }
  folds.report = report;
  return r;
}

// The object an address names and the constant byte offset added to it,
// or nullptr: &x, an array or function that decayed, and such an
// address plus or minus a constant.
SymbolRec* object_address(const TreeNode* n, int64_t& offset) {
  offset = 0;
  n = strip_conversions(const_cast<TreeNode*>(n));
  if (!n || !is_pointer(n->type)) return nullptr;
  if ((n->node_kind == kNodeAdd || n->node_kind == kNodeSub) && is_int_const(right_of(n))) {
    const int64_t c = const_int_value(value_of(right_of(n)));
    offset = n->node_kind == kNodeAdd ? c : -c;
    n = strip_conversions(left_of(n));
    if (!n || !is_pointer(n->type)) return nullptr;
  }
  if (n->node_kind != kNodeAddressOf || !n->first) return nullptr;
  const TreeNode* object = strip_conversions(left_of(n));
  return object ? node_symbol(object) : nullptr;
}

// The operands may have been converted to the pointers' integer type
// already; the offsets are bytes either way.
TreeNode* address_difference(FrontRun& run, TreeNode* n) {
  if (n->node_kind != kNodeSub) return n;
  int64_t a = 0, b = 0;
  SymbolRec* x = object_address(left_of(n), a);
  if (!x || x != object_address(right_of(n), b)) return n;
  TypeRec* type = n->type;
  if (!is_integral(type)) {
    const TreeNode* address = strip_conversions(left_of(n));
    type = type_is_far(run.types, address->type) == 2 ? run.types.integer[kTyLong] : run.types.t_int;
  }
  return int_constant_node(run, type, a - b);
}

bool is_null_constant(const TreeNode* n) {
  n = strip_conversions(const_cast<TreeNode*>(n));
  return is_int_const(n) && const_is_zero(value_of(n));
}

TreeNode* address_against_null(FrontRun& run, TreeNode* n) {
  if (n->node_kind != kNodeEq && n->node_kind != kNodeNe) return n;
  int64_t offset = 0;
  TreeNode* a = left_of(n);
  TreeNode* b = right_of(n);
  const bool decided = (object_address(a, offset) && is_null_constant(b)) || (object_address(b, offset) && is_null_constant(a));
  if (!decided) return n;
  if (run.sw.warning_group(4))
    run.diag.warning_of(m::kNullAddressComparison, {operator_spelling(n->node_kind)});
  return constant_node(run, n->type, n->node_kind == kNodeEq ? run.folds.zero : run.folds.one);
}

TreeNode* fold_conversion(FrontRun& run, TreeNode* n) {
  TreeNode* operand = left_of(n);
  if (!operand) return n;
  if (!is_int_const(operand) && !is_float_const(operand)) return push_conversion(run, n);
  TypeRec* to = n->type;
  if (!to || to->kind == kTyVoid) return n;
  if (to->tclass != kTcIntegral && to->tclass != kTcPointer && to->tclass != kTcFloating) {
    run.diag.error_of(m::kInvalidTypeConversion);
    return run.trees.error;
  }
  TreeNode* r = constant_node(run, to, value_of(operand));
  if (r != run.trees.error) r->nflags2 |= operand->nflags2 & kFlag2SignedConstant;
  return r;
}

TreeNode* fold_unary(FrontRun& run, TreeNode* n) {
  TreeNode* operand = left_of(n);
  if (n->node_kind == kNodeNot) {
    if (!is_int_const(operand) || right_of(n)) return n;
    return constant_node(run, n->type, const_is_zero(value_of(operand)) ? run.folds.one : run.folds.zero);
  }
  if (is_int_const(operand) || (is_float_const(operand) && folds_floating(n->node_kind))) {
    TreeNode* r = folded_pair(run, n->node_kind, n->type, operand, nullptr);
    return r ? r : n;
  }
  return n;
}

// --- The constant reassociation of the optimisation letter D ---

bool same_constant(const TreeNode* a, const TreeNode* b) {
  return is_int_const(a) && is_int_const(b) && const_equal(value_of(a), value_of(b));
}

bool is_shift(unsigned kind) { return kind == kNodeShl || kind == kNodeShrSigned || kind == kNodeShrUnsigned; }

}  // namespace

TreeNode* reassociate_constants(FrontRun& run, TreeNode* n) {
  const unsigned kind = n->node_kind;
  if (kind == kNodeComplement) {
    TreeNode* inner = left_of(n);
    return inner && inner->node_kind == kNodeComplement && inner->type == n->type ? left_of(inner) : n;
  }
  if (!is_binary_arith(kind)) return n;
  TreeNode* a = left_of(n);
  TreeNode* b = right_of(n);
  if (!a || !b) return n;
  // (x << s) << t: one shift while the counts stay below the width.
  if (is_shift(kind) && a->node_kind == kind && a->type == n->type && is_int_const(b) && is_int_const(right_of(a))) {
    const int64_t s = const_int_value(value_of(right_of(a))), t = const_int_value(value_of(b));
    const int64_t width = n->type->bits;
    if (s >= 0 && t >= 0 && s < width && t < width && s + t < width)
      return rebuilt(run, n, kind, n->type, left_of(a), int_constant_node(run, b->type, s + t));
    return n;
  }
  // (x * a) * b and (x & a) & b.
  if ((kind == kNodeMul || kind == kNodeBitAnd) && a->node_kind == kind && a->type == n->type && is_int_const(b) &&
      is_int_const(right_of(a)) && right_of(a)->type == b->type) {
    TreeNode* c = folded_pair(run, kind, b->type, right_of(a), b);
    return c && c != run.trees.error ? rebuilt(run, n, kind, n->type, left_of(a), c) : n;
  }
  if (kind != kNodeOr && kind != kNodeBitAnd) return n;
  const unsigned other = kind == kNodeOr ? kNodeBitAnd : kNodeOr;
  // ~x & ~y and ~x | ~y: De Morgan.
  if (a->node_kind == kNodeComplement && b->node_kind == kNodeComplement && a->type == n->type && b->type == n->type) {
    TreeNode* joined = rebuilt(run, n, other, n->type, left_of(a), left_of(b));
    TreeNode* r = node_copy(run.trees, a);
    r->first = joined;
    return r;
  }
  // (x & c) | (y & c), (x | c) | (y | c), (x & c) & (y & c), (x | c) & (y | c).
  if (a->node_kind == b->node_kind && (a->node_kind == kNodeOr || a->node_kind == kNodeBitAnd) &&
      a->type == n->type && b->type == n->type && same_constant(right_of(a), right_of(b))) {
    const unsigned outer = a->node_kind;
    const unsigned join = outer == kNodeBitAnd && kind == kNodeOr ? kNodeOr
                          : outer == kNodeOr && kind == kNodeBitAnd ? kNodeBitAnd
                                                                     : kind;
    TreeNode* joined = rebuilt(run, n, join, n->type, left_of(a), left_of(b));
    return rebuilt(run, n, outer, n->type, joined, right_of(a));
  }
  return n;
}

TreeNode* fold_tree(FrontRun& run, TreeNode* e) {
  // No expression is no constant either: an absent dimension is [] only
  // when the grammar says so.
  if (!e) return run.trees.error;
  if (e == run.trees.error || !e->type || e->type->kind == kTyError) return e;
  const unsigned kind = e->node_kind;
  TreeNode* r = e;
  if (is_binary_arith(kind) || kind == kNodeOrOr || kind == kNodeAndAnd) {
    if (!left_of(e) || !right_of(e)) return e;
    // A scaled product is marked once it is built, after its own
    // simplification: it is distributed where it is used.
    if (right_of(e)->node_kind == kNodeMul) e->second = distribute(run, right_of(e));
    if (left_of(e)->node_kind == kNodeMul) e->first = distribute(run, left_of(e));
    r = fold_binary_constants(run, e);
    if (r == e) r = address_against_null(run, e);
    if (r == e) r = address_difference(run, e);
    if (r == e) r = reassociate(run, e);
    if (r == e) r = distribute(run, e);
  } else if (is_conversion_kind(kind)) {
    r = fold_conversion(run, e);
  } else if (is_unary_arith(kind) || kind == kNodeNot) {
    if (!left_of(e)) return e;
    r = fold_unary(run, e);
  }
  if (r != run.trees.error && run.sw.optimisation[static_cast<size_t>('D' - kFirstLetter)])
    r = reassociate_constants(run, r);
  return r;
}

}  // namespace cc
