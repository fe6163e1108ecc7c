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
};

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

// Variable flags the dumps show.
inline constexpr uint8_t kVarP = 0x01, kVarA = 0x02, kVarReg = 0x04, kVarConst = 0x08, kVarVolatile = 0x10;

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
};
inline constexpr uint8_t kAreaSp = 31, kAreaFp = 32;

// A parameter entry (ade, 38) after the parameter list's add record.
struct AdeRec {
  IrRecord h;
  VarRec* var;
};

inline constexpr uint8_t kIodOut = 0x01, kIodIn = 0x02, kIodCall = 0x04;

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
  uint8_t loop_kind;
  IrRecord* bound;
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
};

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
};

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
};

// A new block at the end of the procedure's chain.
OudRec* make_block(IrState& ir, PudRec* procedure);
// A new operation at the end of the block's list, its operands empty.
GenRec* make_operation(IrState& ir, OudRec* block, unsigned code, unsigned data_kind);
VarRec* make_variable(IrState& ir, unsigned data_kind, CntRec* name, uint8_t area, uint8_t var_kind);
// The edge a -> b, once.
void block_link(IrState& ir, OudRec* a, OudRec* b);
void add_parameter(IrState& ir, PudRec* procedure, VarRec* var);
IodRec* make_iod(IrState& ir, PudRec* procedure, IodRec* parent);
// A jump table of count targets and the default, all empty.
BtlRec* make_jump_table(IrState& ir, uint16_t count);

}  // namespace cc
