/*
 * Decides whether an expression may be stored to, checks the operands of the unary operators, and
 * reads or strips the qualifiers of types. The qualifier queries look through array levels to the
 * element type, and the object forms add what a struct or union tag records about its members. The
 * modification check combines the lvalue walk with those queries and reports through the run's
 * diagnostics. The error node passes through without a further message, so one mistake is not
 * reported twice. The remaining functions build small trees for function openings, `...' and
 * postfix steps.
 */
#include "toolchain/cc/parser/expressions/lvalues.h"

#include <cstring>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// A node without a type is no error here, unlike in the test of the same name in operands.cpp,
// which rejects a null type too.
bool is_error(const FrontRun& run, const TreeNode* n) {
  return !n || n == run.trees.error || (n->type && n->type->kind == kTyError);
}

bool quals_of_element(const TypeRec* type, uint16_t bit) {
  const TypeRec* e = element_type(type);
  return e && (e->quals & bit);
}

// A struct or union whose tag records a member with the qualifier.
bool member_flag(const TypeRec* e, uint32_t flag) {
  // Only for a struct or union is `upper` read as a tag, and its record tag is tested before the
  // flags are trusted.
  if (!e || (e->kind != kTyStruct && e->kind != kTyUnion)) return false;
  const auto* tag = static_cast<const SymbolRec*>(e->upper);
  return tag && tag->rec_tag == kTagSymbol && (tag->sflags & flag);
}

TreeNode* unary_operand_check(FrontRun& run, unsigned op, TreeNode* operand, bool floating_too, uint16_t required) {
  operand = prepare_operand(run, operand);
  if (is_error(run, operand)) return run.trees.error;
  // A boolean operand becomes an integer value first, so the class read next is that of the value
  // type.
  operand = as_value(run, operand);
  const uint8_t c = operand->type->tclass;
  if (c != kTcIntegral && !(floating_too && c == kTcFloating)) {
    conv_msg::error_through(run, required, m::kInvalidOperands, {operator_spelling(op)});
    return run.trees.error;
  }
  // This runs before promotion, while the operand still has its unpromoted type.
  if (op == kNodeComplement) check_expr(run, {.site = ExprSite::kComplement, .op = op, .left = operand});
  operand = promote(run, operand);
  if (is_error(run, operand)) return run.trees.error;
  return node_make1(run.trees, op, operand->type, operand);
}

}  // namespace

// For int a[2][3] the walk passes two array levels and ends at int. Null comes back as null, and
// an array without a base ends the walk at itself.
const TypeRec* element_type(const TypeRec* type) {
  while (type && type->kind == kTyArray && type->base) type = type->base;
  return type;
}

bool is_const(const TypeRec* type) { return quals_of_element(type, kQualConst); }
bool is_io(const TypeRec* type) { return quals_of_element(type, kQualIo); }
bool is_far(const TypeRec* type) { return quals_of_element(type, kQualFar); }
bool is_near(const TypeRec* type) { return quals_of_element(type, kQualNear); }
bool is_direct(const TypeRec* type) { return quals_of_element(type, kQualDirect); }
bool is_restrict(const TypeRec* type) { return quals_of_element(type, kQualRestrict); }

// A struct with a const member counts as const even when its own type has no const qualifier.
bool is_const_object(const TypeRec* type) {
  return is_const(type) || member_flag(element_type(type), kTagConstMember);
}
bool is_volatile_object(const TypeRec* type) {
  return quals_of_element(type, kQualVolatile) || member_flag(element_type(type), kTagVolatileMember);
}

bool is_lvalue(const FrontRun& run, const TreeNode* node) {
  for (;;) {
    // Null and the error node pass as lvalues, so a caller adds no second message to a failure
    // already reported.
    if (!node || node == run.trees.error) return true;
    // Tested again at each level of the walk, so a value-only node beneath an Lhs or a cast also
    // makes the answer false.
    if (node->nflags2 & kFlag2ValueOnly) return false;
    switch (node->node_kind) {
      case kNodeSymbol:
      case kNodeFunction:
      case kNodeArray:
      case kNodeStringConst:
      case kNodeUnaryStar:
      case kNodeSubscript:
      case kNodeArrow:
      case kNodeReg:
      case kNodeBitfield: return true;
      case kNodeLhs: node = static_cast<const TreeNode*>(node->first); continue;
      case kNodeTypeconv:
      case kNodeTruncate:
      case kNodeZeroExtend:
      case kNodeSignExtend:
        // With the switch on, (char)x is an lvalue exactly when x is one; with it off, the cast
        // ends the walk.
        if (!conv_sw::casts_are_lvalues(run)) return false;
        node = static_cast<const TreeNode*>(node->first);
        continue;
      default: return false;
    }
  }
}

// Returns false silently for null or the error node. A null `type` skips the const and kind
// checks, leaving only the lvalue test.
bool check_modifiable_lvalue(FrontRun& run, TreeNode* node, bool modifying, const TypeRec* type, unsigned context) {
  if (!node || node == run.trees.error) return false;
  const int64_t ctx = context;
  if (!is_lvalue(run, node)) {
    conv_msg::error(run, m::kInvalidLvalue, {ctx});
    return false;
  }
  if (node->nflags2 & kFlag2RvalueAggregate) conv_msg::warning(run, m::kNotModifiable, {ctx});
  if (!type) return true;
  // Storing to a const object only warns; the result still depends on the kind of type below.
  if (modifying && is_const_object(type)) {
    if (SymbolRec* s = node_symbol(node))
      conv_msg::warning(run, m::kUnmodifiableObject, {sym_name(run.diag, s)});
    else
      conv_msg::warning(run, m::kUnmodifiableAddress);
  }
  switch (type->kind) {
    case kTyStruct:
    case kTyUnion:
    case kTyEnum: {
      // An incomplete type makes the check fail, and the symbol is marked as set only when the
      // type is complete.
      const bool complete = require_complete(run, kCtxInvalidLvalue, type);
      if (complete)
        if (SymbolRec* s = node_symbol(node)) s->sflags |= kSymSet;
      return complete;
    }
    case kTyArray:
      // A string constant has array type too, so the node kind picks the message.
      conv_msg::error(run, node->node_kind == kNodeStringConst ? m::kLvalueString : m::kLvalueArray, {ctx});
      return false;
    case kTyFunction: conv_msg::error(run, m::kLvalueFunction, {ctx}); return false;
    case kTyVoid: conv_msg::error(run, m::kLvalueVoid, {ctx}); return false;
    default: return true;
  }
}

// Floating operands are refused here: ~1.5 fails, while -1.5 passes through unary_arithmetic.
TreeNode* unary_integral(FrontRun& run, unsigned op, TreeNode* operand) {
  return unary_operand_check(run, op, operand, false, m::kIntegralRequired);
}

TreeNode* unary_arithmetic(FrontRun& run, unsigned op, TreeNode* operand) {
  return unary_operand_check(run, op, operand, true, m::kArithmeticRequired);
}

// Strips the top level only: const char *const becomes const char *. The given record is never
// changed, and the same pointer comes back when there is nothing to strip.
TypeRec* unqualified(FrontRun& run, TypeRec* type) {
  if (!type) return type;
  TypeState& ts = run.types;
  switch (type->kind) {
    case kTyPointer:
    case kTyReference: {
      if (!type->quals) return type;
      TypeRec* t = type_copy(ts, type);
      t->quals = 0;
      return t;
    }
    case kTyArray: {
      // An array's qualifiers are its element's.
      TypeRec* base = unqualified(run, type->base);
      // The comparison works because the recursion returns the same pointer for an unqualified
      // element, so such an array is not copied.
      if (base == type->base && !type->quals) return type;
      TypeRec* t = type_copy(ts, type);
      t->quals = 0;
      t->base = base;
      return t;
    }
    case kTyFunction: {
      if (!type->quals) return type;
      TypeRec* t = type_copy(ts, type);
      t->quals = 0;
      return t;
    }
    default: {
      if (!type->quals) return type;
      // A type flagged kTflagVoid2 is rebuilt under kTyVoid2, not under its own kind. Passing
      // `upper` on keeps a struct's tag.
      const unsigned index = (type->tflags & kTflagVoid2) ? unsigned{kTyVoid2} : type->kind;
      return type_make(ts, index, 0, type->upper);
    }
  }
}

void function_definition_nodes(FrontRun& run, SymbolRec* function) {
  const char* file = stable_file_name(run);
  // Read once, so both nodes carry the same position.
  const long line = run.diag.state().line;
  TreeNode* def = node_make1(run.trees, kNodeFuncdef, function ? function->type : nullptr, function);
  stmt_set_position(def, file, line);
  stmt_append(run.trees, def);
  if (run.opt.debug) {
    TreeNode* begin = node_make1(run.trees, kNodeFunctionBegin, nullptr, nullptr);
    stmt_set_position(begin, file, line);
    stmt_append(run.trees, begin);
  }
}

TreeNode* ellipsis_operand(FrontRun& run) {
  if (conv_sw::ansi_conformance(run)) conv_msg::warning(run, m::kEllipsisNotAnsi);
  static constexpr char kName[] = "__builtin_va_alist";
  IdentRec* id = ident_enter(run.scopes, run.scopes.ordinary, kName, static_cast<uint32_t>(std::strlen(kName)));
  // No visible declaration, or one that is not a typed object, leads to the error at the end.
  SymbolRec* s = ident_visible(id);
  if (s && s->sym_kind == kSymObject && s->type) {
    TreeNode* object = node_make1(run.trees, s->type->kind == kTyArray ? unsigned{kNodeArray} : unsigned{kNodeSymbol}, s->type, s);
    s->sflags |= kSymUsed | kSymOtherUse;
    return node_make1(run.trees, kNodeAddressOf, type_pointer_to(run.types, s->type, 0), object);
  }
  conv_msg::error(run, m::kEllipsisInvalid);
  return run.trees.error;
}

// With a step of 4, p++ becomes p = p + 4, whose value is the new p, not the old one. The target
// node is shared by both sides, not copied, so changing it in place affects both. Other nodes and
// null come back unchanged.
TreeNode* postfix_to_assignment(FrontRun& run, TreeNode* node) {
  if (!node || (node->node_kind != kNodePostInc && node->node_kind != kNodePostDec)) return node;
  auto* target = static_cast<TreeNode*>(node->first);
  const unsigned op = node->node_kind == kNodePostInc ? kNodeAdd : kNodeSub;
  TypeRec* t = target ? target->type : node->type;
  TreeNode* step = node_make(run.trees, op, t, target, node->second);
  return node_make(run.trees, kNodeAssign, t, target, step);
}

// Both bounds are inclusive, and a null type compares as signed.
bool constant_in_range(const CntRec* value, const CntRec* lower, const CntRec* upper, const TypeRec* type) {
  if (type && (type->tflags & kTflagUnsigned)) {
    // An upper bound of 18446744073709551615 reads as -1 when signed, and 5 <= -1 would fail;
    // compared as unsigned, 5 is in range.
    const auto v = static_cast<uint64_t>(const_int_value(value));
    return static_cast<uint64_t>(const_int_value(lower)) <= v && v <= static_cast<uint64_t>(const_int_value(upper));
  }
  const int64_t v = const_int_value(value);
  return const_int_value(lower) <= v && v <= const_int_value(upper);
}

}  // namespace cc
