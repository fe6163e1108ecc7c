// `return` and the checks at the end of a body: which kinds of return a
// function used, whether control can fall off its end, and the address
// of a local object handed back to the caller.
#include "toolchain/cc/parser/expressions/assignments.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/lexer/pragmas.h"
#include "toolchain/cc/parser/statements/statement_support.h"
#include "toolchain/cc/parser/statements/statements.h"

namespace cc {

namespace {

using namespace stmt;

bool returns_void(const TypeRec* t) { return t && t->kind == kTyVoid; }

void plain_return(FrontRun& run) { append_statement(run, statement_node(run, kNodeReturn, nullptr, nullptr)); }

// The object whose address a returned value is: through sums and
// differences to a `&` of a variable.
void local_address_check(FrontRun& run, const TreeNode* value) {
  const TreeNode* n = value;
  while (n && (n->node_kind == kNodeAdd || n->node_kind == kNodeSub || is_conversion_kind(n->node_kind)))
    n = operand(n);
  if (!n || n->node_kind != kNodeAddressOf || !n->first) return;
  const TreeNode* object = operand(n);
  if (object->node_kind != kNodeSymbol && object->node_kind != kNodeArray) return;
  const SymbolRec* sym = node_symbol(object);
  if (!sym || sym->decl_level <= 0) return;
  if (sym->sclass != kScAuto && sym->sclass != kScRegister && sym->sclass != kScNone) return;
  warn(run, sym->decl_level == 1 ? m::kReturnParameterAddress : m::kReturnLocalAddress);
}

}  // namespace

void return_value(FrontRun& run, TreeNode* value) {
  SymbolRec* f = run.scopes.function;
  if (!f || is_error_type(f->type)) return;
  TypeRec* type = return_type(run);
  if (!type) return;
  f->sflags |= value ? kSymReturnValue : kSymReturnPlain;
  if (!value) {
    if (!returns_void(type) && return_without_value_check(run)) warn(run, m::kReturnWithoutValue, {name_of(run, f)});
    plain_return(run);
    return;
  }
  if (!is_error(run, value)) value = as_value(run, prepare_operand(run, value));
  if (is_error(run, value) || !check_assignment(run, kStoreReturn, 0, nullptr, value, type, value->type)) {
    plain_return(run);
    return;
  }
  check_use_before_set(run, value);
  if (returned_address_check(run)) local_address_check(run, value);
  TreeNode* store = build_store(run, kNodeReturn, type, nullptr, value);
  if (is_error(run, store)) {
    plain_return(run);
    return;
  }
  stmt_set_position(store, stable_file_name(run), run.diag.state().line);
  append_statement(run, store);
}

void function_end_checks(FrontRun& run) {
  SymbolRec* f = run.scopes.function;
  TypeRec* type = return_type(run);
  if (!f || !type) return;
  if ((f->sflags & kSymReturnValue) && (f->sflags & kSymReturnPlain)) warn(run, m::kBothReturns, {name_of(run, f)});
  if (returns_void(type)) return;
  uint16_t number = 0;
  if (!(f->sflags & (kSymReturnValue | kSymReturnPlain)))
    number = m::kExpectedToReturnValue;
  else if (run.trees.stmts.reachable)
    number = m::kReachesEndWithoutReturn;
  if (!number) return;
  if (missing_return_check(run)) warn(run, number, {name_of(run, f)});
  TreeNode* implicit = statement_node(run, kNodeReturn, nullptr, nullptr);
  implicit->nflags2 |= kFlag2Implicit;
  // Added by the compiler where control already fell off the end: it is
  // never "not reached".
  stmt_append(run.trees, implicit);
  run.trees.stmts.reachable = false;
}

}  // namespace cc
