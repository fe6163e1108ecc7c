#include "toolchain/cc/co/n_mdt.h"

#include <climits>
#include <cstring>

#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/common/heap.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

[[noreturn]] void not_built(CcRun& run, const char* function) { co_internal_error(run, kBe, "n_mdt", function, 0); }

template <class T>
T* take(T*& free_list) {
  T* r = free_list;
  if (r) {
    free_list = *reinterpret_cast<T**>(r);
    std::memset(r, 0, sizeof(T));
    return r;
  }
  return static_cast<T*>(mem_zalloc(sizeof(T)));
}

Mdt* fresh_node(CcRun& run) {
  Mdt* n = take(run.co.nodes.free_nodes);
  n->cost = INT32_MAX;
  n->reg = -1;
  return n;
}

}  // namespace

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

Mdt* md_arg(CcRun& run, int, int) { not_built(run, "md_arg"); }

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
  *n = *node;
  return n;
}

void md_release_tree(CcRun& run, Mdt* root) {
  if (!root) return;
  md_release_tree(run, root->left);
  md_release_tree(run, root->right);
  std::memset(root, 0, sizeof(Mdt));
  *reinterpret_cast<Mdt**>(root) = run.co.nodes.free_nodes;
  run.co.nodes.free_nodes = root;
}

Mdt* n_MakeVarNode(CcRun& run, VarRec*, int, int) { not_built(run, "n_MakeVarNode"); }
Mdt* n_ModeProc(CcRun& run, Mdt*, const IrRecord*, int, int) { not_built(run, "n_ModeProc"); }
Mdt* n_MakePrgNode(CcRun& run, PrgRec*, int) { not_built(run, "n_MakePrgNode"); }
Mdt* md_const_operand(CcRun& run, CntRec*) { not_built(run, "md_const_operand"); }
Mdt* md_slot_address(CcRun& run, SpillSlot*, int, int) { not_built(run, "md_slot_address"); }
Mdt* md_link_address(CcRun& run, IrRecord*) { not_built(run, "md_link_address"); }

Mdtc* md_statement(CcRun& run, Mdt* root) {
  Mdtc* s = take(run.co.nodes.free_statements);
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
  std::memset(s, 0, sizeof(Mdtc));
  *reinterpret_cast<Mdtc**>(s) = run.co.nodes.free_statements;
  run.co.nodes.free_statements = s;
}

Addreg* md_addreg(CcRun& run, int32_t reg, int32_t type) {
  Addreg* a = take(run.co.nodes.free_addregs);
  a->reg = reg;
  a->type = type;
  return a;
}

void md_dump_procedure(CcRun&, const PudRec*, bool) {}
void md_dump_block(CcRun&, const OudRec*, bool) {}
void md_dump_statement(CcRun&, const Mdtc*, bool) {}
void md_dump_tree(CcRun&, const Mdt*, bool) {}

}  // namespace cc
