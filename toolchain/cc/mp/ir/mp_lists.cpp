#include "toolchain/cc/mp/ir/mp_lists.h"

#include <cstring>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_initialisers.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint8_t kKindEqual = 129;  // compares equal to any record of its kind
constexpr uint16_t kFoldEqual = 14;

GenRec* new_gen(CcRun& run, unsigned code) {
  const unsigned n = gen_operand_count(code);
  auto* g = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + n * sizeof(IrRecord*)));
  g->h.code = static_cast<uint16_t>(code);
  return g;
}

void link_after(OudRec* block, GenRec* pos, GenRec* g) {
  g->prev = &pos->h;
  g->h.link = pos->h.link;
  if (GenRec* n = next_op(pos)) n->prev = &g->h;
  else if (block) block->last_op = &g->h;
  pos->h.link = &g->h;
}

void link_before(OudRec* block, GenRec* pos, GenRec* g) {
  g->h.link = &pos->h;
  g->prev = pos->prev;
  if (GenRec* p = prev_op(pos)) p->h.link = &g->h;
  else if (block) block->first_op = &g->h;
  pos->prev = &g->h;
}

void adjust_use(IrRecord* r, int by) {
  if (!r) return;
  if (r->kind == kKindStd || r->kind == kKindCtd) {
    auto* s = reinterpret_cast<StdRec*>(r);
    s->uses = static_cast<uint16_t>(s->uses + by);
  }
}

// The temporaries an operation's operands name count one use more or
// less (the operands and the parts of its descriptors).
void adjust_use_counts(const GenRec* g, int by) {
  for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i) {
    IrRecord* o = gen_operand(g, i);
    if (!o) continue;
    if (o->kind == kKindBxd || o->kind == kKindAxd || o->kind == kKindExd) {
      auto* m = reinterpret_cast<MemRefRec*>(o);
      adjust_use(m->base, by);
      adjust_use(m->index, by);
      adjust_use(m->offset, by);
      if (m->flags & kRefHasExtra) adjust_use(m->extra, by);
    } else if (i > 0 || !(kOperations[g->h.code].flags & kOpBitResult)) {
      adjust_use(o, by);
    }
  }
}

// The operation as its result's definer (both parts of a pair too).
void define_result(GenRec* g) {
  IrRecord* r = gen_operand(g, 0);
  if (!r) return;
  if (r->kind == kKindStd) {
    reinterpret_cast<StdRec*>(r)->def = &g->h;
  } else if (r->kind == kKindCtd) {
    auto* c = reinterpret_cast<CtdRec*>(r);
    c->s.def = &g->h;
    if (c->first_std) c->first_std->def = &g->h;
    if (c->second_std) c->second_std->def = &g->h;
  }
}

bool plain_item(const IrRecord* r) {
  return r->kind == kKindVar || r->kind == kKindPrg || r->kind == kKindStd || r->kind == kKindCnt;
}

// A descriptor that is a piece (0x10) or based on a pointer (0x02).
constexpr uint8_t kRefPiece = 0x10, kRefBased = 0x02;

bool piece_rule(const MemRefRec* a, const MemRefRec* b) {
  const bool pa = a->flags & kRefPiece, pb = b->flags & kRefPiece;
  const bool ba = a->flags & kRefBased, bb = b->flags & kRefBased;
  if (!pa && !pb && !ba && !bb) return true;
  if (pa && pb) {
    const bool fa = a->marks & kRefBitField, fb = b->marks & kRefBitField;
    if (fa != fb) return false;
    return !fa || (a->bit_offset == b->bit_offset && a->bit_width == b->bit_width);
  }
  if (ba && bb) return a->base == b->base;
  return false;
}

}  // namespace

unsigned gen_operand_count(unsigned code) { return code < kOperationCodes ? kOperations[code].operands : 0; }

IrRecord* gen_operand(const GenRec* g, unsigned i) {
  return i < gen_operand_count(g->h.code) ? g->operands()[i] : nullptr;
}

GenRec* gen_insert(CcRun& run, OudRec* block, GenRec* pos, bool before, unsigned code) {
  GenRec* g = new_gen(run, code);
  if (before) link_before(block, pos, g);
  else link_after(block, pos, g);
  return g;
}

GenRec* gen_unlink(OudRec* block, GenRec* g) {
  GenRec* p = prev_op(g);
  GenRec* n = next_op(g);
  if (p) p->h.link = n ? &n->h : nullptr;
  else if (block) block->first_op = n ? &n->h : nullptr;
  if (n) n->prev = p ? &p->h : nullptr;
  else if (block) block->last_op = p ? &p->h : nullptr;
  return p;
}

GenRec* gen_recode(CcRun& run, OudRec* block, GenRec* g, unsigned code) {
  if (gen_operand_count(code) > gen_operand_count(g->h.code)) {
    GenRec* p = prev_op(g);
    GenRec* n = next_op(g);
    gen_unlink(block, g);
    GenRec* fresh = new_gen(run, code);
    if (p) link_after(block, p, fresh);
    else if (n) link_before(block, n, fresh);
    else if (block) block->first_op = block->last_op = &fresh->h;
    return fresh;
  }
  std::memset(g->operands(), 0, gen_operand_count(g->h.code) * sizeof(IrRecord*));
  g->h.data_kind = 0;
  g->flags = g->flags2 = 0;
  g->fbyte = 0;
  g->extra = nullptr;
  g->h.code = static_cast<uint16_t>(code);
  return g;
}

GenRec* gen_move_after(OudRec* from, GenRec* g, OudRec* to, GenRec* pos) {
  gen_unlink(from, g);
  link_after(to, pos, g);
  return g;
}

GenRec* gen_move_before(OudRec* from, GenRec* g, OudRec* to, GenRec* pos) {
  gen_unlink(from, g);
  link_before(to, pos, g);
  return g;
}

GenRec* gen_copy(CcRun& run, const GenRec* g, OudRec* block, GenRec* pos, bool before, bool adjust) {
  if (adjust) adjust_use_counts(g, 1);
  GenRec* c = gen_insert(run, block, pos, before, g->h.code);
  c->h.data_kind = g->h.data_kind;
  c->flags = g->flags;
  c->flags2 = g->flags2;
  c->fbyte = g->fbyte;
  c->extra = g->extra;
  std::memcpy(c->operands(), g->operands(), gen_operand_count(g->h.code) * sizeof(IrRecord*));
  define_result(c);
  run.mp.mps.general.copy = c;
  run.mp.mps.general.copy_result = gen_operand(c, 0);
  return c;
}

bool oud_has_successor(const OudRec* a, const OudRec* b) {
  for (const IsdRec* s = a->successors; s; s = next_isd(s))
    if (s->block == b) return true;
  return false;
}

IsdRec* oud_link(CcRun& run, OudRec* a, OudRec* b) {
  // An edge is on both lists: the shorter one tells whether it is there
  // (a switch's block has thousands of successors, each case block one
  // predecessor).
  {
    IsdRec* s = a->successors;
    IpdRec* q = b->predecessors;
    for (; s && q; s = next_isd(s), q = next_ipd(q)) {
      if (s->block == b) return s;
      if (q->block == a) break;
    }
    if (s && q)
      for (; s; s = next_isd(s))
        if (s->block == b) return s;
  }
  MpState& mp = run.mp;
  IpdRec* p = mp.free_ipd;
  if (p) mp.free_ipd = next_ipd(p);
  else p = reinterpret_cast<IpdRec*>(ir_new_record(run.ir, kKindIpd, 0, sizeof(IpdRec)));
  IsdRec* s = mp.free_isd;
  if (s) mp.free_isd = next_isd(s);
  else s = reinterpret_cast<IsdRec*>(ir_new_record(run.ir, kKindIsd, 0, sizeof(IsdRec)));
  s->h.kind = kKindIsd;
  s->block = b;
  s->weight = -1;
  s->h.link = a->successors ? &a->successors->h : nullptr;
  a->successors = s;
  ++a->successor_count;
  p->h.kind = kKindIpd;
  p->block = a;
  p->h.link = b->predecessors ? &b->predecessors->h : nullptr;
  b->predecessors = p;
  ++b->predecessor_count;
  return s;
}

IsdRec* oud_unlink(OudRec* a, OudRec* b) {
  for (IrRecord** at = reinterpret_cast<IrRecord**>(&b->predecessors); *at; at = &(*at)->link)
    if (reinterpret_cast<IpdRec*>(*at)->block == a) {
      *at = (*at)->link;
      --b->predecessor_count;
      break;
    }
  for (IrRecord** at = reinterpret_cast<IrRecord**>(&a->successors); *at; at = &(*at)->link)
    if (reinterpret_cast<IsdRec*>(*at)->block == b) {
      auto* s = reinterpret_cast<IsdRec*>(*at);
      *at = (*at)->link;
      --a->successor_count;
      return s;
    }
  return nullptr;
}

void oud_release(CcRun& run, IsdRec* s, IpdRec* p) {
  if (s) {
    s->h.link = run.mp.free_isd ? &run.mp.free_isd->h : nullptr;
    run.mp.free_isd = s;
  }
  if (p) {
    p->h.link = run.mp.free_ipd ? &run.mp.free_ipd->h : nullptr;
    run.mp.free_ipd = p;
  }
}

namespace {

ScrRec* deepest_first_child(ScrRec* s) {
  while (s->first_child) s = s->first_child;
  return s;
}

}  // namespace

ScrRec* scr_next(int mode, ScrRec* s) {
  if (!s) return nullptr;
  if (mode == 1) {
    if (!s->parent) {
      // From the root: the first region of the walk (the root itself
      // without children); the walk ends when the root is returned.
      return deepest_first_child(s);
    }
    if (ScrRec* n = next_sibling(s)) return deepest_first_child(n);
    return s->parent;
  }
  if (s->first_child) return s->first_child;
  for (ScrRec* r = s; r; r = r->parent)
    if (ScrRec* n = next_sibling(r)) return n;
  return nullptr;
}

bool cnt_nonzero(const CntRec* c) { return !const_is_zero(c); }
bool var_is_class5(const VarRec* v) { return v->var_kind == 5; }

int var_class_group(const VarRec* v) {
  switch (v->var_kind) {
    case 3:
    case 4: return 1;
    case 5:
    case 8: return 2;
    default: return 0;
  }
}

IrRecord* cud_node_lookup(CcRun& run, uint16_t number, uint8_t kind) {
  return &unit_numbered_node(run.ir, run.unit, number, kind)->h;
}

IrRecord* cud_ind_lookup(CcRun& run, uint16_t number) { return cud_node_lookup(run, number, kKindInd); }

int op_always_true(const void*, const void*) { return 1; }

int op_same(CcRun& run, const IrRecord* a, const IrRecord* b) {
  if (a && a == b) return 1;
  if (!a || !b) return 0;
  if (a->kind == kKindVar || a->kind == kKindPrg || a->kind == kKindStd) return 0;
  if (a->kind == kKindCnt && b->kind == kKindCnt) {
    if (a->data_kind != b->data_kind) return 0;
    const CntRec* r = FoldConverted(run, kFoldEqual, a->data_kind, reinterpret_cast<const CntRec*>(a),
                                    reinterpret_cast<const CntRec*>(b));
    return r && ConstClass(run, r) != 0;
  }
  return op_equal_struct(run, a, b);
}

int op_index_equal(const IrRecord* a, const IrRecord* b) {
  if (!a && !b) return 1;
  if (!a || !b) return 0;
  if (a == b && plain_item(a)) return 1;
  if (a->kind == kKindAdc && b->kind == kKindAdc) {
    const auto* x = reinterpret_cast<const AdcRec*>(a);
    const auto* y = reinterpret_cast<const AdcRec*>(b);
    return x->target == y->target && x->offset == y->offset;
  }
  return 0;
}

int op_equal_struct(CcRun& run, const IrRecord* a, const IrRecord* b) {
  if (!a || !b || a->kind != b->kind) return 0;
  switch (a->kind) {
    case kKindAad: {
      const auto* x = reinterpret_cast<const AadRec*>(a);
      const auto* y = reinterpret_cast<const AadRec*>(b);
      if (x->count != y->count) return 0;
      const AaeRec* e = x->entries;
      const AaeRec* f = y->entries;
      for (; e && f; e = reinterpret_cast<const AaeRec*>(e->h.link), f = reinterpret_cast<const AaeRec*>(f->h.link)) {
        if (e->mode != f->mode) return 0;
        if (e->value == f->value) continue;
        if (!e->value || !f->value || plain_item(e->value) || e->value->kind == kKindCnt) return 0;
        if (!op_equal_struct(run, e->value, f->value)) return 0;
      }
      return !e && !f;
    }
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      const auto* x = reinterpret_cast<const MemRefRec*>(a);
      const auto* y = reinterpret_cast<const MemRefRec*>(b);
      if (a->kind == kKindBxd && x->base && x->base == y->base && x->base->kind == kKindCnt) return 1;
      if (x->h.data_kind != y->h.data_kind || x->base != y->base || x->displacement != y->displacement) return 0;
      if (!op_index_equal(x->index, y->index)) return 0;
      if (a->kind == kKindBxd && !op_index_equal(x->offset, y->offset)) return 0;
      if (a->kind == kKindExd && x->extra != y->extra) return 0;
      return piece_rule(x, y);
    }
    case kKindAdc: {
      const auto* x = reinterpret_cast<const AdcRec*>(a);
      const auto* y = reinterpret_cast<const AdcRec*>(b);
      return x->target == y->target && x->offset == y->offset;
    }
    case kKindEqual: return 1;
    default: return 0;
  }
}

}  // namespace cc
