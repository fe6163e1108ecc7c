/*
 * Sorts the accesses to a base variable into members, one per distinct piece of storage, and
 * decides which pieces stay tracked. sg_build turns the accesses under each group node into
 * pieces, files them in a sorted member list and chains them. An item whose id is -1 makes its
 * member untracked, and resolve_overlaps spreads that to whatever overlaps it. Weights are summed
 * before and after that step, and the groups and members hang off run.mp.mps.collect.
 */
#include "toolchain/cc/mp/cid/storage_groups.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "toolchain/cc/mp/cid/cid_records.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr int32_t kWeightLimit = 32767;

struct Piece {
  int32_t offset;
  int32_t size;
  uint16_t flags;
  uint8_t bit_offset;
  uint8_t bit_size;
};

int32_t unknown_size(int32_t offset) {
  return offset >= 0 ? static_cast<int32_t>(kSizeUnknownLimit) - offset : static_cast<int32_t>(kSizeUnknownLimit) + offset;
}

// Offset comes first, so a member list runs by ascending start. Of the flags only the bit-field
// one takes part: pieces that differ just in kMemberSizeUnknown count as the same piece.
auto order_key(const Piece& p) {
  return std::make_tuple(p.offset, p.size, (p.flags & kMemberBitField) != 0, p.bit_offset, p.bit_size);
}
auto order_key(const SgMember* m) {
  return order_key(Piece{m->offset, m->size, m->flags, m->bit_offset, m->bit_size});
}

// The piece an access denotes: its displacement and the accessed type's
// size; an element at an index, or an aggregate-typed access, reaches
// to the end of the storage.
Piece piece_of(const MemRefRec* m) {
  Piece p{m->displacement, 0, 0, 0, 0};
  const unsigned k = m->h.data_kind;
  const uint16_t f = data_kind_flags(k);
  const bool sized = (f & (kDkFlagNumeric | kDkFlagComplex | kDkFlagLogical)) && k < sizeof kDataKinds / sizeof kDataKinds[0];
  p.size = sized ? kDataKinds[k].size : 0;
  if (m->index || m->offset || (m->flags & kRefHasExtra) || p.size == 0) {
    p.flags |= kMemberSizeUnknown;
    p.size = unknown_size(p.offset);
  }
  if (m->marks & kRefBitField) {
    p.flags |= kMemberBitField;
    p.bit_offset = m->bit_offset;
    p.bit_size = m->bit_width;
  }
  return p;
}

void add_item(CcRun& run, SgMember* m, IrRecord* item) {
  auto* a = static_cast<MemberAccess*>(local_zalloc_host(run.pools, sizeof(MemberAccess)));
  a->h.kind = kKindMemberAccess;
  a->item = item;
  // Appended: the first access stays first.
  if (m->last_access) m->last_access->h.link = &a->h;
  else m->accesses = a;
  m->last_access = a;
  // One untracked item is enough, and nothing here sets tracked back. The group flag is what later
  // makes sg_build call resolve_overlaps.
  if (id_of(item) == -1) {
    m->tracked = -1;
    m->group->flags |= kGroupUntrackedMember;
  }
}

SgMember* new_member(CcRun& run, StorageGroup* g, const Piece& p) {
  auto* m = static_cast<SgMember*>(local_zalloc_host(run.pools, sizeof(SgMember)));
  m->h.kind = kKindMember;
  m->group = g;
  m->offset = p.offset;
  m->size = p.size;
  m->flags = p.flags;
  m->bit_offset = p.bit_offset;
  m->bit_size = p.bit_size;
  // This list runs across the groups and is the one sg_weight walks, so the whole-storage member
  // gets its weight although member_for never links it into the sorted list.
  MpsCollect& c = run.mp.mps.collect;
  m->unit_next = c.members;
  c.members = m;
  return m;
}

// The member of the piece in the group's sorted list, made when missing.
SgMember* member_for(CcRun& run, StorageGroup* g, const Piece& p) {
  SgMember** at = &g->members;
  for (; *at; at = reinterpret_cast<SgMember**>(&(*at)->h.link)) {
    if (order_key(*at) == order_key(p)) return *at;
    if (order_key(p) < order_key(*at)) break;
  }
  SgMember* m = new_member(run, g, p);
  m->h.link = *at ? &(*at)->h : nullptr;
  *at = m;
  return m;
}

void untrack(SgMember* m) {
  m->tracked = -1;
  m->id = -1;
  for (MemberAccess* a = m->accesses; a; a = next_access(a))
    if (int16_t* f = id_field(a->item)) *f = -1;
}

// A worklist: what overlaps an untracked member becomes untracked and is queued in turn. With the
// base at bytes 0 to 8 and an untracked piece at 4 to 8, the base goes first, then the piece at 0
// to 4 through the base. A member is marked before it is queued, so it enters once and the loop
// ends.
void resolve_overlaps(StorageGroup* g) {
  std::vector<SgMember*> pending;
  for (SgMember* m = g->members; m; m = next_member(m))
    if (m->tracked == -1) pending.push_back(m);
  while (!pending.empty()) {
    SgMember* u = pending.back();
    pending.pop_back();
    for (SgMember* m = g->members; m; m = next_member(m))
      if (m->tracked != -1 && sg_overlap(m, u)) {
        untrack(m);
        pending.push_back(m);
      }
  }
  if (g->whole) untrack(g->whole);
}

}  // namespace

int sg_overlap(const SgMember* a, const SgMember* b) {
  if (order_key(a) == order_key(b)) return 1;
  // Ends are exclusive, so pieces that merely touch are apart; 64 bits keep offset plus size from
  // overflowing.
  const int64_t a_end = int64_t{a->offset} + a->size, b_end = int64_t{b->offset} + b->size;
  if (a->offset >= b_end || b->offset >= a_end) return 0;
  if ((a->flags & kMemberBitField) && (b->flags & kMemberBitField)) {
    // Moves a's bits onto b's byte offset. For 4-byte types, with a at byte 4, bit 3, 5 bits wide
    // and b at byte 5, bit 0, a_bit is 3 - 8 = -5; a ends at bit 0, where b begins, so they are
    // apart although their bytes overlap.
    const int a_bit = a->bit_offset + (a->offset - b->offset) * 8;
    if (a_bit >= b->bit_offset + b->bit_size || b->bit_offset >= a_bit + a->bit_size) return 0;
  }
  return 2;
}

void sg_weight(CcRun& run) {
  for (SgMember* m = run.mp.mps.collect.members; m; m = m->unit_next) {
    m->weight = 0;
    if (m->tracked == -1) {
      m->weight = -1;
      continue;
    }
    int32_t sum = 0;
    for (MemberAccess* a = m->accesses; a; a = next_access(a)) {
      // The id field is read as a use weight here, so this has to run before cid_assign_unit hands
      // out ids. Weights of 0 or less add nothing, and the sum stops at the 16-bit limit: 20000
      // and 15000 give 32767, not 35000.
      a->weight = id_of(a->item);
      if (a->weight > 0) sum = std::min(sum + a->weight, kWeightLimit);
    }
    m->weight = static_cast<int16_t>(sum);
  }
}

void sg_build(CcRun& run) {
  MpsCollect& c = run.mp.mps.collect;
  StorageGroup* last = nullptr;
  // Every base with accesses through descriptors: the descriptors and
  // the variable they lie in must know of each other.
  for (GroupNode* n = c.groupnodes; n; n = n->next) {
    auto* g = static_cast<StorageGroup*>(local_zalloc_host(run.pools, sizeof(StorageGroup)));
    g->h.kind = kKindStorageGroup;
    g->scope = n->scope;
    g->base = n->base;
    g->flags = kGroupCreated;
    if (last) last->h.link = &g->h;
    else c.sgroups = g;
    last = g;
    const int32_t size = static_cast<int32_t>(n->base->object_size);
    Piece whole_var{0, size > 0 ? size : unknown_size(0), static_cast<uint16_t>(size > 0 ? 0 : kMemberSizeUnknown), 0, 0};
    // Added before the accesses, so the base heads its member's list even when an access names the
    // same piece.
    add_item(run, member_for(run, g, whole_var), &n->base->h);
    for (AccessEntry* e = n->first; e; e = e->base_next) {
      const Piece p = piece_of(e->descriptor);
      const bool aggregate_typed = data_kind_flags(e->descriptor->h.data_kind) & kDkFlagAggregate;
      if (aggregate_typed && (n->flags & kNodeAggregate)) {
        // The whole-storage member stands apart from the sorted pieces.
        if (!g->whole)
          g->whole = new_member(run, g, Piece{0, unknown_size(0), kMemberSizeUnknown | kMemberWhole, 0, 0});
        add_item(run, g->whole, &e->descriptor->h);
        continue;
      }
      add_item(run, member_for(run, g, p), &e->descriptor->h);
    }
    // One chain of every access of the group.
    MemberAccess* chain_last = nullptr;
    auto link_accesses = [&](SgMember* m) {
      for (MemberAccess* a = m->accesses; a; a = next_access(a)) {
        if (chain_last) chain_last->chain = a;
        chain_last = a;
      }
    };
    for (SgMember* m = g->members; m; m = next_member(m)) link_accesses(m);
    if (g->whole) link_accesses(g->whole);
  }
  if (!c.sgroups) return;
  sg_weight(run);
  for (StorageGroup* g = c.sgroups; g; g = next_group(g)) {
    auto mark = [&](SgMember* m) {
      for (MemberAccess* a = m->accesses; a; a = next_access(a))
        if (a->item->kind == kKindVar) reinterpret_cast<VarRec*>(a->item)->aliasbvd = &g->h;
    };
    for (SgMember* m = g->members; m; m = next_member(m)) mark(m);
    if (g->whole) mark(g->whole);
    if (g->flags & kGroupUntrackedMember) resolve_overlaps(g);
  }
  // Summed again because resolve_overlaps may have untracked members that were weighted above;
  // those now get -1.
  sg_weight(run);
  // A descriptor that lies outside the base's extent may have kept its id through
  // resolve_overlaps; an untracked base takes it out too.
  for (GroupNode* n = c.groupnodes; n; n = n->next) {
    if (n->base->cid != -1) continue;
    for (AccessEntry* e = n->first; e; e = e->base_next) e->descriptor->cid = -1;
  }
}

}  // namespace cc
