/*
 * Settles a declared symbol's kind, linkage and defined flag from the table row for its storage
 * class and scope. A storage class that the scope refuses is reported and retried as none, so the
 * declaration can still go on. A null result leaves the linkage and the defined flag as they were.
 */
#include "toolchain/cc/parser/declarations/storage_classes.h"

#include "toolchain/cc/parser/declarations/declaration_reports.h"
#include "toolchain/cc/parser/declarations/declarations.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

const StorageRow* resolve_storage(FrontRun& run, int32_t level, unsigned scope, SymbolRec* sym, int context,
                                  bool has_init) {
  const AtPosition at(run.diag.state(), sym->decl_file, sym->decl_line);
  sym->scope_kind = static_cast<uint8_t>(scope);
  sym->decl_level = level;
  const bool function = sym->type && sym->type->kind == kTyFunction;
  const StorageRow* row = &storage_row(function, sym->sclass, scope);
  if (!row->valid) {
    decl_error(run, function ? m::kFunctionStorageClass : m::kObjectStorageClass,
               {static_cast<int>(sym->sclass), static_cast<int>(scope), name_of(run, sym)});
    sym->sclass = kScNone;
    row = &storage_row(function, kScNone, scope);
    // A function in a parameter list has no row of its own: the
    // parameter code makes it a pointer before it gets here.
    if (!row->valid) return nullptr;
  }
  if (function) {
    sym->sym_kind = kSymFunction;
    if (has_init) {
      decl_error(run, m::kFunctionInitializer, {context, name_of(run, sym)});
      return nullptr;
    }
  } else {
    sym->sym_kind = kSymObject;
    // The row was picked before this rewrite: a parameter has no valid auto row, so a lookup made
    // afterwards would fail.
    if (sym->sclass == kScNone && level != 0) sym->sclass = kScAuto;
    sym->scope_kind = row->scope;
    if (has_init && row->initializer == kInitNever) {
      decl_error(run, m::kInitializerNotAllowed, {name_of(run, sym)});
      return nullptr;
    }
  }
  sym->linkage = row->linkage;
  // An initializer makes a tentative row a definition: at file scope `static int x = 1` sets the
  // flag, `static int x` clears it.
  if (has_init || row->definition == kDefDefinition)
    sym->sflags |= kSymDefined;
  else
    sym->sflags &= ~kSymDefined;
  return row;
}

}  // namespace cc
