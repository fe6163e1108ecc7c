// The end of the unit: tentative definitions become definitions, and
// unused statics and static functions never defined are reported.
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/declarations/storage_classes.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// An array declared without its dimension gets the dimension 1.
void complete_with_one(FrontRun& run, SymbolRec* sym) {
  TreeNode* one = node_alloc_perm(run.trees, kNodeIntConst);
  one->node_kind = kNodeIntConst;
  one->type = run.types.t_int;
  one->first = one_const(run.ir, run.types.t_int->ir_kind);
  one->first = array_bound(run, one);
  TypeRec* array = type_copy(run.types, sym->type);
  array->upper = one;
  sym->type = array;
  decl_warning(run, m::kNullArraySubscript, {name_of(run, sym)});
}

void tentative_definition(FrontRun& run, SymbolRec* sym) {
  if (sym->sclass == kScNone || sym->sclass == kScStatic) {
    sym->linkage = kLinkNone;
    const bool incomplete = sym->type->kind == kTyArray && !sym->type->upper;
    if (incomplete && run.profile.incomplete_arrays_completed) complete_with_one(run, sym);
    if (!incomplete || run.profile.incomplete_arrays_completed) compute_size(run, sym, kDeclContextVariable);
  }
  // The segment list in force now is the unit's last: an object declared
  // before any #pragma segment keeps none.
  const SegmentList last = std::move(run.pragmas.segments);
  var_for_declaration(run, sym);
  run.pragmas.segments = last;
}

void undefined_static_function(FrontRun& run, const SymbolRec* sym) {
  const bool used = sym->sflags & (kSymUsed | kSymOtherUse);
  const bool mode_a_or_c = language_mode(run, 'A') || language_mode(run, 'C');
  if (used) {
    if (mode_a_or_c || warning_level(run, 2)) decl_warning(run, m::kStaticFunctionUsedUndefined, {name_of(run, sym)});
  } else if (language_mode(run, 'C') || warning_level(run, 2)) {
    decl_warning(run, m::kStaticFunctionUndefined, {name_of(run, sym)});
  }
  // The procedure record's linkage (internal) is set here once the
  // records exist.
}

}  // namespace

void end_of_unit(FrontRun& run) {
  run.decls.initialized = nullptr;
  // The scope's list is newest first; the reports follow the source.
  std::vector<SymbolRec*> symbols;
  for (SymbolRec* sym = run.scopes.file->syms; sym; sym = sym->scope_next) symbols.push_back(sym);
  for (auto it = symbols.rbegin(); it != symbols.rend(); ++it) {
    SymbolRec* sym = *it;
    const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
    if (check_expr(run, {.site = ExprSite::kUnitSymbol, .symbol = sym})) {
    } else if (sym->sclass == kScStatic && !(sym->sflags & (kSymUsed | kSymOtherUse)) && warning_level(run, 1)) {
      decl_warning(run, m::kStaticUnused, {name_of(run, sym)});
    }
    const bool error_type = !sym->type || sym->type->kind == kTyError;
    if (sym->sym_kind == kSymObject && !error_type && !defined_or_initialized(sym)) {
      if (run.recorder && sym->sclass == kScExtern) run.recorder->extern_undefined(run, sym);
      tentative_definition(run, sym);
    }
    else if (sym->sym_kind == kSymFunction && sym->sclass == kScStatic && !(sym->sflags & kSymDefined))
      undefined_static_function(run, sym);
    // A later declaration may have given the function its linkage.
    if (sym->sym_kind == kSymFunction) set_proc_kind(run, sym);
  }
  check_expr(run, {.site = ExprSite::kUnitEnd});
  if (run.trees.dump_statements) {
    for (auto it = symbols.rbegin(); it != symbols.rend(); ++it) {
      decl_dump(run.trees, run.out, *it, true);
      std::fputc('\n', run.out);
    }
  }
  // The module-level records of the later phases are finished here.
}

}  // namespace cc
