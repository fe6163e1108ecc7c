// The records of a procedure's code: basic blocks with their edges, the
// operation records of their lists, variables, parameter entries and the
// front end's loop nests. Only the fields the dumps and the later phases
// name are here; each phase adds its own.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_units.h"

namespace cc {

struct OudRec;
struct IodRec;
struct ScrRec;
struct Mdtc;

// Successor (isd, 79) and predecessor (ipd, 78) links; the header's link
// is the next link of the same list.
struct IsdRec {
  IrRecord h;
  OudRec* block;
  int16_t weight;  // -1 until the branch prediction sets it
};
struct IpdRec {
  IrRecord h;
  OudRec* block;
};

// The block marks the listing shows after a label.
inline constexpr uint8_t kBlockPrologue = 0x01, kBlockEpilogue = 0x02, kBlockTerminal = 0x04, kBlockCase = 0x08;
// Flag word A bits the front end sets.
inline constexpr uint32_t kBlockLoopInit = 1u << 1, kBlockEntry = 1u << 5;

// Basic block, kind 32; its link is the next block of the chain.
struct OudRec {
  IrRecord h;
  OudRec* prev;
  uint32_t label;  // block number
  IodRec* iod;     // the loop nest current when the block was started
  uint32_t flags_a;
  uint16_t flags_b;
  uint8_t marks;
  IrRecord* first_op;
  IrRecord* last_op;
  IsdRec* successors;
  IpdRec* predecessors;
  uint16_t successor_count;
  uint16_t predecessor_count;
  ScrRec* region;      // after the control-flow stage
  OudRec* region_next;  // the next block of the same region
  IrRecord* def;  // data-flow vectors (bvd), none before the analysis
  IrRecord* ref;
  IrRecord* dbr;
  IrRecord* box;
  OudRec* next2;      // the second chain
  IrRecord* nest;     // the region's nesting, "scrnest" to the code generator
  uint32_t dfn;       // depth-first number, 0 not numbered
  OudRec* idom;
  void* work;
  Mdtc* first_mdtc;   // the code generator's statements
  Mdtc* last_mdtc;
  void* co_regs;      // register record
  void* co_alloc;     // block allocation record
  uint16_t label_needed;
  uint32_t address;   // block start address
};
// Flag word A: the front end's loop marks (bits 0-3) and the rest.
inline constexpr uint32_t kBlockBackTarget = 1u << 0, kBlockLoopTop = 1u << 2, kBlockLoopLast = 1u << 3,
                          kBlockCall = 1u << 4, kBlockJoin = 1u << 6, kBlockJoinMask = 0x6d,
                          kBlockNeedsLabel = 1u << 9, kBlockCallsLbd = 1u << 10, kBlockCallsInd = 1u << 11,
                          kBlockAddressTaken = 1u << 22, kBlockKeptA = 1u << 24, kBlockKeptB = 1u << 25;
// Flag word B.
inline constexpr uint16_t kBlockOnExitPaths = 1u << 0, kBlockPseudo = 1u << 1, kBlockPreHeader = 1u << 2,
                          kBlockRegionExit = 1u << 3, kBlockVisit = 1u << 4, kBlockJumpOnly = 1u << 7,
                          kBlockGenerate = 1u << 8, kBlockExitTarget = 1u << 9;

// Operation, kind 111: the operation code in the header, then one pointer
// per operand as the operation table counts them (operand 1 first).
struct GenRec {
  IrRecord h;
  IrRecord* prev;
  uint32_t flags;
  uint32_t flags2;
  uint8_t fbyte;
  IrRecord* extra;
  IrRecord** operands() { return reinterpret_cast<IrRecord**>(this + 1); }
  IrRecord* const* operands() const { return reinterpret_cast<IrRecord* const*>(this + 1); }
};

// The operation's flag word and flag byte, and the extra record of the
// second code set.
inline constexpr uint32_t kGenSingleIncrement = 0x100, kGenInvariantStep = 0x200, kGenCallForm = 0x80000,
                          kGenCallThroughList = 0x1000000;
inline constexpr uint8_t kGenCodeAddressConv = 0x02;  // a pconv of a code address
inline constexpr uint8_t kGenExtraExactness = 0x20, kGenExactResult = 0x08, kGenExactSecond = 0x10;

// Variable flags the dumps show.
inline constexpr uint8_t kVarP = 0x01, kVarA = 0x02, kVarReg = 0x04, kVarConst = 0x08, kVarVolatile = 0x10;

// Storage areas (the declarations give some, the code output's numbering
// of data objects the rest) and variable kinds.
enum VarArea : uint8_t {
  kAreaInstak = 2, kAreaAutomatic = 4, kAreaStatic = 7, kAreaCommon = 11, kAreaDummyArgument = 15,
  kAreaConst = 17, kAreaExternInitial = 18, kAreaExternalReference = 19, kAreaStaticConst = 20,
  kAreaStaticInitial = 21,
};
enum VarKind : uint8_t { kVkExtrCom = 1, kVkExtrRef = 2, kVkStatic = 3, kVkAutomatic = 5, kVkDummy = 7 };

// Variable or data object, kind 16.
struct VarRec {
  IrRecord h;
  CntRec* name;       // none for a compiler temporary
  uint32_t number;    // a temporary's number
  TedRec* ted;
  uint8_t area;       // storage class of the dumps (instak ... GOT_base)
  uint8_t var_kind;   // extr_com ... fort_local
  uint8_t vflags;
  uint16_t size;      // size or slot number
  // What the later phases read and write.
  int16_t cid;        // the use weight, then the coordinate id; -1 never tracked
  uint8_t owner;
  IrRecord* basepointback;
  IrRecord* aliasbvd;
  IrRecord* storage;  // none for a plain local
  IrRecord* inits;    // icd list
  uint8_t flags1;     // kVar1*
  uint8_t flags2;     // kVar2*
  uint8_t object_flags;  // kVarObj*
  uint32_t flag_word;    // kVarW*
  uint8_t address_class;  // 1 near, 2 far
  uint8_t volatile_mark;
  uint8_t align;
  uint32_t object_size;
  int16_t reg;           // -1 none
  uint8_t arg_reg;       // 255 none, with kVarArgInRegister, kVarArgToFrame
  int32_t frame_offset;
  uint32_t static_number;
  uint32_t string_number;
  IrRecord* sections;
  uint8_t keep_order;
  // The front end's: the array descriptor (with kVarA), the C type and
  // the segment list in force at the declaration.
  IrRecord* ard;
  const void* c_type;
  const void* segments;
};
inline constexpr uint8_t kVar1NotPlain = 0x01, kVar1Initial = 0x02, kVar1Referenced = 0x08, kVar1Promoted = 0x20;
inline constexpr uint8_t kVar2Bit0 = 0x01, kVar2Constant = 0x02, kVar2InFrame = 0x04, kVar2RegisterPassed = 0x08;
inline constexpr uint8_t kVarObjIo = 0x04, kVarObjDirect = 0x08;
inline constexpr uint32_t kVarWAssigned = 1u << 0, kVarWAggregate = 1u << 3, kVarWAddressTaken = 1u << 11,
                          kVarWGenerated = 1u << 13, kVarWParameter = 1u << 14, kVarWRegister = 1u << 15;
inline constexpr uint32_t kVarWFrameKind2 = 0x08, kVarWInitialised = 0x40, kVarWMemory = 0x800,
                          kVarWConstant = 0x1000, kVarWLiteral = 0x2000, kVarWNamed = 0x4000000;
inline constexpr uint8_t kVarArgNone = 255, kVarArgInRegister = 0x04, kVarArgToFrame = 0x08;

// Compiler variable, kind 20: one converted from a var keeps its whole
// record form, one the optimiser makes is this short record.
inline constexpr uint8_t kPrgReferenced = 0x10, kPrgFromVar = 0x20;
struct PrgRec {
  IrRecord h;  // the link is the procedure's prg list
  int16_t cid;
  int16_t reg;
  uint8_t flags;
  VarRec* from;
};

// Temporaries: std (21), and ctd (23) for a two-part value.
inline constexpr uint8_t kStdShared = 0x80, kStdAddressTaken = 0x40;
// A temporary that receives a pointer value, and one whose pointer points
// to a function.
inline constexpr uint8_t kStdAddress = 0x01, kStdFunctionAddress = 0x02;
struct StdRec {
  IrRecord h;
  IrRecord* def;  // the defining operation
  uint8_t flags;
  uint16_t uses;
};
struct CtdRec {
  StdRec s;
  StdRec* first_std;
  StdRec* second_std;
};

// Initialiser entry, kind 50.
struct IcdRec {
  IrRecord h;
  uint32_t count;   // repetitions
  IrRecord* value;  // an address constant (adc) or a typed value
};
inline constexpr uint8_t kAreaSp = 31, kAreaFp = 32;

// A parameter entry (ade, 38) after the parameter list's add record.
struct AdeRec {
  IrRecord h;
  VarRec* var;
};

// Bit 2 (0x04) is the optimiser's loop-reduction mark.
inline constexpr uint8_t kIodOut = 0x01, kIodIn = 0x02, kIodCall = 0x08;

// Loop nest for the code generator, kind 34.
struct IodRec {
  IrRecord h;
  IodRec* parent;
  IodRec* forward;  // next sibling
  IodRec* child;
  OudRec* loopinit;
  OudRec* top;
  OudRec* last;
  IrRecord* var;
  IrRecord* inc;
  IrRecord* sst;
  IrRecord* ocl;
  uint8_t flags;
  uint8_t loop_kind;  // 1 and 3 are counted loops
  IrRecord* bound;
  IodRec* link2;     // the second link
  uint16_t level;
  uint32_t op_count;
  ScrRec* scr;       // the region tied to it
  IodRec* last_child;  // the end of the child chain, for appending
};

// The dump letters of a memory reference.
inline constexpr uint8_t kRefBitField = 0x01, kRefS = 0x02, kRefT = 0x04, kRefC = 0x08, kRefV = 0x10, kRefTa = 0x20;
// Flag byte bit: the extra operand is present (or the length varies).
inline constexpr uint8_t kRefHasExtra = 0x02;

// Memory reference, kinds 102 (bxd), 103 (axd) and 104 (exd).
struct MemRefRec {
  IrRecord h;
  IrRecord* base;  // a variable or a type record
  IrRecord* index;
  IrRecord* offset;
  IrRecord* extra;  // with kRefHasExtra
  int32_t displacement;
  int16_t cid;
  uint8_t flags;
  uint8_t marks;  // kRef* letters
  uint8_t bit_offset;
  uint8_t bit_width;
  IrRecord* length;  // of a character operand
  IrRecord* stas;    // sta records
  // What the lowering knows of the access.
  uint8_t align;     // bytes
  uint8_t misalign;  // the displacement modulo the alignment
  uint8_t access;    // kAccess*
  uint32_t size;     // of an aggregate
  uint32_t alias;    // the alias list of the tree node
  uint8_t fg;        // the optimiser's last word on the access, for the code generator
};
// The access marks beyond the dump letters.
inline constexpr uint8_t kAccessIo = 0x01, kAccessDirect = 0x02, kAccessRestrict = 0x04, kAccessAddress = 0x08,
                         kAccessFunctionAddress = 0x10;

// Argument entry (aae, 40) of an argument list (aad, 39).
struct AaeRec {
  IrRecord h;
  IrRecord* value;
  IrRecord* second;
  IrRecord* nested;
  uint8_t flags;
  uint8_t mode;
};
struct AadRec {
  IrRecord h;
  uint16_t count;
  IrRecord* object;  // the called object
  IrRecord* head2;
  AaeRec* entries;
  uint8_t flags;
  uint8_t use;
};

// Jump table, kind 72: count targets, then the default.
struct BtlRec {
  IrRecord h;
  uint16_t count;
  OudRec** targets() { return reinterpret_cast<OudRec**>(this + 1); }
  OudRec* const* targets() const { return reinterpret_cast<OudRec* const*>(this + 1); }
};

// Source position of a sid operation, kind 64.
struct SibRec {
  IrRecord h;
  uint32_t line;
  CntRec* procedure_name;
  uint8_t line_kind;  // 216 end of procedure, 217 and 218 kept in debug mode
  uint8_t flags;
  SourceFileRec* file;  // the file the position lies in; none for a made-up position
  // What a declaration marker (230) declares: a variable, a procedure, an
  // external record or a type name (kind 193); for a code label (213)
  // the label's block, with the label's name.
  IrRecord* symbol;
  CntRec* label_name;
};
inline constexpr uint8_t kSibKindLine = 0, kSibKindCodeLabel = 213, kSibKindClosingBrace = 216, kSibKindBlockOpen = 217,
                         kSibKindBlockClose = 218, kSibKindDeclaration = 230;

// Loop exit entry (eol, 76).
struct EolRec {
  IrRecord h;
  OudRec* block;
};

// Region of the optimiser's region tree, kind 74: the procedure (level 0)
// or a loop; its link is the next sibling.
struct ScrRec {
  IrRecord h;
  uint16_t id;
  uint16_t level;
  ScrRec* parent;
  ScrRec* first_child;
  OudRec* top;    // the header; for the procedure the pseudo block
  OudRec* bt;     // the pre-header, none for the procedure's total loop
  OudRec* first;  // the region's blocks, chained through region_next
  OudRec* last;
  EolRec* exits;
  IrRecord* invs;  // induction variables (inv, 77)
  IodRec* iod;
  uint16_t call_flags;
  IrRecord* def;
  IrRecord* ref;
  IrRecord* box;
  // The general optimiser's busy extra set (empty at first) and busy mask
  // (all ones), bvd records.
  IrRecord* work_a;
  IrRecord* work_b;
};

// A new block at the end of the procedure's chain.
OudRec* make_block(IrState& ir, PudRec* procedure);
// A new operation at the end of the block's list, its operands empty.
GenRec* make_operation(IrState& ir, OudRec* block, unsigned code, unsigned data_kind);
VarRec* make_variable(IrState& ir, unsigned data_kind, CntRec* name, uint8_t area, uint8_t var_kind);
// The edge a -> b, once.
void block_link(IrState& ir, OudRec* a, OudRec* b);
void add_parameter(IrState& ir, PudRec* procedure, VarRec* var);
// The same when the caller keeps the list's last entry (none at first).
void add_parameter(IrState& ir, PudRec* procedure, VarRec* var, IrRecord*& last);
IodRec* make_iod(IrState& ir, PudRec* procedure, IodRec* parent);
// A jump table of count targets and the default, all empty.
BtlRec* make_jump_table(IrState& ir, uint16_t count);
inline constexpr uint16_t kOpSid = 176;
// A copy of the source-information record a sid operation names; none
// for another operation or a sid without one.
SibRec* sib_copy(IrState& ir, const IrRecord* sid);

}  // namespace cc
