/*
 * Checks whether a value may be stored in a target and builds the trees for plain and compound
 * assignment and for increment and decrement. Each operator prepares its operands, has
 * check_assignment judge the two types and report, and then mostly leaves the conversion and the
 * store node to build_store. Operators that read and write the same object put a kNodeLhs node
 * over it and hold values in a kNodeReg temporary. Failure is passed on as the shared
 * run.trees.error node, which the functions test for on entry so that one fault does not set off
 * more messages.
 */
#include "toolchain/cc/parser/expressions/assignments.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/conversion_switches.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/expressions/lvalues.h"
#include "toolchain/cc/parser/expressions/operator_support.h"
#include "toolchain/cc/parser/expressions/operators.h"
#include "toolchain/cc/parser/expressions/type_compat.h"
#include "toolchain/cc/parser/type_sizes.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool is_error(const FrontRun& run, const TreeNode* n) {
  // A missing node counts as an error, as does one without a type, so code after this test may use
  // n->type freely.
  return !n || n == run.trees.error || !n->type || n->type->kind == kTyError;
}
bool is_error_type(const TypeRec* t) { return !t || t->kind == kTyError; }
bool is_struct_like(const TypeRec* t) { return t->kind == kTyStruct || t->kind == kTyUnion; }

TreeNode* operand(const TreeNode* n) { return static_cast<TreeNode*>(n->first); }

// The symbol a store names in its messages.
const SymbolRec* named_symbol(const TreeNode* n) {
  if (!n) return nullptr;
  // Only these kinds are taken to hold a symbol in first; the tag test then confirms the record.
  // Otherwise the result is null, and messages use an empty name or their form without one.
  if (n->node_kind != kNodeSymbol && n->node_kind != kNodeFunction && n->node_kind != kNodeArray) return nullptr;
  const auto* s = static_cast<const SymbolRec*>(n->first);
  return s && s->rec_tag == kTagSymbol ? s : nullptr;
}

// One store being checked, with what its messages name.
struct Store {
  FrontRun& run;
  // Either one of the kStore codes or the node kind of the assignment operator, which op() spells
  // out in messages.
  unsigned context;
  int number;
  // For an argument this is the node of the called function, not of the parameter; for other
  // stores it is the object written to.
  TreeNode* target;
  TypeRec* to;
  TypeRec* from;

  bool argument() const { return context == kStoreArgument; }
  bool initialization() const { return context == kStoreInitialization; }
  bool is_return() const { return context == kStoreReturn; }
  int64_t code() const {
    return argument() ? kCtxArgument : initialization() ? kCtxInitialization : is_return() ? kCtxReturn : kCtxAssignment;
  }
  std::string name_of(const SymbolRec* s) const { return s ? sym_name(run.diag, s) : std::string(); }
  const SymbolRec* callee() const { return argument() ? named_symbol(target) : nullptr; }
  std::string object() const { return name_of(named_symbol(target)); }
  std::string function() const { return name_of(run.scopes.function); }
  const char* op() const { return operator_spelling(context); }
  std::string to_text() const { return type_text(run, to); }
  std::string from_text() const { return type_text(run, from); }

  void report(bool error, uint16_t number_id, const DiagArgs& args) const {
    if (error)
      conv_msg::error(run, number_id, args);
    else
      conv_msg::warning(run, number_id, args);
  }

  // Type mismatch: an error for the actions that fail, else a warning.
  void mismatch(bool error) const {
    // The order of the arguments differs by message: argument and return messages take the target
    // type first, initializer and assignment messages the source type. Swapping them would still
    // compile and print the types the wrong way round.
    if (argument()) {
      if (const SymbolRec* f = callee()) {
        check_expr(run, {.site = ExprSite::kArgumentMismatch, .written = error ? 1u : 0u, .symbol = f});
        report(error, m::kArgumentMismatchOf, {code(), to_text(), from_text(), number, name_of(f)});
      } else {
        report(error, m::kArgumentMismatch, {code(), to_text(), from_text(), number});
      }
    } else if (initialization()) {
      report(error, m::kInitMismatch, {code(), from_text(), to_text(), object()});
    } else if (is_return()) {
      report(error, m::kReturnMismatch, {code(), to_text(), from_text(), function()});
    } else {
      report(error, m::kAssignMismatch, {code(), from_text(), to_text(), op()});
    }
  }

  void void_source() const {
    if (argument()) {
      if (const SymbolRec* f = callee())
        conv_msg::error(run, m::kVoidArgumentOf, {code(), number, name_of(f)});
      else
        conv_msg::error(run, m::kVoidArgument, {code(), number});
    } else if (initialization()) {
      conv_msg::error(run, m::kVoidInitializer, {code(), object()});
    } else if (is_return()) {
      const SymbolRec* f = run.scopes.function;
      // The base of a function's type is its return type. Returning a void expression from a void
      // function has a message of its own, without the context code.
      const bool void_function = f && f->type && f->type->base && f->type->base->kind == kTyVoid;
      if (void_function)
        conv_msg::error(run, m::kVoidReturnVoid, {function()});
      else
        conv_msg::error(run, m::kVoidInFunction, {code(), function()});
    } else {
      conv_msg::error(run, m::kVoidAssigned, {code(), op()});
    }
  }

  void void_target() const {
    if (argument()) {
      // A parameter of type void takes no value, so the argument is reported as one too many.
      if (const SymbolRec* f = callee())
        conv_msg::error(run, m::kExtraArgumentOf, {code(), number, name_of(f)});
      else
        conv_msg::error(run, m::kExtraArgument, {code(), number});
    } else if (initialization()) {
      conv_msg::error(run, m::kVoidTargetDeclared, {code(), object()});
    } else if (is_return()) {
      conv_msg::error(run, m::kVoidReturnValue, {function()});
    } else {
      conv_msg::error(run, m::kVoidTargetAssigned, {code(), op()});
    }
  }

  void incompatible_pointers() const {
    if (argument()) {
      if (const SymbolRec* f = callee())
        conv_msg::warning(run, m::kArgumentPointersOf, {code(), to_text(), from_text(), number, name_of(f)});
      else
        conv_msg::warning(run, m::kArgumentPointers, {code(), to_text(), from_text(), number});
    } else if (initialization()) {
      conv_msg::warning(run, m::kInitPointers, {code(), from_text(), to_text(), object()});
    } else if (is_return()) {
      conv_msg::warning(run, m::kReturnPointers, {code(), to_text(), from_text(), function()});
    } else {
      conv_msg::warning(run, m::kAssignPointers, {code(), from_text(), to_text(), op()});
    }
  }
};

// A qualifier the source pointee has and the target pointee lacks.
bool loses(const TypeRec* to, const TypeRec* from, uint16_t bit) { return (from->quals & bit) && !(to->quals & bit); }

bool pointer_store_warns(FrontRun& run, const TypeRec* to, const TypeRec* from, bool pointees_match) {
  // Storing a `const char *` in a `char *` drops const and warns; the other direction only adds it
  // and passes. These checks also run when the pointee types were found to match or were not
  // compared at all.
  if (!pointees_match) return true;
  const TypeRec* pt = to->base;
  const TypeRec* ps = from->base;
  if (pt && ps) {
    if (loses(pt, ps, kQualConst) || loses(pt, ps, kQualVolatile) || loses(pt, ps, kQualIo) ||
        loses(pt, ps, kQualDirect))
      return true;
    if (conv_sw::restrict_checks(run) && loses(pt, ps, kQualRestrict)) return true;
    if (pt->kind == kTyFunction && ps->kind == kTyFunction && pt->base && ps->base) {
      constexpr uint16_t attributes = kQualInterrupt | kQualSubinterrupt | kQualNosavereg;
      // Function attributes sit in the qualifiers of the return type, so they are looked up one
      // base deeper than const or volatile.
      if (ps->base->quals & attributes & ~pt->base->quals) return true;
    }
  }
  // Pointers of different widths warn even when their pointees agree.
  return to->bits != from->bits;
}

}  // namespace

bool check_assignment(FrontRun& run, unsigned context, int number, TreeNode* target, TreeNode* source,
                      TypeRec* to, TypeRec* from) {
  // Says nothing about an error type and lets the caller go on. True means that the store may be
  // built, possibly after a warning; false follows an error.
  if (is_error_type(to) || is_error_type(from)) return true;
  // Relies on the assignment kinds being consecutive and on the kStore codes lying outside that
  // range. Only real assignments need a modifiable target; initializers, arguments and returns
  // skip this block.
  const bool assignment = context >= kNodeAssign && context <= kNodeSubAssign;
  if (assignment) {
    if (!check_modifiable_lvalue(run, target, true, to, kCtxAssignment)) return false;
    check_expr(run, {.site = ExprSite::kStoreTarget, .op = context, .left = target, .right = source, .type = to, .from = from});
    if (conv_sw::cast_lvalue(run) && target && is_conversion_kind(target->node_kind))
      conv_msg::warning(run, m::kCastNotLvalue);
  }
  const Store store{run, context, number, target, to, from};
  if (is_struct_like(to) && is_struct_like(from)) {
    // Compared without qualifiers, so a const struct can be copied into a plain one of the same
    // type.
    if (!compatible(run, unqualified(run, to), unqualified(run, from), 3)) {
      conv_msg::error(run, m::kDifferentStructs, {store.code()});
      incompatible_types_error(run, to, from);
      return false;
    }
    if (assignment) {
      // The upper field of a struct type leads to its tag. Assigning over a const member only
      // warns, and initializing such a struct does not.
      const auto* tag = static_cast<const SymbolRec*>(to->upper);
      if (tag && tag->rec_tag == kTagSymbol && (tag->sflags & kTagConstMember))
        conv_msg::warning(run, m::kConstField, {store.code(), store.to_text(), store.op()});
    }
    return true;
  }
  // Compound assignment passes no source node, so its operands never get the exemptions for a null
  // pointer constant.
  const bool null_source = source && is_null_pointer_constant(run, source);
  // The table is indexed by the target's class first and the source's second. Every case returns,
  // so the internal error below is reached only by an action that has no case.
  switch (kStoreActions[to->tclass].from[from->tclass]) {
    case StoreAction::kPass:
      check_expr(run, {.site = ExprSite::kStoreArithmetic, .op = context, .left = target, .right = source, .type = to, .from = from});
      return true;
    case StoreAction::kAggregateMismatch:
      // Two compatible aggregates are no mismatch; the prepared operands
      // of the callers never bring them here.
      if (compatible_quiet(run, to, from, 3)) return true;
      store.mismatch(true);
      return false;
    case StoreAction::kVoidSource:
    case StoreAction::kVoidIntoObject: store.void_source(); return false;
    case StoreAction::kValueIntoVoid: store.void_target(); return false;
    case StoreAction::kPointerToFloating:
    case StoreAction::kFloatingToPointer: store.mismatch(true); return false;
    // A pointer stored in an integer is a warning, and the store goes ahead.
    case StoreAction::kPointerToIntegral: store.mismatch(false); return true;
    case StoreAction::kIntegralToPointer:
      // `p = 0` is silent, while `p = 5` warns and is still built.
      if (!null_source) store.mismatch(false);
      return true;
    case StoreAction::kPointerToPointer: {
      bool pointees_match = true;
      if (!null_source) {
        TypeRec* pt = to->base;
        TypeRec* ps = from->base;
        // With void on either side the result of the call is not used and pointees_match stays
        // true. Lost qualifiers still count, so storing a `const void *` in a `char *` warns.
        if ((pt && pt->kind == kTyVoid) || (ps && ps->kind == kTyVoid))
          void_pointer_compatible(run, pt, ps);
        else
          // The qualifiers of the pointees themselves are the checks below.
          pointees_match = compatibility_quiet(run, unqualified(run, pt), unqualified(run, ps), 4) == kCompatible;
      }
      if (pointer_store_warns(run, to, from, pointees_match)) store.incompatible_pointers();
      return true;
    }
  }
  ir_internal_error(run.ir, 0x121001);
}

TreeNode* build_store(FrontRun& run, unsigned kind, TypeRec* type, TreeNode* target, TreeNode* value) {
  if (is_error_type(type) || is_error(run, value) || (target && target == run.trees.error)) return run.trees.error;
  // Covers a value of another kind going into int or unsigned int, such as a char into an int.
  // check_expr comes before the switch, so it is called even when the warning is off.
  if ((type->kind == kTyInt || type->kind == kTyUInt) && value->type->kind != type->kind &&
      !check_expr(run, {.site = ExprSite::kStoreValue, .op = kind, .left = value, .type = type}) &&
      conv_sw::int_type(run))
    conv_msg::warning(run, m::kAssignmentFrom, {type_text(run, value->type), type_text(run, type)});
  if (type->kind != kTyStruct && type->kind != kTyUnion && type->kind != kTyArray) {
    if (target) {
      // Conversions on the target come off and the value is converted to the type beneath them,
      // since that is the object written. Structs, unions and arrays are stored without a
      // conversion.
      target = strip_conversions(target);
      value = implicit_conversion(run, target->type, value);
    } else {
      value = implicit_conversion(run, type, value);
    }
    if (is_error(run, value)) return run.trees.error;
  }
  // The size is not used; an incomplete type ends in the error node.
  if (!is_complete(type)) {
    size_of(run, type, nullptr, kCtxExpression, static_cast<int>(kind));
    return run.trees.error;
  }
  // A return, or kind 0, without a target has the value as its only operand. Other kinds keep the
  // target's place even when it is null.
  if (!target && (kind == kNodeReturn || kind == 0)) return node_make1(run.trees, kind, type, value);
  return node_make(run.trees, kind, type, target, value);
}

TreeNode* assign_expression(FrontRun& run, unsigned kind, TreeNode* target, TreeNode* value) {
  if (!target || target == run.trees.error || is_error(run, value)) return run.trees.error;
  value = as_value(run, prepare_operand(run, value));
  if (is_error(run, value)) return run.trees.error;
  // Read before target is replaced, with its qualifiers, because the check must see const. The
  // store node itself gets the unqualified type.
  TypeRec* to = target->type;
  target = as_value(run, target);
  if (!check_assignment(run, kind, 0, target, value, to, value->type)) return run.trees.error;
  if (kind == kNodeAssign) check_expr(run, {.site = ExprSite::kAssignmentMarks, .op = kind, .left = target, .right = value});
  return build_store(run, kind, unqualified(run, to), target, value);
}

namespace {

// The lhs node under the conversions on top of an operand.
TreeNode* wrap_lhs(FrontRun& run, TreeNode* target) {
  // Each conversion is copied on the way down, so the caller's tree is left alone. `(char)x`
  // becomes a new conversion over kNodeLhs over x; a target without conversions is simply wrapped.
  if (!is_conversion_kind(target->node_kind) || !target->first)
    return node_make1(run.trees, kNodeLhs, target->type, target);
  TreeNode* copy = node_copy(run.trees, target);
  copy->first = wrap_lhs(run, operand(target));
  return copy;
}

TreeNode* comma(FrontRun& run, TreeNode* a, TreeNode* b) { return node_make(run.trees, kNodeComma, b->type, a, b); }

}  // namespace

TreeNode* compound_assignment(FrontRun& run, unsigned akind, unsigned bkind, TreeNode* target, TreeNode* value) {
  if (!target || target == run.trees.error || is_error(run, value) || is_error(run, target))
    return run.trees.error;
  // The wrapped copy serves the reading and the writing, while the original target goes to
  // check_assignment, which needs it for the lvalue test and its messages.
  TreeNode* wrapped = wrap_lhs(run, target);
  TreeNode* left = as_value(run, prepare_operand(run, wrapped));
  TreeNode* right = as_value(run, prepare_operand(run, value));
  if (is_error(run, left) || is_error(run, right)) return run.trees.error;
  // The operator's own check, under the assignment's kind: `/=' and `%='
  // stay silent about zero divisors.
  TypeRec* result = ops::binary_operands(run, bkind, akind, left, right);
  if (!result || ops::is_error(run, left) || (right && ops::is_error(run, right))) return run.trees.error;
  check_expr(run, {.site = ExprSite::kCompoundOperands, .op = bkind, .written = akind, .left = left, .right = right});
  // The operator's result type is checked against the target, not the type of the right operand:
  // for `c += 1` with a char c that is int into char.
  if (!check_assignment(run, akind, 0, target, nullptr, target->type, result)) return run.trees.error;
  unsigned kind = bkind;
  // Signedness comes from the left operand after the operand check, so it is that of the type the
  // shift is carried out in.
  if (kind == kNodeShr) kind = left->type->tflags & kTflagUnsigned ? kNodeShrUnsigned : kNodeShrSigned;
  // The operand check can leave right empty; left is then already the value and nothing remains to
  // fold.
  if (right) {
    left = ops::make_folded(run, kind, result, left, right);
    if (ops::is_error(run, left)) return run.trees.error;
    left->nflags |= kFlagCompoundValue;
  }
  // `c += 1` becomes temporary = c + 1, then c = temporary. The temporary has the operator's type,
  // and build_store narrows the value to that of c.
  TreeNode* temporary = node_make1(run.trees, kNodeReg, result, nullptr);
  TreeNode* first = node_make(run.trees, kNodeAssign, result, temporary, left);
  TreeNode* lhs = strip_conversions(wrapped);
  TreeNode* second = build_store(run, kNodeAssign, unqualified(run, target->type), lhs, temporary);
  if (is_error(run, second)) return run.trees.error;
  return node_make(run.trees, kNodeSequence, second->type, first, second);
}

TreeNode* increment_decrement(FrontRun& run, unsigned kind, TreeNode* target) {
  if (!target || target == run.trees.error || is_error(run, target)) return run.trees.error;
  if (is_conversion_kind(target->node_kind)) {
    conv_msg::warning(run, m::kInvalidLvalue, {int64_t{kCtxIncDec}});
    // An increment of a cast is warned about and then applied to the object under the cast, in
    // that object's own type.
    target = strip_conversions(target);
  }
  const uint8_t c = target->type->tclass;
  if (c != kTcPointer && c != kTcIntegral && c != kTcFloating) {
    conv_msg::error_through(run, m::kScalarRequired, m::kInvalidOperands, {operator_spelling(kind)});
    return run.trees.error;
  }
  TreeNode* prepared = prepare_operand(run, target);
  if (is_error(run, prepared)) return run.trees.error;
  TypeRec* own = target->type;
  TypeRec* promoted = operand_promotion(run, prepared->type);
  if (!check_modifiable_lvalue(run, target, true, own, kCtxIncDec)) return run.trees.error;
  // The same type record means that promotion changed nothing, as for int or a pointer, and one
  // node can hold the whole operation. Narrower types go on below, where the sum must be converted
  // back.
  if (promoted == prepared->type) {
    // Built to report operand errors and to get the scaled step; the sum itself does not go into
    // the result. For a pointer to 4-byte objects the step is 4.
    TreeNode* sum = binary_expression(run, kind, target, int_constant_node(run, run.types.t_int, 1));
    if (ops::is_error(run, sum)) return run.trees.error;
    // The step as the operator scaled it.
    const bool stepped_node = (sum->node_kind == kNodeAdd || sum->node_kind == kNodeSub) && sum->second;
    // Copied because the kind is changed next, and the operand of the sum must keep its own. If
    // the sum is no add or subtract node, the step is a plain 1.
    TreeNode* scale = node_copy(run.trees, stepped_node ? sum->second : int_constant_node(run, run.types.t_int, 1));
    scale->node_kind = kNodeScale;
    return node_make(run.trees, kind, own, target, scale);
  }
  TreeNode* lhs = node_make1(run.trees, kNodeLhs, own, target);
  auto stepped = [&](TreeNode* from) -> TreeNode* {
    // The addition is done in the promoted type, and build_store converts the result back to the
    // target's own type.
    TreeNode* value = binary_expression(run, kind, promote(run, from), int_constant_node(run, run.types.t_int, 1));
    if (ops::is_error(run, value)) return run.trees.error;
    return build_store(run, kNodeAssign, unqualified(run, own), lhs, value);
  };
  if (kind == kNodePreInc || kind == kNodePreDec) return stepped(lhs);
  // The postfix forms yield the old value: with c at 5, `c++` saves 5 in the temporary, stores 6
  // in c and gives 5.
  TreeNode* temporary = node_make1(run.trees, kNodeReg, unqualified(run, own), nullptr);
  TreeNode* save = node_make(run.trees, kNodeAssign, temporary->type, temporary, lhs);
  TreeNode* store = stepped(temporary);
  if (is_error(run, store)) return run.trees.error;
  // The nesting fixes the order as save, store, then the temporary, and the outer comma takes its
  // type and value from the temporary.
  return comma(run, comma(run, save, store), temporary);
}

}  // namespace cc
