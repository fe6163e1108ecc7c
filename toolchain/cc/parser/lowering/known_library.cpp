// The library functions the compiler knows by name: a declaration of one
// with a fitting type names the table's function, and the record the
// later phases know that function by.
#include "toolchain/cc/parser/expressions/builtins.h"
#include "toolchain/cc/parser/ir_records.h"
#include "toolchain/cc/parser/expressions/type_compat.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

// The handling class of a library row with a built-in number: the kind
// of record (a library routine) the later phases know the function by.
constexpr uint16_t kHandlingLibrary = kKindLbd;

bool integer_or_pointer(const TypeRec* t) { return t && (t->tclass == 1 || t->kind == kTyPointer); }

bool library_row(const BuiltinRow* row) {
  const BuiltinTable t = builtin_library();
  return row >= t.rows && row < t.rows + t.count;
}

// The table's symbol of that name, visible or kept aside; the index is
// made on the first question.
SymbolRec* library_symbol(FrontRun& run, std::string_view name) {
  auto& index = run.records.library;
  if (!run.records.library_indexed) {
    run.records.library_indexed = true;
    for (const auto& [sym, row] : run.calls.builtins.rows)
      if (library_row(row)) index.emplace(row->name, const_cast<SymbolRec*>(sym));
  }
  const auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

// The unit's own definition of the function, when it has one.
bool defined_in_unit(const SymbolRec* sym) {
  const auto* record = static_cast<const IrRecord*>(sym->back_sym);
  if (!record) return false;
  if (record->kind == kKindPud) return true;
  return record->kind == kKindErd && reinterpret_cast<const ErdRec*>(record)->pud;
}

}  // namespace

SymbolRec* known_library_function(FrontRun& run, std::string_view name, const TypeRec* type) {
  if (name.empty() || !type || type->kind != kTyFunction) return nullptr;
  SymbolRec* row = library_symbol(run, name);
  if (!row || !row->type) return nullptr;
  if (row->type == type || (compatibility_quiet(run, row->type, type, 1) & kCompatible)) return row;
  return integer_or_pointer(row->type->base) && integer_or_pointer(type->base) ? row : nullptr;
}

IrRecord* known_library_record(FrontRun& run, SymbolRec* sym) {
  if (!sym || defined_in_unit(sym)) return nullptr;
  const BuiltinRow* row = builtin_row(run, sym);
  if (row && row->number && row->handling == kHandlingLibrary) return library_routine(run, sym, row->number);
  // Without a number of its own the function is known by its external
  // record, as any function declared and not defined.
  proc_for_definition(run, sym, false);
  return static_cast<IrRecord*>(sym->back_sym);
}

}  // namespace cc
