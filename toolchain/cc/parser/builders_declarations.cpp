// The grammar's entries for declarations and the end of the unit.
#include "toolchain/cc/parser/builders.h"

#include "toolchain/cc/parser/constant_folding.h"
#include "toolchain/cc/parser/conversions.h"
#include "toolchain/cc/parser/decl_specs.h"
#include "toolchain/cc/parser/declarations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

void unit_end(CcRun& run) { end_of_unit(run); }

void tag_list_clear(CcRun& run) { run.scopes.param_tags = nullptr; }

void external_declaration_end(CcRun& run, bool after_error) {
  run.decls.initialized = nullptr;
  if (after_error)
    scope_reset_all(run.scopes);
  else
    scope_reset_file(run.scopes);
}

void external_bindings_reset(CcRun& run) {
  run.decls.initialized = nullptr;
  run.scopes.function = nullptr;
  scope_reset_all(run.scopes);
}

void external_recover(CcRun& run) {
  run.decls.initialized = nullptr;
  run.scopes.function = nullptr;
  if (run.scopes.current != run.scopes.file) scope_close(run.scopes);
  scope_reset_file(run.scopes);
}

namespace {

// A declarator list written without specifiers (an external declaration
// of the old style) finds the specifier stack empty and declares ints.
DeclSpecRec* current_specifiers(CcRun& run) {
  DeclSpecRec* spec = spec_top(run);
  return spec ? spec : spec_default_int(run);
}

}  // namespace

// Each declarator of the list was declared by its own rule.
void declare_implicit_int(CcRun&, TreeNode*) {}

void declare_plain(CcRun& run, TreeNode* declarator) {
  if (SymbolRec* sym = declare(run, current_specifiers(run), declarator, false)) allocate_object(run, sym, false);
}

void declare_with_initializer(CcRun& run, TreeNode* declarator) {
  run.decls.initialized = declare(run, current_specifiers(run), declarator, true);
}

// The initializer is checked and laid out by the initializer code, which
// decides what follows for a rejected one; until then every initializer
// expression is taken.
void initializer_finish(CcRun& run, TreeNode*, TreeNode* initializer) {
  SymbolRec* sym = run.decls.initialized;
  run.decls.initialized = nullptr;
  if (!sym) return;
  // A constant stored into an integral object must fit it.
  if (initializer && initializer->node_kind == kNodeIntConst && sym->type && sym->type->tclass == 1)
    check_constant_range(run, kNodeInitializer, sym->type, nullptr, initializer);
  allocate_object(run, sym, true);
}

}  // namespace cc
