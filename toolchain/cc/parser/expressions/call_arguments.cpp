// The argument list of a call: its `arg` chain and the check of each
// argument against the parameter it meets.
#include "toolchain/cc/parser/expressions/assignments.h"
#include "toolchain/cc/parser/expressions/call_messages.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/type_text.h"

namespace cc {

namespace {

// The node kind given to the `arg` entries of a call's argument chain.
constexpr uint8_t kNodeArg = 56;
constexpr unsigned kCtxParameterType = 19;

// Tests only for null and the shared error node; an error type on an otherwise ordinary node is
// not looked at here.
bool is_error(const FrontRun& run, const TreeNode* n) { return !n || n == run.trees.error; }

// Which callee the notes after an argument error name.
void argument_note(FrontRun& run, const SymbolRec* callee) {
  // A call through a pointer has no callee symbol and so gets no note. Otherwise check_expr is
  // asked first, and a true answer from it suppresses the note.
  if (!callee || check_expr(run, {.site = ExprSite::kArgumentNote})) return;
  if (callee->sflags & kSymBuiltin) {
    run.diag.error_of(m::kBuiltinArgumentNote, {decl_text(run, callee)});
  } else {
    // A missing file name becomes an empty string, so the message never receives a null pointer.
    run.diag.error_of(m::kArgumentNote,
                    {decl_text(run, callee), callee->decl_file ? callee->decl_file : "", int64_t{callee->decl_line}});
  }
}

// A lone unlinked parameter of type void is the `(void)` prototype. A null list is not: it means
// no prototype, and check_arguments treats the two very differently.
bool is_void_list(const TreeNode* p) {
  return p && p->node_kind == kNodeParameter && !p->next && p->type && p->type->kind == kTyVoid;
}

// Counting stops at the ellipsis, so `(int, char, ...)` gives 2. The number serves the messages
// only; the matching itself walks the list.
int declared_count(const TreeNode* p) {
  int n = 0;
  for (; p && p->node_kind == kNodeParameter; p = p->next) ++n;
  return n;
}

bool scalar(const TypeRec* t) { return t && (t->tclass == kTcIntegral || t->tclass == kTcFloating || t->tclass == kTcPointer); }

// Level 5: an argument whose size or signedness differs from its
// parameter's, unless one is integral and the other floating.
void size_check(FrontRun& run, const TypeRec* argument, const TypeRec* parameter, int number) {
  // Aggregates and void leave here, since comparing their width or sign would mean nothing.
  if (!call_msg::argument_size(run) || !scalar(argument) || !scalar(parameter)) return;
  const bool mixed = (argument->tclass == kTcIntegral && parameter->tclass == kTcFloating) ||
                     (argument->tclass == kTcFloating && parameter->tclass == kTcIntegral);
  if (mixed) return;
  // Width is compared before sign, so one argument gets at most one of the two warnings: a signed
  // 16-bit value for an unsigned 32-bit parameter reports only the size.
  const DiagArgs args{type_text(run, argument), type_text(run, parameter), number};
  if (argument->bits != parameter->bits)
    run.diag.warning_of(m::kArgumentSize, args);
  else if ((argument->tflags & kTflagUnsigned) != (parameter->tflags & kTflagUnsigned))
    run.diag.warning_of(m::kArgumentSignedness, args);
}

// The variable part of a call, or a call without prototype.
bool unprototyped_argument(FrontRun& run, TreeNode* arg, int number, const SymbolRec* callee) {
  // With no parameter type to convert to, the value gets the default promotion. Void is refused
  // before that, while the argument's number is at hand for the message.
  auto* value = static_cast<TreeNode*>(arg->first);
  if (value->type && value->type->kind == kTyVoid) {
    run.diag.error_of(m::kVoidArgumentPassed, {number});
    argument_note(run, callee);
    return false;
  }
  TreeNode* promoted = promote_argument(run, value);
  if (is_error(run, promoted)) return false;
  // The entry's own type must follow the promoted value, so both are replaced together.
  arg->first = promoted;
  arg->type = promoted->type;
  return true;
}

bool declared_argument(FrontRun& run, TreeNode* arg, const TreeNode* parameter, int number, const SymbolRec* callee,
                       TreeNode* callee_node) {
  // The steps go from refusing to converting: the parameter type must be complete, then assignable
  // from the value, and only then is the store built that converts it.
  auto* value = static_cast<TreeNode*>(arg->first);
  TypeRec* type = parameter->type;
  if (!require_complete(run, kCtxParameterType, type)) {
    argument_note(run, callee);
    return false;
  }
  if (!check_assignment(run, kStoreArgument, number, callee_node, value, type, value->type)) {
    argument_note(run, callee);
    return false;
  }
  // This must see the value before build_store converts it; afterwards the types would agree and
  // no difference could be reported.
  size_check(run, value->type, type, number);
  TreeNode* stored = build_store(run, 0, type, nullptr, value);
  if (is_error(run, stored)) return false;
  // Without a target the store is only its converted value.
  if (stored->node_kind == kNodeNone && stored->first) stored = static_cast<TreeNode*>(stored->first);
  // The entry takes the parameter's type rather than the type the value had before conversion.
  arg->first = stored;
  arg->type = type;
  return true;
}

}  // namespace

// Walks parameters and arguments in step and rewrites the argument entries in place. A false
// return can therefore leave earlier entries already converted, and the caller has to drop the
// call.
bool check_arguments(FrontRun& run, const TreeNode* parameters, TreeNode* arguments, const SymbolRec* callee) {
  if (is_void_list(parameters)) {
    if (!arguments) return true;
    run.diag.error_of(m::kTooManyArgumentsVoid, {1});
    argument_note(run, callee);
    return false;
  }
  // Made once for all the arguments; it stays null for a call through a pointer. The cast is
  // needed because the node holds a non-const symbol.
  TreeNode* callee_node =
      callee ? node_make1(run.trees, kNodeFunction, callee->type, const_cast<SymbolRec*>(callee)) : nullptr;
  const int declared = declared_count(parameters);
  const TreeNode* entry = parameters;
  // Without a prototype every argument is in the variable part from the start.
  bool variable = !parameters;
  int number = 0;
  for (TreeNode* arg = arguments; arg; arg = arg->second) {
    ++number;
    // From the ellipsis on, `entry` no longer advances. For `(int, ...)` with three arguments, the
    // first is checked against int and the other two are only promoted.
    if (!variable && entry && entry->node_kind == kNodeEllipsis) variable = true;
    if (!variable && !entry) {
      run.diag.error_of(m::kTooManyArguments, {number, declared});
      argument_note(run, callee);
      return false;
    }
    // An argument that already failed ends the check without a further message here.
    if (is_error(run, static_cast<TreeNode*>(arg->first))) return false;
    if (variable) {
      if (!unprototyped_argument(run, arg, number, callee)) return false;
    } else {
      if (!declared_argument(run, arg, entry, number, callee, callee_node)) return false;
      entry = entry->next;
    }
  }
  // A parameter left over means too few arguments: two parameters and one argument report 1 and 2.
  // An ellipsis left over is no error, so `(int, ...)` accepts a single argument.
  if (!variable && entry && entry->node_kind == kNodeParameter) {
    run.diag.error_of(m::kTooFewArguments, {number, declared});
    argument_note(run, callee);
    return false;
  }
  return true;
}

TreeNode* argument_node(FrontRun& run, TreeNode* expression) {
  // The operand is prepared and then turned into a value, but an expression that is already an
  // error skips both steps.
  TreeNode* value = is_error(run, expression) ? run.trees.error : as_value(run, prepare_operand(run, expression));
  if (is_error(run, value)) return node_make1(run.trees, kNodeArg, run.types.t_int, run.trees.error);
  return node_make1(run.trees, kNodeArg, value->type, value);
}

// Entries are chained through `second`. The caller must keep the returned head, which is the only
// entry whose `next` names the tail.
TreeNode* append_argument(FrontRun&, TreeNode* list, TreeNode* argument) {
  if (!list) {
    // A single entry is its own last entry, so the head points to itself until a second one
    // arrives.
    argument->next = argument;
    return argument;
  }
  // A head whose `next` is null is taken as the last entry itself.
  TreeNode* last = list->next ? list->next : list;
  last->second = argument;
  // Only the head may carry the tail link, so a new entry's `next` is cleared before the head is
  // pointed at it.
  if (argument != list) argument->next = nullptr;
  list->next = argument;
  return list;
}

size_t argument_count(const TreeNode* arguments) {
  size_t n = 0;
  for (; arguments; arguments = arguments->second) ++n;
  return n;
}

}  // namespace cc
