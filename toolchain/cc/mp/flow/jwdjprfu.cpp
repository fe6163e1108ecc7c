#include "toolchain/cc/mp/flow/jwdjprfu.h"

#include <cstring>
#include <vector>

#include "toolchain/cc/common/ir/ir_arrays.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kSid = 176, kEfu = 177, kCont = 181;
constexpr uint8_t kLineKept217 = 217, kLineKept218 = 218;

IrRecord** crossing_in(CcRun& run, IrRecord* o);

IrRecord** first_of(CcRun& run, std::initializer_list<IrRecord*> parts) {
  for (IrRecord* p : parts)
    if (IrRecord** s = crossing_in(run, p)) return s;
  return nullptr;
}

IrRecord** crossing_in(CcRun& run, IrRecord* o) {
  if (!o) return nullptr;
  switch (o->kind) {
    case kKindStd: {
      auto* t = reinterpret_cast<StdRec*>(o);
      if (!run.mp.mps.general.defined_here.count(t) || !t->def || t->def->kind != kKindLgh) return nullptr;
      auto* g = reinterpret_cast<GenRec*>(t->def);
      return gen_operand_count(g->h.code) ? &g->operands()[0] : nullptr;
    }
    case kKindSzd: {
      auto* z = reinterpret_cast<SzdRec*>(o);
      for (unsigned i = 0; i < z->count; ++i)
        if (IrRecord** s = crossing_in(run, reinterpret_cast<IrRecord*>(z->entries()[i]))) return s;
      return nullptr;
    }
    case kKindSfd: {
      auto* z = reinterpret_cast<SfdRec*>(o);
      for (unsigned i = 0; i < z->count; ++i)
        if (IrRecord** s = crossing_in(run, reinterpret_cast<IrRecord*>(z->entries()[i]))) return s;
      return nullptr;
    }
    case kKindAad: {
      auto* a = reinterpret_cast<AadRec*>(o);
      if (IrRecord** s = first_of(run, {a->object, a->head2})) return s;
      for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link))
        if (IrRecord** s = first_of(run, {e->value, e->second})) return s;
      return nullptr;
    }
    case kKindBxd:
    case kKindExd: {
      auto* m = reinterpret_cast<MemRefRec*>(o);
      if (IrRecord** s = first_of(run, {m->base, m->index})) return s;
      return (m->flags & kRefHasExtra) ? crossing_in(run, m->extra) : nullptr;
    }
    case kKindAxd: {
      // This front end's axd indexes too: a temporary index lives across
      // the call as much as the base does.
      auto* m = reinterpret_cast<MemRefRec*>(o);
      if (IrRecord** s = first_of(run, {m->base, m->index})) return s;
      return (m->flags & kRefHasExtra) ? crossing_in(run, m->extra) : nullptr;
    }
    default: return nullptr;
  }
}

void replace_parts(std::initializer_list<IrRecord**> slots, IrRecord* from, IrRecord* to) {
  for (IrRecord** s : slots) ReplaceInOperand(s, from, to);
}

void unmark_result(CcRun& run, GenRec* g) {
  IrRecord* r = gen_operand(g, 0);
  if (!r) return;
  auto& marks = run.mp.mps.general.defined_here;
  if (r->kind == kKindStd) {
    marks.erase(reinterpret_cast<StdRec*>(r));
  } else if (r->kind == kKindCtd) {
    auto* c = reinterpret_cast<CtdRec*>(r);
    marks.erase(&c->s);
    marks.erase(c->first_std);
    marks.erase(c->second_std);
  }
}

GenRec* new_marker(CcRun& run, unsigned code) {
  auto* g = reinterpret_cast<GenRec*>(
      ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + gen_operand_count(code) * sizeof(IrRecord*)));
  g->h.code = static_cast<uint16_t>(code);
  return g;
}

// A copy of a sid, its own source record when debug mode keeps a line
// that the copy must not keep too.
GenRec* sid_copy(CcRun& run, const GenRec* sid) {
  GenRec* c = new_marker(run, kSid);
  if (!sid) return c;
  c->h.data_kind = sid->h.data_kind;
  IrRecord* sib = gen_operand(sid, 0);
  if (run.mp.sw.mp_debug_mode && sib && sib->kind == kKindSib) {
    const uint8_t kind = reinterpret_cast<SibRec*>(sib)->line_kind;
    if (kind == kLineKept217 || kind == kLineKept218) {
      SibRec* own = sib_copy(run.ir, &sid->h);
      own->line_kind = 0;
      sib = &own->h;
    }
  }
  c->operands()[0] = sib;
  return c;
}

// The loop nests entered or ended by b now have n there.
void retarget_nests(IodRec* root, const OudRec* b, OudRec* n) {
  std::vector<IodRec*> stack;
  for (IodRec* d = root; d; d = d->forward) stack.push_back(d);
  while (!stack.empty()) {
    IodRec* d = stack.back();
    stack.pop_back();
    if (d->loopinit == b) d->loopinit = n;
    if (d->last == b) d->last = n;
    for (IodRec* c = d->child; c; c = c->forward) stack.push_back(c);
  }
}

}  // namespace

IrRecord** FindCrossingTemp(CcRun& run, IrRecord* operand) { return crossing_in(run, operand); }

void ReplaceInOperand(IrRecord** slot, IrRecord* from, IrRecord* to) {
  if (!slot || !*slot) return;
  if (*slot == from) {
    *slot = to;
    return;
  }
  IrRecord* o = *slot;
  switch (o->kind) {
    case kKindSzd: {
      auto* z = reinterpret_cast<SzdRec*>(o);
      for (unsigned i = 0; i < z->count; ++i) ReplaceInOperand(reinterpret_cast<IrRecord**>(&z->entries()[i]), from, to);
      break;
    }
    case kKindSfd: {
      auto* z = reinterpret_cast<SfdRec*>(o);
      for (unsigned i = 0; i < z->count; ++i) ReplaceInOperand(reinterpret_cast<IrRecord**>(&z->entries()[i]), from, to);
      break;
    }
    case kKindAad: {
      auto* a = reinterpret_cast<AadRec*>(o);
      replace_parts({&a->object, &a->head2}, from, to);
      for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) replace_parts({&e->value, &e->second}, from, to);
      break;
    }
    case kKindBxd:
    case kKindExd: {
      auto* m = reinterpret_cast<MemRefRec*>(o);
      replace_parts({&m->base, &m->index}, from, to);
      if (m->flags & kRefHasExtra) ReplaceInOperand(&m->extra, from, to);
      break;
    }
    case kKindAxd: {
      auto* m = reinterpret_cast<MemRefRec*>(o);
      replace_parts({&m->base, &m->index}, from, to);
      if (m->flags & kRefHasExtra) ReplaceInOperand(&m->extra, from, to);
      break;
    }
    default: break;
  }
}

VarRec* NewTempVar(CcRun& run, unsigned type, PudRec* pud) {
  VarRec* v = make_variable(run.ir, type, nullptr, kAreaAutomatic, kVkAutomatic);
  v->ted = var_by_id(run.ir, type);
  v->align = v->ted->align;
  v->object_size = v->size = type < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[type].size : 0;
  v->flag_word |= kVarWAssigned | 0x2u | kVarWGenerated;
  v->reg = -1;
  v->arg_reg = kVarArgNone;
  v->cid = -1;
  const char model = run.opt.model;
  v->address_class = (model == 'C' || model == 'L') ? 2 : 1;
  if (pud) {
    v->owner = pud->owner;
    v->h.link = pud->vars;
    pud->vars = &v->h;
  }
  return v;
}

void RenameTempUses(CcRun& run, GenRec* last, IrRecord** slot) {
  IrRecord* old = *slot;
  if (!old || old->kind != kKindStd) {
    mp_consistency_stop(run, "jwdjprfu", 450, "invalid bo code(%#x)\n", old ? static_cast<unsigned>(old->kind) : 0u);
  }
  auto* t = reinterpret_cast<StdRec*>(old);
  run.mp.mps.general.defined_here.erase(t);
  VarRec* v = NewTempVar(run, t->h.data_kind, run.mp.cur_pud);
  auto* def = reinterpret_cast<GenRec*>(t->def);
  for (GenRec* g = def; g; g = g == last ? nullptr : next_op(g))
    for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i) ReplaceInOperand(&g->operands()[i], old, &v->h);
  *slot = &v->h;
}

OudRec* SplitCallBlock(CcRun& run, bool keep_code) {
  MpsGeneral& m = run.mp.mps.general;
  OudRec* b = m.cur_block;
  GenRec* call = m.cur_op;
  if (!b || !call) return nullptr;
  for (GenRec* g = call; g; g = next_op(g)) {
    for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i)
      while (IrRecord** slot = FindCrossingTemp(run, g->operands()[i])) RenameTempUses(run, last_op(b), slot);
    if (&g->h == b->last_op) break;
  }
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    unmark_result(run, g);
    if (g == call) break;
  }
  if (m.result && gen_operand_count(call->h.code)) call->operands()[0] = m.result;
  GenRec* after = next_op(call);
  if (!after || after->h.code == kEfu) {
    if (!keep_code) call->h.code = kCont;
    return nullptr;
  }
  auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  const uint32_t serial = n->h.serial;
  std::memcpy(static_cast<void*>(n), b, sizeof(OudRec));
  n->h.serial = serial;
  n->label = ++run.ir.block_number;
  n->def = n->ref = n->dbr = n->box = nullptr;
  n->successors = nullptr;
  n->predecessors = nullptr;
  n->successor_count = n->predecessor_count = 0;
  n->first_mdtc = n->last_mdtc = nullptr;
  n->region_next = nullptr;
  n->flags_a = (n->flags_a & ~kBlockNeedsLabel) | kBlockCall;
  PudRec* p = run.mp.cur_pud;
  if (b->region && b->region->last == b) b->region->last = n;
  // Linked after b.
  n->h.link = b->h.link;
  n->prev = b;
  b->h.link = &n->h;
  b->flags_a &= ~kBlockLoopLast;
  n->flags_a &= ~kBlockLoopTop;
  // The loop marks of the block's end move to n: it is now the block
  // that enters the next loop, or ends the loop the block ended.
  for (const uint32_t mark : {kBlockBackTarget, kBlockLoopInit}) {
    if (b->flags_a & mark) b->flags_a &= ~mark;
    else n->flags_a &= ~mark;
  }
  if (p) retarget_nests(reinterpret_cast<IodRec*>(p->iods), b, n);
  if (b->flags_a & kBlockJoin) {
    b->flags_a &= ~kBlockJoin;
    if (p) p->end_block = &n->h;
  } else {
    n->flags_a &= ~kBlockJoin;
  }
  if (OudRec* next = next_block(n)) next->prev = n;
  else if (p) p->last_block = &n->h;
  // n's operations: those after the call, behind a sid.
  GenRec* old_end = last_op(b);
  GenRec* head = after;
  if (after->h.code != kSid) {
    head = sid_copy(run, m.last_sid);
    head->h.link = &after->h;
    after->prev = &head->h;
  }
  head->prev = nullptr;
  n->first_op = &head->h;
  n->last_op = &old_end->h;
  GenRec* efu = new_marker(run, kEfu);
  call->h.link = &efu->h;
  efu->prev = &call->h;
  efu->h.link = nullptr;
  b->last_op = &efu->h;
  if (!keep_code) call->h.code = kCont;
  return n;
}

}  // namespace cc
