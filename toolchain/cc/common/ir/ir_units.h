// The compilation unit and procedure records, and the fields of the
// other records the dumps and the later phases read.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolchain/cc/common/ir/ir_state.h"

namespace cc {

struct PudRec;

// A source file of the unit: the name a line marker (or the command line)
// gave it, and the number the debug directives know it by. The unit's
// list holds them in the order they were first named.
struct SourceFileRec {
  SourceFileRec* next;
  CntRec* name;
  uint16_t debug_number;
  bool listed;  // written as a debug file ("(stdin)" is not)
};

// The unit's flag byte.
inline constexpr uint8_t kCudNoInline = 0x20,      // no inlining and no jump threading in this unit
                         kCudAsmRegisters = 0x40;  // inline assembler with register operands

// Compilation unit, kind 1: the first record of the perm pool. The
// constant lists and the zero constants per type live with the constant
// tables (IrState).
struct CudRec {
  IrRecord h;
  CntRec* file_name;  // the source file's name
  PudRec* first_procedure;
  PudRec* last_procedure;  // of the outermost level, for appending
  IrRecord* sibs;
  IrRecord* erds;  // the reference list of external procedures
  IrRecord* vars;  // global variables
  IrRecord* teds;
  IrRecord* opt;  // the settings record, kind 10
  uint8_t flags;  // kCud*
  uint32_t asm_register_count;  // inline-assembler statements with register operands
  IrRecord* gpls;               // only its emptiness is tested
  IrRecord* objects;            // global data objects, each with its initialiser list
  IrRecord* vector_vars;        // its first variable is the one every vector operation names
  IrRecord* proc_decls;         // procedure declarations: referenced flag, body present
  IrRecord* special_vars[2];
  IrRecord* unresolved;
  IrRecord* numbered;           // the numbered ind and lbd nodes, numbers descending per kind
  SourceFileRec* files;         // every included file: name and 16-bit debug file number
  IrRecord* sections;           // section pragmas
  IrRecord* vectors;            // interrupt vectors: number, handler, mode-byte flag and mode byte
  IrRecord* type_names;         // typedef names and tags with their debug type chains
  CntRec* module_name;          // the first line marker's file, else the source's name
};

// Flag bytes of a procedure the optimiser reads.
inline constexpr uint8_t kPudAHasPrologue = 0x02, kPudAInline = 0x04, kPudANotInlinable = 0x08 | 0x10 | 0x40,
                         kPudAPassedOn = 0x20;
inline constexpr uint8_t kPudBNotInlinable = 0x80;
inline constexpr uint8_t kPudCNotInlinable = 0x01 | 0x80, kPudCKeep = 0x04 | 0x40, kPudCReturnsTwice = 0x20;
inline constexpr uint32_t kPudReferenced = 0x01;  // set by the dead-procedure marking
// And those the code generator reads and writes.
inline constexpr uint8_t kPudCoCall = 0x02;                                                 // first flag byte
inline constexpr uint8_t kPudCoInterrupt = 0x04, kPudCoNoText = 0x40, kPudCoNoGlobalRegs = 0x80;  // flag byte
inline constexpr uint8_t kPudCoFrameFree = 0x08;                                            // second flag byte
inline constexpr uint8_t kPudAttrBank = 0x01, kPudAttrNoSave = 0x02, kPudAttrLevel = 0x04;

// Procedure, kind 5; its link word is the next sibling.
struct PudRec {
  IrRecord h;
  CntRec* name;
  IrRecord* loop_root;  // scr or vcr
  IrRecord* opt;
  IrRecord* ocl;
  IrRecord* params;  // add, then one ade per parameter
  IrRecord* vars;
  IrRecord* prgs;
  IrRecord* iods;
  IrRecord* first_block;
  IrRecord* end_block;  // the exit block, target of returns
  IrRecord* last_block;  // of the chain, for appending
  PudRec* parent;
  PudRec* first_child;
  uint8_t proc_kind;
  uint8_t nest_level;
  // Read by the optimiser.
  struct CudRec* unit;
  uint8_t owner;             // compared with a variable's owner byte
  IrRecord* first_block2;    // the second block chain
  IrRecord* uses;            // use list
  IrRecord* visible;         // further visible items
  IrRecord* cidinfo;
  uint32_t mp_area[20];      // the optimiser's own, cleared at the start of the unit
  uint16_t call_count;
  void* uplevel;             // the up-level list, then the pv_own vector
  uint16_t size_word;        // compared with the inline size
  uint8_t referenced;
  uint32_t ref_flags;        // kPudReferenced
  uint8_t flags_a, flags_b, flags_c;
  // Read and written by the code generator.
  uint8_t sclass;            // 3 static
  uint8_t co_flags;          // kPudCoCall
  uint8_t co_flags2;         // kPudCoInterrupt, kPudCoNoText, kPudCoNoGlobalRegs
  uint8_t co_flags3;         // kPudCoFrameFree
  uint8_t call_kind;         // 1 near, 2 far
  IrRecord* result_type;
  uint32_t frame_size;
  uint32_t frame_extra;
  uint32_t out_args[2];      // the outgoing-argument area, chosen by the frame-argument setting
  uint32_t reg_usage[2];     // bit 31 - n of the first word for register n, the second from register 8 on
  uint8_t attrs;             // kPudAttr*
  uint8_t bank;
  uint8_t int_level;
  uint16_t asm_count;        // inline-assembly statements
  uint32_t push_depth;
  uint32_t max_refs;
  uint8_t bank_marks;
  IrRecord* calls;           // for the stack listing
  uint16_t param_count;
  uint8_t variadic;
  IrRecord* autos;
  IrRecord* spills;          // the front end's temporaries until co_main empties it
  IrRecord* frame_slots;
  IrRecord* pseudo_regs;
  IrRecord* reg_params;
  IrRecord* reg_vars;
  IrRecord* sections;
  // The front end's: its flag byte, the external record a declaration
  // made earlier, the C type and the segment list in force.
  uint8_t fe_flags;
  struct ErdRec* erd;
  const void* c_type;
  const void* segments;
};

// External procedure reference, kind 6. A built-in routine's record is
// marked: the code generator expands calls of some of them in line.
inline constexpr uint16_t kErdReferenced = 0x0001, kErdNotInlinable = 0x0004 | 0x0008, kErdBuiltin = 0x0010,
                          kErdReturnsTwice = 0x8000;
struct ErdRec {
  IrRecord h;
  PudRec* pud;  // none outside the unit
  IrRecord* name;
  uint16_t flags;
  // The front end's: the procedure kind, its flag byte, the code-pointer
  // class, the parameter list of a prototype (add, kind 37) and the C
  // type of the latest declaration.
  uint8_t proc_kind;
  uint8_t fe_flags;
  uint8_t call_kind;
  IrRecord* params;
  const void* c_type;
};

// Intrinsic (ind, 7) and library routine (lbd, 8) references: one record
// a number, on the unit's list of numbered nodes. One the front end
// binds calls to also has the routine's name (a library routine's is
// kLibraryRoutineMark and its C name), the code-pointer class it is
// called with and, as an external record has, the referenced mark
// (kErdReferenced) of the code output.
struct RoutineRec {
  IrRecord h;
  uint16_t number;  // ind: 21-23 the abs family, 138-139 the sqrt family;
                    // lbd: 2003 memcpy, 2004 memset, 2007 strcpy, 2036 strcmp, ...
  uint16_t flags;
  uint8_t call_kind;  // 1 near, 2 far; 0 for one the optimiser made
  IrRecord* name;
};
using IndRec = RoutineRec;
using LbdRec = RoutineRec;

// The library's own routines are named by this mark and their C name: no
// C identifier begins so, and the code generator's table of the routines
// it expands in line names them so.
inline constexpr std::string_view kLibraryRoutineMark = "//";

// A routine's name as the program's symbols spell it: without the mark.
inline std::string_view routine_c_name(std::string_view name) {
  return name.starts_with(kLibraryRoutineMark) ? name.substr(kLibraryRoutineMark.size()) : name;
}

// What a call's callee names, by its kind (a procedure, an external, an
// intrinsic or a library routine): its name record and the code-pointer
// class it is called with; none and 0 for any other record.
inline const IrRecord* callee_name_record(const IrRecord* r) {
  if (!r) return nullptr;
  switch (r->kind) {
    case kKindPud: return reinterpret_cast<const IrRecord*>(reinterpret_cast<const PudRec*>(r)->name);
    case kKindErd: return reinterpret_cast<const ErdRec*>(r)->name;
    case kKindInd:
    case kKindLbd: return reinterpret_cast<const RoutineRec*>(r)->name;
    default: return nullptr;
  }
}
inline uint8_t callee_call_kind(const IrRecord* r) {
  if (!r) return 0;
  switch (r->kind) {
    case kKindPud: return reinterpret_cast<const PudRec*>(r)->call_kind;
    case kKindErd: return reinterpret_cast<const ErdRec*>(r)->call_kind;
    case kKindInd:
    case kKindLbd: return reinterpret_cast<const RoutineRec*>(r)->call_kind;
    default: return 0;
  }
}

inline PudRec* next_sibling(const PudRec* p) { return reinterpret_cast<PudRec*>(p->h.link); }

CudRec* make_unit(IrState& ir);
PudRec* make_procedure(IrState& ir, CudRec* unit, PudRec* parent, CntRec* name, uint8_t proc_kind);
// The unit's numbered node of that kind (ind or lbd) and number, made and
// put in its place when there is none: the nodes of one kind stand in
// descending order of their numbers.
RoutineRec* unit_numbered_node(IrState& ir, CudRec* unit, uint16_t number, uint8_t kind);

}  // namespace cc
