// The IR records the declarations make: variables, procedures, external
// references, array and type descriptors, literal objects and the unit's
// lists, and what the lowering asks of them.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct SymbolRec;
struct TypeRec;
struct IrRecord;
struct VarRec;
struct PudRec;
struct IcdRec;

// The operand of a declared entity: its variable for an object, its
// procedure or external record for a function; none for anything else.
IrRecord* symbol_operand(CcRun& run, SymbolRec* sym);
// The procedure record of a function being defined.
PudRec* procedure_of(CcRun& run, SymbolRec* sym);
// A compiler temporary variable of the data kind.
VarRec* temp_var(CcRun& run, unsigned data_kind);
// A literal object of the type holding the initial values (a string's
// constant, or an initializer's items as icd records); writable or not.
VarRec* literal_var(CcRun& run, IcdRec* values, TypeRec* type, bool writable);
// The nameless procedure that top-level asm statements and include
// markers live in.
PudRec* file_scope_procedure(CcRun& run);

}  // namespace cc
