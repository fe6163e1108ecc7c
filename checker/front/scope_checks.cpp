/*
 * Reports unused symbols and tags without a body, as the run's items select. Block and parameter
 * scopes are checked when they close inside a function, file-scope symbols and tags at the unit's
 * end. Reports go through member_warning to the symbol's declaration, except error 8098, which
 * check_error raises.
 */
#include "checker/front/scope_checks.h"

#include <string>
#include <vector>

#include "checker/front/check_run.h"
#include "checker/front/check_sites.h"
#include "checker/front/check_texts.h"
#include "checker/front/policy.h"

namespace chk {
namespace {

using cc::SymbolRec;

inline constexpr ItemSet kMPn = items_of({Item::m, Item::pn});

bool aggregate(const cc::TypeRec* t) {
  return t->kind == cc::kTyStruct || t->kind == cc::kTyUnion || t->kind == cc::kTyArray;
}

void symbol_check(ChkcomRun& run, const SymbolRec* sym) {
  if (!sym->type || sym->type->kind == cc::kTyError || sym->sym_kind == cc::kSymTypeName) return;
  if (sym->sclass == cc::kScExtern || sym->decl_level == 0) return;
  if (sym->sflags & (cc::kSymUsed | cc::kSymOtherUse)) return;
  const bool is_static = sym->sclass == cc::kScStatic;
  const bool implicit = sym->sflags & cc::kSymImplicit;
  const bool m = run.items[Item::m];
  const cc::DiagArgs name{cc::sym_name(run.diag, sym)};
  // Splits the symbols that have no use flag: those never set are finished in this block, those
  // set but not used go on below.
  if (!(sym->sflags & cc::kSymSet)) {
    if (is_static) {
      if (kMPn.on(run.items)) member_warning(run, 8005, sym, name);
    } else if (!implicit) {
      if (kMPn.on(run.items)) member_warning(run, 8006, sym, name);
    } else if (m) {
      // An implicitly declared symbol, never set and not static, is an error instead of a warning,
      // and depends on item m alone.
      check_error(run, 8098, name);
    }
    return;
  }
  // From here the symbol was set but never used. A parameter gives 8501, a function type nothing,
  // a non-static aggregate 8006 and a static scalar 8005; a plain automatic scalar passes without
  // a report.
  if (sym->scope_kind == cc::kScopeParam) {
    if (kMPn.on(run.items)) member_warning(run, 8501, sym, name);
  } else if (sym->type->kind == cc::kTyFunction) {
  } else if (aggregate(sym->type)) {
    if (!is_static && m && !implicit) member_warning(run, 8006, sym, name);
  } else if (is_static && m) {
    member_warning(run, 8005, sym, name);
  }
}

}  // namespace

void member_warning(ChkcomRun& run, uint16_t check, const SymbolRec* sym, cc::DiagArgs args) {
  std::string format = run.diag.lookup(check, check_text(check));
  if (const SymbolRec* f = run.scopes.function) {
    format += " in function `%D'";
    // The name goes in last because the suffix's `%D` follows the directives of the check's own
    // text.
    args.emplace_back(cc::sym_name(run.diag, f));
  }
  const cc::AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  run.diag.warning(check, format.c_str(), args);
}

bool unit_symbol(ChkcomRun& run, const SymbolRec* sym) {
  const bool used = sym->sflags & (cc::kSymUsed | cc::kSymOtherUse);
  const cc::DiagArgs name{cc::sym_name(run.diag, sym)};
  if (sym->sclass == cc::kScStatic && !used && kMPn.on(run.items)) {
    // An unused static object gives 8066. A static function gives 8089 only when it has a body, so
    // a bare declaration is passed over.
    if (sym->sym_kind != cc::kSymFunction)
      member_warning(run, 8066, sym, name);
    else if (sym->sflags & cc::kSymDefined)
      member_warning(run, 8089, sym, name);
  }
  const bool error_type = !sym->type || sym->type->kind == cc::kTyError;
  // Picks extern objects that are merely declared: unused, with no initializer and no definition
  // in this unit.
  if (sym->sym_kind == cc::kSymObject && sym->sclass == cc::kScExtern && !used && !error_type && !sym->init &&
      !(sym->sflags & cc::kSymDefined) && run.items[Item::m])
    member_warning(run, 8085, sym, name);
  return true;
}

void unit_end(ChkcomRun& run) {
  if (!run.items[Item::m]) return;
  // The tag list is newest first; the reports follow the source.
  std::vector<const SymbolRec*> tags;
  for (const SymbolRec* tag = run.scopes.file->tags; tag; tag = tag->scope_next) tags.push_back(tag);
  for (auto it = tags.rbegin(); it != tags.rend(); ++it)
    if (!((*it)->sflags & cc::kSymDefined)) member_warning(run, 8092, *it, {cc::sym_name(run.diag, *it)});
}

bool scope_closing(ChkcomRun& run, const cc::ScopeRec* scope) {
  const SymbolRec* f = run.scopes.function;
  // Outside a function, or in one whose type is missing or in error, the symbols are not checked,
  // but the hook still returns true.
  if (!f || !f->type || f->type->kind == cc::kTyError) return true;
  // A prototype's scope; the definition's own parameters stand in a
  // parameter scope right inside the file's.
  if (scope->is_param && scope->outer != run.scopes.file) return true;
  for (const SymbolRec* sym = scope->syms; sym; sym = sym->scope_next) symbol_check(run, sym);
  return true;
}

}  // namespace chk
