/*
 * Names a type by its kind alone; a symbol is named through its type, and a parameter's extra
 * string is ignored.
 */
#include "toolchain/cc/parser/type_text.h"

#include "toolchain/cc/run_state.h"

namespace cc {

std::string type_text(const CcRun&, const TypeRec* type) { return type ? type_kind_name(type->kind) : ""; }
std::string decl_text(const CcRun& run, const SymbolRec* sym) { return sym ? type_text(run, sym->type) : ""; }
std::string param_text(const CcRun& run, const TypeRec* type, const char*) { return type_text(run, type); }

}  // namespace cc
