// Operand preparation, condition values and the usual arithmetic
// conversion.
#include <algorithm>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// A missing type counts as an error, so code past this test may read node->type freely.
bool is_error(const FrontRun& run, const TreeNode* n) {
  return !n || n == run.trees.error || !n->type || n->type->kind == kTyError;
}

TreeNode* operand(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }

// The member of a bit-field node, and its field's width and type.
struct Field {
  unsigned width = 0;
  const TypeRec* type = nullptr;
};
bool bitfield_of(const TreeNode* n, Field& f) {
  if (!n || n->node_kind != kNodeBitfield) return false;
  // The `second` slot of a bit-field node holds a symbol record rather than a tree, hence the cast
  // and the record tag test before any other field is read.
  const auto* member = reinterpret_cast<const SymbolRec*>(n->second);
  if (!member || member->rec_tag != kTagSymbol || !member->bf_width) return false;
  f.width = member->bf_width;
  // Without a declared field type the node's own type serves.
  f.type = member->bf_type ? member->bf_type : n->type;
  return f.type != nullptr;
}
// A 3-bit field of a 32-bit type is narrower; a 32-bit one is not, and its stored value needs no
// cut.
bool narrower(const Field& f) { return f.width < f.type->bits; }

bool lhs_over_bitfield(const TreeNode* n, Field& f) {
  return n && n->node_kind == kNodeLhs && bitfield_of(operand(n), f);
}

// The field a store's value must be cut to, when the node is one.
bool stored_field(const TreeNode* n, Field& f) {
  // Covers three shapes of store: assignment, pre-increment or decrement, and a sequence whose
  // second part is an assignment. In each, the bit-field may sit below an Lhs node.
  switch (n->node_kind) {
    case kNodeAssign: {
      TreeNode* target = operand(n);
      if (bitfield_of(strip_conversions(target), f)) return true;
      const TreeNode* value = n->second;
      // An Lhs target counts only when the value is a sum or difference whose left operand is
      // itself an Lhs, and only for a field narrower than its type.
      return lhs_over_bitfield(target, f) && narrower(f) && value &&
             (value->node_kind == kNodeAdd || value->node_kind == kNodeSub) && operand(value) &&
             operand(value)->node_kind == kNodeLhs;
    }
    case kNodePreInc:
    case kNodePreDec: {
      TreeNode* target = strip_conversions(operand(n));
      if (target && target->node_kind == kNodeLhs) target = operand(target);
      return bitfield_of(target, f) && narrower(f);
    }
    case kNodeSequence: {
      const TreeNode* store = n->second;
      return store && store->node_kind == kNodeAssign && lhs_over_bitfield(operand(store), f);
    }
    default: return false;
  }
}

// The value a bit-field holds after the store.
TreeNode* field_value(FrontRun& run, TreeNode* node, const Field& f) {
  // Kept because promotion can change the type; the cut value is converted back to it at the end.
  TypeRec* own = node->type;
  TreeNode* v = promote(run, node);
  if (is_error(run, v)) return v;
  TypeRec* t = v->type;
  TreeState& trees = run.trees;
  if (f.type->tflags & kTflagUnsigned) {
    // A width of 3 gives (1 << 3) - 1 = 7, so storing 9 leaves 9 & 7 = 1.
    const uint64_t mask = f.width >= 32 ? 0xffffffffu : (uint64_t{1} << f.width) - 1;
    TreeNode* m = convert_to(run, kNodeTypeconv, t, int_constant_node(run, run.types.integer[kTyULong],
                                                                       static_cast<int64_t>(mask)));
    v = node_make(trees, kNodeBitAnd, t, v, m);
  } else {
    // Shifting up and arithmetically back extends the field's sign. In a 32-bit type with a width
    // of 3 the count is 29, and a stored 5, binary 101, comes out as -3.
    const int64_t count = t->bits > f.width ? t->bits - f.width : 0;
    TypeRec* long_type = run.types.integer[kTyLong];
    v = node_make(trees, kNodeShl, t, v, int_constant_node(run, long_type, count));
    v = node_make(trees, kNodeShrSigned, t, v, int_constant_node(run, long_type, count));
  }
  return own == v->type ? v : node_make1(trees, kNodeTypeconv, own, v);
}

// Aggregates are left out, and an io-qualified type counts only when the switch treats io as
// volatile.
bool has_volatile_load(const FrontRun& run, const TreeNode* n) {
  if (n->node_kind != kNodeSymbol && n->node_kind != kNodeUnaryStar) return false;
  const TypeRec* t = n->type;
  if (t->tclass == kTcAggregate) return false;
  return (t->quals & kQualVolatile) || ((t->quals & kQualIo) && conv_sw::volatile_io(run));
}

// The qualifiers are carried over, so a volatile signed int becomes a volatile int and still gets
// its forced load in prepare_operand.
TypeRec* plain_kind(FrontRun& run, const TypeRec* t, unsigned kind) { return type_make(run.types, kind, t->quals, nullptr); }

}  // namespace

// Turns an operand into a form usable as a value. Arrays and functions leave early as addresses;
// the other types go on to the value check, the bit-field cut and the forced load. The node's type
// may be rewritten in place, so callers must use the returned node.
TreeNode* prepare_operand(FrontRun& run, TreeNode* node) {
  if (is_error(run, node)) return run.trees.error;
  if (node->node_kind == kNodeArray) {
    const SymbolRec* s = node_symbol(node);
    if (s && s->sclass == kScRegister) conv_msg::warning(run, m::kRegisterArrayAddress, {sym_name(run.diag, s)});
  }
  TypeRec* t = node->type;
  switch (t->kind) {
    case kTyInt:
    case kTyUInt:
    case kTySInt:
      // Warns before the rewrite below, so the message names the type as it was; integer constants
      // are exempt.
      if (conv_sw::int_type(run) && node->node_kind != kNodeIntConst)
        conv_msg::warning(run, m::kTypeUsed, {type_text(run, t)});
      if (t->kind == kTySInt) node->type = plain_kind(run, t, kTyInt);
      break;
    case kTySMedium: node->type = plain_kind(run, t, kTyMedium); break;
    case kTySLong: node->type = plain_kind(run, t, kTyLong); break;
    case kTySLongLong: node->type = plain_kind(run, t, kTyLongLong); break;
    case kTyFloat:
      // Promotion may return a different node or the error node, which is why the error test is
      // repeated after the switch.
      if (conv_sw::float_promotion(run)) node = promote(run, node);
      break;
    case kTyStruct:
    case kTyUnion:
    case kTyEnum:
      if (!tag_complete(t)) {
        if (SymbolRec* s = node->node_kind == kNodeSymbol ? node_symbol(node) : nullptr)
          conv_msg::error(run, m::kObjectIncomplete, {sym_name(run.diag, s), type_text(run, t)});
        else
          conv_msg::error(run, m::kTypeIncomplete, {type_text(run, t)});
        return run.trees.error;
      } else if (t->kind != kTyEnum) {
        // A size of 0 means not computed yet; it is filled in on first use, once the tag is
        // complete.
        if (SymbolRec* s = node->node_kind == kNodeSymbol ? node_symbol(node) : nullptr)
          if (!s->size) s->size = size_of(run, t, s, kCtxNone, 0);
      }
      break;
    case kTyArray:
      if (node->nflags2 & kFlag2RvalueAggregate) conv_msg::warning(run, m::kRvalueArray);
      return as_value(run, implicit_address(run, node));
    case kTyFunction: return implicit_address(run, node);
    default: break;
  }
  if (is_error(run, node)) return run.trees.error;
  check_expr(run, {.site = ExprSite::kValueUse, .left = node});
  Field f;
  // The value of an assignment to a bit-field is what the field holds afterwards, not the value
  // written on the right.
  if (stored_field(node, f)) return field_value(run, node, f);
  if (has_volatile_load(run, node)) return node_make1(run.trees, kNodeForceLoad, node->type, node);
  return node;
}

// Wraps a boolean in a Cond node and then a Deb node that carries the integer type. Null, error
// nodes and other types come back unchanged.
TreeNode* as_value(FrontRun& run, TreeNode* node) {
  if (is_error(run, node) || node->type->kind != kTyBoolean) return node;
  TypeRec* value_type = conv_sw::change_boolean(run) ? run.types.integer[kTyUChar] : run.types.t_int;
  // Only the last element gives a comma its value, so the conversion goes down into it and the
  // comma node is retyped in place.
  if (node->node_kind == kNodeComma && node->second) {
    node->second = as_value(run, node->second);
    node->type = value_type;
    return node;
  }
  TreeNode* cond = node_make1(run.trees, kNodeCond, node->type, node);
  return node_make1(run.trees, kNodeDeb, value_type, cond);
}

namespace {

// Accepts kTyClass as well, unlike the helper of the same name in operator_support.h.
bool is_struct_like(const TypeRec* t) { return t->kind == kTyStruct || t->kind == kTyUnion || t->kind == kTyClass; }

// Both operands become the error node, so a caller cannot go on with one good half. The false
// result lets callers return the call directly.
bool fail_both(FrontRun& run, TreeNode*& left, TreeNode*& right) {
  left = right = run.trees.error;
  return false;
}

// The kind both promoted integral operands take.
unsigned common_integral_kind(const FrontRun& run, unsigned a, unsigned b, bool& enum_to_int) {
  a = kind_strip_signed(a);
  b = kind_strip_signed(b);
  auto either = [&](unsigned k) { return a == k || b == k; };
  // The list runs from the strongest kind down and the first match wins: long with unsigned int
  // gives long, and long with unsigned long gives unsigned long.
  for (unsigned k : {kTyULongLong, kTyLongLong, kTyULong, kTyLong, kTyUMedium, kTyMedium, kTyUInt})
    if (either(k)) return k;
  // Without promotion a result may stay narrow: two unsigned chars give kTyUChar, and a short with
  // an unsigned char gives kTyShort.
  if (conv_sw::no_integer_promoting(run)) {
    for (unsigned k : {kTyUShort, kTyShort, kTyInt, kTyUChar, kTySChar})
      if (either(k)) return k;
    if (either(kTyEnum)) {
      enum_to_int = true;
      return kTyInt;
    }
    return 0;  // each keeps its own type
  }
  // An unsigned short still present after promotion takes precedence over int.
  if (either(kTyUShort)) return kTyUShort;
  enum_to_int = either(kTyEnum);
  return kTyInt;
}

}  // namespace

// Replaces both operands in place with their converted forms. On false both are the error node, so
// neither may be used as an operand.
bool usual_arithmetic_conversion(FrontRun& run, TreeNode*& left, TreeNode*& right, unsigned op) {
  if (is_error(run, left) || is_error(run, right)) return fail_both(run, left, right);
  TypeRec* lt = left->type;
  TypeRec* rt = right->type;
  if (lt->kind == kTyVoid || rt->kind == kTyVoid) {
    conv_msg::error(run, m::kVoidExpression);
    return fail_both(run, left, right);
  }
  if (is_struct_like(lt) || is_struct_like(rt)) {
    report_type_combination(run, lt, rt, op, Severity::kError, 0);
    return fail_both(run, left, right);
  }
  // The defaults keep each operand's own type, which is what two pointers of equal size end up
  // with.
  TypeRec* to_left = lt;
  TypeRec* to_right = rt;
  const bool lp = lt->tclass == kTcPointer, rp = rt->tclass == kTcPointer;
  if (lp && rp) {
    // The near one goes far.
    if (lt->bits < rt->bits)
      to_left = far_pointer_of(run, lt);
    else if (rt->bits < lt->bits)
      to_right = far_pointer_of(run, rt);
  } else if (lp || rp) {
    TypeRec* other = lp ? rt : lt;
    if (other->tclass != kTcIntegral) {
      report_type_combination(run, lt, rt, op, Severity::kError, 0);
      return fail_both(run, left, right);
    }
    // A reference to whichever side is the integer, so the promoted node lands in the caller's
    // variable.
    TreeNode*& integral = lp ? right : left;
    integral = promote(run, integral);
    if (is_error(run, integral)) return fail_both(run, left, right);
    (lp ? to_right : to_left) = pointer_integer_type(run, lp ? lt : rt);
  } else if (lt->tclass == kTcFloating || rt->tclass == kTcFloating) {
    // Integers rank 0, so int with float has a maximum of 1 and becomes float. When float
    // promotion is on, float ranks 2 and the result is double.
    auto rank = [&](const TypeRec* t) {
      if (t->kind == kTyLongDouble) return 3;
      if (t->kind == kTyDouble || (t->kind == kTyFloat && conv_sw::float_promotion(run))) return 2;
      if (t->kind == kTyFloat) return 1;
      return 0;
    };
    const int r = std::max(rank(lt), rank(rt));
    TypeRec* common = r == 3 ? run.types.t_long_double : r == 2 ? run.types.t_double : run.types.t_float;
    to_left = to_right = common;
  } else {
    // The check sees the operands before promotion hides their narrower types.
    check_expr(run, {.site = ExprSite::kArithmeticOperands, .op = op, .left = left, .right = right});
    left = promote(run, left);
    right = promote(run, right);
    if (is_error(run, left) || is_error(run, right)) return fail_both(run, left, right);
    bool enum_to_int = false;
    const unsigned k = common_integral_kind(run, left->type->kind, right->type->kind, enum_to_int);
    // The enum operands are relabelled as int directly, so the conversion at the end starts from
    // int.
    if (enum_to_int) {
      if (left->type->kind == kTyEnum) left->type = run.types.t_int;
      if (right->type->kind == kTyEnum) right->type = run.types.t_int;
    }
    // Zero means no common kind, and each operand keeps its promoted type.
    if (k) {
      to_left = to_right = run.types.integer[k];
    } else {
      to_left = left->type;
      to_right = right->type;
    }
  }
  left = implicit_conversion(run, to_left, left);
  right = implicit_conversion(run, to_right, right);
  if (is_error(run, left) || is_error(run, right)) return fail_both(run, left, right);
  return true;
}

}  // namespace cc
