#include "toolchain/cc/mp/inline/inline_copy.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/mp/inline/inline_ir.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// What the copy does with an operand, by its record kind.
enum class MapAction : uint8_t {
  kSelf,        // shared: constants, references, routines, type records
  kVariable,    // the parameter map, else the variable map
  kTemporary,   // a new temporary per callee temporary
  kBlock,       // the block map
  kMemRef,      // a copy with its parts mapped
  kArguments,   // a new argument list, the values mapped
  kJumpTable,   // a copy with the targets mapped
  kLoopNode,    // the loop-node map: the callee's tree head is the call's nest
  kSource,      // a source position
  kNone,        // dropped
  kInvalid,     // none of the callee's operands can be one
};

struct MapRow {
  uint8_t kind;
  MapAction action;
};

inline constexpr MapRow kMapRows[] = {
    // Shared records.
    {kKindPud, MapAction::kSelf}, {kKindErd, MapAction::kSelf}, {kKindInd, MapAction::kSelf},
    {kKindLbd, MapAction::kSelf}, {kKindCnt, MapAction::kSelf}, {kKindVtd, MapAction::kSelf},
    {kKindArd, MapAction::kSelf}, {kKindUld, MapAction::kSelf}, {kKindTed, MapAction::kSelf},
    // The callee's own objects.
    {kKindVar, MapAction::kVariable}, {kKindStd, MapAction::kTemporary}, {kKindPrg, MapAction::kTemporary},
    {kKindOud, MapAction::kBlock}, {kKindSib, MapAction::kSource},
    // Records holding operands of their own.
    {kKindBxd, MapAction::kMemRef}, {kKindAxd, MapAction::kMemRef}, {kKindExd, MapAction::kMemRef},
    {kKindAad, MapAction::kArguments}, {kKindBtl, MapAction::kJumpTable},
    // Sizes and fields: this front end puts no callee object in them.
    {kKindSzd, MapAction::kSelf}, {kKindSfd, MapAction::kSelf},
    // What the copy never meets: the selection refuses bodies that hold them.
    {kKindMrd, MapAction::kInvalid}, {kKindCtd, MapAction::kInvalid}, {kKindVct, MapAction::kInvalid},
    // The loop structure.
    {kKindIod, MapAction::kLoopNode},
};

MapAction action_of(const IrRecord* o) {
  for (const MapRow& r : kMapRows)
    if (r.kind == o->kind) return r.action;
  return MapAction::kSelf;
}

// The operations whose meaning is tied to the callee's own frame or
// entry, or that the copy does not rewrite: a body with one stays a call.
bool copyable_code(unsigned code) {
  if (code >= 112 && code <= 126) return false;  // the incoming argument area
  switch (code) {
    case 136: case 139: case 140: case 141:      // argument area writes
    case kGenPutstr:                             // a structure result
    case 153: case 155: case 156: case 157:      // computed and external jumps
    case 180: case 183: case 184:                // barriers and inline assembler
    case 192: case 193:                          // frame allocation
      return false;
    default: return code < kSecondCodeSet;
  }
}

bool copyable_operand(const IrRecord* o) {
  if (!o) return true;
  if (action_of(o) == MapAction::kInvalid) return false;
  if (o->kind == kKindBxd || o->kind == kKindAxd || o->kind == kKindExd) {
    const auto* m = reinterpret_cast<const MemRefRec*>(o);
    for (const IrRecord* part : {m->base, m->index, m->offset, m->extra})
      if (!copyable_operand(part)) return false;
  } else if (o->kind == kKindAad) {
    for (const AaeRec* e = reinterpret_cast<const AadRec*>(o)->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link))
      if (!copyable_operand(e->value) || !copyable_operand(e->second) || e->nested) return false;
  }
  return true;
}

GenRec* new_gen(CcRun& run, unsigned code) {
  auto* g = reinterpret_cast<GenRec*>(
      ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + gen_operand_count(code) * sizeof(IrRecord*)));
  g->h.code = static_cast<uint16_t>(code);
  return g;
}

struct BodyCopy {
  CcRun& run;
  PudRec* caller;
  PudRec* callee;
  OudRec* after;       // the block the copied body falls into
  IodRec* nest;        // the loop nest of the call
  IrRecord* result;    // the call's result operand, none when unused
  std::unordered_map<const IrRecord*, IrRecord*> map;  // callee object -> its copy
  std::vector<std::pair<VarRec*, IrRecord*>> assignments;  // parameter copy <- argument

  VarRec* copy_variable(const VarRec* v) {
    VarRec* c = make_variable(run.ir, v->h.data_kind, v->name, kAreaAutomatic, kVkAutomatic);
    const uint32_t serial = c->h.serial, number = c->number;
    std::memcpy(static_cast<void*>(c), v, sizeof(VarRec));
    c->h.serial = serial;
    c->number = number;
    c->area = kAreaAutomatic;
    c->var_kind = kVkAutomatic;
    c->flag_word &= ~(kVarWParameter | (1u << 7));
    c->arg_reg = kVarArgNone;
    c->reg = -1;
    c->cid = -1;
    c->frame_offset = 0;
    c->basepointback = c->aliasbvd = nullptr;
    if (v->var_kind == kVkDummy && v->h.data_kind < sizeof kDataKinds / sizeof kDataKinds[0]) {
      c->size = static_cast<uint16_t>(kDataKinds[v->h.data_kind].size);
      c->object_size = c->size;
    }
    c->owner = caller->owner;
    c->h.link = caller->vars;
    caller->vars = &c->h;
    return c;
  }

  // Every parameter gets a local of its own, assigned from its argument
  // before the body: the argument may be changed by the body, the
  // parameter by the callee, and neither may see the other.
  void bind_parameters(const AadRec* args) {
    const AaeRec* e = args ? args->entries : nullptr;
    for_each_parameter(callee, [&](VarRec* v) {
      VarRec* c = copy_variable(v);
      map[&v->h] = &c->h;
      if (e) {
        assignments.emplace_back(c, e->value);
        e = reinterpret_cast<const AaeRec*>(e->h.link);
      }
    });
  }

  IrRecord* mapped(IrRecord* o) {
    if (!o) return nullptr;
    switch (action_of(o)) {
      case MapAction::kSelf:
      case MapAction::kNone: return o;
      case MapAction::kInvalid:
        mp_consistency_stop(run, "jwdjpxcb", 231, "invalid bo code(%#x)\n", static_cast<unsigned>(o->kind));
      default: break;
    }
    if (auto it = map.find(o); it != map.end()) return it->second;
    IrRecord* c = o;
    switch (action_of(o)) {
      case MapAction::kVariable: {
        const auto* v = reinterpret_cast<const VarRec*>(o);
        // Every automatic of the callee gets its own copy, read-only ones
        // too: the callee's frame is not there.
        if (v->var_kind == kVkAutomatic || v->var_kind == kVkDummy) c = &copy_variable(v)->h;
        break;
      }
      case MapAction::kTemporary: {
        StdRec* t = new_std(run, o->data_kind);
        if (o->kind == kKindStd) {
          const auto* s = reinterpret_cast<const StdRec*>(o);
          t->flags = s->flags;
          t->uses = s->uses;
        }
        c = &t->h;
        break;
      }
      case MapAction::kBlock: {
        const auto* b = reinterpret_cast<const OudRec*>(o);
        OudRec* n = new_block(b);
        map[o] = &n->h;
        n->iod = b->iod ? reinterpret_cast<IodRec*>(mapped(&b->iod->h)) : nest;
        return &n->h;
      }
      case MapAction::kLoopNode: {
        auto* d = reinterpret_cast<IodRec*>(ir_new_record(run.ir, kKindIod, o->data_kind, sizeof(IodRec)));
        const uint32_t serial = d->h.serial;
        std::memcpy(static_cast<void*>(d), o, sizeof(IodRec));
        d->h.serial = serial;
        map[o] = &d->h;
        const auto node = [&](IodRec* x) { return x ? reinterpret_cast<IodRec*>(mapped(&x->h)) : nullptr; };
        const auto block = [&](OudRec* x) { return x ? reinterpret_cast<OudRec*>(mapped(&x->h)) : nullptr; };
        d->parent = node(d->parent);
        d->forward = node(d->forward);
        d->child = node(d->child);
        d->last_child = node(d->last_child);
        d->link2 = node(d->link2);
        d->loopinit = block(d->loopinit);
        d->top = block(d->top);
        d->last = block(d->last);
        d->var = mapped(d->var);
        d->inc = mapped(d->inc);
        d->bound = mapped(d->bound);
        d->scr = nullptr;
        if (nest) d->level = static_cast<uint16_t>(d->level + nest->level);
        return &d->h;
      }
      case MapAction::kMemRef: {
        auto* m = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, o->kind, o->data_kind, sizeof(MemRefRec)));
        const uint32_t serial = m->h.serial;
        std::memcpy(static_cast<void*>(m), o, sizeof(MemRefRec));
        m->h.serial = serial;
        map[o] = &m->h;
        m->base = mapped(m->base);
        m->index = mapped(m->index);
        m->offset = mapped(m->offset);
        m->extra = mapped(m->extra);
        return &m->h;
      }
      case MapAction::kArguments: {
        const auto* a = reinterpret_cast<const AadRec*>(o);
        auto* n = reinterpret_cast<AadRec*>(ir_new_record(run.ir, kKindAad, o->data_kind, sizeof(AadRec)));
        const uint32_t serial = n->h.serial;
        std::memcpy(static_cast<void*>(n), a, sizeof(AadRec));
        n->h.serial = serial;
        AaeRec** tail = &n->entries;
        for (const AaeRec* e = a->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link)) {
          auto* ce = reinterpret_cast<AaeRec*>(ir_new_record(run.ir, kKindAae, e->h.data_kind, sizeof(AaeRec)));
          const uint32_t es = ce->h.serial;
          std::memcpy(static_cast<void*>(ce), e, sizeof(AaeRec));
          ce->h.serial = es;
          ce->h.link = nullptr;
          ce->value = mapped(e->value);
          ce->second = mapped(e->second);
          *tail = ce;
          tail = reinterpret_cast<AaeRec**>(&ce->h.link);
        }
        n->object = mapped(a->object);
        n->head2 = mapped(a->head2);
        c = &n->h;
        break;
      }
      case MapAction::kJumpTable: {
        const auto* t = reinterpret_cast<const BtlRec*>(o);
        BtlRec* n = make_jump_table(run.ir, t->count);
        map[o] = &n->h;
        for (unsigned i = 0; i <= t->count; ++i)
          n->targets()[i] = reinterpret_cast<OudRec*>(mapped(&t->targets()[i]->h));
        return &n->h;
      }
      case MapAction::kSource: {
        // A plain line position is shared; a declaration, a label or the
        // end of the procedure belongs to the callee alone.
        const auto* sib = reinterpret_cast<const SibRec*>(o);
        c = sib->line_kind == kSibKindLine ? o : nullptr;
        break;
      }
      default: break;
    }
    map[o] = c;
    return c;
  }

  OudRec* new_block(const OudRec* b) {
    auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
    const uint32_t serial = n->h.serial;
    std::memcpy(static_cast<void*>(n), b, sizeof(OudRec));
    n->h.serial = serial;
    n->h.link = nullptr;
    n->prev = nullptr;
    n->label = ++run.ir.block_number;
    n->first_op = n->last_op = nullptr;
    n->successors = nullptr;
    n->predecessors = nullptr;
    n->successor_count = n->predecessor_count = 0;
    n->region = nullptr;
    n->region_next = nullptr;
    n->def = n->ref = n->dbr = n->box = nullptr;
    n->next2 = nullptr;
    n->nest = nullptr;
    n->dfn = 0;
    n->idom = nullptr;
    n->work = nullptr;
    // The callee's exit is not the caller's.
    n->flags_a &= ~kBlockJoin;
    return n;
  }

  void append(OudRec* b, GenRec* g) {
    g->prev = b->last_op;
    g->h.link = nullptr;
    if (b->last_op) b->last_op->link = &g->h;
    else b->first_op = &g->h;
    b->last_op = &g->h;
  }

  GenRec* copy_gen(const GenRec* g) {
    const unsigned n = gen_operand_count(g->h.code);
    GenRec* c = new_gen(run, g->h.code);
    const uint32_t serial = c->h.serial;
    std::memcpy(static_cast<void*>(c), g, sizeof(GenRec) + n * sizeof(IrRecord*));
    c->h.serial = serial;
    for (unsigned i = 0; i < n; ++i) c->operands()[i] = mapped(g->operands()[i]);
    if (n && c->operands()[0] && c->operands()[0]->kind == kKindStd)
      reinterpret_cast<StdRec*>(c->operands()[0])->def = &c->h;
    return c;
  }

  GenRec* jump_after() {
    GenRec* j = new_gen(run, kGenGoto);
    j->operands()[0] = &after->h;
    after->flags_a |= kBlockNeedsLabel;
    return j;
  }

  // CopyGenForInline: the copy of one operation, or none.
  GenRec* copy_for_inline(const GenRec* g, bool last_block) {
    switch (g->h.code) {
      case kGenPutdfv: {
        IrRecord* value = mapped(gen_operand(g, 1));
        if (!result || result == value) {
          if (value && value->kind == kKindStd && reinterpret_cast<StdRec*>(value)->uses)
            --reinterpret_cast<StdRec*>(value)->uses;
          return nullptr;
        }
        if (result->kind == kKindCnt) return nullptr;
        GenRec* m = new_gen(run, kGenMove);
        m->h.data_kind = g->h.data_kind;
        m->flags = kGenCompilerMade;
        m->operands()[0] = result;
        m->operands()[1] = value;
        return m;
      }
      // The exit block's return falls into the block after the body; a
      // return written in place elsewhere jumps there.
      case kGenReturn: return last_block ? nullptr : jump_after();
      default: return copy_gen(g);
    }
  }

  // The parameters' copies take their arguments at the head of the body.
  void assign_parameters(OudRec* first) {
    GenRec* at = first_op(first);
    while (at && at->h.code == kGenSid && next_op(at) && next_op(at)->h.code == kGenSid) at = next_op(at);
    for (auto& [param, arg] : assignments) {
      const bool memory = arg->kind == kKindBxd || arg->kind == kKindAxd || arg->kind == kKindExd;
      IrRecord* value = arg;
      if (memory || (arg->data_kind != param->h.data_kind && arg->kind != kKindStd)) {
        StdRec* t = new_std(run, arg->data_kind);
        t->uses = 1;
        GenRec* l = gen_insert(run, first, at, false, memory ? kGenLoad : kGenMove);
        l->h.data_kind = arg->data_kind;
        l->operands()[0] = &t->h;
        l->operands()[1] = arg;
        t->def = &l->h;
        at = l;
        value = &t->h;
      }
      if (value->data_kind != param->h.data_kind) {
        StdRec* t = new_std(run, param->h.data_kind);
        t->uses = 1;
        GenRec* cv = gen_insert(run, first, at, false, kGenConv);
        cv->h.data_kind = value->data_kind;
        cv->operands()[0] = &t->h;
        cv->operands()[1] = value;
        cv->extra = &var_by_id(run.ir, param->h.data_kind)->h;
        t->def = &cv->h;
        at = cv;
        value = &t->h;
      }
      GenRec* mv = gen_insert(run, first, at, false, kGenMove);
      mv->h.data_kind = param->h.data_kind;
      mv->operands()[0] = &param->h;
      mv->operands()[1] = value;
      at = mv;
    }
  }
};

}  // namespace

bool InlineBodyCopyable(const PudRec* callee) {
  for (const OudRec* b = first_block(callee); b; b = next_block(b))
    for (const GenRec* g = first_op(b); g; g = next_op(g)) {
      if (!copyable_code(g->h.code)) return false;
      // A call through a parameter would become a call through an
      // automatic, a shape the later stages lose the variable's value in.
      if (g->h.code == kGenCallpe)
        if (const IrRecord* t = gen_operand(g, 1); t && t->kind == kKindVar) {
          const uint8_t k = reinterpret_cast<const VarRec*>(t)->var_kind;
          if (k == kVkAutomatic || k == kVkDummy) return false;
        }
      for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i)
        if (!copyable_operand(g->operands()[i])) return false;
    }
  bool by_copy = false;
  for_each_parameter(callee, [&](VarRec* v) {
    const unsigned t = v->h.data_kind;
    by_copy = by_copy || t == kDkChar || t == kDkStruct || t == kDkNchar || t == kDkUnion;
  });
  return !by_copy;
}

OudRec* CopyInlineBody(CcRun& run, PudRec* caller, OudRec* call_block, InlineSite& site) {
  PudRec* callee = site.decision->callee;
  BodyCopy copy{run, caller, callee, next_block(call_block), nullptr, site.result, {}, {}};
  if (!copy.after) {
    // The call ended the chain: the body falls into a block of its own.
    copy.after = make_block(run.ir, caller);
    GenRec* sid = new_gen(run, kGenSid);
    GenRec* efu = new_gen(run, kGenEfu);
    copy.append(copy.after, sid);
    copy.append(copy.after, efu);
    caller->last_block = &copy.after->h;
  }
  copy.nest = call_block->iod ? call_block->iod : reinterpret_cast<IodRec*>(caller->iods);
  auto* head = reinterpret_cast<IodRec*>(callee->iods);
  if (head) copy.map[&head->h] = copy.nest ? &copy.nest->h : nullptr;
  copy.bind_parameters(site.args);
  OudRec* prev = call_block;
  OudRec* first = nullptr;
  for (const OudRec* b = first_block(callee); b; b = next_block(b)) {
    auto* n = reinterpret_cast<OudRec*>(copy.mapped(const_cast<IrRecord*>(&b->h)));
    const bool last = next_block(b) == nullptr;
    for (const GenRec* g = first_op(b); g; g = next_op(g))
      if (GenRec* c = copy.copy_for_inline(g, last)) copy.append(n, c);
    n->prev = prev;
    n->h.link = prev->h.link;
    prev->h.link = &n->h;
    if (OudRec* nx = next_block(n)) nx->prev = n;
    prev = n;
    if (!first) first = n;
  }
  if (first) copy.assign_parameters(first);
  // The callee's loops become loops of the call's nest, after its own.
  if (head && copy.nest) {
    copy.nest->op_count += head->op_count;
    IodRec** tail = &copy.nest->child;
    while (*tail) tail = &(*tail)->forward;
    *tail = head->child ? reinterpret_cast<IodRec*>(copy.mapped(&head->child->h)) : nullptr;
    for (IodRec* d = *tail; d; d = d->forward) {
      d->parent = copy.nest;
      if (!d->forward) copy.nest->last_child = d;
    }
  }
  if (caller->size_word + callee->size_word > 0xFFFF) caller->size_word = 0xFFFF;
  else caller->size_word = static_cast<uint16_t>(caller->size_word + callee->size_word);
  if (callee->flags_a & kPudAPassedOn) caller->flags_a |= kPudAPassedOn;
  return prev;
}

}  // namespace cc
