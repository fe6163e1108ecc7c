#include "toolchain/cc/parser/ir_records.h"

#include "toolchain/cc/run_state.h"

namespace cc {

IrRecord* symbol_operand(CcRun&, SymbolRec* sym) { return sym ? static_cast<IrRecord*>(sym->back_sym) : nullptr; }
PudRec* procedure_of(CcRun&, SymbolRec*) { return nullptr; }
VarRec* temp_var(CcRun&, unsigned) { return nullptr; }
VarRec* literal_var(CcRun&, IcdRec*, TypeRec*, bool) { return nullptr; }
PudRec* file_scope_procedure(CcRun&) { return nullptr; }

}  // namespace cc
