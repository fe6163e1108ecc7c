/*
 * Turns the storage groups and ids into bit vectors in two phases, run together or singly by the
 * mode of av_build. The first gives each access the set of ids it may alias, kept in a variable's
 * aliasbvd or in the scope's table indexed by id. The second sorts the variables into class
 * vectors, adding their alias vectors through put. Each scope is worked on between cid_open and
 * cid_close, with run.mp.coord holding the open scope's vectors and table. The second phase reads
 * aliasbvd and the own-variable vectors in each procedure's uplevel field, so the first must have
 * run before it.
 */
#include "toolchain/cc/mp/cid/jwdjdbvt.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/cid/cid_records.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/cid/storage_groups.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// A vector of its own, so that later changes to the copy leave the source alone and a scratch
// vector can be given back.
BvdRec* copy_of(CcRun& run, const BvdRec* s) {
  BvdRec* v = bv_new(run);
  bv_assign(v, s);
  return v;
}

// The alias table's slot of an id of the open scope; none out of range.
BvdRec** entry_slot(CcRun& run, int32_t id) {
  MpCoord& c = run.mp.coord;
  // The table size is in bytes: 256 bytes of 8-byte pointers make 32 slots, for ids 0 to 31.
  if (!c.alias_tb || id < 0 || static_cast<size_t>(id) >= c.alias_ts / sizeof(BvdRec*)) return nullptr;
  return &c.alias_tb[id];
}

// The first vector for an id is copied and later ones are merged into that copy. An id without a
// slot is passed over silently.
void or_entry(CcRun& run, int32_t id, const BvdRec* v) {
  if (BvdRec** e = entry_slot(run, id)) {
    if (!*e) *e = copy_of(run, v);
    else b_bvora(run, *e, v);
  }
}

// Returns null only for an id out of range, which callers must test.
BvdRec* entry_or_new(CcRun& run, int32_t id) {
  BvdRec** e = entry_slot(run, id);
  if (!e) return nullptr;
  if (!*e) *e = bv_new(run);
  return *e;
}

// The alias table of the open scope: one entry per id its vectors hold,
// reused when large enough.
void ready_table(CcRun& run) {
  MpCoord& c = run.mp.coord;
  // The vector length is in bytes and each bit is one id: a length of 4 means 32 ids and so 32
  // pointers.
  const uint32_t bytes = static_cast<uint32_t>(c.glgbit_length) * 8 * sizeof(BvdRec*);
  if (c.glgbit_length == 0) {
    c.alias_tb = nullptr;
    c.alias_ts = 0;
  } else if (c.alias_tb && c.alias_ts >= bytes) {
    // The full old size is cleared, not just the part needed now, because alias_ts still admits
    // ids up to that size and stale entries would be found there.
    std::memset(c.alias_tb, 0, c.alias_ts);
  } else {
    c.alias_tb = static_cast<BvdRec**>(bv_collect_zalloc_host(run, bytes));
    c.alias_ts = bytes;
  }
}

// The whole member is visited last, after the listed ones.
template <typename F>
void each_member(StorageGroup* g, F f) {
  for (SgMember* m = g->members; m; m = next_member(m)) f(m);
  if (g->whole) f(g->whole);
}

// Without mp_cid_mode the unit is the single scope, so every group belongs to it.
bool in_scope(const CcRun& run, const StorageGroup* g, const IrRecord* scope) {
  return !run.mp.sw.mp_cid_mode || g->scope == scope;
}

// The ids of a member's weighted accesses.
void add_access_ids(BvdRec* s, const SgMember* m) {
  for (const MemberAccess* b = m->accesses; b; b = next_access(b))
    if (const int16_t id = id_of(b->item); b->weight != 0 && id > 0) bv_set(s, id);
}

// What every access of m may alias before its own id is taken out: the
// ids of m's accesses and of the members overlapping m (may_overlap holds
// for any two items of one member). Built once a member, as a variable
// used a thousand times would otherwise cost a million steps.
bool member_aliases(const StorageGroup* g, const SgMember* m, BvdRec* s) {
  // The result is true only if the member's size is known and no overlap is of the kind sg_overlap
  // reports as 2.
  bool exact = !(m->flags & kMemberSizeUnknown);
  add_access_ids(s, m);
  for (const SgMember* other = g->members; other; other = next_member(other)) {
    // The member's own ids are in already, and members that are unused or untracked contribute
    // none.
    if (other == m || other->weight == 0 || other->tracked == -1) continue;
    const int overlap = sg_overlap(m, other);
    if (!overlap) continue;
    add_access_ids(s, other);
    if (overlap == 2) exact = false;
  }
  return exact;
}

// Makes the alias vector of one access from the set shared by its member. With member ids 5 and 6
// and an overlapping id 9 the shared set is 5, 6, 9, and the access with id 5 ends with 6 and 9.
void item_alias(CcRun& run, StorageGroup* g, SgMember* m, MemberAccess* a, const BvdRec* aliases, bool exact) {
  BvScratchScope scratch(run);
  BvdRec* s = scratch.take();
  bv_assign(s, aliases);
  s->flags = exact ? kBvdAliasExact : 0;
  const int16_t own = id_of(a->item);
  if (own > 0) bv_clear(s, own);
  // Taken before the ids of the whole are put in, so it tells whether the members alone gave an
  // alias.
  const bool added = !bv_empty(s);
  SgMember* whole = g->whole;
  const bool with_whole = whole && whole != m && whole->tracked != -1;
  // The relation is entered on both sides: the access gets the ids of the whole, and the entry of
  // each such id gets the access. Both lose the exact flag.
  if (with_whole) {
    s->flags &= static_cast<uint8_t>(~kBvdAliasExact);
    for (MemberAccess* b = whole->accesses; b; b = next_access(b))
      if (const int16_t id = id_of(b->item); id > 0) {
        bv_set(s, id);
        // An access that has weight but no id sets no bit, yet it still makes the entry of the
        // whole inexact.
        if (own > 0 || a->weight != 0)
          if (BvdRec* e = entry_or_new(run, id)) {
            if (own > 0) bv_set(e, own);
            e->flags &= static_cast<uint8_t>(~kBvdAliasExact);
          }
      }
  }
  // With nothing to alias no vector is stored; a variable keeps the null that member_alias_vectors
  // gave it.
  if (!with_whole && !added) return;
  // The scratch vector is valid only within this call, so what is stored must be a copy.
  BvdRec* v = copy_of(run, s);
  if (a->item->kind == kKindVar) {
    reinterpret_cast<VarRec*>(a->item)->aliasbvd = &v->h;
  } else if (own > 0) {
    // Every access of a group is a piece of its base: its id's entry is
    // its alias vector.
    or_entry(run, own, v);
  }
}

void member_alias_vectors(CcRun& run, const IrRecord* scope) {
  MpsCollect& col = run.mp.mps.collect;
  for (StorageGroup* g = col.sgroups; g; g = next_group(g)) {
    if (!in_scope(run, g, scope)) continue;
    // The variables' group marks make way for their alias vectors.
    each_member(g, [](SgMember* m) {
      for (MemberAccess* a = m->accesses; a; a = next_access(a))
        if (a->item->kind == kKindVar) reinterpret_cast<VarRec*>(a->item)->aliasbvd = nullptr;
    });
    each_member(g, [&](SgMember* m) {
      // Variables of an untracked member are left with a null alias vector.
      if (m->tracked == -1) return;
      BvScratchScope scratch(run);
      BvdRec* aliases = scratch.take();
      const bool exact = member_aliases(g, m, aliases);
      for (MemberAccess* a = m->accesses; a; a = next_access(a)) item_alias(run, g, m, a, aliases, exact);
    });
  }
  // Runs after all groups, when the base variables have their vectors. An empty slot takes the
  // variable's vector itself, not a copy, so bits that whole_entries adds to the slot show up in
  // the variable too. A slot filled earlier is left alone.
  for (GroupNode* n = col.groupnodes; n; n = n->next) {
    if (run.mp.sw.mp_cid_mode && n->scope != scope) continue;
    VarRec* b = n->base;
    if (b->aliasbvd && b->aliasbvd->kind == kKindBvd && b->cid >= 1)
      if (BvdRec** e = entry_slot(run, b->cid); e && !*e) *e = reinterpret_cast<BvdRec*>(b->aliasbvd);
  }
}

// Makes the accesses of the whole member alias each other: with ids 3, 4 and 7, entry 3 gains 4
// and 7. It adds to entries that are already there, and a single access needs nothing.
void whole_entries(CcRun& run, const IrRecord* scope) {
  for (StorageGroup* g = run.mp.mps.collect.sgroups; g; g = next_group(g)) {
    if (!in_scope(run, g, scope) || !g->whole) continue;
    SgMember* w = g->whole;
    if (!w->accesses || !next_access(w->accesses)) continue;
    for (MemberAccess* a = w->accesses; a; a = next_access(a)) {
      const int16_t id = id_of(a->item);
      if (id <= 0) continue;
      BvdRec* e = entry_or_new(run, id);
      if (!e) continue;
      e->flags &= static_cast<uint8_t>(~kBvdAliasExact);
      for (MemberAccess* b = w->accesses; b; b = next_access(b))
        if (b != a && id_of(b->item) > 0) bv_set(e, id_of(b->item));
    }
  }
}

// An item's id and alias vector into a vector; -1 leaves it incomplete.
void put(CcRun& run, BvdRec* x, VarRec* v) {
  // Class vectors are null in a scope without ids, so null is accepted here and callers need not
  // test. An id of 0 sets neither a bit nor the flag.
  if (!x) return;
  if (v->cid > 0) bv_set(x, v->cid);
  else if (v->cid < 0) x->flags |= kBvdNotExact;
  if (v->aliasbvd && v->aliasbvd->kind == kKindBvd) b_bvora(run, x, reinterpret_cast<BvdRec*>(v->aliasbvd));
}

bool aggregate_var(const VarRec* v) {
  const unsigned k = v->h.data_kind;
  return k == kDkChar || k == kDkStruct || k == kDkNchar || k == kDkUnion || (v->flag_word & kVarWAggregate);
}

// Puts a variable into the classes it belongs to.
void classify(CcRun& run, VarRec* v, bool unit_scope) {
  MpCoord& c = run.mp.coord;
  // An automatic variable whose address is not taken belongs to no class.
  if (v->var_kind == kVkAutomatic && !(v->flag_word & kVarWAddressTaken)) return;
  // These kinds go to pv_extra alone, but only at unit scope; procedure variables of the same
  // kinds take the general path below.
  if (unit_scope && (v->var_kind == 3 || v->var_kind == 4) && !(v->flag_word & kVarWAddressTaken)) {
    put(run, c.pv_extra, v);
    return;
  }
  put(run, c.pv_visible, v);
  // Each visible variable enters exactly one of these two, so together they cover pv_visible.
  put(run, (data_kind_flags(v->h.data_kind) & kDkFlagReal) ? c.pv_visible_fp : c.pv_visible_other, v);
  put(run, c.pv_asm, v);
  if (aggregate_var(v)) put(run, c.pv_aggregate, v);
  const unsigned k = v->h.data_kind;
  if ((v->flag_word & kVarWParameter) && (k == kDkI1 || k == kDkI2 || k == kDkI4 || k == kDkChar))
    put(run, c.pv_param, v);
}

// A scope without ids (the unit without globals) has no vectors.
void new_procedure_vectors(CcRun& run) {
  MpCoord& c = run.mp.coord;
  for (BvdRec** v : {&c.pv_visible, &c.pv_visible_fp, &c.pv_visible_other, &c.pv_param, &c.pv_aggregate,
                     &c.pv_uplevel, &c.pv_asm, &c.pv_extra})
    *v = c.glgbit_length > 0 ? bv_new(run) : nullptr;
}

void classify_list(CcRun& run, IrRecord* list, bool unit_scope) {
  for (IrRecord* r = list; r; r = r->link)
    if (r->kind == kKindVar) classify(run, reinterpret_cast<VarRec*>(r), unit_scope);
}

// Bit 0 is free for this mark because put enters only ids above 0. The vectors must exist before
// the call, as null ones are skipped.
void pointer_access(CcRun& run) {
  MpCoord& c = run.mp.coord;
  if (!run.mp.mps.collect.pointer_access) return;
  for (BvdRec* v : {c.pv_visible, c.pv_aggregate, c.pv_asm, c.pv_all_vars})
    if (v) bv_set(v, 0);
}

void own_and_locals(CcRun& run, PudRec* p) {
  MpCoord& c = run.mp.coord;
  if (c.glgbit_length <= 0) return;
  // The vectors may be there from the first phase or, in one-scope mode, from the procedure
  // before, and are then added to. The visible ids are merged last, so classify must have run for
  // this scope.
  if (!c.pv_all_vars) c.pv_all_vars = bv_new(run);
  if (!c.pv_locals) c.pv_locals = bv_new(run);
  each_variable(p, [&](VarRec* v) {
    put(run, c.pv_all_vars, v);
    if (v->var_kind == kVkAutomatic) put(run, c.pv_locals, v);
  });
  if (c.pv_visible) b_bvora(run, c.pv_all_vars, c.pv_visible);
}

}  // namespace

bool av_may_overlap(const IrRecord* a, const IrRecord* b) {
  // Items of one member lie on one base; two accesses at constant,
  // different places would be different members.
  (void)a;
  (void)b;
  return true;
}

// Mode 1 runs the alias phase, mode 2 the class phase and mode 0 both in that order. The current
// procedure changes on the way and is put back at the end.
void av_build(CcRun& run, int mode) {
  MpState& mp = run.mp;
  CudRec* unit = mp.unit;
  MpCoord& c = mp.coord;
  if (mp.sw.mp_msg_x) av_dump(run, 0);
  PudRec* saved = mp.cur_pud;
  CidInfo* unit_record = mp.cidinfo;
  if (mode == 0 || mode == 1) {
    cid_open(run, &unit->h);
    ready_table(run);
    member_alias_vectors(run, &unit->h);
    whole_entries(run, &unit->h);
    // Kept in locals because the coordinate record is taken over by the next scope opened.
    BvdRec** unit_table = c.alias_tb;
    const uint32_t unit_size = c.alias_ts;
    if (unit_record) {
      unit_record->alias_tb = c.alias_tb;
      unit_record->alias_ts = c.alias_ts;
    }
    cid_close(run, &unit->h);
    for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
      if (!mp.sw.mp_cid_mode) break;
      mp.cur_pud = p;
      cid_open(run, &p->h);
      ready_table(run);
      // Ids of the unit keep their entries inside a procedure. Only the pointers are copied, so
      // the vectors are shared between the scopes. The parent's entries are laid over them next,
      // which needs the parent's table to be finished before its nested procedures are reached.
      if (unit_table && c.alias_tb)
        std::memcpy(c.alias_tb, unit_table, std::min(unit_size, c.alias_ts));
      if (PudRec* outer = p->parent; outer && outer->cidinfo) {
        auto* r = reinterpret_cast<CidInfo*>(outer->cidinfo);
        if (r->alias_tb && c.alias_tb && r->bvgns_nm > 1) {
          const size_t n = std::min<size_t>(static_cast<size_t>(r->bvgns_nm - 1),
                                            std::min(r->alias_ts, c.alias_ts) / sizeof(BvdRec*));
          std::memcpy(c.alias_tb, r->alias_tb, n * sizeof(BvdRec*));
        }
      }
      c.pv_all_vars = bv_new(run);
      c.pv_locals = bv_new(run);
      member_alias_vectors(run, &p->h);
      whole_entries(run, &p->h);
      // Replaces the list of up-level nodes in this field with a vector of the procedure's own ids
      // and their aliases. The last loop of the second phase reads it as such.
      BvdRec* own = bv_new(run);
      each_variable(p, [&](VarRec* v) { put(run, own, v); });
      p->uplevel = own;
      cid_close(run, &p->h);
    }
    if (!mp.sw.mp_cid_mode) {
      // One scope for the whole unit.
      for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
        BvdRec* own = bv_new(run);
        each_variable(p, [&](VarRec* v) { put(run, own, v); });
        p->uplevel = own;
      }
    }
  }
  if (mode == 0 || mode == 2) {
    cid_open(run, &unit->h);
    new_procedure_vectors(run);
    classify_list(run, unit->vars, true);
    classify_list(run, unit->objects, true);
    classify_list(run, unit->vector_vars, true);
    pointer_access(run);
    // A copy of the whole record keeps the unit's vector pointers at hand while the procedures use
    // the record for their own.
    const MpCoord unit_vectors = c;
    if (!mp.sw.mp_cid_mode) {
      c.pv_all_vars = c.glgbit_length > 0 ? bv_new(run) : nullptr;
      c.pv_locals = c.glgbit_length > 0 ? bv_new(run) : nullptr;
      for (PudRec* p = next_procedure(unit, 0, nullptr); p; p = next_procedure(unit, 0, p)) {
        each_variable(p, [&](VarRec* v) { classify(run, v, false); });
        own_and_locals(run, p);
      }
      // Called again because pv_all_vars was replaced after the first call and would lack bit 0.
      pointer_access(run);
    }
    cid_close(run, &unit->h);
    for (PudRec* p = next_procedure(unit, 0, nullptr); p && mp.sw.mp_cid_mode; p = next_procedure(unit, 0, p)) {
      mp.cur_pud = p;
      cid_open(run, &p->h);
      new_procedure_vectors(run);
      // Each procedure starts from the unit's classes, merged into fresh vectors so that the
      // unit's stay unchanged. The two arrays must name the classes in the same order; pv_uplevel
      // is left out since the last loop fills it.
      const BvdRec* from[] = {unit_vectors.pv_visible, unit_vectors.pv_visible_fp, unit_vectors.pv_visible_other,
                              unit_vectors.pv_param, unit_vectors.pv_aggregate, unit_vectors.pv_asm,
                              unit_vectors.pv_extra};
      BvdRec* to[] = {c.pv_visible, c.pv_visible_fp, c.pv_visible_other, c.pv_param, c.pv_aggregate, c.pv_asm,
                      c.pv_extra};
      for (size_t i = 0; i < sizeof to / sizeof to[0]; ++i)
        if (from[i]) b_bvora(run, to[i], from[i]);
      each_variable(p, [&](VarRec* v) { classify(run, v, false); });
      own_and_locals(run, p);
      pointer_access(run);
      cid_close(run, &p->h);
    }
    // The own variables of the enclosing procedures, children first.
    for (PudRec* p = next_procedure(unit, 1, nullptr); p && mp.sw.mp_cid_mode; p = next_procedure(unit, 1, p)) {
      if (!p->parent) continue;
      mp.cur_pud = p;
      cid_open(run, &p->h);
      // Collects from all enclosing levels: for C inside B inside A, C gets the own variables of B
      // and of A. Procedures with no parent have nothing to collect.
      for (PudRec* q = p->parent; q; q = q->parent)
        if (q->uplevel && c.pv_uplevel) b_bvora(run, c.pv_uplevel, static_cast<BvdRec*>(q->uplevel));
      if (c.pv_all_vars && c.pv_uplevel) b_bvora(run, c.pv_all_vars, c.pv_uplevel);
      cid_close(run, &p->h);
    }
  }
  mp.cur_pud = saved;
  if (mp.sw.mp_msg_x) av_dump(run, 1);
}

void av_dump(CcRun& run, int with_alias) {
  std::FILE* out = stderr;
  std::fputs(with_alias ? "=== JWDJDBVT dump with alias ===\n" : "=== JWDJDBVT dump ===\n", out);
  unsigned group_number = 0, member_number = 0;
  // Prints eight words a line and ends the last line too: ten words give a line of eight and one
  // of two.
  auto words = [&](const uint32_t* w, int n) {
    for (int i = 0; i < n; ++i) std::fprintf(out, " %8.8x%s", w[i], (i % 8 == 7 || i == n - 1) ? "\n" : "");
  };
  for (StorageGroup* g = run.mp.mps.collect.sgroups; g; g = next_group(g)) {
    // Numbers stand for the records' addresses, the fields for their bytes.
    std::fprintf(out, "%s: %8.8x\n", "sgrp", ++group_number);
    unsigned members = 0;
    each_member(g, [&](SgMember*) { ++members; });
    // The id goes through 16 bits first, so an untracked base prints as 0000ffff. The tracked
    // field below is widened directly and prints -1 as ffffffff.
    const uint32_t head[8] = {g->scope ? g->scope->kind : 0u, kKindStorageGroup, members,
                              g->base ? static_cast<uint32_t>(static_cast<uint16_t>(g->base->cid)) : 0u,
                              g->whole ? 1u : 0u, g->flags, 0, 0};
    words(head, 8);
    each_member(g, [&](SgMember* m) {
      std::fprintf(out, "%s: %8.8x\n", "memb", ++member_number);
      const uint32_t body[16] = {kKindMember, static_cast<uint32_t>(m->offset), static_cast<uint32_t>(m->size),
                                 m->bit_offset, m->bit_size, m->flags, static_cast<uint32_t>(m->tracked),
                                 static_cast<uint16_t>(m->weight), static_cast<uint16_t>(m->id),
                                 m == g->whole ? 1u : 0u, 0, 0, 0, 0, 0, 0};
      words(body, 16);
      for (MemberAccess* a = m->accesses; a; a = next_access(a)) {
        IrRecord* item = a->item;
        const int id = id_of(item);
        switch (item->kind) {
          case kKindVar: {
            const auto* v = reinterpret_cast<const VarRec*>(item);
            if (v->name) std::fprintf(out, "VAR:%d \"%s\"\n", id, std::string(mp_text(v->name)).c_str());
            else std::fprintf(out, "VAR:%d GEN:%d\n", id, static_cast<int>(v->number));
            break;
          }
          case kKindBxd:
          case kKindAxd:
          case kKindExd: {
            const auto* d = reinterpret_cast<const MemRefRec*>(item);
            const char* k = item->kind == kKindBxd ? "BXD" : item->kind == kKindAxd ? "AXD" : "EXD";
            std::fprintf(out, "%s:%d ", k, id);
            const IrRecord* base = d->base;
            if (base && base->kind == kKindVar) {
              const auto* v = reinterpret_cast<const VarRec*>(base);
              if (v->name) std::fprintf(out, "\"%s\"\n", std::string(mp_text(v->name)).c_str());
              else std::fprintf(out, "GEN:%d\n", static_cast<int>(v->number));
            } else {
              std::fputs("(*)\n", out);
            }
            break;
          }
          default: std::fputs(" **** \n", out); break;
        }
        if (!with_alias) continue;
        // A variable carries its vector itself, while a descriptor's is looked up by id in the
        // table the coordinate record holds at the time of the dump.
        const IrRecord* alias = item->kind == kKindVar ? reinterpret_cast<const VarRec*>(item)->aliasbvd : nullptr;
        if (item->kind != kKindVar && id > 0)
          if (BvdRec** e = entry_slot(run, id)) alias = *e ? &(*e)->h : nullptr;
        if (!alias) continue;
        std::fputs(" >> alias_bvd", out);
        // The field can hold records of other kinds, so the kind is checked before its words are
        // read as a vector.
        if (alias->kind != kKindBvd) {
          std::fputs("\n    === ERROR === Because not bvd-bo. \n", out);
          continue;
        }
        const auto* v = reinterpret_cast<const BvdRec*>(alias);
        std::fputc('\n', out);
        words(v->words(), v->length / 4);
      }
    });
  }
}

}  // namespace cc
