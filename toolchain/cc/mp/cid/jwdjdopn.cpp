/*
 * Hands out the small integer ids that serve as bit positions in the data-flow vectors, and sizes
 * those vectors. A Collector turns variables, storage-group members and address-taken items into
 * weighted candidates, the candidates are sorted, and an Assigner gives ids to the heaviest ones
 * until the limit is reached; the rest get id 0. Group items take the low range and everything
 * else the range above it, with each range starting on a byte boundary. The working numbers live
 * in run.mp.coord and are copied to and from one CidInfo record per scope. With mp_cid_mode off,
 * the whole unit is numbered once; with it on, the unit's globals come first and each procedure
 * continues above its parent's ids. After that, cid_open and cid_close bracket work on one scope.
 */
#include "toolchain/cc/mp/cid/jwdjdopn.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/cid/cid_records.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr const char* kModule = "jwdjdopn";
// 8191 is the highest id that fits a vector of 1024 bytes, as bits 0 to 8191 fill exactly 8192
// bits.
constexpr int32_t kLargestLimit = 8 * 1024 - 1;
constexpr int32_t kReserveLimit = 1024;
constexpr uint8_t kProcBlockData = 2, kProcModule = 7;

// Rounds a byte count up to a multiple of four: 5 gives 8, and 8 stays 8.
int32_t round4(int32_t n) { return (n + 3) & ~3; }

bool in_scope(const IrRecord* owner, const IrRecord* scope, bool whole_unit) {
  return whole_unit || owner == scope;
}

// The caller's weight is passed by value before the slot is cleared. This matters because for
// variables and address-taken items the weight is read from the very field the slot points at: on
// entry the field holds a weight, from here on an id, with 0 for none.
Zly* make_candidate(CcRun& run, IrRecord* item, int16_t weight, uint8_t type, uint8_t flags, int16_t* slot) {
  auto* z = static_cast<Zly*>(local_zalloc_host(run.pools, sizeof(Zly)));
  z->h.kind = kKindZly;
  z->item = item;
  z->weight = weight;
  z->type = type;
  z->flags = flags;
  z->priority = cid_priority(type);
  z->slot = slot;
  if (slot) *slot = 0;
  return z;
}

// Builds the candidate list of one scope or of the whole unit. Since make_candidate zeroes the
// slot, an item reached twice, say as a variable and again as address-taken, fails the "at least
// 1" test the second time and is listed once.
struct Collector {
  CcRun& run;
  std::vector<Zly*> list;

  void var(VarRec* v) {
    if (v->aliasbvd || v->cid < 1) return;
    list.push_back(make_candidate(run, &v->h, v->cid, v->h.data_kind, 0, &v->cid));
  }
  void vars(IrRecord* first) {
    for (IrRecord* r = first; r; r = r->link)
      if (r->kind == kKindVar) var(reinterpret_cast<VarRec*>(r));
  }
  void vars(PudRec* p) {
    each_variable(p, [&](VarRec* v) { var(v); });
  }
  // The members of the scope's storage groups (every group when whole).
  void groups(const IrRecord* scope, bool whole_unit) {
    for (StorageGroup* g = run.mp.mps.collect.sgroups; g; g = next_group(g)) {
      if (!in_scope(g->scope, scope, whole_unit)) continue;
      for (SgMember* m = g->members; m; m = next_member(m)) {
        // The member takes the data kind of its first access, which later decides its priority
        // among equal weights; a member without accesses gets kind 0.
        if (m->weight <= 0 || m->tracked == -1) continue;
        const uint8_t type = m->accesses ? m->accesses->item->data_kind : 0;
        list.push_back(make_candidate(run, &m->h, m->weight, type, kZlyGroup, &m->id));
      }
      // The whole-group member enters with the fixed weight 1, so it sorts behind every heavier
      // candidate, and only if its first access is not a plain variable.
      SgMember* w = g->whole;
      if (w && w->tracked != -1 && w->accesses && w->accesses->item->kind != kKindVar)
        list.push_back(make_candidate(run, &w->h, 1, kDkI4, kZlyGroup, &w->id));
    }
  }
  void taken(const PudRec* p, bool whole_unit) {
    for (AddressTaken* t = run.mp.mps.collect.addrtaken; t; t = t->next) {
      if (!whole_unit && t->proc != p) continue;
      for (AddressTakenItem* i = t->items; i; i = i->next) {
        int16_t* f = id_field(i->item);
        if (f && *f >= 1) list.push_back(make_candidate(run, i->item, *f, i->item->data_kind, 0, f));
      }
    }
  }
};

bool group_candidate(const Zly* z) { return z->flags & kZlyGroup; }
// Valid only when group_candidate holds; for other candidates the item is not an SgMember and the
// cast would read foreign memory.
SgMember* member_of(const Zly* z) { return reinterpret_cast<SgMember*>(z->item); }
bool whole_member(const SgMember* m) { return m->group && m->group->whole == m; }

// Equal descriptors of a member share one id: each later equal one is
// marked shared and points at the first.
void mark_shared(SgMember* m, std::map<const MemberAccess*, MemberAccess*>& first_of) {
  // Base and displacement are left out of this key, unlike the one in general_ids, because the
  // comparison stays within the accesses of a single member.
  std::map<std::tuple<IrRecord*, IrRecord*, IrRecord*, uint8_t, uint8_t>, MemberAccess*> seen;
  for (MemberAccess* a = m->accesses; a; a = next_access(a)) {
    IrRecord* item = a->item;
    if (item->kind != kKindBxd && item->kind != kKindAxd && item->kind != kKindExd) continue;
    auto* d = reinterpret_cast<MemRefRec*>(item);
    // The extra operand counts only when its flag is set; otherwise null stands in, so a leftover
    // pointer cannot make two equal descriptors differ.
    auto key = std::make_tuple(d->index, d->offset, (d->flags & kRefHasExtra) ? d->extra : nullptr, d->h.kind,
                               d->h.data_kind);
    auto [it, fresh] = seen.try_emplace(key, a);
    if (!fresh) {
      a->shared = true;
      first_of[a] = it->second;
    }
  }
}

// Numbers one scope in a single use: split and the second walk decide who gets an id, then
// alias_ids and general_ids write them. An object must not be run twice, since its lists and
// partial state are filled and not reset.
struct Assigner {
  Assigner(CcRun& r, CidInfo* scope_record, bool unit, int32_t first)
      : run(r), c(r.mp.coord), record(scope_record), unit_scope(unit), M(cid_limit(r)), start(first) {}

  CcRun& run;
  MpCoord& c;
  CidInfo* record;
  bool unit_scope;
  int32_t M;
  std::map<const MemberAccess*, MemberAccess*> first_of;

  // Throughout the counting, counter equals d + P: d is the start plus the ids planned for group
  // items, P the ids planned for general items. Changing one without counter breaks the limit
  // tests.
  int32_t start = 0, counter = 0, d = 0, P = 0;
  std::vector<Zly*> general, group, behind;
  // Where the split stopped inside a member's accesses.
  Zly* partial = nullptr;
  MemberAccess* partial_rest = nullptr;

  // An access needs its own id only if it is the first of its equals and has a weight of at least
  // 1.
  bool counts(const MemberAccess* a) const { return !a->shared && a->weight >= 1; }

  // First walk, heaviest candidate first. It stops eight ids short of M because the ranges are
  // rounded up to whole bytes afterwards; the second walk then fills what that rounding leaves.
  void split(std::vector<Zly*>& sorted) {
    counter = d = start;
    P = 0;
    size_t i = 0;
    for (; i < sorted.size(); ++i) {
      Zly* z = sorted[i];
      if (counter >= M - 8) break;
      if (!group_candidate(z)) {
        general.push_back(z);
        ++P, ++counter;
        continue;
      }
      group.push_back(z);
      if (z->flags & kZlySkip) continue;
      SgMember* m = member_of(z);
      mark_shared(m, first_of);
      // All accesses of a whole-group member share one id, so it costs one however many accesses
      // it has.
      if (whole_member(m)) {
        ++d, ++counter;
        continue;
      }
      MemberAccess* a = m->accesses;
      for (; a && counter < M - 8; a = next_access(a))
        if (counts(a)) ++d, ++counter;
      // Accesses that need no id are passed over, so partial is set only when a real one was left
      // behind. The counter has then reached M - 8, and the outer loop ends at the next candidate.
      for (; a && !counts(a); a = next_access(a)) {
      }
      if (a) {
        partial = z;
        partial_rest = a;
      }
    }
    behind.assign(sorted.begin() + static_cast<long>(i), sorted.end());
  }

  void chains_count() {
    // Each chain is planned as one general id. This test has to agree with the one in general_ids,
    // or P would reserve room for ids that are not given, or miss some that are.
    if (!unit_scope && run.mp.sw.mp_cid_mode) return;
    for (DescriptorChain* ch = run.mp.mps.collect.chains; ch && counter < M - 8; ch = ch->next) ++P, ++counter;
  }

  void ranges_and_second_walk() {
    // d includes the start, so a procedure below numbered scopes takes the first branch even
    // without group items of its own, and its general ids still land above the inherited ones.
    const int32_t groups = d;
    int32_t E, G;
    if (groups != 0) {
      // With start 0, d = 10 and P = 5 the alias part takes 18 / 8 = 2 bytes and the whole 3.
      // Alias ids then run from 1 to 15 and general ids from 16 to 23, so E is 15 and G is 8. The
      // 8 added before dividing makes room for bit 0, which is not given as an id.
      c.algbit_length = std::min((groups + 8) / 8, (M + 8) / 8);
      c.glgbit_length = std::min(c.algbit_length + (P + 8) / 8, (M + 8) / 8);
      c.bvals_num = 1;
      c.bvale_num = d > start ? start + 1 : start;
      c.bvgrs_num = c.bvgre_num = std::min(8 * c.algbit_length, M);
      E = std::min(8 * c.algbit_length - 1, M);
      G = std::min(8 * (c.glgbit_length - c.algbit_length), M - E);
    } else {
      // Without group items there is no alias range and general ids start at 1: P = 5 gives one
      // byte and G = 7.
      c.bvals_num = c.bvale_num = 0;
      c.bvgrs_num = c.bvgre_num = 1;
      c.glgbit_length = (P + 8) / 8;
      E = 0;
      G = std::min(8 * c.glgbit_length - 1, M);
    }
    // The member cut off by the first walk is served before the candidates behind it, which keeps
    // the weight order.
    if (partial)
      for (MemberAccess* a = partial_rest; a && d < E; a = next_access(a))
        if (counts(a)) ++d, ++counter;
    std::vector<Zly*> rest;
    for (Zly* z : behind) {
      // Each candidate is tested against its own range, so a full alias part does not stop a
      // lighter general candidate from using spare general bits, and the other way round. Whatever
      // fits neither stays in behind for overflow_rest.
      if (counter >= E + G) {
        rest.push_back(z);
        continue;
      }
      if (!group_candidate(z)) {
        if (P < G) {
          general.push_back(z);
          ++P, ++counter;
        } else {
          rest.push_back(z);
        }
        continue;
      }
      if (d >= E) {
        rest.push_back(z);
        continue;
      }
      group.push_back(z);
      if (z->flags & kZlySkip) continue;
      SgMember* m = member_of(z);
      mark_shared(m, first_of);
      for (MemberAccess* a = m->accesses; a && d < E; a = next_access(a))
        if (counts(a)) ++d, ++counter;
    }
    behind.swap(rest);
  }

  // Id 0 means untracked. The flag on the group makes untracked_groups withdraw the ids of all its
  // other items too, since a group with one unnumbered item can't be followed through the rest.
  void overflow_item(SgMember* m, IrRecord* item) {
    if (int16_t* f = id_field(item)) *f = 0;
    c.overflow = 1;
    if (m && m->group) m->group->flags |= kGroupNotTracked;
  }

  // Alias ids: the groups' items numbered from bvale_num.
  void alias_ids() {
    // The sharing marks are rebuilt from scratch here, so first_of holds exactly the accesses of
    // the group list now being numbered.
    for (Zly* z : group)
      for (MemberAccess* a = member_of(z)->accesses; a; a = next_access(a)) a->shared = false;
    first_of.clear();
    const int32_t before = c.bvale_num;
    for (Zly* z : group) {
      SgMember* m = member_of(z);
      mark_shared(m, first_of);
      // The member takes the next free id, the same one its first numbered access is about to get;
      // it takes 0 when the range is used up.
      m->id = static_cast<int16_t>(c.bvale_num < c.bvgrs_num ? c.bvale_num : 0);
      if (z->flags & kZlySkip) continue;
      if (whole_member(m)) {
        const bool over = c.bvale_num >= c.bvgrs_num;
        for (MemberAccess* a = m->accesses; a; a = next_access(a)) {
          if (over) overflow_item(m, a->item);
          else if (int16_t* f = id_field(a->item)) *f = static_cast<int16_t>(c.bvale_num);
        }
        if (!over) ++c.bvale_num;
        continue;
      }
      for (MemberAccess* a = m->accesses; a; a = next_access(a)) {
        if (a->shared) continue;
        int16_t* f = id_field(a->item);
        if (!f) continue;
        if (a->weight < 1) {
          *f = 0;
          continue;
        }
        // bvgrs_num is the first general id, so an alias id must stay below it; running past it
        // would make two unrelated items share a bit.
        if (c.bvale_num >= c.bvgrs_num) {
          overflow_item(m, a->item);
          continue;
        }
        *f = static_cast<int16_t>(c.bvale_num++);
      }
      // The equal descriptors take their first's id.
      for (MemberAccess* a = m->accesses; a; a = next_access(a))
        if (a->shared)
          if (int16_t* f = id_field(a->item)) *f = id_of(first_of[a]->item);
    }
    if (c.bvale_num != before && record) record->flags |= kCidOccurred;
    // bvale_num is the next free id while numbering. If the range was filled exactly, say 16 with
    // bvgrs_num 16, it steps back to 15 so that the alias end does not fall on the first general
    // id.
    if (c.bvale_num == c.bvgrs_num && c.bvale_num > 0) --c.bvale_num;
  }

  // Equal descriptors get one id between them, although split counted each of them in P, so fewer
  // ids may be used than were planned.
  void general_ids() {
    bool given = false;
    std::map<std::tuple<IrRecord*, IrRecord*, IrRecord*, IrRecord*, int32_t, uint8_t, uint8_t>, int16_t> descriptors;
    for (Zly* z : general) {
      IrRecord* item = z->item;
      int16_t* f = z->slot ? z->slot : id_field(item);
      if (!f) continue;
      if (item->kind == kKindBxd || item->kind == kKindAxd || item->kind == kKindExd) {
        auto* m = reinterpret_cast<MemRefRec*>(item);
        auto key = std::make_tuple(m->base, m->index, m->offset, (m->flags & kRefHasExtra) ? m->extra : nullptr,
                                   m->displacement, m->h.kind, m->h.data_kind);
        auto [it, fresh] = descriptors.try_emplace(key, static_cast<int16_t>(c.bvgre_num));
        *f = it->second;
        if (fresh) ++c.bvgre_num;
      } else {
        *f = static_cast<int16_t>(c.bvgre_num++);
      }
      given = true;
    }
    if (unit_scope || !run.mp.sw.mp_cid_mode) {
      for (DescriptorChain* ch = run.mp.mps.collect.chains; ch && c.bvgre_num < M; ch = ch->next) {
        // A flagged chain, or one whose base is a kKindStd record, gives its items id 0 and uses
        // up no number. Otherwise all its items share one id; items with a negative cid are left
        // as they are.
        const bool none = ch->flagged || (ch->base && ch->base->kind == kKindStd);
        for (uint32_t i = 0; i < ch->count; ++i)
          if (ch->items[i]->cid >= 0) ch->items[i]->cid = static_cast<int16_t>(none ? 0 : c.bvgre_num);
        if (!none) {
          ++c.bvgre_num;
          given = true;
        }
      }
    }
    // bvgre_num was the next free id and becomes the last one given. If none was given it stays at
    // the start of the general range.
    if (given) {
      if (record) record->flags |= kCidOccurred;
      --c.bvgre_num;
    }
  }

  // Candidates that found no room in either walk lose their id explicitly, because the id fields
  // of group accesses have not been cleared before this point.
  void overflow_rest() {
    if (behind.empty()) return;
    c.overflow = 1;
    for (Zly* z : behind) {
      if (!group_candidate(z)) {
        if (int16_t* f = z->slot ? z->slot : id_field(z->item)) *f = 0;
        continue;
      }
      SgMember* m = member_of(z);
      m->id = 0;
      for (MemberAccess* a = m->accesses; a; a = next_access(a)) overflow_item(m, a->item);
    }
  }

  // Runs over all groups of the unit, not just this scope's. kGroupIdsCleared keeps a group from
  // being cleared again when a later scope is assigned, and negative ids are not touched.
  void untracked_groups() {
    for (StorageGroup* g = run.mp.mps.collect.sgroups; g; g = next_group(g)) {
      if (!(g->flags & kGroupNotTracked) || (g->flags & kGroupIdsCleared)) continue;
      auto clear = [](SgMember* m) {
        m->id = 0;
        for (MemberAccess* a = m->accesses; a; a = next_access(a))
          if (int16_t* f = id_field(a->item); f && *f > 0) *f = 0;
      };
      for (SgMember* m = g->members; m; m = next_member(m)) clear(m);
      if (g->whole) clear(g->whole);
      g->flags |= kGroupIdsCleared;
    }
  }

  // Grows the vector beyond the ids given so far, leaving room for ids added later. The estimate
  // comes from loop nesting when the unit is numbered as a whole, and from the procedure's loops,
  // operations and blocks otherwise; block data, modules and the unit's globals get no extra.
  void vector_length(const PudRec* p) {
    int32_t R;
    if (!run.mp.sw.mp_cid_mode) {
      int32_t levels = 0;
      for (PudRec* q = next_procedure(run.mp.unit, 0, nullptr); q; q = next_procedure(run.mp.unit, 0, q))
        if (auto* root = q->loop_root && q->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(q->loop_root) : nullptr)
          for (ScrRec* s = scr_next(0, root); s; s = scr_next(0, s)) levels += s->level;
      R = (levels + 7) / 8 + 2 * c.glgbit_length;
    } else if (!p || p->proc_kind == kProcBlockData || p->proc_kind == kProcModule) {
      R = c.glgbit_length;
    } else {
      const ReserveCounts k = reserve_counts(p);
      const int32_t S = k.S ? k.S : 1, N = k.N ? k.N : 1;
      R = std::min(S / N * c.glgbit_length + k.O / 80 + k.K / 20 + 1, kReserveLimit);
    }
    // The length is a multiple of four bytes and never more than the limit M needs. With
    // mp_cid_mode off, glgbit_length 3 and loop levels summing to 10, R is 2 + 6 = 8, so the
    // length stays 8 and the highest usable id is 63.
    c.glgbit_length = std::min(round4(std::min(R, kReserveLimit)), round4((M + 8) / 8));
    c.bvmxn_num = std::min(M, 8 * c.glgbit_length - 1);
  }

  struct ReserveCounts {
    int32_t S = 0, N = 0, O = 0, K = 0, loops = 0, last_d = 1, temps = 0;
  };
  // Each loop weighs one plus its invs entries, times twice its level plus one. A single loop of
  // level 1 with three entries gives N = 4 and S = 4 * 2 * 2 = 16, so vector_length multiplies the
  // length by 4.
  static ReserveCounts reserve_counts(const PudRec* p) {
    ReserveCounts k;
    if (auto* root = p->loop_root && p->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(p->loop_root) : nullptr)
      for (ScrRec* s = scr_next(0, root); s; s = scr_next(0, s)) {
        int32_t dd = 1;
        for (IrRecord* v = s->invs; v; v = v->link) ++dd;
        k.S += dd * (s->level + 1) * 2;
        k.N += dd;
        k.last_d = dd;
        ++k.loops;
      }
    bool started = false;
    for (OudRec* b = first_block(p); b; b = next_block(b)) {
      int32_t ops = 0;
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        ++ops;
        for (unsigned i = 0; i < gen_operand_count(g->h.code); ++i)
          if (g->operands()[i] && g->operands()[i]->kind == kKindStd) ++k.temps;
      }
      k.O += ops;
      if (ops) started = true;
      // Blocks are counted from the first one that has operations; empty blocks after it count as
      // well.
      if (started) ++k.K;
    }
    return k;
  }

  void print_setting(const PudRec* p) {
    std::fprintf(stderr, "! OPT MESSAGE. Coordinate id setting in %s\n",
                 p ? mp_proc_name(p).c_str() : "==== Global of unit ====");
    const struct {
      const char* label;
      int32_t value;
    } lines[] = {
        {"!real situation:bvals_num    ", c.bvals_num}, {"!real situation:bvale_num    ", c.bvale_num},
        {"!real situation:bvgrs_num    ", c.bvgrs_num}, {"!real situation:bvgre_num    ", c.bvgre_num},
        {"!real situation:bvgns_num    ", c.bvgns_num}, {"!reserve think:bvmxn_num     ", c.bvmxn_num},
        {"!real situation:algbit_length", c.algbit_length}, {"!reserve think :glgbit_length", c.glgbit_length},
    };
    for (const auto& l : lines) std::fprintf(stderr, "%s:%8.8x\n", l.label, static_cast<unsigned>(l.value));
  }

  // The order is fixed: the ranges need the counts of split, the general ids need the range start,
  // and untracked_groups has to follow each step that can flag a group. The candidate kinds are
  // checked only while dumping at level 3.
  void run_all(std::vector<Zly*>& sorted, const PudRec* p) {
    if (run.mp.sw.mp_info_level == 3)
      for (Zly* z : sorted) {
        const IrRecord* item = z->item;
        std::fprintf(stderr, "zly-bo(%#x):ojtp:(%#x): ", static_cast<unsigned>(z->h.serial),
                     static_cast<unsigned>(item->serial));
        std::fprintf(stderr, " %#x %#x\n", static_cast<unsigned>(item->link ? item->link->serial : 0),
                     static_cast<unsigned>(item->kind | item->data_kind << 8 | uint32_t{item->code} << 16));
        switch (item->kind) {
          case kKindVar:
          case kKindPrg:
          case kKindBxd:
          case kKindAxd:
          case kKindExd:
          case kKindMember: break;
          default:
            mp_consistency_stop(run, kModule, 1760, "invalid zly-bo(%#x)\n", static_cast<unsigned>(z->h.serial));
        }
      }
    split(sorted);
    if (unit_scope || !run.mp.sw.mp_cid_mode) chains_count();
    ranges_and_second_walk();
    alias_ids();
    general_ids();
    overflow_rest();
    untracked_groups();
    // The ids for later additions start at the next byte boundary: a last general id of 20 or 23
    // gives 24, while 24 gives 32.
    c.bvgns_num = c.bvgne_num = std::min(8 * ((c.bvgre_num + 8) / 8), M);
    vector_length(p);
    if (run.mp.sw.mp_info_level == 2) print_setting(p);
    if (c.overflow) {
      CidInfo* mark = run.mp.sw.mp_cid_mode ? record : run.mp.cidinfo;
      if (mark) mark->exist_cid_overflow = 1;
    }
  }
};

// Copies the numbers only; the alias table and procedure vectors are moved separately by cid_open
// and cid_close. A field added here needs its counterpart in load_state.
void save_state(const MpCoord& c, CidInfo* r) {
  r->alias_st = c.bvals_num;
  r->alias_en = c.bvale_num;
  r->bvgrs_nm = c.bvgrs_num;
  r->bvgre_nm = c.bvgre_num;
  r->bvgns_nm = c.bvgns_num;
  r->bvgne_nm = c.bvgne_num;
  r->algbit = c.algbit_length;
  r->glgbit_l = c.glgbit_length;
  r->bvmxn_nm = c.bvmxn_num;
}

void load_state(MpCoord& c, const CidInfo* r) {
  c.bvals_num = r->alias_st;
  c.bvale_num = r->alias_en;
  c.bvgrs_num = r->bvgrs_nm;
  c.bvgre_num = r->bvgre_nm;
  c.bvgns_num = r->bvgns_nm;
  c.bvgne_num = r->bvgne_nm;
  c.algbit_length = r->algbit;
  c.glgbit_length = r->glgbit_l;
  c.bvmxn_num = r->bvmxn_nm;
}

CidInfo* new_record(CcRun& run, IrRecord* owner) {
  auto* r = static_cast<CidInfo*>(perm_zalloc_host(run.pools, sizeof(CidInfo)));
  r->owner = owner;
  return r;
}

// The chain: the unit's record, then one per procedure in pre-order;
// an existing chain is kept, its flags and overflow marks cleared.
void make_chain(CcRun& run) {
  MpState& mp = run.mp;
  if (!mp.cidinfo) mp.cidinfo = new_record(run, &mp.unit->h);
  CidInfo* last = mp.cidinfo;
  last->flags = 0;
  last->exist_cid_overflow = 0;
  for (PudRec* p = next_procedure(mp.unit, 0, nullptr); p; p = next_procedure(mp.unit, 0, p)) {
    auto* r = reinterpret_cast<CidInfo*>(p->cidinfo);
    // A procedure without a record gets one linked in right after its predecessor's, ahead of the
    // records that already follow, so the chain keeps the procedure order.
    if (!r) {
      r = new_record(run, &p->h);
      r->h.link = last->h.link;
      last->h.link = &r->h;
      p->cidinfo = &r->h;
    }
    r->flags = 0;
    r->exist_cid_overflow = 0;
    last = r;
  }
}

// A null scope or the unit itself stands for the unit's record; any other scope must be a
// procedure, as it is cast without a check.
CidInfo* record_of(CcRun& run, IrRecord* scope) {
  if (!scope || scope->kind == kKindCud) return run.mp.cidinfo;
  return reinterpret_cast<CidInfo*>(reinterpret_cast<PudRec*>(scope)->cidinfo);
}

// Outside an open scope the shared length is the largest of all records, so vectors sized by it
// can hold the ids of every scope.
void largest_length(CcRun& run) {
  int32_t n = 0;
  for (CidInfo* r = run.mp.cidinfo; r; r = next_cidinfo(r)) n = std::max(n, r->glgbit_l);
  run.mp.coord.glgbit_length = n;
}

}  // namespace

// Breaks ties between candidates of equal weight: wider integers first, then narrower ones, then
// floating kinds, then everything else.
uint8_t cid_priority(unsigned k) {
  switch (k) {
    case kDkI4: case kDkI8: case kDkU4: case kDkU8: case kDkCc: return 4;
    case kDkI2: case kDkU2: return 3;
    case kDkI1: case kDkU1: return 2;
    case kDkR4: case kDkR8: case kDkR16: return 1;
    default: return 0;
  }
}

// Keeps a linked list in the order cid_cand_sort produces. The cast of the head works only while
// the record header is the first member of Zly.
void cid_cand_insert(Zly*& head, Zly* z) {
  IrRecord** at = reinterpret_cast<IrRecord**>(&head);
  for (; *at; at = &(*at)->link) {
    const Zly* e = reinterpret_cast<const Zly*>(*at);
    if (z->weight > e->weight || (z->weight == e->weight && (z->weight == 1 || z->priority >= e->priority))) break;
  }
  z->h.link = *at;
  *at = &z->h;
}

void cid_cand_sort(std::vector<Zly*>& v) {
  // The insertion's order: a later candidate goes before every equal one.
  std::reverse(v.begin(), v.end());
  std::stable_sort(v.begin(), v.end(), [](const Zly* a, const Zly* b) {
    if (a->weight != b->weight) return a->weight > b->weight;
    // Candidates of weight 1 compare as equal whatever their priority, so they stay in reverse
    // order of collection.
    if (a->weight == 1) return false;
    return a->priority > b->priority;
  });
}

int32_t cid_limit(const CcRun& run) {
  const int32_t m = run.mp.sw.mp_cid_limit;
  return m <= 0 || m > kLargestLimit ? kLargestLimit : m;
}

// Entry point of the numbering. The weights must still stand in the id fields when it is called,
// and they are overwritten by ids, so a second call needs them collected anew.
void cid_assign_unit(CcRun& run) {
  MpState& mp = run.mp;
  MpCoord& c = mp.coord;
  // These defaults are also the result for a unit with nothing to number when mp_cid_mode is off:
  // four bytes, highest id 31.
  c.bvals_num = c.bvale_num = c.bvgrs_num = c.bvgre_num = c.bvgns_num = c.bvgne_num = 0;
  c.algbit_length = 1;
  c.glgbit_length = 4;
  c.bvmxn_num = 31;
  c.overflow = 0;
  c.bv_max_bytes = 1024;
  const int32_t M = cid_limit(run);
  PudRec* saved = mp.cur_pud;
  make_chain(run);
  CidInfo* unit_record = mp.cidinfo;
  if (!mp.sw.mp_cid_mode) {
    Collector all{run, {}};
    all.vars(mp.unit->vars);
    all.vars(mp.unit->objects);
    all.vars(mp.unit->vector_vars);
    for (PudRec* p = next_procedure(mp.unit, 0, nullptr); p; p = next_procedure(mp.unit, 0, p)) all.vars(p);
    all.groups(nullptr, true);
    all.taken(nullptr, true);
    if (!all.list.empty() || mp.mps.collect.chains) {
      cid_cand_sort(all.list);
      Assigner a(run, unit_record, true, 0);
      a.run_all(all.list, nullptr);
    }
    save_state(c, unit_record);
    // One numbering covers the unit, so each procedure's record gets the same ranges and length.
    for (CidInfo* r = next_cidinfo(unit_record); r; r = next_cidinfo(r)) save_state(c, r);
  } else {
    mp.cur_pud = nullptr;
    Collector globals{run, {}};
    globals.vars(mp.unit->vars);
    globals.vars(mp.unit->objects);
    globals.vars(mp.unit->vector_vars);
    globals.groups(&mp.unit->h, false);
    cid_cand_sort(globals.list);
    Assigner a(run, unit_record, true, 0);
    a.run_all(globals.list, nullptr);
    save_state(c, unit_record);
    // Procedures start above the whole rounded global part, not just above the last id used. With
    // bvgns_num 24, global_e is 23 and the global length is 31 / 8 = 3 bytes, rounded up to 4.
    if (unit_record->flags & kCidOccurred) {
      unit_record->global_s = 1;
      unit_record->global_e = c.bvgns_num == M ? c.bvgns_num : c.bvgns_num - 1;
      unit_record->glgbit_l = round4((unit_record->global_e + 8) / 8);
    } else {
      unit_record->global_s = unit_record->global_e = unit_record->glgbit_l = 0;
    }
    for (PudRec* p = next_procedure(mp.unit, 0, nullptr); p; p = next_procedure(mp.unit, 0, p)) {
      mp.cur_pud = p;
      Collector own{run, {}};
      own.vars(p);
      own.groups(&p->h, false);
      own.taken(p, false);
      cid_cand_sort(own.list);
      CidInfo* r = reinterpret_cast<CidInfo*>(p->cidinfo);
      // Relies on parents being visited before their nested procedures, as the parent's bvgre_nm
      // must be final here. With start 23 and four group items, d is 27, the alias part takes 4
      // bytes, the new alias ids begin at 24 and general ids at 32.
      const int32_t start = p->parent && p->parent->cidinfo
                                ? reinterpret_cast<CidInfo*>(p->parent->cidinfo)->bvgre_nm
                                : unit_record->global_e;
      c.algbit_length = 1;
      c.glgbit_length = 4;
      Assigner pa(run, r, false, start);
      pa.run_all(own.list, p);
      save_state(c, r);
      // Tables and vectors from an earlier numbering are dropped, since their bits refer to the
      // old ids.
      r->alias_tb = nullptr;
      r->alias_ts = 0;
      r->pv_visible = r->pv_param = r->pv_aggregate = r->pv_reserved = r->pv_uplevel = r->pv_asm = r->pv_extra =
          nullptr;
      r->pv_all_vars = r->pv_locals = r->further[0] = r->further[1] = r->pv_visible_fp = r->pv_visible_other =
          nullptr;
    }
  }
  mp.cur_pud = saved;
  largest_length(run);
  if (mp.sw.mp_info_level == 10) cid_info(run, 0);
}

// Makes a scope's numbers, tables and vectors current in the shared state. Returns null, changing
// nothing, when mp_cid_mode is off or the scope has no record.
CidInfo* cid_open(CcRun& run, IrRecord* scope) {
  MpState& mp = run.mp;
  if (!mp.sw.mp_cid_mode) return nullptr;
  CidInfo* r = record_of(run, scope);
  if (!r) return nullptr;
  MpCoord& c = mp.coord;
  c.open = r;
  load_state(c, r);
  c.alias_tb = r->alias_tb;
  c.alias_ts = r->alias_ts;
  c.pv_visible = r->pv_visible;
  c.pv_visible_fp = r->pv_visible_fp;
  c.pv_visible_other = r->pv_visible_other;
  c.pv_param = r->pv_param;
  c.pv_aggregate = r->pv_aggregate;
  c.pv_uplevel = r->pv_uplevel;
  c.pv_asm = r->pv_asm;
  c.pv_extra = r->pv_extra;
  c.pv_all_vars = r->pv_all_vars;
  c.pv_locals = r->pv_locals;
  c.overflow |= r->exist_cid_overflow;
  // Done after load_state, so the work vectors are prepared under the opened scope's lengths.
  for (BvdRec*& w : mp.dfw)
    if (w) bv_ready(run, w);
  return r;
}

// Writes the shared state back, so it must get the same scope as the matching cid_open; another
// one would have its record overwritten.
void cid_close(CcRun& run, IrRecord* scope) {
  MpState& mp = run.mp;
  if (!mp.sw.mp_cid_mode) return;
  CidInfo* r = record_of(run, scope);
  MpCoord& c = mp.coord;
  if (r) {
    save_state(c, r);
    r->alias_tb = c.alias_tb;
    r->alias_ts = c.alias_ts;
    r->pv_visible = c.pv_visible;
    r->pv_visible_fp = c.pv_visible_fp;
    r->pv_visible_other = c.pv_visible_other;
    r->pv_param = c.pv_param;
    r->pv_aggregate = c.pv_aggregate;
    r->pv_uplevel = c.pv_uplevel;
    r->pv_asm = c.pv_asm;
    r->pv_extra = c.pv_extra;
    r->pv_all_vars = c.pv_all_vars;
    r->pv_locals = c.pv_locals;
    r->exist_cid_overflow = c.overflow;
  }
  // Has to come after save_state, because it replaces the shared length that belongs to the closed
  // scope.
  largest_length(run);
  c.open = nullptr;
}

void cid_info(CcRun& run, int flag) {
  MpState& mp = run.mp;
  for (CidInfo* r = mp.cidinfo; r; r = next_cidinfo(r)) {
    const bool unit = r->owner && r->owner->kind == kKindCud;
    const auto* p = unit ? nullptr : reinterpret_cast<const PudRec*>(r->owner);
    if (unit)
      std::fputs("!++GLOBAL++ OPT MESSAGE. Coordinate id cost.\n", stderr);
    else
      std::fprintf(stderr, "!: %s :: OPT MESSAGE. Coordinate id info.\n", mp_proc_name(p).c_str());
    auto u = [](int32_t v) { return static_cast<unsigned>(v); };
    std::fputs("!  glgbit_l   bvmxn_nm   global_s   global_e   alias_st   alias_en\n", stderr);
    std::fprintf(stderr, "! %9.8x%11.8x%11.8x%11.8x%11.8x%11.8x\n", u(r->glgbit_l), u(r->bvmxn_nm), u(r->global_s),
                 u(r->global_e), u(r->alias_st), u(r->alias_en));
    std::fputs("!  alias_tb   alias_ts   bvgrs_nm   bvgre_nm   bvgns_nm   bvgne_nm\n", stderr);
    std::fprintf(stderr, "! %9.8x%11.8x%11.8x%11.8x%11.8x%11.8x\n", r->alias_tb ? 1u : 0u, r->alias_ts,
                 u(r->bvgrs_nm), u(r->bvgre_nm), u(r->bvgns_nm), u(r->bvgne_nm));
    std::fprintf(stderr, "! Occurred_set_coordinate_id is %d\n", (r->flags & kCidOccurred) ? 1 : 0);
    std::fprintf(stderr, "! Exist_cid_overflow is %d\n", r->exist_cid_overflow);
    std::fprintf(stderr, "! Exist_f90_pointer is %d\n!\n", (r->flags & kCidF90Pointer) ? 1 : 0);
    // The extra counts come from the same reserve_counts that vector_length uses; block data and
    // modules are left out here as they are there.
    if (flag && p && p->proc_kind != kProcBlockData && p->proc_kind != kProcModule) {
      int32_t blocks = 0;
      for (OudRec* b = first_block(p); b; b = next_block(b))
        if (first_op(b)) ++blocks;
      const Assigner::ReserveCounts k = Assigner::reserve_counts(p);
      // Without loops S is 0, and the printed reserve is 1.3 times the length instead of the
      // loop-based product.
      const int32_t reserve = k.S ? r->glgbit_l * k.S / (k.N ? k.N : 1) : static_cast<int32_t>(1.3 * r->glgbit_l);
      const struct {
        const char* label;
        int32_t value;
      } lines[] = {{"! oud num        :", blocks}, {"! gen num        :", k.O},      {"! std num        :", k.temps},
                   {"! scr num      :", k.loops},  {"! inv num      :", k.last_d}, {"! inv sum      :", k.N},
                   {"! inv_m_nest   :", k.S},      {"! reserve    :", reserve}};
      for (const auto& l : lines) std::fprintf(stderr, "%s:%8.8x\n", l.label, u(l.value));
    }
  }
}

void cid_use_ratio(CcRun& run) {
  MpState& mp = run.mp;
  if (!mp.cidinfo) {
    std::fputs("!! Dataflow Collect First. No Infomation.\n", stderr);
    return;
  }
  for (CidInfo* r = next_cidinfo(mp.cidinfo); r; r = next_cidinfo(r)) {
    const auto* p = reinterpret_cast<const PudRec*>(r->owner);
    std::fprintf(stderr, "!: %s :: Genarate coordinate id info.\n", mp_proc_name(p).c_str());
    // Shows how much of the room for later ids is taken. With bvgns_nm 24, bvgne_nm 44 and
    // bvmxn_nm 63 the room is 39 and the ratio 2000 / 39 = 51; no room prints 0 and avoids a
    // division by zero.
    const int32_t room = r->bvmxn_nm - r->bvgns_nm;
    const int32_t ratio = room > 0 ? (r->bvgne_nm - r->bvgns_nm) * 100 / room : 0;
    std::fprintf(stderr, "%s %9.8x:%11.8x:%11.8x use ratio=%d%s\n", "!! bvgns_nm:bvgne_nm:max_num",
                 static_cast<unsigned>(r->bvgns_nm), static_cast<unsigned>(r->bvgne_nm),
                 static_cast<unsigned>(r->bvmxn_nm), ratio, "%");
  }
}

}  // namespace cc
