/*
 * Turns an expression node into one of another type, for implicit conversions and for casts. The
 * public entries check and warn first and then meet in make_conversion, where a table indexed by
 * target and source type class picks the action. Scalar results pass through folded, so a constant
 * operand usually comes back as a constant and not as a conversion node. Failures give the shared
 * error node, which later steps pass on without a second message. The remaining functions supply
 * the types, completeness tests and message texts these steps and other callers need.
 */
#include "toolchain/cc/parser/expressions/conversions.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// Besides null and the shared error node, a node of the error type counts, so one reported mistake
// does not cause further messages.
bool is_error(const FrontRun& run, const TreeNode* n) {
  return !n || n == run.trees.error || (n->type && n->type->kind == kTyError);
}

bool is_unsigned(const TypeRec* t) { return t->tflags & kTflagUnsigned; }

std::string symbol_name(const FrontRun& run, const TreeNode* n) {
  const SymbolRec* s = node_symbol(n);
  return s ? sym_name(run.diag, s) : std::string();
}

// The value must be present as well: a constant node without its constant is not folded.
bool is_constant_node(const TreeNode* n) {
  return (n->node_kind == kNodeIntConst || n->node_kind == kNodeFloatConst) && n->first;
}

// A constant operand gives a constant of the target type.
TreeNode* folded(FrontRun& run, TreeNode* conv) {
  // Takes a finished conversion node and returns either that node or a constant replacing it, so
  // callers must use the result and not the node they passed in.
  auto* operand = static_cast<TreeNode*>(conv->first);
  const TypeRec* to = conv->type;
  if (!operand || !is_constant_node(operand) || !to || to->ir_kind == 0) return conv;
  if (to->tclass != kTcIntegral && to->tclass != kTcFloating && to->tclass != kTcPointer) return conv;
  // Some profiles keep a constant converted to a pointer as a conversion node.
  if (to->tclass == kTcPointer && run.profile.pointer_constants_unfolded) return conv;
  // Through the reporting conversion: a real constant that overflows or
  // underflows its new kind says so.
  CntRec* c = convert_constant(run, to, static_cast<CntRec*>(operand->first));
  if (!c) return conv;
  const unsigned kind = to->tclass == kTcFloating ? unsigned{kNodeFloatConst} : unsigned{kNodeIntConst};
  TreeNode* r = node_make1(run.trees, kind, conv->type, c);
  // The signed-constant mark lives on the node and not in the constant, so it has to be carried
  // over by hand.
  r->nflags2 = operand->nflags2 & kFlag2SignedConstant;
  return r;
}

TreeNode* conversion_node(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node) {
  return folded(run, node_make1(run.trees, kind, type, node));
}

// The node kind a conversion between two scalar types of these sizes takes.
unsigned sized_kind(const TypeRec* to, const TypeRec* from) {
  // The source's sign decides how to widen: an unsigned 16-bit value going to signed 32 bits is
  // zero-extended. Equal widths need no change of bits and take the plain conversion kind.
  if (to->bits > from->bits) return is_unsigned(from) ? kNodeZeroExtend : kNodeSignExtend;
  if (to->bits < from->bits) return kNodeTruncate;
  return kNodeTypeconv;
}

bool points_to_function(const TypeRec* p) { return p->base && p->base->kind == kTyFunction; }
bool points_to_void(const TypeRec* p) { return p->base && p->base->kind == kTyVoid; }

// Reached when the table calls for an aggregate conversion. Each path but one reports an error and
// returns the error node; the exception is a struct, union or class going to its own tag.
TreeNode* aggregate_conversion(FrontRun& run, TypeRec* to, TreeNode* node) {
  const TypeRec* from = node->type;
  switch (to->kind) {
    case kTyStruct:
    case kTyUnion:
    case kTyClass:
      if (from->kind == kTyStruct || from->kind == kTyUnion || from->kind == kTyClass) {
        // The tag in `upper` is the identity of such a type, so two type records that differ only
        // in qualifiers still count as the same.
        if (from->upper == to->upper) {
          conv_msg::warning(run, m::kSameNonScalar);
          return node;
        }
        conv_msg::error(run, m::kDifferentNonScalar);
      } else if (from->kind == kTyArray) {
        conv_msg::error(run, m::kConversionFromArray);
      } else if (from->kind == kTyFunction) {
        conv_msg::error(run, m::kConversionFromFunction);
      } else if (from->tclass == kTcVoid) {
        // Tested by type class, ahead of the general case, so that a missing value gets its own
        // message.
        conv_msg::error(run, m::kVoidValueIgnored);
      } else {
        conv_msg::error(run, m::kConversionTo, {type_text(run, to)});
      }
      break;
    case kTyArray: conv_msg::error(run, m::kConversionToArray); break;
    case kTyFunction: conv_msg::error(run, m::kConversionToFunction); break;
    default: conv_msg::error(run, m::kConversionTo, {type_text(run, to)}); break;
  }
  return run.trees.error;
}

void long_long_note(FrontRun& run, const char* how, const TypeRec* to, const TreeNode* node) {
  const unsigned a = to->kind, b = node->type->kind;
  auto wide = [](unsigned k) { return k == kTyLongLong || k == kTySLongLong || k == kTyULongLong; };
  // Speaks only when the kinds differ and at least one side is a long long: int to long stays
  // silent, int to long long is noted.
  if (a == b || !(wide(a) || wide(b))) return;
  std::string name;
  if (node->node_kind == kNodeSymbol)
    name = symbol_name(run, node);
  else if (node->node_kind == kNodeIntConst)
    name = "<integer-constant>";
  else if (node->node_kind == kNodeFloatConst)
    name = "<floating-constant>";
  else
    name = "<expr>";
  run.diag.warning(0, "long long: %s: `%s' is converted from `%T' to `%T'",
                   {how, name, type_text(run, node->type), type_text(run, to)});
}

// The name a pointer-significance warning gives the expression.
std::string expression_name(const FrontRun& run, const TreeNode* n) {
  // A symbol's name is preferred; expressions without one get a fixed description.
  if (node_symbol(n)) return symbol_name(run, n);
  if (n->node_kind == kNodeStringConst) return "(string constant)";
  return "(expression)";
}

void pointer_significance(FrontRun& run, const TypeRec* to, const TreeNode* node) {
  const TypeRec* from = node->type;
  // Concerns only a pointer becoming a non-pointer of another width. At equal width no bits are
  // lost or added, so nothing is said.
  if (from->tclass != kTcPointer || to->tclass == kTcPointer || to->bits == from->bits) return;
  const char* prefix = "";
  const TreeNode* named = node;
  // For an address the operand below is named, so `&x` reads as the address of x and not as a
  // nameless expression.
  if (node->node_kind == kNodeAddressOf || node->node_kind == kNodeAddressConst) {
    prefix = "address of ";
    if (node->first) named = static_cast<const TreeNode*>(node->first);
  }
  conv_msg::warning(run, to->bits < from->bits ? m::kPointerTruncated : m::kPointerExpanded,
                    {prefix, expression_name(run, named)});
}

}  // namespace

std::string context_text(FrontRun& run, unsigned code) {
  // The code indexes a fixed set of context texts, so one outside it is an internal error and not
  // a user's mistake.
  if (code >= kContextCodes) ir_internal_error(run.ir, 0x120000 | code);
  return run.diag.format("%Z", {static_cast<int64_t>(code)});
}

// Lists the kinds whose spelling is fixed here, so the unary and binary forms of an operator share
// one text; other kinds take their name from the tree table, and a kind beyond it gives an empty
// string.
const char* operator_spelling(unsigned kind) {
  switch (kind) {
    case kNodeAdd:
    case kNodeUnaryPlus: return "+";
    case kNodeSub:
    case kNodeUnaryMinus: return "-";
    case kNodeMul:
    case kNodeUnaryStar: return "*";
    case kNodeBitAnd:
    case kNodeAddressOf: return "&";
    case kNodePreInc:
    case kNodePostInc: return "++";
    case kNodePreDec:
    case kNodePostDec: return "--";
    case kNodeShrSigned:
    case kNodeShrUnsigned: return ">>";
    default: return kind < kTreeKindCount ? kTreeKinds[kind].name : "";
  }
}

// Builds a 32-bit far variant of a pointer type. The pointer and its target are copied before
// anything is changed, because type records are shared and other users must not see the new
// qualifier.
TypeRec* far_pointer_of(FrontRun& run, TypeRec* p) {
  TypeState& ts = run.types;
  TypeRec* base = p->base;
  if (base) {
    if (base->kind == kTyFunction) {
      TypeRec* f = type_copy(ts, base);
      // For a function the far qualifier goes on the return type, and the copied function type
      // carries it.
      if (f->base) f->base = type_requalify(ts, f->base, kQualFar);
      base = f;
    } else {
      TypeRec* b = type_copy(ts, base);
      // Near is removed as far is set, so the two never stand together.
      b->quals = static_cast<uint16_t>((b->quals & ~kQualNear) | kQualFar);
      base = b;
    }
  }
  TypeRec* t = type_copy(ts, p);
  t->base = base;
  // Width and IR kind describe the same representation and have to change together.
  t->bits = 32;
  t->ir_kind = kDkU4;
  return t;
}

TypeRec* pointer_integer_type(FrontRun& run, const TypeRec* pointer) {
  // The integer is unsigned and at least as wide as a 16- or 32-bit pointer: 16 bits take unsigned
  // short, 32 bits unsigned long.
  return run.types.integer[pointer->bits > 16 ? kTyULong : kTyUShort];
}

TreeNode* int_constant_node(FrontRun& run, TypeRec* type, int64_t value) {
  const auto v = static_cast<uint64_t>(value);
  // The zero a floating condition is compared with, and any other whole
  // value of a floating type, is a floating constant.
  if (type->tclass == kTcFloating)
    return constant_node(run, type, int_const(run.ir, kDkI8, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v)));
  // The constant is made directly in the type's own kind, without a range report. Both words are
  // supplied, so -1 arrives as two words of all ones.
  CntRec* c = int_const(run.ir, type->ir_kind, static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v));
  return node_make1(run.trees, kNodeIntConst, type, c);
}

TreeNode* implicit_address(FrontRun& run, TreeNode* node) {
  TypeRec* t = node->type;
  // An array decays to a pointer to its element; anything else, such as a function, gives a
  // pointer to itself.
  TypeRec* target = t->kind == kTyArray ? t->base : t;
  if (!target) target = run.types.t_error;
  TreeNode* r = node_make1(run.trees, kNodeAddressOf, type_pointer_to(run.types, target, 0), node);
  // The mark tells this address from one written with `&`.
  r->nflags2 |= kFlag2ImplicitAddress;
  // Taking the address is a use of the symbol beyond reading its value, so it is recorded here.
  if (SymbolRec* s = node_symbol(node)) s->sflags |= kSymOtherUse;
  return r;
}

bool tag_complete(const TypeRec* type) {
  const auto* tag = static_cast<const SymbolRec*>(type->upper);
  // `upper` is checked to be a symbol record before its fields are read. A tag is complete once it
  // is marked defined or has a nonzero size.
  return tag && tag->rec_tag == kTagSymbol && ((tag->sflags & kSymDefined) || tag->size);
}

bool is_complete(const TypeRec* type) {
  if (!type) return true;
  switch (type->kind) {
    case kTyStruct:
    case kTyUnion:
    case kTyClass: return tag_complete(type);
    // An array needs a bound and a complete element type, so `int[]` and an array of an undefined
    // struct are both incomplete.
    case kTyArray: return type->upper && is_complete(type->base);
    default: return true;
  }
}

// The context number selects the wording in the message. False means the error has already been
// reported, so callers only have to give up.
bool require_complete(FrontRun& run, unsigned context, const TypeRec* type) {
  if (is_complete(type)) return true;
  conv_msg::error(run, m::kContextIncomplete, {static_cast<int64_t>(context), type_text(run, type)});
  return false;
}

void report_type_combination(FrontRun& run, const TypeRec* left, const TypeRec* right, unsigned op,
                             Severity severity, unsigned variant) {
  uint16_t number = 0;
  switch (variant) {
    case 0: number = m::kTypeCombination; break;
    case 1: number = m::kTypeCombinationIntegral; break;
    case 3: number = m::kTypeCombinationArithmetic; break;
    case 4: number = m::kTypeCombinationVoid; break;
    case 5: number = m::kTypeCombinationCompatible; break;
    // Variant 2 has no message and ends here like any other unknown number.
    default: ir_internal_error(run.ir, 0x120100 | variant);
  }
  const DiagArgs args{type_text(run, left), type_text(run, right), operator_spelling(op)};
  if (severity == Severity::kError)
    conv_msg::error(run, number, args);
  else
    conv_msg::warning(run, number, args);
}

bool is_null_pointer_constant(const FrontRun& run, const TreeNode* node) {
  // A failed operand counts as null, which keeps callers from adding a pointer warning to an
  // error.
  if (!node || node == run.trees.error) return true;
  auto fits = [](const TypeRec* t) {
    return t && (t->tclass == kTcIntegral || (t->kind == kTyPointer && points_to_void(t)));
  };
  // Conversions are looked through while their type is integral or pointer to void, so `(void *)0`
  // qualifies but `(char *)0` does not.
  while (is_conversion_kind(node->node_kind) && fits(node->type) && node->first)
    node = static_cast<const TreeNode*>(node->first);
  return node->node_kind == kNodeIntConst && fits(node->type) && node->first &&
         const_is_zero(static_cast<const CntRec*>(node->first));
}

// The single point where a conversion is decided. It expects an operand that is already a value;
// callers that may hold an array or function go through convert_operand or cast_expression.
TreeNode* make_conversion(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node) {
  if (is_error(run, node) || !type || type->kind == kTyError) return run.trees.error;
  // Anything may be converted to void, so this comes before the table and before the source type
  // is needed.
  if (type->kind == kTyVoid) return node_make1(run.trees, kind, type, node);
  TypeRec* from = node->type;
  if (!from) return run.trees.error;
  // The target's class comes first and the source's second; swapping them would select the
  // opposite conversion.
  const ConvAction action = kConversionTable[type->tclass].from[from->tclass];
  switch (action) {
    case ConvAction::kKeep: return conversion_node(run, kind, type, node);
    case ConvAction::kFunctionPointer:
      if (conv_sw::function_pointer_conversion(run)) {
        const bool fa = points_to_function(type), fb = points_to_function(from);
        const bool va = points_to_void(type), vb = points_to_void(from);
        // Warns when exactly one side points to a function, except when either is a pointer to
        // void. The conversion is made in any case.
        if (fa != fb && !va && !vb)
          conv_msg::warning(run, m::kFunctionConversion, {type_text(run, from), type_text(run, type)});
      }
      [[fallthrough]];
    case ConvAction::kSize: return conversion_node(run, sized_kind(type, from), type, node);
    case ConvAction::kPointerToFloat: {
      conv_msg::error(run, m::kPointerToFloat);
      // After the error a usable tree is still built, through an unsigned integer as wide as the
      // pointer. The inner call goes from pointer to integer and the outer from integer to
      // floating, so the recursion ends there.
      TypeRec* as_int = pointer_integer_type(run, from);
      return make_conversion(run, kind, type, make_conversion(run, kind, as_int, node));
    }
    case ConvAction::kFloatToPointer: {
      conv_msg::error(run, m::kFloatToPointer);
      // The same detour in the other direction, with the integer sized by the target pointer.
      TypeRec* as_int = pointer_integer_type(run, type);
      return make_conversion(run, kind, type, make_conversion(run, kind, as_int, node));
    }
    case ConvAction::kVoid: conv_msg::error(run, m::kConversionOfVoid); return run.trees.error;
    case ConvAction::kVoidToVoid:
      if (conv_sw::level3_conversion(run)) conv_msg::warning(run, m::kVoidToVoid);
      return node;
    case ConvAction::kAggregate: return aggregate_conversion(run, type, node);
  }
  return run.trees.error;
}

TreeNode* convert_to(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node) {
  // Compares type records by address: an equivalent type in another record still goes through
  // make_conversion.
  if (!is_error(run, node) && node->type == type) return node;
  return make_conversion(run, kind, type, node);
}

TreeNode* convert_operand(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node) {
  if (is_error(run, node) || !node->type || !type) return run.trees.error;
  // Arrays and functions become pointers here, so the note and the conversion table see the type
  // the value really has.
  node = as_value(run, node);
  if (conv_sw::long_long_note(run)) long_long_note(run, "implicit", type, node);
  return make_conversion(run, kind, type, node);
}

TreeNode* implicit_conversion(FrontRun& run, TypeRec* type, TreeNode* node) {
  if (is_error(run, node) || !type || type->kind == kTyError) return run.trees.error;
  const TypeRec* from = node->type;
  // The same kind needs no conversion, but pointers must also agree in width: a 16-bit pointer
  // going to a 32-bit pointer type continues below.
  if (from && from->kind == type->kind && (type->tclass != kTcPointer || from->bits == type->bits)) return node;
  if (from && conv_sw::implicit_conversion(run)) {
    if (from->tclass != type->tclass) {
      // A constant zero given to a pointer is ordinary C and gets no warning about differing
      // types.
      if (!(type->tclass == kTcPointer && is_null_pointer_constant(run, node)))
        conv_msg::warning(run, m::kDifferentTypes, {type_text(run, from), type_text(run, type)});
      pointer_significance(run, type, node);
    } else if (type->tclass == kTcFloating &&
               (from->bits != type->bits || is_unsigned(from) != is_unsigned(type))) {
      conv_msg::warning(run, m::kFloatingConversion);
    }
  }
  // check_expr is shown the node before as_value changes it, and its answer does not stop the
  // conversion.
  if (from) check_expr(run, {.site = ExprSite::kImplicitConversion, .left = node, .type = type});
  return convert_operand(run, kNodeTypeconv, type, node);
}

TreeNode* cast_expression(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* node) {
  if (!type || type->kind == kTyError) return run.trees.error;
  // A cast to an enum without a definition is not an error: it warns and continues as a cast to
  // int.
  if (type->kind == kTyEnum && !tag_complete(type)) {
    conv_msg::warning(run, m::kCastToIncomplete, {type_text(run, type)});
    type = run.types.t_int;
  }
  if (type->kind == kTyVoid && (type->quals & (kQualConst | kQualVolatile)))
    conv_msg::warning(run, m::kUselessTypeQualifier, {type_text(run, type)});
  node = prepare_operand(run, node);
  if (is_error(run, node)) return run.trees.error;
  node = as_value(run, node);
  // Read after as_value, so an array operand is judged by the width of its pointer.
  const TypeRec* from = node->type;
  // Only a cast between pointer and integer is compared by width: a 32-bit pointer cast to a
  // 16-bit integer warns that the target is narrower.
  if (conv_sw::cast_size(run) && from &&
      ((type->tclass == kTcPointer && from->tclass == kTcIntegral) ||
       (type->tclass == kTcIntegral && from->tclass == kTcPointer)) &&
      type->bits != from->bits)
    conv_msg::warning(run, type->bits > from->bits ? m::kCastWider : m::kCastNarrower,
                      {type_text(run, from), type_text(run, type)});
  if (conv_sw::long_long_note(run) && from) long_long_note(run, "cast", type, node);
  check_expr(run, {.site = ExprSite::kCast, .left = node, .type = type});
  return make_conversion(run, kind, type, node);
}

}  // namespace cc
