// Unary `&' and `*' and subscripts: addresses of lvalues, the rvalue and
// register cases, `&*p' and `*&x', and element addressing.
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

namespace {

using ops::is_error;

// Names the operator in messages and in the call to pointer_plus. The subscript builder itself
// makes a kNodeUnaryStar node, so take_address treats a node of this kind as an internal error.
constexpr uint8_t kNodeSubscriptKind = 49;

bool register_object(const TreeNode* n) { return (n->aux & kAuxRegisterObject) != 0; }

}  // namespace

TreeNode* address_of(FrontRun& run, TreeNode* operand) {
  if (is_error(run, operand)) return run.trees.error;
  if (operand->type->kind == kTyVoid) {
    conv_msg::error(run, m::kAddressOfVoid, {operator_spelling(kNodeAddressOf)});
    return run.trees.error;
  }
  // Taking the address of a register object only warns, and the address is still built.
  if (const SymbolRec* s = node_symbol(operand); s && s->sclass == kScRegister && operand->node_kind == kNodeSymbol)
    conv_msg::warning(run, m::kAddressOfRegister, {sym_name(run.diag, s)});
  else if (operand->node_kind == kNodeUnaryStar && register_object(operand))
    conv_msg::warning(run, m::kAddressInRegister);
  // A plain rvalue is an error here, while an rvalue aggregate gets the same message as a warning
  // and goes on.
  if (!is_lvalue(run, operand)) {
    conv_msg::error(run, m::kAddressOfRvalueOperand, {operator_spelling(kNodeAddressOf)});
    return run.trees.error;
  }
  if (operand->nflags2 & kFlag2RvalueAggregate)
    conv_msg::warning(run, m::kAddressOfRvalueOperand, {operator_spelling(kNodeAddressOf)});
  return take_address(run, operand, 1);
}

TreeNode* take_address(FrontRun& run, TreeNode* node, int mode) {
  if (is_error(run, node)) return run.trees.error;
  if (mode == 2 && !is_lvalue(run, node)) conv_msg::warning(run, m::kAddressOfRvalue);
  if (ops::sw::use_before_set(run)) mark_address_taken(run, node);
  // In mode 2 an array yields a pointer to its element: for int a[4] the implicit address is int
  // *, while an explicit &a points to the whole array.
  TypeRec* target = mode == 2 && node->type->kind == kTyArray && node->type->base ? node->type->base : node->type;
  TypeRec* type = type_pointer_to(run.types, target, 0);
  // The loop peels conversions off the operand, warning once for each, but the pointer type was
  // fixed from the outer node: the address of (char)x with int x is a char * to x.
  for (TreeNode* n = node;;) {
    switch (n->node_kind) {
      case kNodeFunction:
      case kNodeArray:
      case kNodeStringConst: {
        TreeNode* r = node_make1(run.trees, kNodeAddressOf, type, n);
        if (mode != 1) r->nflags2 |= kFlag2ImplicitAddress;
        return r;
      }
      case kNodeUnaryStar: {
        // &*p is p.
        TreeNode* p = node_copy(run.trees, ops::kid(n));
        // The type is changed on the copy, so the original pointer node stays as it was. The flag
        // makes check_modifiable_lvalue warn when the result is a store's target, since a copied
        // symbol node would otherwise look like a plain lvalue.
        p->type = type;
        p->nflags2 |= kFlag2RvalueAggregate;
        return p;
      }
      case kNodeSubscriptKind: ir_internal_error(run.ir, 0x122004);
      case kNodeBitfield: {
        const auto* member = reinterpret_cast<const SymbolRec*>(n->second);
        conv_msg::error(run, m::kAddressOfBitfield,
                        {member && member->rec_tag == kTagSymbol ? sym_name(run.diag, member) : std::string()});
        return run.trees.error;
      }
      case kNodeTypeconv:
      case kNodeTruncate:
      case kNodeZeroExtend:
      case kNodeSignExtend:
        // A conversion without an operand cannot be peeled and is addressed as it stands.
        if (n->first) {
          conv_msg::warning(run, m::kAddressOfCast);
          n = ops::kid(n);
          continue;
        }
        [[fallthrough]];
      default: return node_make1(run.trees, kNodeAddressOf, type, n);
    }
  }
}

TreeNode* dereference(FrontRun& run, TreeNode* operand) {
  if (is_error(run, operand)) return run.trees.error;
  // Preparation turns an array into an address first, so the test below sees a pointer.
  TreeNode* x = as_value(run, prepare_operand(run, operand));
  if (is_error(run, x)) return run.trees.error;
  const TypeRec* t = x->type;
  if ((t->kind != kTyPointer && t->kind != kTyArray) || !t->base) {
    conv_msg::error_through(run, m::kPointerOrArrayExpected, m::kInvalidOperands,
                            {operator_spelling(kNodeUnaryStar)});
    return run.trees.error;
  }
  if (x->node_kind == kNodeAddressOf && x->first) {
    TreeNode* object = ops::kid(x);
    // *&x is x.
    if (object->type->kind != kTyArray) return object;
    // For an array the star has to stay: with int a[4], *a must have type int, not int[4]. The
    // added zero keeps the address from being the star's direct operand.
    TreeNode* zero = int_constant_node(run, pointer_integer_type(run, t), 0);
    x = node_make(run.trees, kNodeAdd, x->type, x, zero);
  }
  return node_make1(run.trees, kNodeUnaryStar, t->base, x);
}

TreeNode* subscript(FrontRun& run, TreeNode* array, TreeNode* index) {
  if (is_error(run, array) || is_error(run, index)) return run.trees.error;
  // Read before preparation, which can replace the array node with an address node.
  const bool in_register = register_object(array);
  TreeNode* a = as_value(run, prepare_operand(run, array));
  TreeNode* i = as_value(run, prepare_operand(run, index));
  if (is_error(run, a) || is_error(run, i)) return run.trees.error;
  // C allows the operands in either order, so 2[a] is turned into a[2] before the checks.
  if (ops::integral(a) && ops::pointer(i)) std::swap(a, i);
  if (!ops::pointer(a) || !ops::integral(i) || !a->type->base) {
    report_type_combination(run, a->type, i->type, kNodeSubscriptKind, Severity::kError, 0);
    return run.trees.error;
  }
  // Whether plain char is signed depends on the implementation, so such an index may be negative;
  // explicitly signed or unsigned char does not warn.
  if (ops::sw::plain_char_subscript(run) && i->type->kind == kTyChar) conv_msg::warning(run, m::kPlainCharSubscript);
  check_expr(run, {.site = ExprSite::kSubscript, .left = a, .right = i});
  TreeNode* sum = ops::pointer_plus(run, a, i, kNodeSubscriptKind);
  if (is_error(run, sum)) return run.trees.error;
  TreeNode* r = node_make1(run.trees, kNodeUnaryStar, a->type->base, sum);
  if (in_register) r->aux |= kAuxRegisterObject;
  if (ops::sw::front_end_optimise(run)) {
    // The optimiser's alias information follows the array operand.
    const uint8_t marks = a->nflags & (kFlagStructAccess | kFlagUnionAccess);
    // Both the star and the sum take the marks. The register bit is masked out because the line
    // above sets it on the star alone.
    for (TreeNode* n : {r, sum}) {
      n->nflags |= marks;
      n->aux |= a->aux & ~kAuxRegisterObject;
    }
  }
  return r;
}

}  // namespace cc
