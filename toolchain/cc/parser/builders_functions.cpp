// The grammar's entries for function definitions and blocks: the
// definition declared at file scope, the parameter scope at level 1 with
// the prototype's parameters bound in it, the body's outermost block at
// level 2, and a scope for every inner block.
//
// The statement list, the function context's records, the return and
// label checks, old-style parameter declarations and the procedure's
// parameter records hang on these entries once the statement code is
// written: function_head sets up the context after the parameters are
// bound, function_body_start declares an old-style definition's
// parameters, function_end takes the last statement and runs the return
// and label checks before the scopes close.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/parser/decl_specs.h"
#include "toolchain/cc/parser/declaration_reports.h"
#include "toolchain/cc/parser/declarations.h"
#include "toolchain/cc/parser/lexer.h"
#include "toolchain/cc/parser/pragmas.h"
#include "toolchain/cc/parser/statements.h"
#include "toolchain/cc/parser/storage_classes.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool is_error_type(const TypeRec* t) { return !t || t->kind == kTyError; }

// The symbol the definition stands for once checked against the visible
// declaration of its name, or nullptr after an error.
SymbolRec* define_function(CcRun& run, SymbolRec* sym) {
  if (!resolve_storage(run, 0, kScopeFile, sym, kDeclContextDeclaration, false)) return nullptr;
  sym->sflags |= kSymDefined;
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  SymbolRec* old = sym->ident ? ident_visible(sym->ident) : nullptr;
  // An earlier declaration that failed had its message: this one is new.
  if (old && !is_error_type(old->type)) {
    if (old->sym_kind != kSymFunction) {
      decl_error(run, m::kDifferentDataType, {name_of(run, sym)});
      return nullptr;
    }
    if ((old->sflags & kSymDefined) && !(old->sflags & kSymBuiltin)) {
      decl_error(run, m::kRedefinition, {sym_kind_name(run.diag, kSymFunction), name_of(run, sym)});
      previous_note(run, old);
      return nullptr;
    }
  }
  SymbolRec* entered = enter_decl(run, sym);
  if (entered) proc_for_definition(run, entered);
  return entered;
}

// The prototype's named parameters, visible in the scope just opened.
// A name given twice in the list was reported there and stays unbound.
void bind_parameters(CcRun& run, const TypeRec* function) {
  for (auto* p = static_cast<TreeNode*>(function->upper); p; p = p->next) {
    if (p->node_kind != kNodeParameter) continue;
    auto* param = static_cast<SymbolRec*>(p->first);
    if (!param || (p->type && p->type->kind == kTyVoid)) continue;
    if (!param->ident) {
      const AtPosition at(run.diag.state(), param->decl_file, param->decl_line);
      decl_error(run, m::kParameterNameMissing);
      continue;
    }
    const SymbolRec* earlier = param->ident->local_syms;
    if (earlier && earlier->decl_level == run.scopes.level) continue;
    param->decl_level = run.scopes.level;
    sym_declare_here(run.scopes, param);
  }
}

}  // namespace

TreeNode* function_head(CcRun& run, DeclSpecRec* specifiers, TreeNode* declarator, bool) {
  run.scopes.function = nullptr;
  if (!declarator || declarator == run.trees.error) return nullptr;
  SymbolRec* sym = definition_declarator_finish(run, specifiers ? specifiers : spec_default_int(run), declarator);
  if (sym && !sym->decl_file) {
    sym->decl_file = stable_file_name(run);
    sym->decl_line = run.diag.state().line;
  }
  if (sym && (is_error_type(sym->type) || sym->type->kind != kTyFunction)) {
    // The grammar took the brace for a body: to the user it is a syntax
    // error, and the driver recovers from it without a message of its own.
    run.diag.syntax_error("syntax error", token_text(run));
    const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
    decl_error(run, m::kFunctionTypeRequired, {name_of(run, sym)});
    return nullptr;
  }
  // The parameters hang on the definition's own type: a merge with an
  // earlier declaration may leave the symbol with the composite.
  const TypeRec* own_type = sym ? sym->type : nullptr;
  SymbolRec* defined = sym ? define_function(run, sym) : nullptr;
  run.scopes.function = defined;
  statements_function_begin(run);
  // The body is read in its scopes even after a failed head, so that its
  // declarations are checked where they stand.
  scope_open(run.scopes);
  scope_mark_param(run.scopes);
  if (own_type) bind_parameters(run, own_type);
  return declarator;
}

void function_body_start(CcRun&, TreeNode*) {}

void function_body_scope_open(CcRun& run) { scope_open(run.scopes); }

void function_end(CcRun& run) {
  statements_function_end(run);
  // The body's block, then the parameter scope.
  while (run.scopes.current != run.scopes.file) scope_close(run.scopes);
  scope_reset_file(run.scopes);
  run.scopes.function = nullptr;
}

}  // namespace cc
