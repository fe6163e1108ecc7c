// Identities that decide a condition or simplify an operation before it
// is lowered (letter G): `a == 0 || a != 0`, `x != x`, `x * 0`, `x & ~0`
// and the like. An operand dropped by an identity must be free of side
// effects, so a call or a store is never lost.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/lowering/tree_rewrites.h"
#include "toolchain/cc/parser/lowering/tree_rewrite_support.h"

namespace cc {

namespace {

using rewrite::is_int_const;
using rewrite::kid;

// How deep an operand is searched for side effects before it is taken
// to have some.
constexpr unsigned kPureDepth = 32;

bool is_volatile(const TypeRec* t) { return t && (t->quals & kQualVolatile); }

bool pure(const TreeNode* n, unsigned depth) {
  if (!n) return true;
  if (depth > kPureDepth || is_volatile(n->type)) return false;
  const uint8_t kind = n->node_kind;
  if (kind == kNodeSymbol || kind == kNodeIntConst || kind == kNodeFloatConst || kind == kNodeNop) return true;
  if (kTreeKinds[kind].cls == kClassAssigning || kind == kNodeCall || kind == kNodeForceLoad || kind == kNodeReg ||
      kind == kNodeLhs || kind == kNodeSequence)
    return false;
  if (kTreeKinds[kind].cls != kClassValue && !rewrite::is_conversion(kind) && kind != kNodeCond) return false;
  for (unsigned p = 0; p < 2; ++p)
    if (const TreeNode* c = rewrite::operand(n, p); c && !pure(c, depth + 1)) return false;
  return true;
}

const TreeNode* strip(const TreeNode* n) {
  while (n && rewrite::is_conversion(n->node_kind)) n = kid(n);
  return n;
}

const TreeNode* bare(const TreeNode* n) {
  while (n && n->node_kind == kNodeCond && (!n->second || n->second->node_kind == kNodeNop)) n = kid(n);
  return n;
}

// The variable a plain symbol node names, through value-keeping
// conversions; none when it is volatile.
const SymbolRec* variable_of(const TreeNode* n) {
  n = strip(n);
  if (!n || n->node_kind != kNodeSymbol || is_volatile(n->type)) return nullptr;
  return static_cast<const SymbolRec*>(n->first);
}

bool same_variable(const TreeNode* a, const TreeNode* b) {
  const SymbolRec* x = variable_of(a);
  return x && x == variable_of(b) && a->type == b->type;
}

bool is_integral(const TypeRec* t) { return t && t->tclass == kTcIntegral; }

bool is_zero(const TreeNode* n) { return is_int_const(n) && const_is_zero(static_cast<const CntRec*>(n->first)); }

bool all_ones(const TreeNode* n, const TypeRec* type) {
  if (!is_int_const(n) || !type || !type->bits) return false;
  const auto v = static_cast<uint64_t>(const_int_value(static_cast<const CntRec*>(n->first)));
  const uint64_t mask = type->bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << type->bits) - 1;
  return (v & mask) == mask;
}

// `v == 0` or `v != 0`: the kind and the variable.
const SymbolRec* zero_test(const TreeNode* n, uint8_t& kind) {
  n = bare(n);
  if (!n || (n->node_kind != kNodeEq && n->node_kind != kNodeNe) || !is_zero(n->second)) return nullptr;
  kind = n->node_kind;
  return variable_of(kid(n));
}

TreeNode* truth(FrontRun& run, bool value) { return int_constant_node(run, ops::boolean_value_type(run), value ? 1 : 0); }

TreeNode* constant_of_type(FrontRun& run, TypeRec* type, int64_t value) { return int_constant_node(run, type, value); }

}  // namespace

TreeNode* condition_identities(FrontRun& run, TreeNode* n) {
  if (!n || n == run.trees.error) return n;
  const uint8_t kind = n->node_kind;
  TreeNode* a = rewrite::operand(n, 0);
  TreeNode* b = rewrite::operand(n, 1);
  switch (kind) {
    case kNodeOrOr:
    case kNodeAndAnd: {
      uint8_t ka = 0, kb = 0;
      const SymbolRec* x = zero_test(a, ka);
      if (x && x == zero_test(b, kb)) {
        if (ka != kb) return truth(run, kind == kNodeOrOr);
        if (run.profile.repeated_zero_test_merged) return a;
      }
      return n;
    }
    case kNodeEq:
    case kNodeLe:
    case kNodeGe:
    case kNodeNe:
    case kNodeLt:
    case kNodeGt:
      if (a && b && is_integral(a->type) && same_variable(a, b))
        return truth(run, kind == kNodeEq || kind == kNodeLe || kind == kNodeGe);
      return n;
    case kNodeMul:
    case kNodeBitAnd:
      if (a && is_zero(b) && pure(a, 0) && is_integral(n->type)) return constant_of_type(run, n->type, 0);
      if (kind == kNodeBitAnd && a && all_ones(b, n->type) && a->type == n->type) return a;
      return n;
    case kNodeOr:
      if (a && all_ones(b, n->type) && pure(a, 0) && is_integral(n->type)) return constant_of_type(run, n->type, -1);
      return n;
    case kNodeXor:
    case kNodeSub:
      if (a && b && is_integral(n->type) && same_variable(a, b)) return constant_of_type(run, n->type, 0);
      if (kind == kNodeSub) break;
      return n;
    case kNodeUnaryStar:
      if (rewrite::letter(run, 'F') && a && a->node_kind == kNodeTypeconv && rewrite::is_pointer(a->type) && kid(a) &&
          rewrite::is_pointer(kid(a)->type) && a->type->bits == kid(a)->type->bits) {
        TreeNode* operand = node_copy(run.trees, kid(a));
        operand->type = a->type;
        TreeNode* r = node_copy(run.trees, n);
        r->first = operand;
        return r;
      }
      return n;
    case kNodeTruncate:
      if (a && (a->node_kind == kNodeZeroExtend || a->node_kind == kNodeSignExtend) && kid(a) && kid(a)->type &&
          n->type && kid(a)->type->kind == n->type->kind && kid(a)->type->ir_kind == n->type->ir_kind)
        return kid(a);
      return n;
    default: break;
  }
  // p + c and p - c with the top bit of c set in the pointer's offset
  // width: the other operator and the negated constant.
  if ((kind == kNodeAdd || kind == kNodeSub) && run.profile.pointer_sign_constants_turned && a &&
      rewrite::is_pointer(a->type) && rewrite::is_pointer(n->type) &&
      is_int_const(b) && a->type->bits) {
    const int64_t c = const_int_value(static_cast<const CntRec*>(b->first));
    const unsigned width = a->type->bits >= 32 ? 32 : 16;
    if ((static_cast<uint64_t>(c) >> (width - 1)) & 1) {
      TreeNode* r = node_copy(run.trees, n);
      r->node_kind = kind == kNodeAdd ? kNodeSub : kNodeAdd;
      r->second = int_constant_node(run, b->type, -c);
      return r;
    }
  }
  return n;
}

}  // namespace cc
