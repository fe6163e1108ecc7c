// The library functions the compiler knows by name: a declaration of one
// with a fitting type names the table's function.
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/expressions/type_compat.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

bool integer_or_pointer(const TypeRec* t) { return t && (t->tclass == 1 || t->kind == kTyPointer); }

bool library_row(const BuiltinRow* row) {
  const BuiltinTable t = builtin_library();
  return row >= t.rows && row < t.rows + t.count;
}

// The table's symbol of that name, visible or kept aside; the index is
// made on the first question.
SymbolRec* library_symbol(FrontRun& run, const IdentRec* ident) {
  auto& index = run.records.library;
  if (!run.records.library_indexed) {
    run.records.library_indexed = true;
    for (const auto& [sym, row] : run.calls.builtins.rows)
      if (library_row(row)) index.emplace(sym->ident, const_cast<SymbolRec*>(sym));
  }
  const auto it = index.find(ident);
  return it == index.end() ? nullptr : it->second;
}

}  // namespace

SymbolRec* known_library_function(FrontRun& run, const SymbolRec* declared) {
  if (!declared || !declared->ident || !declared->type || declared->type->kind != kTyFunction) return nullptr;
  SymbolRec* row = library_symbol(run, declared->ident);
  if (!row || row == declared || !row->type) return nullptr;
  if (compatibility_quiet(run, row->type, declared->type, 1) & kCompatible) return row;
  return integer_or_pointer(row->type->base) && integer_or_pointer(declared->type->base) ? row : nullptr;
}

}  // namespace cc
