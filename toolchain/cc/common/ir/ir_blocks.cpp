/*
 * Creates the records of a procedure's code and keeps the lists that join them. Blocks and
 * operations are appended through an end pointer, while edges are pushed on the front of two
 * lists. Parameter entries and root loop nests hang from the procedure, which gets its list head
 * with the first of them. The lists count on new records arriving with null links and zero counts.
 */
#include "toolchain/cc/common/ir/ir_blocks.h"

#include "toolchain/cc/common/ir/ir_operations.h"

namespace cc {

namespace {

template <typename T>
T* new_record(IrState& ir, uint8_t kind, unsigned data_kind, size_t size = sizeof(T)) {
  return reinterpret_cast<T*>(ir_new_record(ir, kind, static_cast<uint8_t>(data_kind), size));
}

}  // namespace

OudRec* make_block(IrState& ir, PudRec* p) {
  auto* b = new_record<OudRec>(ir, kKindOud, 0);
  b->label = ++ir.block_number;
  auto* last = reinterpret_cast<OudRec*>(p->last_block);
  if (last)
    last->h.link = &b->h;
  else
    p->first_block = &b->h;
  b->prev = last;
  p->last_block = &b->h;
  return b;
}

GenRec* make_operation(IrState& ir, OudRec* block, unsigned code, unsigned data_kind) {
  // A code beyond the table gets no operand slots, so operands() of such a record must not be
  // touched.
  const unsigned operands = code < kOperationCodes ? kOperations[code].operands : 0;
  auto* g = new_record<GenRec>(ir, kKindLgh, data_kind, sizeof(GenRec) + operands * sizeof(IrRecord*));
  g->h.code = static_cast<uint16_t>(code);
  g->prev = block->last_op;
  if (block->last_op)
    block->last_op->link = &g->h;
  else
    block->first_op = &g->h;
  block->last_op = &g->h;
  return g;
}

VarRec* make_variable(IrState& ir, unsigned data_kind, CntRec* name, uint8_t area, uint8_t var_kind) {
  auto* v = new_record<VarRec>(ir, kKindVar, data_kind);
  v->name = name;
  v->number = ++ir.var_number;
  v->area = area;
  v->var_kind = var_kind;
  return v;
}

// Both lists and both counts change together, so a successor entry is matched by one predecessor
// entry. New links go to the front: edges to blocks 3 and then 5 leave the successors as 5, 3.
void block_link(IrState& ir, OudRec* a, OudRec* b) {
  for (const IsdRec* s = a->successors; s; s = reinterpret_cast<const IsdRec*>(s->h.link))
    if (s->block == b) return;
  auto* s = new_record<IsdRec>(ir, kKindIsd, 0);
  s->block = b;
  s->weight = -1;
  s->h.link = a->successors ? &a->successors->h : nullptr;
  a->successors = s;
  ++a->successor_count;
  auto* q = new_record<IpdRec>(ir, kKindIpd, 0);
  q->block = a;
  q->h.link = b->predecessors ? &b->predecessors->h : nullptr;
  b->predecessors = q;
  ++b->predecessor_count;
}

void add_parameter(IrState& ir, PudRec* p, VarRec* var) {
  if (!p->params) p->params = ir_new_record(ir, kKindAdd, 0, sizeof(IrCount16));
  ++reinterpret_cast<IrCount16*>(p->params)->count;
  auto* e = new_record<AdeRec>(ir, kKindAde, 0);
  e->var = var;
  IrRecord* last = p->params;
  while (last->link) last = last->link;
  last->link = &e->h;
}

// Appends without walking the list, so last must be its true end. A null last with a list already
// filled would overwrite the head's link and lose the earlier entries.
void add_parameter(IrState& ir, PudRec* p, VarRec* var, IrRecord*& last) {
  if (!p->params) {
    p->params = ir_new_record(ir, kKindAdd, 0, sizeof(IrCount16));
    last = nullptr;
  }
  ++reinterpret_cast<IrCount16*>(p->params)->count;
  auto* e = new_record<AdeRec>(ir, kKindAde, 0);
  e->var = var;
  (last ? last : p->params)->link = &e->h;
  last = &e->h;
}

IodRec* make_iod(IrState& ir, PudRec* p, IodRec* parent) {
  auto* d = new_record<IodRec>(ir, kKindIod, 0);
  d->parent = parent;
  if (parent) {
    if (parent->last_child)
      parent->last_child->forward = d;
    else
      parent->child = d;
    parent->last_child = d;
    return d;
  }
  // A procedure has one root.
  IodRec* sibling = reinterpret_cast<IodRec*>(p->iods);
  // The first nest without a parent becomes the procedure's root; a later one goes to the end of
  // the root's sibling chain.
  if (!sibling) {
    p->iods = &d->h;
    return d;
  }
  while (sibling->forward) sibling = sibling->forward;
  sibling->forward = d;
  return d;
}

BtlRec* make_jump_table(IrState& ir, uint16_t count) {
  // One slot more than count: the default lies at targets()[count] and is not counted.
  auto* t = new_record<BtlRec>(ir, kKindBtl, 0, sizeof(BtlRec) + (size_t{count} + 1) * sizeof(OudRec*));
  t->count = count;
  return t;
}

// The link is not copied, so the copy does not belong to the list of the original.
SibRec* sib_copy(IrState& ir, const IrRecord* sid) {
  if (!sid || sid->kind != kKindLgh || sid->code != kOpSid) return nullptr;
  const IrRecord* named = reinterpret_cast<const GenRec*>(sid)->operands()[0];
  if (!named || named->kind != kKindSib) return nullptr;
  const auto* from = reinterpret_cast<const SibRec*>(named);
  SibRec* copy = new_record<SibRec>(ir, kKindSib, from->h.data_kind);
  copy->line = from->line;
  copy->procedure_name = from->procedure_name;
  copy->line_kind = from->line_kind;
  copy->flags = from->flags;
  copy->file = from->file;
  copy->symbol = from->symbol;
  copy->label_name = from->label_name;
  return copy;
}

}  // namespace cc
