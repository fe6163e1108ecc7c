// The grammar's entries for declarations and the end of the unit.
#include "toolchain/cc/parser/grammar/builders.h"

#include "toolchain/cc/parser/expressions/constant_folding.h"
#include "toolchain/cc/parser/expressions/conversions.h"
#include "toolchain/cc/parser/declarations/decl_specs.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/initializers/initializers.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

void unit_end(FrontRun& run) { end_of_unit(run); }

void tag_list_clear(FrontRun& run) { run.scopes.param_tags = nullptr; }

void external_declaration_end(FrontRun& run, bool after_error) {
  run.decls.initialized = nullptr;
  if (after_error)
    scope_reset_all(run.scopes);
  else
    scope_reset_file(run.scopes);
}

void external_bindings_reset(FrontRun& run) {
  run.decls.initialized = nullptr;
  run.scopes.function = nullptr;
  scope_reset_all(run.scopes);
}

void external_recover(FrontRun& run) {
  run.decls.initialized = nullptr;
  run.scopes.function = nullptr;
  if (run.scopes.current != run.scopes.file) scope_close(run.scopes);
  scope_reset_file(run.scopes);
}

namespace {

// A declarator list written without specifiers (an external declaration
// of the old style) finds the specifier stack empty and declares ints.
DeclSpecRec* current_specifiers(FrontRun& run) {
  DeclSpecRec* spec = spec_top(run);
  return spec ? spec : spec_default_int(run);
}

}  // namespace

// Each declarator of the list was declared by its own rule.
void declare_implicit_int(FrontRun&, TreeNode*) {}

void declare_plain(FrontRun& run, TreeNode* declarator) {
  if (SymbolRec* sym = declare(run, current_specifiers(run), declarator, false)) allocate_object(run, sym, false);
}

void declare_with_initializer(FrontRun& run, TreeNode* declarator) {
  run.decls.initialized = declare(run, current_specifiers(run), declarator, true);
}

// An initializer that was not accepted leaves only the allocation check;
// an accepted one of an automatic object becomes its assignment, that of
// any other object is finished as data.
void initializer_finish(FrontRun& run, TreeNode*, TreeNode* initializer) {
  SymbolRec* sym = run.decls.initialized;
  run.decls.initialized = nullptr;
  if (!sym) return;
  const bool accepted = init_symbol(run, sym, initializer);
  const bool automatic = sym->sym_kind == kSymObject && sym->scope_kind == kScopeBlock &&
                         (sym->sclass == kScNone || sym->sclass == kScAuto || sym->sclass == kScRegister);
  // The items of an automatic object live no longer than its function's
  // trees: a rejected list is dropped.
  if (!accepted && automatic) sym->init = nullptr;
  if (!allocate_object(run, sym, true) || !accepted) return;
  if (automatic)
    auto_initializer(run, sym);
  else
    finish_initializer(run, sym);
  if (!automatic && run.recorder) run.recorder->initialized(run, sym);
}

}  // namespace cc
