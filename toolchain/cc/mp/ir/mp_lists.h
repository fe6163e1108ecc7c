// The optimiser's edits of the IR: operations made, moved, recoded and
// copied within a block's list; edges between blocks added and removed
// (through the free lists of edge records); the walks of the region tree;
// and the small predicates on constants, variables and operands.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

struct CcRun;

// A new operation of the code after pos (before when `before`); the block
// keeps its first and last operation right.
GenRec* gen_insert(CcRun& run, OudRec* block, GenRec* pos, bool before, unsigned code);
// Out of its list; its neighbours are linked to each other. The previous
// operation is returned; the operation itself is left as it was.
GenRec* gen_unlink(OudRec* block, GenRec* g);
// The operation as one of the code: in place when its record has room
// for the code's operands, else a new record at its place.
GenRec* gen_recode(CcRun& run, OudRec* block, GenRec* g, unsigned code);
GenRec* gen_move_after(OudRec* from, GenRec* g, OudRec* to, GenRec* pos);
GenRec* gen_move_before(OudRec* from, GenRec* g, OudRec* to, GenRec* pos);
// A copy of g at pos; with adjust the temporaries g names count one use
// more. A temporary result is defined by the copy.
GenRec* gen_copy(CcRun& run, const GenRec* g, OudRec* block, GenRec* pos, bool before, bool adjust);
unsigned gen_operand_count(unsigned code);
// The operation's operand i (0 the first), none past its count.
IrRecord* gen_operand(const GenRec* g, unsigned i);

// The edge a -> b, made once; its successor entry.
IsdRec* oud_link(CcRun& run, OudRec* a, OudRec* b);
// The edge removed, its successor entry returned (none when there was
// none); the records stay as they are.
IsdRec* oud_unlink(OudRec* a, OudRec* b);
// Both records of an edge back to the free lists.
void oud_release(CcRun& run, IsdRec* s, IpdRec* p);
bool oud_has_successor(const OudRec* a, const OudRec* b);

// mode 1: post-order from the deepest first child, the root last; other
// modes: pre-order, none after the last.
ScrRec* scr_next(int mode, ScrRec* scr);

bool cnt_nonzero(const CntRec* c);
bool var_is_class5(const VarRec* v);
// 1 for storage classes 3 and 4, 2 for 5 and 8, else 0.
int var_class_group(const VarRec* v);
// The unit's numbered node of the kind (7 ind, 8 lbd) and number; made
// at its place when missing (numbers descend within a kind).
IrRecord* cud_node_lookup(CcRun& run, uint16_t number, uint8_t kind);
IrRecord* cud_ind_lookup(CcRun& run, uint16_t number);
int op_always_true(const void*, const void*);
int op_same(CcRun& run, const IrRecord* a, const IrRecord* b);
int op_equal_struct(CcRun& run, const IrRecord* a, const IrRecord* b);
int op_index_equal(const IrRecord* a, const IrRecord* b);

// Every variable of a procedure: its parameters (which the front end
// keeps on the parameter list only), then its variable list.
template <typename F>
void each_variable(PudRec* p, F f) {
  if (p->params)
    for (IrRecord* e = p->params->link; e; e = e->link)
      if (VarRec* v = reinterpret_cast<AdeRec*>(e)->var; v && v->h.kind == kKindVar) f(v);
  for (IrRecord* r = p->vars; r; r = r->link)
    if (r->kind == kKindVar) f(reinterpret_cast<VarRec*>(r));
}

inline OudRec* next_block(const OudRec* b) { return reinterpret_cast<OudRec*>(b->h.link); }
inline GenRec* next_op(const GenRec* g) { return reinterpret_cast<GenRec*>(g->h.link); }
inline GenRec* prev_op(const GenRec* g) { return reinterpret_cast<GenRec*>(g->prev); }
inline GenRec* first_op(const OudRec* b) { return reinterpret_cast<GenRec*>(b->first_op); }
inline GenRec* last_op(const OudRec* b) { return reinterpret_cast<GenRec*>(b->last_op); }
inline OudRec* first_block(const PudRec* p) { return reinterpret_cast<OudRec*>(p->first_block); }
inline IsdRec* next_isd(const IsdRec* s) { return reinterpret_cast<IsdRec*>(s->h.link); }
inline IpdRec* next_ipd(const IpdRec* s) { return reinterpret_cast<IpdRec*>(s->h.link); }
inline EolRec* next_eol(const EolRec* e) { return reinterpret_cast<EolRec*>(e->h.link); }
inline ScrRec* next_sibling(const ScrRec* s) { return reinterpret_cast<ScrRec*>(s->h.link); }

}  // namespace cc
