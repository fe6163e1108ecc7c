// The call operator: the called expression's checks, the argument checks
// against the prototype, the built-in rewrites and the call node.
#include "toolchain/cc/parser/expressions/call_messages.h"
#include "toolchain/cc/parser/expressions/conversion_messages.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/analysis/format_checks.h"

namespace cc {

namespace {

constexpr uint8_t kNodeUndeclared = 4;

// The function type a call goes through: the expression's own, or what
// its pointer points to.
TypeRec* called_type(TypeRec* t) {
  // Only one pointer level is looked through: a pointer to function is callable, a pointer to such
  // a pointer gives nullptr.
  if (!t) return nullptr;
  if (t->kind == kTyFunction) return t;
  if (t->kind == kTyPointer && t->base && t->base->kind == kTyFunction) return t->base;
  return nullptr;
}

bool returns_subinterrupt(const TypeRec* function) {
  // A function type's `base` is its return type, and the subinterrupt qualifier is read from
  // there.
  return function && function->base && (function->base->quals & kQualSubinterrupt);
}

// The function being compiled may call a subinterrupt function only as
// an interrupt or subinterrupt function itself.
void subinterrupt_check(FrontRun& run, const TypeRec* called) {
  if (!returns_subinterrupt(called)) return;
  const SymbolRec* current = run.scopes.function;
  // Outside a function, or in one without a type, there is no qualifier to excuse the call, so the
  // warning is given.
  const TypeRec* own = current && current->type ? current->type->base : nullptr;
  if (own && (own->quals & (kQualInterrupt | kQualSubinterrupt))) return;
  run.diag.warning_of(m::kSubinterruptCall);
}

void end_of_building(TreeNode* arguments) {
  // append_argument leaves the tail link in the head alone, so clearing the head is enough to make
  // the whole chain ordinary.
  if (arguments) arguments->next = nullptr;
}

}  // namespace

// Settles the callee, checks the arguments against its prototype, and builds the node last. Any
// failing step returns the shared error node, so callers test for that and not for null.
TreeNode* call_expression(FrontRun& run, TreeNode* function, TreeNode* arguments) {
  TreeNode* error = run.trees.error;
  // Done before the early returns, so that a list from a failed call does not keep its tail link
  // either.
  end_of_building(arguments);
  if (!function || function == error || arguments == error) return error;
  // Calling an undeclared name declares it implicitly. The node is rewritten in place from
  // identifier to function symbol, so the test for a direct call below already sees it as one.
  if (function->node_kind == kNodeUndeclared) {
    auto* name = static_cast<IdentRec*>(function->first);
    if (call_msg::implicit_function(run) && run.profile.parenthesized_implicit_call_warned)
      run.diag.warning_of(m::kImplicitFunction, {ident_text(run.diag, name)});
    SymbolRec* sym = implicit_function(run, name);
    function->node_kind = kNodeFunction;
    function->first = sym;
    function->type = sym->type;
  }
  const bool direct = function->node_kind == kNodeFunction;
  SymbolRec* callee = direct ? node_symbol(function) : nullptr;
  // A function called by name is marked as used and stays as it is; any other callee expression is
  // prepared like an ordinary operand.
  if (callee) {
    callee->sflags |= kSymUsed | kSymSet;
  } else {
    function = prepare_operand(run, function);
    if (function == error) return error;
  }
  check_expr(run, {.site = ExprSite::kCall, .left = function, .symbol = callee});
  TypeRec* ft = called_type(function->type);
  if (!ft) {
    // The message is numbered as the not-a-function error, with that text placed inside the
    // invalid-operands text for the call operator.
    conv_msg::error_through(run, m::kNotFunctionType, m::kInvalidOperands, {operator_spelling(kNodeCall)});
    return error;
  }
  subinterrupt_check(run, ft);
  // A function type keeps its parameter list in `upper`; null means there is no prototype.
  const auto* parameters = static_cast<const TreeNode*>(ft->upper);
  if (!parameters && call_msg::prototype(run)) {
    if (!direct)
      run.diag.warning_of(m::kCallWithoutPrototype, {"pointer to function"});
    else if (callee && !(callee->sflags & kSymBuiltin))
      run.diag.warning_of(m::kCallWithoutPrototype, {sym_name(run.diag, callee)});
  }
  if (!direct && call_msg::indirect_call(run)) run.diag.warning_of(m::kIndirectCall);
  // The entries are converted in place, so this has to come before the call node takes over the
  // list.
  if (!check_arguments(run, parameters, arguments, callee)) return error;
  check_expr(run, {.site = ExprSite::kCallArguments, .right = arguments, .type = ft, .symbol = callee});
  // A function type without a return type yields int.
  TypeRec* result = ft->base ? ft->base : run.types.t_int;
  if (!require_complete(run, kCtxFunctionReturn, result)) return error;
  TreeNode* call = node_make(run.trees, kNodeCall, result, function, arguments);
  // A built-in's replacement is returned at once; only calls that stay calls reach the format
  // check.
  if (TreeNode* replaced = builtin_call_check(run, call, arguments)) return replaced;
  if (call_msg::format_check(run)) check_format_call(run, call);
  return call;
}

}  // namespace cc
