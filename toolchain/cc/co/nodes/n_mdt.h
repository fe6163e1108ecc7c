// Machine-description trees: the node, statement and added-register
// records every stage of the code output works on, the node kinds of its
// own, and the constructors they all share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cc {

struct CcRun;
struct IrRecord;
struct OudRec;
struct VarRec;
struct PrgRec;
struct CntRec;
struct PudRec;
struct SpillSlot;

// Node kinds. 0-255 are the IR's operators under the names the trees
// keep; from 256 the code output's own; 283-456 operand forms and
// machine instructions (the code generators').
enum MdtOp : int32_t {
  kMdMove = 8, kMdAdd = 9, kMdSub = 10, kMdMult = 11, kMdDiv = 12, kMdMod = 13,
  kMdShftll = 32, kMdShftrl = 33, kMdShftal = 34, kMdShftla = 35, kMdShftra = 36,
  kMdConv = 43, kMdPconv = 47, kMdAnd = 48, kMdOr = 49, kMdExor = 50, kMdNot = 51,
  kMdLt = 56, kMdLe = 57, kMdEq = 58, kMdGe = 59, kMdGt = 60, kMdNe = 61,
  kMdCall = 96, kMdReturn = 138, kMdGoto = 152, kMdGotbl = 154,
  kMdBlt = 160, kMdBle = 161, kMdBeq = 162, kMdBge = 163, kMdBgt = 164, kMdBne = 165,
  kMdSid = 176, kMdEfu = 177, kMdAsmst = 184, kMdInline = 200, kMdIlarg = 202, kMdUmin = 218,
  kMdPush = 256, kMdPop = 257, kMdLib = 258, kMdRsc = 259, kMdCmp = 260, kMdBcc = 261,
  kMdCont = 262, kMdBcont = 263, kMdPrg = 264, kMdReg = 265, kMdBreg = 266, kMdAcc = 267,
  kMdArg = 268, kMdResult = 269, kMdDisp = 270, kMdConst = 271, kMdHparam = 272, kMdRiraz = 273,
  kMdLindah = 274, kMdLindal = 275, kMdBand = 276, kMdBor = 277, kMdRule = 278, kMdBbc = 279,
  kMdBbs = 280, kMdEmp = 281, kMdStmt = 282,
};
inline constexpr int kMdKinds = 282;  // node kinds 0-281 index the rule chains

// Node flag bits, as the dumps mark them; then the operand prefixes of
// the code generators' memory operands (I: and S:).
inline constexpr uint32_t kMdtRoot = 0x01, kMdtDest = 0x02, kMdtVolatile = 0x04, kMdtW = 0x08;
inline constexpr uint32_t kMdtIoPrefix = 0x20, kMdtDirectPage = 0x40;

// Operand forms of the generated code and the instruction codes the
// shared helpers name.
enum MdtForm : int32_t {
  kMdImmediate = 283, kMdPair = 284, kMdIndirect = 285, kMdOffset = 286, kMdQualifier = 287,
  kMdBnksym = 288, kMdNumber = 289, kMdName = 290, kMdBlockRef = 291, kMdInlineText = 292,
};
inline constexpr int kMdFirstInstruction = 293, kMdLastInstruction = 456;
inline constexpr int32_t kInsMovea = 384, kInsMovl = 385, kInsMovw = 391;
// The name of a node kind as the dumps print it: the IR operators, the
// code output's own kinds, the operand forms and the mnemonics; null for
// a number none of them has.
const char* md_kind_name(int op);

// A constant's flag bit: it is placed in memory (an LC_ label).
inline constexpr uint8_t kCntInMemory = 0x08;

// Operand modes of the operand-node builders.
inline constexpr int kModeAddress = 0, kModeContent = 1, kModeBit = 2;

struct Mdt {
  void* owner;  // the node this one is an operand of; for a statement root its Mdtc
  Mdt* left;    // for move the destination
  Mdt* right;   // for move the source
  int32_t op;
  int32_t nonterm;  // kMdReg or kMdStmt once matched
  int32_t rule;     // 1-135, 0 while none is chosen
  uint32_t flags;   // kMdt*
  uint8_t type;
  uint8_t optype;   // the type consumed (the source type of move and conv)
  int8_t attr;      // alignment of inline copy nodes: 1 byte, 2 word
  int8_t part;      // register operand copies: 0 whole, 1 low, 2 high half
  int32_t cost;
  int32_t reg;      // -1 none
  int32_t value;
  IrRecord* sym;    // the IR record the node stands for; a name node's IfnRec
  SpillSlot* slot;  // the temporary slot a disp node addresses
  uint32_t serial;  // what the dumps print for the node's address
};

struct Addreg {
  Addreg* next;
  int32_t reg;
  int32_t type;
  uint32_t serial;
};

struct Mdtc {
  Mdtc* prev;
  Mdtc* next;
  Mdt* tree;
  Addreg* addreg;
  uint32_t aux;
  int32_t seq;
  uint32_t serial;
};

// Released records, reused cleared before new memory is taken. The
// serials stand in the dumps where addresses would change from run to run.
// New records are carved from zero-filled chunks, which go back to the
// heap with the run.
struct NodePools {
  NodePools() = default;
  NodePools(const NodePools&) = delete;
  NodePools& operator=(const NodePools&) = delete;
  ~NodePools();

  Mdt* free_nodes = nullptr;
  Mdtc* free_statements = nullptr;
  Addreg* free_addregs = nullptr;
  uint32_t serial = 0;
  void* chunks = nullptr;  // chained through their first word
  unsigned char* next = nullptr;
  unsigned char* end = nullptr;
};
// Zero-filled memory for one record.
void* md_record_memory(NodePools& pools, size_t size);

// Node services.
Mdt* md_node(CcRun& run, int op, int type, int optype, Mdt* left, Mdt* right);
Mdt* md_reg(CcRun& run, int reg, int type);
Mdt* md_breg(CcRun& run, int reg);
Mdt* md_arg(CcRun& run, int type, int index);
Mdt* md_disp(CcRun& run, int32_t value, int type);
Mdt* md_const(CcRun& run, int32_t value, int type);
Mdt* md_copy(CcRun& run, const Mdt* node);
// The whole tree below node copied; the copy's root has no owner.
Mdt* md_copy_tree(CcRun& run, const Mdt* node);
// Iterative: trees may be thousands of levels deep.
void md_release_tree(CcRun& run, Mdt* root);
Mdt* n_MakeVarNode(CcRun& run, VarRec* var, int def, int mode);
// `object` is the variable or address expression whose volatile mark
// makes the content volatile and whose data kind is the content's type;
// none for other addresses, whose content takes `type` (the address's
// own type when none is given).
Mdt* n_ModeProc(CcRun& run, Mdt* address, const IrRecord* object, int def, int mode, int type = -1);
Mdt* n_MakePrgNode(CcRun& run, PrgRec* prg, int def);
Mdt* md_const_operand(CcRun& run, CntRec* constant);
// `type` is the content's type for the modes that take the content.
Mdt* md_slot_address(CcRun& run, SpillSlot* slot, int def, int mode, int type = -1);
Mdt* md_link_address(CcRun& run, IrRecord* record);
// u2, or u4 in the memory models whose data lives far (C and L).
int md_frame_address_type(const CcRun& run);

// Whether `test` holds for some node of the tree, the root included.
template <typename Test>
bool md_any_node(const Mdt* tree, Test test) {
  std::vector<const Mdt*> work{tree};
  while (!work.empty()) {
    const Mdt* n = work.back();
    work.pop_back();
    if (!n) continue;
    if (test(n)) return true;
    work.push_back(n->left);
    work.push_back(n->right);
  }
  return false;
}
// Whether the tree names the frame slot (one of its displacement nodes).
inline bool md_names_slot(const Mdt* tree, const SpillSlot* slot) {
  return md_any_node(tree, [slot](const Mdt* n) { return n->op == kMdDisp && n->slot == slot; });
}

// Statement services.
Mdtc* md_statement(CcRun& run, Mdt* root);
// Links the chain first..last after (or, with before, in front of) `at`;
// returns the chain's last (or first) statement. A missing anchor leaves
// the chain as it is.
Mdtc* md_splice(Mdtc* first, Mdtc* last, Mdtc* at, bool before);
// Removes the statement from the block's list, releasing its tree.
void md_unlink_statement(CcRun& run, OudRec* block, Mdtc* statement);
Addreg* md_addreg(CcRun& run, int32_t reg, int32_t type);

// Debug dumps, to standard output.
void md_dump_procedure(CcRun& run, const PudRec* proc, bool full);
void md_dump_block(CcRun& run, const OudRec* block, bool full);
void md_dump_statement(CcRun& run, const Mdtc* statement, bool full);
void md_dump_tree(CcRun& run, const Mdt* root, bool full);

}  // namespace cc
