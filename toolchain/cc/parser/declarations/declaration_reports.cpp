/*
 * Gives the declaration checks one way to issue messages: errors and warnings are looked up by
 * number together with the catalogue's text and passed to the run's diagnostics. The mismatch
 * reports build on these, naming the symbol, then both types, then the earlier declaration.
 */
#include "toolchain/cc/parser/declarations/declaration_reports.h"

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/declarations/type_text.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

void decl_error(FrontRun& run, uint16_t number, const DiagArgs& args) {
  run.diag.error(number, run.diag.lookup(number, catalogue_text(number)), args);
}

void decl_warning(FrontRun& run, uint16_t number, const DiagArgs& args) {
  run.diag.warning(number, run.diag.lookup(number, catalogue_text(number)), args);
}

std::string decl_word(const FrontRun& run, uint16_t number) { return run.diag.text(number); }

std::string name_of(const FrontRun& run, const SymbolRec* sym) { return sym_name(run.diag, sym); }

void previous_note(FrontRun& run, const SymbolRec* old) { previous_declaration_note(run.scopes, old); }

void type_mismatch_of(FrontRun& run, const SymbolRec* old, const SymbolRec* sym, const TypeRec* old_type,
                      const TypeRec* new_type, bool as_error) {
  // Both functions share a signature, so one pointer serves for either severity. Default arguments
  // do not apply through a pointer, so each call must pass its argument list.
  const auto report = as_error ? decl_error : decl_warning;
  report(run, m::kRedeclaration, {name_of(run, sym)});
  report(run, m::kIncompatibleTypes, {type_text(run, old_type), type_text(run, new_type)});
  previous_note(run, old);
}

void type_mismatch(FrontRun& run, const SymbolRec* old, const SymbolRec* sym, bool as_error) {
  // Compares nothing itself: the symbols' whole types are shown. A caller that wants other types
  // in the message uses type_mismatch_of directly.
  type_mismatch_of(run, old, sym, old->type, sym->type, as_error);
}

bool language_mode(const FrontRun& run, char mode) { return preset_in_force(run, mode); }

bool warning_level(const FrontRun& run, int level) { return run.sw.warning_group(level); }

}  // namespace cc
