// An identifier in an expression: the node of its visible declaration,
// or an undeclared name, or a function declared by its first call.
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/expressions/call_messages.h"
#include "toolchain/cc/parser/expressions/calls.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/lexer/lexer.h"

namespace cc {

namespace {

constexpr uint8_t kNodeUndeclared = 4;

TreeNode* symbol_node(FrontRun& run, SymbolRec* sym) {
  TypeRec* t = sym->type;
  if (sym->sym_kind == kSymEnumerator) {
    auto* value = static_cast<CntRec*>(sym->init);
    if (!value) value = zero_const(run.ir, t->ir_kind);
    // Inside its own list the enumeration is not complete yet, and its
    // constants are used for later ones (b = a + 1): there they are ints.
    if (t->kind == kTyEnum && !tag_complete(t)) t = run.types.t_int;
    return node_make1(run.trees, kNodeIntConst, t, value);
  }
  const unsigned kind = t->kind == kTyArray ? unsigned{kNodeArray} : t->kind == kTyFunction ? unsigned{kNodeFunction} : unsigned{kNodeSymbol};
  TreeNode* n = node_make1(run.trees, kind, t, sym);
  if (sym->sclass == kScRegister) n->aux |= kAuxRegisterObject;
  return n;
}

}  // namespace

TreeNode* identifier_expression(FrontRun& run, IdentRec* name) {
  if (!name) return run.trees.error;
  if (SymbolRec* sym = ident_visible(name)) {
    if (!sym->type || sym->type->kind == kTyError) return run.trees.error;
    if (sym->sflags & kSymScopeEnded) run.diag.warning_of(m::kUsedOutOfScope, {sym_name(run.diag, sym)});
    if (run.recorder && sym->sym_kind == kSymEnumerator) run.recorder->enumerator_used(run, sym);
    return symbol_node(run, sym);
  }
  if (!next_is_paren(run)) {
    TreeNode* n = node_make1(run.trees, kNodeUndeclared, run.types.t_int, name);
    return undeclared(run, n);
  }
  if (call_msg::implicit_function(run)) run.diag.warning_of(m::kImplicitFunction, {ident_text(run.diag, name)});
  return symbol_node(run, implicit_function(run, name));
}

TreeNode* ident_node(FrontRun& run, IdentRec* name) {
  TreeNode* n = node_alloc_perm(run.trees, kNodeIdent);
  n->node_kind = kNodeIdent;
  n->first = name;
  return n;
}

}  // namespace cc
