// The IR records the declarations make: variables, procedures, external
// references, array and type descriptors, literal objects and the unit's
// lists, and what the lowering asks of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct FrontRun;
struct SymbolRec;
struct IdentRec;
struct TypeRec;
struct IrRecord;
struct VarRec;
struct PudRec;
struct ErdRec;
struct IcdRec;
struct TedRec;
struct TypeName;
struct CntRec;
struct TreeNode;
struct SegmentNode;

// Where link_var puts a variable.
enum VarPlace : uint8_t {
  kPlaceFile = 0,         // a file-scope object: the unit's list, global
  kPlaceLocal = 1,        // the list of the procedure being defined
  kPlaceFileStatic = 2,   // a file-scope static: the unit's list, global
  kPlaceLocalStatic = 3,  // a block's static: the unit's list, not global
};

// The alignment policies of ir_type.
enum TypePolicy : uint8_t {
  kPolicyScalar = 1,     // return values and automatic scalars
  kPolicyParameter = 2,
  kPolicyStatic = 3,     // extern, static and file-scope objects
  kPolicyLiteral = 5,
  kPolicyAggregate = 6,  // automatic structures, unions and arrays
};

// The state of the records one unit makes.
struct IrRecordState {
  VarRec* vars_tail = nullptr;  // the unit's list under Fvariableorder
  uint32_t temp_counter = 0;    // the numbers of nameless variables
  TypeName* type_names = nullptr;
  TypeName* type_names_tail = nullptr;
  PudRec* procedure = nullptr;  // the procedure being defined
  VarRec* procedure_vars_tail = nullptr;
  IrRecord* params_tail = nullptr;  // the last ade of its parameter list
  PudRec* file_scope = nullptr;  // the nameless procedure of top-level asm
  // Each segment list named by a record lives as long as the unit.
  std::vector<std::shared_ptr<const SegmentNode>> segments;
  // Static objects with an initializer: their records are made once the
  // unit has been read and every list finished.
  std::vector<SymbolRec*> initialized;
  // The library table's symbols by name.
  std::unordered_map<std::string_view, SymbolRec*> library;
  bool library_indexed = false;
  // The unit's source files by name, and the last of its list.
  std::unordered_map<std::string_view, SourceFileRec*> source_files;
  SourceFileRec* source_files_tail = nullptr;
  const char* last_source_name = nullptr;
  SourceFileRec* last_source_file = nullptr;
};

// The data-object flag of a global, and the variable flag of a pointer to
// a function (neither shown by the dumps).
inline constexpr uint8_t kVarObjGlobal = 0x01, kVarFunctionPointer = 0x20;

// Front-end flags of a procedure or external record.
inline constexpr uint8_t kProcJmp = 0x01,             // -KJMP
                         kProcInlineAll = 0x02,       // -x without a function name
                         kProcReturnsValue = 0x04,    // the return type is not void
                         kProcInterrupt = 0x08, kProcSubinterrupt = 0x10,
                         kProcFileScope = 0x20,       // the procedure of top-level asm
                         kProcCompilerMade = 0x40, kProcInline = 0x80;
// Attribute byte bits beyond those the code generator names.
inline constexpr uint8_t kPudAttrExcept = 0x08, kPudAttrSsb = 0x10;

void ir_records_init(FrontRun& run);

// A var record named by the identifier, or a numbered temporary without.
VarRec* new_var(FrontRun& run, const char* name, uint32_t length);
void link_var(FrontRun& run, VarRec* var, VarPlace where);
// The record of an object declaration, made once per entity.
void var_for_declaration(FrontRun& run, SymbolRec* sym);
// The array descriptor of an array object (none for a block's array of
// unknown bound); the dimensions are counted before (error 3093).
bool array_descriptor(FrontRun& run, VarRec* var, const SymbolRec* sym);
// The procedure of a definition (defining) or the external record of a
// declaration; both bound to the symbol through back_sym.
void proc_for_definition(FrontRun& run, SymbolRec* sym, bool defining);
void set_proc_kind(FrontRun& run, SymbolRec* sym);
void mark_inline_procedures(FrontRun& run);
// A parameter of the function being defined: its var joins the
// procedure's parameter list.
void parameter_var(FrontRun& run, SymbolRec* param);
// The type descriptor of a C type under an alignment policy.
TedRec* ir_type(FrontRun& run, const TypeRec* type, unsigned policy);
// A typedef name or tag at file or parameter scope joins the list the
// code generator reads.
void type_name_node(FrontRun& run, const SymbolRec* sym);
// A type name or tag declared in a block, for the declaration marker
// that names it (kind 193 in the place of a record's kind; not listed).
IrRecord* type_name_record(FrontRun& run, const SymbolRec* sym);
// The library table's symbol for a function declared with that name
// and a fitting type, or none.
SymbolRec* known_library_function(FrontRun& run, std::string_view name, const TypeRec* type);
// The record the later phases know a library-table function by: the
// library routine record of its built-in number, else its external
// record; none when the unit defines the function.
IrRecord* known_library_record(FrontRun& run, SymbolRec* sym);
// The unit's library routine record (kind 8) of that number, named for
// the function of the symbol.
IrRecord* library_routine(FrontRun& run, const SymbolRec* sym, uint16_t number);
// The unit's end once it compiled: the post-parse pass and the module
// name.
void ir_records_finish(FrontRun& run, const char* source_name);

// The record of a source file named by a line marker, or by a position
// (the name as the front end keeps it); the first request appends it to
// the unit's list. None for no name.
SourceFileRec* source_file_record(FrontRun& run, const char* name);
// The debug numbers of the unit's files: the source file first (0) when
// it is in the list, then the others in list order; "(stdin)" takes no
// number of its own.
void number_source_files(FrontRun& run, const char* source_name);

// The operand of a declared entity: its variable for an object, its
// procedure or external record for a function; none for anything else.
IrRecord* symbol_operand(FrontRun& run, SymbolRec* sym);
// The procedure record of a function being defined.
PudRec* procedure_of(FrontRun& run, SymbolRec* sym);
// A compiler temporary variable of the data kind.
VarRec* temp_var(FrontRun& run, unsigned data_kind);
// A literal object of the type holding the initial values (a string's
// constant, or an initializer's items as icd records); writable or not.
VarRec* literal_var(FrontRun& run, IcdRec* values, TypeRec* type, bool writable);
// The static object of a string literal: its characters as the one
// initial value, writable unless Fwritablestring is off.
VarRec* string_var(FrontRun& run, CntRec* chars, TypeRec* type);
// The nameless procedure that top-level asm statements and include
// markers live in.
PudRec* file_scope_procedure(FrontRun& run);
// A statement at file scope (a top-level asm statement) lowered into the
// file-scope procedure.
void file_scope_statement(FrontRun& run, TreeNode* stmt);

}  // namespace cc
