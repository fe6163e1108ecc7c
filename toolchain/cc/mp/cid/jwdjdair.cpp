/*
 * Walks the operations of all procedures and adds the loop weight of the enclosing block to the id
 * field of each variable, descriptor and compiler variable they use. aw_prepare first resets the
 * variables of every scope, then sends the active operands through aw_operand, which recurses into
 * address parts and lists. The walk leaves entries and descriptors in the collect record, and only
 * when it is complete are they grouped, raised by call counts and chained. The current procedure,
 * the current loop weight and g_pass are shared state that the helpers read, so they must be set
 * before an operand is weighed.
 */
#include "toolchain/cc/mp/cid/jwdjdair.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "toolchain/cc/common/ir/ir_arrays.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/cid/cid_records.h"
#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/dataflow/gen_operands.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/unit/variable_marks.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The largest int16_t. Weights stop here so that a heavily used item cannot wrap to a negative
// value and be taken for the untracked mark -1.
constexpr int32_t kWeightLimit = 32767;
constexpr uint16_t kCallpe = 96, kCallSecond = 608, kVcallpe = 352;
constexpr unsigned kVload = 257, kVstore = 258, kVloadSecond = 769, kVstoreSecond = 770;
constexpr int32_t kVflagsPointerList = 0x1000;

// The sum is formed in 32 bits and then capped: 32760 + 16 gives 32767. Callers rule out -1 first,
// because -1 + 1 would turn an untracked item into a tracked one of weight 0.
int16_t add_weight(int32_t weight, int32_t by) { return static_cast<int16_t>(std::min(weight + by, kWeightLimit)); }

// No constructor runs, so T must be valid as all zero bytes; the lists built here rely on that for
// null links and empty flags.
template <typename T>
T* local_new(CcRun& run) {
  return static_cast<T*>(local_zalloc_host(run.pools, sizeof(T)));
}

// Lives on the stack of aw_prepare. The up-level set and the own list start afresh for each
// procedure, while weighed_prgs lasts for the pass, so a prg is listed only under the first
// procedure that uses it.
struct PassState {
  std::unordered_set<const IrRecord*> uplevel_seen;  // the current procedure's up-level items
  std::unordered_set<const IrRecord*> weighed_prgs;
  AddressTaken* own = nullptr;                      // the current procedure's address-taken list
};

// Per run of the pass; the pass does not nest.
PassState* g_pass = nullptr;

// The set lets each item in once per procedure, however often it is used. g_pass must be set,
// which holds only while aw_prepare runs.
void add_uplevel(CcRun& run, IrRecord* item) {
  PudRec* p = run.mp.cur_pud;
  if (!p || !g_pass->uplevel_seen.insert(item).second) return;
  auto* n = reinterpret_cast<UplevelNode*>(local_zalloc_host(run.pools, sizeof(UplevelNode)));
  n->h.kind = kKindUplevel;
  n->item = item;
  // The field is untyped. Here it heads a list of nodes; av_build later stores a bit vector in it,
  // so the list has to be read before that.
  n->h.link = static_cast<IrRecord*>(p->uplevel);
  p->uplevel = n;
}

// Null and records of other kinds give false, so index and offset can be passed unchecked.
bool volatile_var(const IrRecord* r) {
  return r && r->kind == kKindVar && (reinterpret_cast<const VarRec*>(r)->vflags & kVarVolatile);
}

// Adds one entry per use, at the tail, so the grouping meets the entries in walk order. The scope
// comes from basepointback, which aw_init_var must have filled in before.
void add_access(CcRun& run, const GenRec* g, MemRefRec* m, VarRec* base, unsigned operand) {
  MpsCollect& c = run.mp.mps.collect;
  auto* e = local_new<AccessEntry>(run);
  e->descriptor = m;
  e->base = base;
  e->scope = base->basepointback;
  const unsigned code = g->h.code;
  // Operand 0 gets no argument mark. Zero is also what aw_operand passes for a descriptor it
  // reached through a list and did not find among the operation's own operands.
  if ((code == kCallpe || code == kCallSecond) && operand > 0) e->flags |= kAccessArgument;
  if (code == kVload || code == kVstore || code == kVloadSecond || code == kVstoreSecond) e->flags |= kAccessVector;
  if (c.accesses_tail) c.accesses_tail->next = e;
  else c.accesses = e;
  c.accesses_tail = e;
}

void weigh_descriptor(CcRun& run, const GenRec* g, MemRefRec* m, unsigned operand) {
  MpState& mp = run.mp;
  const uint16_t w = mp.mps.collect.loop_weight;
  IrRecord* base = m->base;
  // The front end's axd holds an address; a bxd without a variable base
  // reaches absolute memory: both are accesses through a pointer.
  const bool through_pointer = m->h.kind != kKindBxd || !base || base->kind != kKindVar;
  // One volatile part is enough to make the whole descriptor untracked. The tests for -1 further
  // down then keep any weight from being added to it.
  const bool untracked = (m->marks & kRefV) || volatile_var(m->index) || volatile_var(m->offset) ||
                         (!through_pointer && volatile_var(base));
  if (untracked) {
    m->cid = -1;
  } else if (!through_pointer && reinterpret_cast<VarRec*>(base)->cid != -1) {
    // A base that is itself untracked gets no entry, yet the descriptor still gains its weight
    // below.
    add_access(run, g, m, reinterpret_cast<VarRec*>(base), operand);
  }
  if (through_pointer && !untracked) {
    // Listing depends on the switches, and by a different rule for operations above
    // kSecondCodeSet. pointer_access is set either way, because the alias vectors must show that
    // memory is reached through pointers even if no chain is built.
    const bool listed = g->h.code <= kSecondCodeSet
                            ? (mp.sw.mp_popt_a || ((mp.sw.mp_vflags & kVflagsPointerList) && (m->flags & 0x01)))
                            : (mp.sw.mp_popt_a && !mp.sw.mp_opt_ap);
    if (listed) mp.mps.collect.descriptors.push_back(&m->h);
    mp.mps.collect.pointer_access = true;
  }
  if (m->cid != -1) {
    m->cid = add_weight(m->cid, w);
    if (!through_pointer && reinterpret_cast<VarRec*>(base)->basepointback != &run.mp.cur_pud->h)
      add_uplevel(run, base);
  }
  // The variable a bxd lies in is weighed too: it takes an id of its
  // storage group, and a store to a global reaches the memory item
  // through it.
  if (!through_pointer && !untracked) aw_weigh_var(run, reinterpret_cast<VarRec*>(base));
  // Index, offset and extra are values read in their own right, so they are weighed even when the
  // descriptor is untracked.
  aw_operand(run, g, m->index);
  aw_operand(run, g, m->offset);
  if (m->flags & kRefHasExtra) aw_operand(run, g, m->extra);
  // The address an axd holds is a value read.
  if (m->h.kind != kKindBxd && base && base->kind != kKindTed) aw_operand(run, g, base);
}

void weigh_list(CcRun& run, const GenRec* g, AadRec* a) {
  aw_operand(run, g, a->object);
  aw_operand(run, g, a->head2);
  for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
    aw_operand(run, g, e->value);
    aw_operand(run, g, e->second);
    aw_operand(run, g, e->nested);
  }
}

// Weight is added at every use, but the mark and the list entry are made only at the first.
void weigh_prg(CcRun& run, PrgRec* p) {
  if (p->cid == -1) return;
  p->cid = add_weight(p->cid, run.mp.mps.collect.loop_weight);
  if (!g_pass->weighed_prgs.insert(&p->h).second) return;
  p->flags |= kPrgReferenced;
  // A reference to the field in g_pass, so the list created at the first prg is seen by later
  // ones. A procedure without a newly met prg keeps null and is not linked in.
  AddressTaken*& own = g_pass->own;
  if (!own) {
    own = local_new<AddressTaken>(run);
    own->proc = run.mp.cur_pud;
  }
  auto* item = local_new<AddressTakenItem>(run);
  item->item = &p->h;
  item->next = own->items;
  own->items = item;
}

void init_scope_vars(IrRecord* list, IrRecord* scope) {
  for (IrRecord* r = list; r; r = r->link)
    if (r->kind == kKindVar) aw_init_var(reinterpret_cast<VarRec*>(r), scope);
}

// Step 5: the entries grouped by the scope of their base, and within a
// group by base.
void group_accesses(CcRun& run) {
  // The maps find the group and the node of an entry, and the tail maps let each chain grow at its
  // end. For uses of A, B, A with both bases in one scope, the group chain is A, B, A, node A
  // holds the first and third entry and node B the second.
  MpsCollect& c = run.mp.mps.collect;
  std::unordered_map<const IrRecord*, AccessGroup*> groups;
  std::unordered_map<const IrRecord*, GroupNode*> nodes;
  std::unordered_map<const GroupNode*, AccessEntry*> node_tail;
  AccessGroup* last_group = nullptr;
  GroupNode* last_node = nullptr;
  std::unordered_map<const AccessGroup*, AccessEntry*> group_tail;
  for (AccessEntry* e = c.accesses; e; e = e->next) {
    // A new key yields a null pointer, and the reference stays valid when the map grows, so
    // assigning to g also fills the map.
    AccessGroup*& g = groups[e->scope];
    if (!g) {
      g = local_new<AccessGroup>(run);
      g->scope = e->scope;
      if (last_group) last_group->next = g;
      else c.accgroups = g;
      last_group = g;
    }
    if (AccessEntry*& t = group_tail[g]) {
      t->group_next = e;
      t = e;
    } else {
      g->first = t = e;
    }
    GroupNode*& n = nodes[&e->base->h];
    if (!n) {
      n = local_new<GroupNode>(run);
      n->base = e->base;
      n->scope = e->scope;
      // This set of kinds differs from that of aggregate_var in jwdjdbvt.cpp, which also takes
      // kDkChar; a change to one does not carry over to the other.
      const unsigned k = e->base->h.data_kind;
      if (k == kDkC8 || k == kDkC16 || k == kDkC32 || k == kDkStruct || k == kDkUnion ||
          (e->base->flag_word & kVarWAggregate))
        n->flags |= kNodeAggregate;
      if (last_node) last_node->next = n;
      else c.groupnodes = n;
      last_node = n;
    }
    if (AccessEntry*& t = node_tail[n]) {
      t->base_next = e;
      t = e;
    } else {
      n->first = t = e;
    }
  }
}

// Step 8: the listed descriptors through pointers, chained by equal
// base (descriptors on temporaries form one chain).
void chain_descriptors(CcRun& run) {
  MpsCollect& c = run.mp.mps.collect;
  std::unordered_map<const IrRecord*, DescriptorChain*> chains;
  DescriptorChain* last = nullptr;
  for (IrRecord* r : c.descriptors) {
    auto* m = reinterpret_cast<MemRefRec*>(r);
    // Descriptors with no base at all also get the null key and so join the chain of the
    // temporaries.
    const IrRecord* key = m->base && m->base->kind == kKindStd ? nullptr : m->base;
    DescriptorChain*& ch = chains[key];
    if (!ch) {
      ch = local_new<DescriptorChain>(run);
      ch->base = m->base;
      if (last) last->next = ch;
      else c.chains = ch;
      last = ch;
    }
    // Room grows 4, 8, 16: the fifth descriptor moves the first four into an array of eight.
    if (ch->count == ch->room) {
      const uint32_t room = ch->room ? ch->room * 2 : 4;
      auto** items = static_cast<MemRefRec**>(local_zalloc_host(run.pools, room * sizeof(MemRefRec*)));
      std::copy(ch->items, ch->items + ch->count, items);
      ch->items = items;
      ch->room = room;
    }
    ch->items[ch->count++] = m;
    if (!ch->first) ch->first = m;
  }
}

}  // namespace

// Level 0 gives 1, level 3 gives 8 and level 14 gives 16384. From level 15 the shift would give
// 32768, which no int16_t holds, so the limit is returned.
uint16_t aw_loop_weight(const IrRecord* region) {
  if (!region || region->kind != kKindScr) return 0;
  const uint16_t level = reinterpret_cast<const ScrRec*>(region)->level;
  return level < 15 ? static_cast<uint16_t>(1u << level) : uint16_t{kWeightLimit};
}

// The scope stored here is what later tells an own variable from an up-level one.
void aw_init_var(VarRec* v, IrRecord* scope) {
  const bool untracked = v->area == kAreaSp || v->area == kAreaFp || (v->flags1 & kVar1NotPlain) ||
                         (v->flags2 & kVar2Constant) || (v->vflags & kVarVolatile);
  v->cid = untracked ? -1 : 0;
  v->aliasbvd = nullptr;
  v->basepointback = scope;
}

// Variables of the unit have the unit as owner and so count as up-level in any procedure. Literals
// are weighed but not listed.
void aw_weigh_var(CcRun& run, VarRec* v) {
  if (v->cid == -1) return;
  v->cid = add_weight(v->cid, run.mp.mps.collect.loop_weight);
  if (!(v->flag_word & kVarWLiteral) && run.mp.cur_pud && v->basepointback != &run.mp.cur_pud->h)
    add_uplevel(run, &v->h);
}

void aw_operand(CcRun& run, const GenRec* g, IrRecord* o) {
  if (!o) return;
  switch (o->kind) {
    case kKindVar: aw_weigh_var(run, reinterpret_cast<VarRec*>(o)); break;
    case kKindPrg: weigh_prg(run, reinterpret_cast<PrgRec*>(o)); break;
    case kKindBxd:
    case kKindAxd:
    case kKindExd: {
      // If the descriptor stands in several positions, the last one counts.
      unsigned operand = 0;
      for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i)
        if (g->operands()[i] == o) operand = i;
      weigh_descriptor(run, g, reinterpret_cast<MemRefRec*>(o), operand);
      break;
    }
    case kKindAad: weigh_list(run, g, reinterpret_cast<AadRec*>(o)); break;
    case kKindSzd: {
      auto* z = reinterpret_cast<SzdRec*>(o);
      for (unsigned i = 0; i < z->count; ++i)
        if (z->entries()[i] && z->entries()[i]->h.kind == kKindVar) aw_operand(run, g, &z->entries()[i]->h);
      break;
    }
    case kKindSfd: {
      auto* z = reinterpret_cast<SfdRec*>(o);
      for (unsigned i = 0; i < z->count; ++i)
        if (z->entries()[i] && z->entries()[i]->h.kind == kKindVar) aw_operand(run, g, &z->entries()[i]->h);
      break;
    }
    case kKindCtd: {
      auto* c = reinterpret_cast<CtdRec*>(o);
      aw_operand(run, g, reinterpret_cast<IrRecord*>(c->first_std));
      aw_operand(run, g, reinterpret_cast<IrRecord*>(c->second_std));
      break;
    }
    default: break;
  }
}

void aw_prepare(CcRun& run) {
  MpState& mp = run.mp;
  MpsCollect& c = mp.mps.collect;
  CudRec* unit = mp.unit;
  PassState pass;
  g_pass = &pass;
  c.addrtaken = nullptr;
  c.descriptors.clear();
  c.pointer_access = false;
  // The unit scope.
  if (unit->special_vars[0] && unit->special_vars[0]->kind == kKindVar)
    reinterpret_cast<VarRec*>(unit->special_vars[0])->cid = 0;
  if (unit->special_vars[1] && unit->special_vars[1]->kind == kKindVar)
    reinterpret_cast<VarRec*>(unit->special_vars[1])->cid = -1;
  for (IrRecord* r = unit->unresolved; r; r = r->link)
    if (r->kind == kKindVar) reinterpret_cast<VarRec*>(r)->cid = -1;
  init_scope_vars(unit->vars, &unit->h);
  init_scope_vars(unit->objects, &unit->h);
  init_scope_vars(unit->vector_vars, &unit->h);
  PudRec* saved = mp.cur_pud;
  for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
    // Counts are cleared for all procedures before any is walked, since a call may name a
    // procedure that comes later. The same holds for the variables' id fields.
    p->call_count = 0;
    each_variable(p, [&](VarRec* v) { aw_init_var(v, &p->h); });
    for (IrRecord* r = p->prgs; r; r = r->link)
      if (r->kind == kKindPrg) {
        auto* g = reinterpret_cast<PrgRec*>(r);
        g->cid = 0;
        g->flags &= static_cast<uint8_t>(~kPrgReferenced);
      }
    MarkVariableUses(run, p);
  }
  AddressTaken* last_taken = nullptr;
  for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
    mp.cur_pud = p;
    p->uplevel = nullptr;
    pass.uplevel_seen.clear();
    pass.own = nullptr;
    c.loop_weight = 1;
    const IrRecord* previous_region = nullptr;
    // The first block needs its own test: with a null region it would equal the initial
    // previous_region and keep weight 1 where 0 is due.
    bool first = true;
    for (OudRec* b = first_block(p); b; b = next_block(b)) {
      const IrRecord* region = b->region ? &b->region->h : nullptr;
      if (first || region != previous_region) c.loop_weight = aw_loop_weight(region);
      first = false;
      previous_region = region;
      // Weight 0 skips the block whole, so neither its operands nor its calls count.
      if (c.loop_weight == 0) continue;
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        if (df_entry(g).mode == kDfNone) continue;
        GenDesc d;
        GenOperandDescriptor(run, g, d);
        for (unsigned i = 0; i < d.count; ++i)
          if (d.op[i].flags & kOdActive) aw_operand(run, g, d.op[i].object);
        const unsigned code = g->h.code;
        // A callee that is neither a pud nor an erd gives no target, and that call is not counted.
        // A call in a loop of level 2 adds 4 to its target.
        if (code == kCallpe || code == kVcallpe) {
          IrRecord* callee = gen_operand(g, 1);
          PudRec* target = callee && callee->kind == kKindPud ? reinterpret_cast<PudRec*>(callee)
                           : callee && callee->kind == kKindErd ? reinterpret_cast<ErdRec*>(callee)->pud
                                                                : nullptr;
          if (target) target->call_count = static_cast<uint16_t>(std::min(target->call_count + c.loop_weight, kWeightLimit));
        }
      }
    }
    if (pass.own) {
      if (last_taken) last_taken->next = pass.own;
      else c.addrtaken = pass.own;
      last_taken = pass.own;
    }
  }
  mp.cur_pud = saved;
  group_accesses(run);
  // Steps 6 and 7: the call counts weigh the callee's items.
  for (AccessGroup* g = c.accgroups; g; g = g->next) {
    if (!g->scope || g->scope->kind != kKindPud) continue;
    // The count is that of the procedure owning the base, and it is added once per entry: a
    // descriptor of weight 2 with two entries and a count of 8 ends at 2 + 8 + 8 = 18.
    const uint16_t n = reinterpret_cast<PudRec*>(g->scope)->call_count;
    if (!n) continue;
    for (AccessEntry* e = g->first; e; e = e->group_next)
      if (e->descriptor->cid > 0) e->descriptor->cid = add_weight(e->descriptor->cid, n);
  }
  for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
    if (!p->call_count) continue;
    each_variable(p, [&](VarRec* v) {
      if (v->cid > 0) v->cid = add_weight(v->cid, p->call_count);
    });
    // Up-level items gain the count of each called procedure that uses them, besides that of their
    // owner. Items at 0 are unused and stay so.
    for (auto* n = static_cast<UplevelNode*>(p->uplevel); n; n = reinterpret_cast<UplevelNode*>(n->h.link)) {
      IrRecord* item = n->item;
      if (item->kind == kKindVar && reinterpret_cast<VarRec*>(item)->cid > 0)
        reinterpret_cast<VarRec*>(item)->cid = add_weight(reinterpret_cast<VarRec*>(item)->cid, p->call_count);
    }
  }
  chain_descriptors(run);
  // The state is a local of this function, so the pointer must not outlive the call.
  g_pass = nullptr;
}

}  // namespace cc
