#include "toolchain/cc/co/nodes/n_mdt.h"

#include <climits>
#include <cstring>
#include <vector>

#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_common.h"
#include "toolchain/cc/co/nodes/n_regman.h"
#include "toolchain/cc/common/heap.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Error lines of the node services.
constexpr long kLineKindCode = 205, kLineAddrMode = 262, kLinePrgType = 301;

// The free lists chain through each record's first word.
template <class T>
T* take(CcRun& run, T*& free_list) {
  T* r = free_list;
  if (r) {
    free_list = *reinterpret_cast<T**>(r);
    std::memset(r, 0, sizeof(T));
  } else {
    r = static_cast<T*>(md_record_memory(run.co.nodes, sizeof(T)));
  }
  r->serial = ++run.co.nodes.serial;
  return r;
}

template <class T>
void give_back(T* r, T*& free_list) {
  std::memset(r, 0, sizeof(T));
  *reinterpret_cast<T**>(r) = free_list;
  free_list = r;
}

Mdt* fresh_node(CcRun& run) {
  Mdt* n = take(run, run.co.nodes.free_nodes);
  n->cost = INT32_MAX;
  n->reg = -1;
  return n;
}

bool object_is_volatile(const IrRecord* object) {
  if (!object) return false;
  if (object->kind == kKindVar) return (reinterpret_cast<const VarRec*>(object)->vflags & kVarVolatile) != 0;
  if (object->kind >= kKindBxd && object->kind <= kKindExd)
    return (reinterpret_cast<const MemRefRec*>(object)->marks & kRefV) != 0;
  return false;
}

// A near or far address of a variable. The front end gives a pointer
// variable the class of what it points to, so its own address follows
// the default data class.
int var_address_type(const CcRun& run, const VarRec* v) {
  const int cls = (v->vflags & kVarP) ? run.types.data_class : v->address_class;
  return cls == 2 ? kDkU4 : kDkU2;
}

constexpr size_t kChunkSize = 64 * 1024;

}  // namespace

NodePools::~NodePools() {
  for (void* c = chunks; c;) {
    void* next = *static_cast<void**>(c);
    mem_free(c);
    c = next;
  }
}

void* md_record_memory(NodePools& pools, size_t size) {
  size = (size + 7) & ~size_t{7};
  if (static_cast<size_t>(pools.end - pools.next) < size) {
    auto* c = static_cast<unsigned char*>(mem_zalloc(kChunkSize));
    *reinterpret_cast<void**>(c) = pools.chunks;
    pools.chunks = c;
    pools.next = c + 8;
    pools.end = c + kChunkSize;
  }
  void* r = pools.next;
  pools.next += size;
  return r;
}

int md_frame_address_type(const CcRun& run) {
  return run.opt.model == 'C' || run.opt.model == 'L' ? kDkU4 : kDkU2;
}

Mdt* md_node(CcRun& run, int op, int type, int optype, Mdt* left, Mdt* right) {
  Mdt* n = fresh_node(run);
  n->op = op;
  n->type = static_cast<uint8_t>(type);
  n->optype = static_cast<uint8_t>(optype);
  n->left = left;
  n->right = right;
  for (Mdt* o : {left, right})
    if (o) {
      o->owner = n;
      n->flags |= o->flags & kMdtVolatile;
    }
  return n;
}

Mdt* md_reg(CcRun& run, int reg, int type) {
  Mdt* n = md_node(run, kMdReg, type, type, nullptr, nullptr);
  n->reg = reg;
  return n;
}

Mdt* md_breg(CcRun& run, int reg) {
  Mdt* n = md_node(run, kMdBreg, kDkU2, kDkU2, nullptr, nullptr);
  n->reg = reg;
  return n;
}

Mdt* md_arg(CcRun& run, int type, int index) {
  Mdt* n = md_node(run, kMdArg, type, type, nullptr, nullptr);
  n->value = index;
  n->reg = n_GetOUTRegNo(run, index);
  return n;
}

Mdt* md_disp(CcRun& run, int32_t value, int type) {
  Mdt* n = md_node(run, kMdDisp, type, type, nullptr, nullptr);
  n->value = value;
  return n;
}

Mdt* md_const(CcRun& run, int32_t value, int type) {
  Mdt* n = md_node(run, kMdConst, type, type, nullptr, nullptr);
  n->value = value;
  return n;
}

Mdt* md_copy(CcRun& run, const Mdt* node) {
  Mdt* n = fresh_node(run);
  const uint32_t serial = n->serial;
  *n = *node;
  n->serial = serial;
  return n;
}

Mdt* md_copy_tree(CcRun& run, const Mdt* node) {
  if (!node) return nullptr;
  // A fresh copy still points at the original's operands until its turn
  // on the work list comes, so the walk needs no recursion.
  Mdt* root = md_copy(run, node);
  root->owner = nullptr;
  std::vector<Mdt*> work{root};
  while (!work.empty()) {
    Mdt* at = work.back();
    work.pop_back();
    for (Mdt** operand : {&at->left, &at->right})
      if (*operand) {
        Mdt* c = md_copy(run, *operand);
        c->owner = at;
        *operand = c;
        work.push_back(c);
      }
  }
  return root;
}

void md_release_tree(CcRun& run, Mdt* root) {
  // Rotating each left operand up turns the tree into a right chain
  // without a stack: every node is visited a bounded number of times.
  Mdt* n = root;
  while (n) {
    if (Mdt* l = n->left) {
      n->left = l->right;
      l->right = n;
      n = l;
    } else {
      Mdt* next = n->right;
      give_back(n, run.co.nodes.free_nodes);
      n = next;
    }
  }
}

Mdt* n_MakeVarNode(CcRun& run, VarRec* var, int def, int mode) {
  Mdt* address = nullptr;
  switch (var->var_kind) {
    case kVkExtrCom:
    case kVkExtrRef:
    case kVkStatic:
      address = md_link_address(run, &var->h);
      break;
    case kVkAutomatic: {
      // The frame layout fills in the offset later.
      const int type = var_address_type(run, var);
      Mdt* disp = md_disp(run, 0, type);
      disp->sym = &var->h;
      address = md_node(run, kMdAdd, type, type, md_breg(run, kFrameRegister), disp);
      break;
    }
    default:
      co_internal_error(run, kBe, "n_mdt", "n_MakeVarNode", kLineKindCode, "illegal kind_code.");
  }
  return n_ModeProc(run, address, &var->h, def, mode);
}

Mdt* n_ModeProc(CcRun& run, Mdt* address, const IrRecord* object, int def, int mode, int type) {
  if (type < 0) type = object ? object->data_kind : address->type;
  Mdt* n = nullptr;
  switch (mode) {
    case kModeAddress:
      n = address;
      break;
    case kModeContent:
      n = md_node(run, kMdCont, type, type, address, nullptr);
      n->sym = const_cast<IrRecord*>(object);
      if (object_is_volatile(object)) n->flags |= kMdtVolatile;
      break;
    case kModeBit: {
      int bit = 0;
      if (object && object->kind >= kKindBxd && object->kind <= kKindExd)
        bit = reinterpret_cast<const MemRefRec*>(object)->bit_offset;
      n = md_node(run, kMdBcont, type, type, address, md_const(run, bit, kDkU2));
      n->sym = const_cast<IrRecord*>(object);
      if (object_is_volatile(object)) n->flags |= kMdtVolatile;
      break;
    }
    default:
      co_internal_error(run, kBe, "n_mdt", "n_ModeProc", kLineAddrMode, "illegal addr mode.");
  }
  if (def == 1) n->flags |= kMdtDest;
  return n;
}

Mdt* n_MakePrgNode(CcRun& run, PrgRec* prg, int def) {
  if (prg->h.data_kind == kDkR8)
    co_internal_error(run, kBe, "n_mdt", "n_MakePrgNode", kLinePrgType, "Exist illegal PRG_type_code.");
  Mdt* n = md_node(run, kMdPrg, prg->h.data_kind, prg->h.data_kind, nullptr, nullptr);
  n->reg = prg->reg;
  n->sym = &prg->h;
  if (def == 1) n->flags |= kMdtDest;
  return n;
}

Mdt* md_const_operand(CcRun& run, CntRec* constant) {
  const int type = constant->h.data_kind;
  if (type == kDkChar) {
    constant->flags |= kCntInMemory;
    return md_node(run, kMdCont, type, type, md_link_address(run, &constant->h), nullptr);
  }
  if ((type >= kDkI1 && type <= kDkI4) || (type >= kDkU1 && type <= kDkU4))
    return md_const(run, static_cast<int32_t>(const_int_value(constant)), type);
  Mdt* n = md_const(run, 0, type);
  n->sym = &constant->h;
  return n;
}

Mdt* md_slot_address(CcRun& run, SpillSlot* slot, int def, int mode, int type) {
  const int at = md_frame_address_type(run);
  Mdt* disp = md_disp(run, 0, at);
  disp->slot = slot;
  Mdt* address = md_node(run, kMdAdd, at, at, md_breg(run, kFrameRegister), disp);
  return n_ModeProc(run, address, nullptr, def, mode, type);
}

Mdt* md_link_address(CcRun& run, IrRecord* record) {
  int type = kDkU2;
  switch (record->kind) {
    case kKindVar: type = var_address_type(run, reinterpret_cast<const VarRec*>(record)); break;
    case kKindPud:
    case kKindErd:
    case kKindInd:
    case kKindLbd: type = callee_call_kind(record) == 2 ? kDkU4 : kDkU2; break;
    case kKindCnt: type = run.co.data_pointer_class == kPointerFar ? kDkU4 : kDkU2; break;
    default: break;
  }
  Mdt* n = md_node(run, kMdRiraz, type, type, nullptr, nullptr);
  n->sym = record;
  return n;
}

Mdtc* md_statement(CcRun& run, Mdt* root) {
  Mdtc* s = take(run, run.co.nodes.free_statements);
  s->tree = root;
  if (root) {
    root->owner = s;
    root->flags |= kMdtRoot;
    if (root->left) root->left->flags |= kMdtDest;
  }
  return s;
}

Mdtc* md_splice(Mdtc* first, Mdtc* last, Mdtc* at, bool before) {
  if (!at || !first) return before ? first : last;
  if (before) {
    first->prev = at->prev;
    if (at->prev) at->prev->next = first;
    last->next = at;
    at->prev = last;
    return first;
  }
  last->next = at->next;
  if (at->next) at->next->prev = last;
  first->prev = at;
  at->next = first;
  return last;
}

void md_unlink_statement(CcRun& run, OudRec* block, Mdtc* s) {
  if (s->prev) s->prev->next = s->next; else if (block) block->first_mdtc = s->next;
  if (s->next) s->next->prev = s->prev; else if (block) block->last_mdtc = s->prev;
  md_release_tree(run, s->tree);
  for (Addreg* a = s->addreg; a;) {
    Addreg* next = a->next;
    give_back(a, run.co.nodes.free_addregs);
    a = next;
  }
  give_back(s, run.co.nodes.free_statements);
}

Addreg* md_addreg(CcRun& run, int32_t reg, int32_t type) {
  Addreg* a = take(run, run.co.nodes.free_addregs);
  a->reg = reg;
  a->type = type;
  return a;
}

}  // namespace cc
