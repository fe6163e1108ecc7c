/*
 * Makes the records for machine types, names and procedures, and hands back an existing record
 * where one must stand for a given value. Type descriptors come from a hash on kind, size and
 * alignment or, when a policy changes a basic kind's alignment, from a cache per policy and kind.
 * types_ir_init has to run before the other type functions, which read the tables and switches it
 * sets. Procedures are new on each call and are linked into the tree that next_procedure walks.
 */
#include "toolchain/cc/common/ir/ir_descriptors.h"

#include <algorithm>
#include <cstring>

#include "toolchain/cc/common/ir/ir_constants.h"

namespace cc {

namespace {

constexpr uint32_t kErrKind = 0xF10000;

bool is_aggregate(unsigned k) { return k == kDkStruct || k == kDkUnion; }

TedRec* new_ted(IrState& ir, unsigned k, CntRec* size, uint8_t alignment) {
  auto* t = reinterpret_cast<TedRec*>(ir_new_record(ir, kKindTed, static_cast<uint8_t>(k), sizeof(TedRec)));
  t->size = size;
  t->align = alignment;
  return t;
}

// The size is hashed by its pointer, which works because constants are unique records. The bucket
// therefore depends on addresses, so nothing may rely on the order inside a chain.
unsigned ted_bucket(unsigned k, const CntRec* size, uint8_t alignment) {
  return static_cast<unsigned>((k + alignment + reinterpret_cast<uintptr_t>(size)) % kTedBuckets);
}

// Policy 4 acts as policy 2 when the first switch is on or the second off.
bool policy4_limits(const IrState& ir) { return ir.align_switch_1 || !ir.align_switch_2; }

}  // namespace

void types_ir_init(IrState& ir, uint8_t default_align, bool switch_1, bool switch_2) {
  std::memset(ir.ted_hash, 0, sizeof ir.ted_hash);
  std::memset(ir.policy_cache, 0, sizeof ir.policy_cache);
  ir.default_align = default_align ? default_align : 1;
  ir.align_switch_1 = switch_1;
  ir.align_switch_2 = switch_2;
  for (unsigned k = 0; k < kBasicTeds; ++k)
    ir.basic_ted[k] = ted_for(ir, k, int_const(ir, kDkI2, 0, kDataKinds[k].size), kDataKinds[k].align);
}

TedRec* var_by_id(IrState& ir, unsigned k) {
  if (k >= kBasicTeds) ir_internal_error(ir, kErrKind);
  return ir.basic_ted[k];
}

TedRec* ted_for(IrState& ir, unsigned k, CntRec* size, uint8_t alignment) {
  TedRec*& head = ir.ted_hash[ted_bucket(k, size, alignment)];
  for (TedRec* t = head; t; t = reinterpret_cast<TedRec*>(t->h.link))
    if (t->h.data_kind == k && t->size == size && t->align == alignment) return t;
  TedRec* t = new_ted(ir, k, size, alignment);
  t->h.link = reinterpret_cast<IrRecord*>(head);
  head = t;
  return t;
}

// An aggregate brings its own alignment, a basic kind starts from its descriptor's. Policy 2 caps
// it at 2, so 8 becomes 2 and 1 stays; 3 raises it to the default; 5 and 6 turn 0 into 1; 1
// changes nothing.
TedRec* ted_by_policy(IrState& ir, unsigned policy, unsigned k, CntRec* size, uint8_t alignment) {
  if (policy < 1 || policy > 6) ir_internal_error(ir, kErrKind);
  if (is_aggregate(k)) {
    uint8_t a = alignment;
    switch (policy) {
      case 2: a = std::min<uint8_t>(a, 2); break;
      case 3: a = std::max(a, ir.default_align); break;
      case 4: if (policy4_limits(ir)) a = std::min<uint8_t>(a, 2); break;
      case 5:
      case 6: if (a == 0) a = 1; break;
      default: break;
    }
    return ted_for(ir, k, size, a);
  }
  TedRec* basic = var_by_id(ir, k);
  uint8_t a = basic->align;
  switch (policy) {
    case 2: a = std::min<uint8_t>(a, 2); break;
    case 3: a = std::max(a, ir.default_align); break;
    case 4: if (policy4_limits(ir)) a = std::min<uint8_t>(a, 2); break;
    case 5:
    case 6: a = std::max<uint8_t>(a, 1); break;
    default: break;
  }
  // An unchanged alignment gives back the basic record itself. Otherwise the slot is filled once
  // and returned from then on, so the switches and the default alignment must not change after
  // first use.
  if (a == basic->align) return basic;
  TedRec*& cached = ir.policy_cache[policy - 1][k];
  if (!cached) cached = new_ted(ir, k, basic->size, a);
  return cached;
}

IfnRec* intern_name(IrState& ir, const char* chars, uint16_t length) {
  uint32_t hash = length;
  // Bytes count as signed, so 0xE9 subtracts 23. Stopping at a zero byte matches the key below, so
  // equal names share a bucket.
  for (uint16_t i = 0; i < length && chars[i]; ++i)
    hash += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(chars[i])));
  const unsigned b = hash % kNameBuckets;
  // Names are equal in their length and up to a zero byte, as the
  // windows compared them.
  std::string key(chars, strnlen(chars, length));
  key.append(reinterpret_cast<const char*>(&length), sizeof length);
  if (const auto found = ir.name_index.find(key); found != ir.name_index.end()) return found->second;
  auto* n = reinterpret_cast<IfnRec*>(ir_new_record(ir, kKindIfn, kDkChar, sizeof(IfnRec) + length + 1u));
  n->length = length;
  std::memcpy(n->text(), chars, length);
  ir.name_index.emplace(std::move(key), n);
  // The bucket's window of the unit's name list, as for the constants.
  IfnRec* last = ir.name_last[b];
  // A bucket's names form one unbroken run in the unit's list: a new run starts at the head, a
  // further name goes right after the run's last. Names from buckets A, B, A end up as B1, A1, A2.
  if (!last) {
    n->h.link = reinterpret_cast<IrRecord*>(ir.names);
    ir.names = n;
    if (!ir.names_tail) ir.names_tail = n;
    ir.name_first[b] = n;
  } else {
    n->h.link = last->h.link;
    last->h.link = reinterpret_cast<IrRecord*>(n);
    if (ir.names_tail == last) ir.names_tail = n;
  }
  ir.name_last[b] = n;
  return n;
}

void release_name_table(IrState& ir) {
  std::memset(ir.name_first, 0, sizeof ir.name_first);
  std::memset(ir.name_last, 0, sizeof ir.name_last);
  ir.name_index = {};
}

namespace {

PudRec* deepest_first(PudRec* p) {
  while (p && p->first_child) p = p->first_child;
  return p;
}

}  // namespace

// With roots A and E, B and D under A, and C under B, pre-order gives A B C D E and post-order C B
// D A E.
PudRec* next_procedure(const CudRec* unit, int order, const PudRec* current) {
  if (order == 0) {
    if (!current) return unit->first_procedure;
    if (current->first_child) return current->first_child;
    for (const PudRec* p = current; p; p = p->parent)
      if (next_sibling(p)) return next_sibling(p);
    return nullptr;
  }
  if (!current) return deepest_first(unit->first_procedure);
  if (next_sibling(current)) return deepest_first(next_sibling(current));
  return current->parent;
}

CudRec* make_unit(IrState& ir) {
  return reinterpret_cast<CudRec*>(ir_new_record(ir, kKindCud, 0, sizeof(CudRec)));
}

RoutineRec* unit_numbered_node(IrState& ir, CudRec* unit, uint16_t number, uint8_t kind) {
  IrRecord** at = &unit->numbered;
  // Nodes of one kind stay in falling order of number: with 9 and 5 present, 7 goes between them.
  // Other kinds in the list are stepped over.
  for (; *at; at = &(*at)->link) {
    if ((*at)->kind != kind) continue;
    auto* r = reinterpret_cast<RoutineRec*>(*at);
    if (r->number == number) return r;
    if (r->number < number) break;
  }
  auto* n = reinterpret_cast<RoutineRec*>(ir_new_record(ir, kind, 0, sizeof(RoutineRec)));
  n->number = number;
  n->h.link = *at;
  *at = &n->h;
  return n;
}

PudRec* make_procedure(IrState& ir, CudRec* unit, PudRec* parent, CntRec* name, uint8_t proc_kind) {
  auto* p = reinterpret_cast<PudRec*>(ir_new_record(ir, kKindPud, 0, sizeof(PudRec)));
  p->name = name;
  p->proc_kind = proc_kind;
  p->parent = parent;
  p->nest_level = parent ? static_cast<uint8_t>(parent->nest_level + 1) : 0;
  // Roots are appended through last_procedure; children are appended by walking the parent's
  // chain, so both keep the order of creation.
  if (!parent) {
    if (unit->last_procedure) unit->last_procedure->h.link = &p->h;
    else unit->first_procedure = p;
    unit->last_procedure = p;
    return p;
  }
  PudRec** slot = &parent->first_child;
  while (*slot) slot = reinterpret_cast<PudRec**>(&(*slot)->h.link);
  *slot = p;
  return p;
}

}  // namespace cc
