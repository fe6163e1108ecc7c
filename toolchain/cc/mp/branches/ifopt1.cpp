// Assignments above an if moved into the arm that needs them.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/mp/branches/arm_sets.h"
#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/if_regions.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// This bit in mp_uflags turns the whole step off.
constexpr int32_t kUSkipIfSteps = 0x400000;
constexpr int32_t kIfFlagDumpRegions = 0x1, kIfFlagDumpDefs = 0x2, kIfFlagDumpOperands = 0x4;
// The if block and this many dominators above it are searched for the
// first definition.
constexpr int kDominatorsAbove = 2;

using Bvd = BvdRec;

// The sets of one operation and whether either is not exact.
struct GenSets {
  Bvd* def;
  Bvd* ref;
  bool inexact;
};

// Bit 0 is left out of the test, so two sets that share nothing else do not meet.
bool meets(CcRun& run, const Bvd* a, const Bvd* b) {
  BvScratchScope scratch(run);
  Bvd* m = scratch.take();
  bv_and3(m, a, b);
  bv_clear(m, 0);
  return !bv_empty(m);
}

// Takes the bits of src out of dst. The complement is made on a scratch copy, so src itself is
// unchanged.
void minus(CcRun& run, Bvd* dst, const Bvd* src) {
  BvScratchScope scratch(run);
  Bvd* n = scratch.take();
  bv_assign(n, src);
  b_bvnta(run, n);
  b_bvada(run, dst, n);
}

// One planned step of a moving chain: the operation, and whether it goes
// to the arm or stays with its result made a variable of its own.
struct ChainStep {
  GenRec* gen;
  bool moves;
};

// Works region by region. For each if it finds the ids killed in just one arm (dbr_candidates),
// the redefinitions in the arms (second_defs), and the definition above the if that each one makes
// useless on its side (first_defs). That definition and the temporaries feeding it are then
// planned as a chain and moved to the other arm. The Iflbo holds the candidates and the path sets
// that these steps share, and a Deflbo pairs one redefinition with its first definition.
class Streamliner {
 public:
  explicit Streamliner(CcRun& run) : run_(run) {}
  void procedure();

 private:
  Iflbo* collect_regions(ScrRec* s);
  void arm_kill_set(OudRec* arm, Bvd* out);
  bool dbr_candidates(Iflbo* i);
  Deflbo* second_defs(Iflbo* i);
  void scan_arm(OudRec* arm, Iflbo* i, Deflbo*& list);
  void first_defs(Iflbo* i, Deflbo* list);
  bool scan_block(OudRec* b, Iflbo* i, Deflbo* list);
  void record_first_def(GenRec* g, OudRec* b, Deflbo* m, Iflbo* i, const Bvd* dbelow, const Bvd* rbelow);
  bool add_path_block(OudRec* b, Iflbo* i);
  bool plan_chain(Deflbo* m, std::vector<ChainStep>& plan);
  void note_operand_uses(const GenRec* g, std::unordered_map<IrRecord*, int>& f);
  void drop_satisfied(const GenRec* g, std::unordered_map<IrRecord*, int>& f);
  void dump_operands(const std::unordered_map<IrRecord*, int>& f);
  void move_chain(Deflbo* m, const std::vector<ChainStep>& plan);
  OudRec* target_arm(const Deflbo* m) const;
  bool ids_left(const std::vector<ChainStep>& plan);
  void promote(StdRec* s, OudRec* home);
  void gen_sets_of(const GenRec* g, GenSets& s);

  CcRun& run_;
};

// Both sets are emptied first because callers reuse one GenSets from operation to operation.
void Streamliner::gen_sets_of(const GenRec* g, GenSets& s) {
  bv_reset(run_, s.def);
  bv_reset(run_, s.ref);
  s.inexact = gen_sets(run_, g, s.def, s.ref);
}

Iflbo* Streamliner::collect_regions(ScrRec* s) {
  Iflbo* head = nullptr;
  for (OudRec* b = s->first; b; b = b->region_next) {
    if (b->flags_b & kBlockPseudo) continue;
    GenRec* g = IfBranchGen(b);
    if (!g) continue;
    // The then arm is the block that follows b, and the else arm is the branch's target.
    OudRec* t = next_block(b);
    auto* e = reinterpret_cast<OudRec*>(op_at(g, 0));
    uint32_t pair = 0;
    if (!t || !IsIfShape(run_, b, t, e, pair)) continue;
    // An arm in another region would run the moved work more often.
    if (t->region != b->region || e->region != b->region) continue;
    Iflbo* i = NewIflbo(run_);
    i->branch_gen = g;
    i->if_oud = b;
    i->then_oud = t;
    i->else_oud = e;
    i->pair_attr = pair;
    // Records are put at the front, so the list runs from the region's last if to its first.
    i->h.h.link = head ? &head->h.h : nullptr;
    head = i;
  }
  return head;
}

// Collects in out the ids whose value from above the arm is lost there, as GenRangeSets reports
// them. Ids written by a kGoStore and read nowhere in the arm are added. An inexact def or ref set
// marks out as inexact, which makes dbr_candidates give up the if.
void Streamliner::arm_kill_set(OudRec* arm, Bvd* out) {
  BvScratchScope scratch(run_);
  Bvd* def = scratch.take();
  Bvd* ref = scratch.take();
  Bvd* stored = scratch.take();
  GenRangeSets(run_, first_op(arm), nullptr, def, ref, out);
  for (GenRec* g = first_op(arm); g; g = next_op(g))
    if (g->h.code == kGoStore)
      if (const int32_t id = operand_cid(op_at(g, 0)); id >= 0) bv_set(stored, id);
  minus(run_, stored, ref);
  b_bvora(run_, out, stored);
  out->flags |= (def->flags | ref->flags) & kBvdNotExact;
}

bool Streamliner::dbr_candidates(Iflbo* i) {
  if (!i->if_oud->box || !i->then_oud->def || !i->else_oud->def) return false;
  BvScratchScope scratch(run_);
  Bvd* c = scratch.take();
  Bvd* e = scratch.take();
  Bvd* defs = scratch.take();
  arm_kill_set(i->then_oud, c);
  arm_kill_set(i->else_oud, e);
  if ((c->flags | e->flags) & kBvdNotExact) return false;
  // The exclusive or keeps ids killed in one arm but not in both. If one arm kills 5 and 7 and the
  // other 7 and 9, then 5 and 9 are left; the if block's box and the arms' def sets can only
  // reduce that further.
  b_bveoa(run_, c, e);
  b_bvada(run_, c, bvd(i->if_oud->box));
  bv_assign(defs, bvd(i->then_oud->def));
  b_bvora(run_, defs, bvd(i->else_oud->def));
  b_bvada(run_, c, defs);
  bv_clear(c, 0);
  c->flags = 0;
  if (bv_empty(c)) return false;
  bv_assign(i->dbr_bvd, c);
  return true;
}

// Walks the arm downwards. k holds the candidates neither read nor redefined so far, and a gathers
// the ids defined up to and including the current operation.
void Streamliner::scan_arm(OudRec* arm, Iflbo* i, Deflbo*& list) {
  BvScratchScope scratch(run_);
  Bvd* k = scratch.take();
  Bvd* a = scratch.take();
  Bvd* prev_a = scratch.take();
  GenSets s{scratch.take(), scratch.take(), false};
  bv_and3(k, i->dbr_bvd, bvd(arm->def));
  for (GenRec* g = first_op(arm); g && !bv_empty(k); g = next_op(g)) {
    if (is_marker(g) || g->h.code == kGoEfu) continue;
    gen_sets_of(g, s);
    bv_assign(prev_a, a);
    b_bvora(run_, a, s.def);
    if (meets(run_, s.ref, k) || (s.ref->flags & kBvdNotExact)) {
      // A candidate read before its redefinition is none.
      minus(run_, k, s.ref);
      if (s.ref->flags & kBvdNotExact) bv_reset(run_, k);
      continue;
    }
    IrRecord* v = op_at(g, 0);
    const int32_t id = operand_cid(v);
    // prev_a lacks the operation's own definitions, so x = x + y is not refused for writing x, but
    // a redefinition that reads something set earlier in the arm is not recorded.
    if (id > 0 && bv_test(k, id) && (is_var_or_prg(v) || is_memref(v)) && !meets(run_, prev_a, s.ref)) {
      Deflbo* d = NewDeflbo(run_);
      d->iflbo_ptr = i;
      d->second_defgen = g;
      d->second_defoud = arm;
      d->variable = v;
      d->variable_id = static_cast<int16_t>(id);
      d->h.h.link = list ? &list->h.h : nullptr;
      list = d;
    }
    minus(run_, k, s.def);
  }
}

Deflbo* Streamliner::second_defs(Iflbo* i) {
  Deflbo* list = nullptr;
  scan_arm(i->then_oud, i, list);
  scan_arm(i->else_oud, i, list);
  return list;
}

void Streamliner::record_first_def(GenRec* g, OudRec* b, Deflbo* m, Iflbo* i, const Bvd* dbelow,
                                   const Bvd* rbelow) {
  // A record takes one first definition. A second one clears it and sets invalid_attr, after which
  // nothing is recorded for it again.
  if (m->invalid_attr) return;
  if (m->first_defgen || m->first_defoud) {
    m->invalid_attr = 1;
    m->first_defgen = nullptr;
    m->first_defoud = nullptr;
    return;
  }
  m->first_defgen = g;
  m->first_defoud = b;
  // The record keeps what is defined and read between the definition and the if: the operations
  // below it in its own block, plus the blocks already passed on the way up. plan_chain tests each
  // move against these two sets.
  b_bvora(run_, m->bd_def_bvd, dbelow);
  b_bvora(run_, m->bd_def_bvd, i->path_def_bvd);
  b_bvora(run_, m->bd_ref_bvd, rbelow);
  b_bvora(run_, m->bd_ref_bvd, i->path_ref_bvd);
}

// Walks the block upwards and returns true when no candidate is left to look for higher up. A
// candidate met as a definition is matched with its record; one met first as a read is needed
// above the branch and dropped.
bool Streamliner::scan_block(OudRec* b, Iflbo* i, Deflbo* list) {
  if (!b->def) return false;
  BvScratchScope scratch(run_);
  Bvd* k = scratch.take();
  Bvd* dbelow = scratch.take();
  Bvd* rbelow = scratch.take();
  Bvd* m = scratch.take();
  GenSets s{scratch.take(), scratch.take(), false};
  bv_and3(k, i->dbr_bvd, bvd(b->def));
  for (GenRec* g = last_op(b); g; g = prev_op(g)) {
    if (is_marker(g) || g->h.code == kGoEfu) continue;
    gen_sets_of(g, s);
    // Definitions are handled before reads because the walk goes backwards. For x = x + 1 the
    // definition is recorded and x leaves k, so its own read does not disqualify it.
    bv_and3(m, s.def, k);
    if (!bv_empty(m)) {
      IrRecord* v = op_at(g, 0);
      const int32_t id = operand_cid(v);
      for (Deflbo* d = list; d; d = reinterpret_cast<Deflbo*>(d->h.h.link))
        if (d->variable_id == id && op_same(run_, d->variable, v)) {
          record_first_def(g, b, d, i, dbelow, rbelow);
          break;
        }
      minus(run_, k, m);
      minus(run_, i->dbr_bvd, m);
    }
    bv_and3(m, s.ref, k);
    if (!bv_empty(m)) {
      minus(run_, k, m);
      minus(run_, i->dbr_bvd, m);
    }
    if (s.ref->flags & kBvdNotExact) {
      // Whatever it reads may be a candidate: none is searched above it.
      bv_reset(run_, i->dbr_bvd);
      return true;
    }
    // With k empty this block has nothing more to give, but candidates defined in a dominator may
    // remain in dbr_bvd.
    if (bv_empty(k)) return bv_empty(i->dbr_bvd);
    b_bvora(run_, dbelow, s.def);
    b_bvora(run_, rbelow, s.ref);
  }
  return false;
}

// Adds a block that has been searched to the path sets before the walk moves above it. Its
// definitions and reads leave the candidates, since a definition higher up could not pass them.
// Without both sets the block's effect is unknown, so all candidates go; true means none is left.
bool Streamliner::add_path_block(OudRec* b, Iflbo* i) {
  if (!b->def || !b->ref) {
    bv_reset(run_, i->dbr_bvd);
    return true;
  }
  BvScratchScope scratch(run_);
  Bvd* d = scratch.take();
  Bvd* r = scratch.take();
  bv_assign(d, bvd(b->def));
  bv_assign(r, bvd(b->ref));
  ExtraUses(run_, b, r, d);
  b_bvora(run_, i->path_def_bvd, d);
  b_bvora(run_, i->path_ref_bvd, r);
  minus(run_, i->dbr_bvd, d);
  minus(run_, i->dbr_bvd, r);
  return bv_empty(i->dbr_bvd);
}

void Streamliner::first_defs(Iflbo* i, Deflbo* list) {
  OudRec* b = i->if_oud;
  for (int n = 0;; ++n) {
    if (scan_block(b, i, list)) return;
    OudRec* up = b->idom;
    // With kDominatorsAbove at 2, the blocks scanned are those for n = 0, 1 and 2. The walk also
    // ends where the dominator belongs to another region.
    if (n == kDominatorsAbove || !up || up->region != i->if_oud->region) return;
    if (add_path_block(b, i)) return;
    b = up;
  }
}

void Streamliner::note_operand_uses(const GenRec* g, std::unordered_map<IrRecord*, int>& f) {
  auto leaf = [&](IrRecord* o) {
    if (!o || !(is_var_or_prg(o) || is_kind(o, kKindStd))) return;
    // A temporary's reads are counted, while a variable is entered with 0: it keeps the search for
    // definitions going but its count is not used.
    f[o] += is_kind(o, kKindStd) ? 1 : 0;
  };
  auto operand = [&](IrRecord* o) {
    if (is_memref(o)) {
      const auto* m = reinterpret_cast<const MemRefRec*>(o);
      leaf(m->base);
      leaf(m->index);
      leaf(m->offset);
      if (m->flags & kRefHasExtra) leaf(m->extra);
    } else if (is_kind(o, kKindAad)) {
      for (AaeRec* e = reinterpret_cast<AadRec*>(o)->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
        leaf(e->value);
        leaf(e->second);
      }
    } else {
      leaf(o);
    }
  };
  for (unsigned k = 0; k < op_count(g); ++k) {
    IrRecord* o = op_at(g, k);
    // A plain variable or temporary in place 0 is the result, not a read. A memory reference there
    // is still taken apart, because its base, index and offset are read to form the address.
    if (k == 0 && (is_var_or_prg(o) || is_kind(o, kKindStd))) continue;
    operand(o);
  }
}

// Removes from f what g defines, so that f lists the operands whose definitions are still to be
// found further up.
void Streamliner::drop_satisfied(const GenRec* g, std::unordered_map<IrRecord*, int>& f) {
  IrRecord* r = op_at(g, 0);
  if (is_kind(r, kKindStd)) f.erase(r);
  BvScratchScope scratch(run_);
  Bvd* d = scratch.take();
  gen_sets(run_, g, d, nullptr);
  for (auto it = f.begin(); it != f.end();) {
    const int32_t id = operand_cid(it->first);
    if (is_var_or_prg(it->first) && id >= 0 && bv_test(d, id)) it = f.erase(it);
    else ++it;
  }
}

void Streamliner::dump_operands(const std::unordered_map<IrRecord*, int>& f) {
  Freqlbo* head = nullptr;
  for (const auto& [o, n] : f) {
    Freqlbo* r = NewFreqlbo(run_);
    r->data_ptr = o;
    r->ref_num = static_cast<int16_t>(n);
    r->h.h.link = head ? &head->h.h : nullptr;
    head = r;
  }
  if (head) DumpIfRecords(&head->h);
}

// The chain is planned before anything changes, so that a chain whose
// temporaries could not all get an id is left as it is.
bool Streamliner::plan_chain(Deflbo* m, std::vector<ChainStep>& plan) {
  std::unordered_map<IrRecord*, int> f;
  BvScratchScope scratch(run_);
  GenSets s{scratch.take(), scratch.take(), false};
  Bvd* bd_def = scratch.take();
  Bvd* bd_ref = scratch.take();
  bv_assign(bd_def, m->bd_def_bvd);
  bv_assign(bd_ref, m->bd_ref_bvd);
  for (GenRec* g = m->first_defgen; g; g = prev_op(g)) {
    if (is_marker(g) || g->h.code == kGoEfu) continue;
    const uint8_t flags = kOperations[g->h.code].flags;
    IrRecord* res = op_at(g, 0);
    gen_sets_of(g, s);
    bool movable = !(flags & (kOpBitControl | kOpBitBarrier)) && !(flags & kOpBitMarker) && !TouchesVolatile(g);
    // A call can move only when its operand 1 is of kind kKindInd.
    if (flags & kOpBitCall) movable = movable && is_kind(op_at(g, 1), kKindInd);
    if (g != m->first_defgen) {
      auto it = is_kind(res, kKindStd) ? f.find(res) : f.end();
      // Above the first definition, only a temporary whose uses are all in the moving operations
      // may go along. One with two uses, of which the chain holds one, stays because the other
      // reader still needs it.
      movable = movable && it != f.end() && it->second == reinterpret_cast<StdRec*>(res)->uses;
    }
    // What it reads is what it read at its old place, and nothing that
    // stays below reads or writes what it writes.
    movable = movable && !s.inexact && !(bd_def->flags & kBvdNotExact) && !meets(run_, s.ref, bd_def) &&
              !meets(run_, s.def, bd_def) && !meets(run_, s.def, bd_ref);
    if (movable) {
      note_operand_uses(g, f);
      drop_satisfied(g, f);
    } else {
      // The chain is pointless without the assignment itself, so the plan fails if that cannot
      // move.
      if (g == m->first_defgen) return false;
      drop_satisfied(g, f);
      // An operation that stays will then run before the moved ones, so its sets join those that
      // later candidates for moving are tested against.
      b_bvora(run_, bd_def, s.def);
      b_bvora(run_, bd_ref, s.ref);
    }
    plan.push_back({g, movable});
    if (run_.mp.sw.mp_if_flags & kIfFlagDumpOperands) dump_operands(f);
    // No operand is waiting for its definition, so nothing further up belongs to the chain.
    if (f.empty()) break;
  }
  return true;
}

// Whether every temporary the chain leaves behind for the arm can get an
// id of its own.
bool Streamliner::ids_left(const std::vector<ChainStep>& plan) {
  std::unordered_map<IrRecord*, int> read;
  for (const ChainStep& st : plan)
    if (st.moves) note_operand_uses(st.gen, read);
  int32_t needed = 0;
  for (const ChainStep& st : plan)
    if (!st.moves && is_kind(op_at(st.gen, 0), kKindStd) && read.count(op_at(st.gen, 0))) ++needed;
  const MpCoord& c = run_.mp.coord;
  // With bvmxn_num at 500 and bvgne_num at 499 one id is left, so a chain that needs two is
  // refused.
  return needed == 0 || c.bvmxn_num - c.bvgne_num >= needed;
}

OudRec* Streamliner::target_arm(const Deflbo* m) const {
  const Iflbo* i = m->iflbo_ptr;
  // The moved value goes to the arm without the redefinition. The comparison uses then_oud because
  // procedure may replace else_oud after the redefinitions were recorded.
  return m->second_defoud == i->then_oud ? i->else_oud : i->then_oud;
}

// Turns the temporary into a variable in its own record, so operands that point to it need no
// change. The header is saved before the record is overwritten, and its link is then set anew to
// put the record on the procedure's prgs list. The new id must also enter the sets of the home
// block and of every region around it.
void Streamliner::promote(StdRec* s, OudRec* home) {
  static_assert(sizeof(StdRec) >= sizeof(PrgRec), "a temporary has room for its variable form");
  const int32_t id = NextTempId(run_);
  const IrRecord h = s->h;
  auto* p = reinterpret_cast<PrgRec*>(s);
  *p = PrgRec{};
  p->h = h;
  p->h.kind = kKindPrg;
  p->cid = static_cast<int16_t>(id);
  p->reg = -1;
  PudRec* pud = run_.mp.cur_pud;
  p->h.link = pud->prgs;
  pud->prgs = &p->h;
  for (IrRecord* v : {home->def, home->ref})
    if (v) bv_set(bvd(v), id);
  for (ScrRec* r = home->region; r; r = r->parent)
    for (IrRecord* v : {r->def, r->ref})
      if (v) bv_set(bvd(v), id);
}

void Streamliner::move_chain(Deflbo* m, const std::vector<ChainStep>& plan) {
  OudRec* home = m->first_defoud;
  OudRec* arm = target_arm(m);
  // Temporaries that a staying operation defines and a moving one reads
  // become variables.
  std::unordered_map<IrRecord*, int> read;
  // This collects the reads of all moving steps first, since a staying definition comes after its
  // readers in the plan.
  for (const ChainStep& st : plan)
    if (st.moves) note_operand_uses(st.gen, read);
  for (const ChainStep& st : plan) {
    IrRecord* res = op_at(st.gen, 0);
    // ids_left counted these same temporaries, so it has to have passed for this plan before any
    // of them is promoted.
    if (!st.moves && is_kind(res, kKindStd) && read.count(res)) promote(reinterpret_cast<StdRec*>(res), home);
  }
  // Each copy goes right after the arm's statement marker, so the chain
  // keeps its order there.
  for (const ChainStep& st : plan) {
    if (!st.moves) continue;
    GenRec* first = first_op(arm);
    // The plan runs bottom up: for x = t the copy of x = t goes in first, and the copy of t's
    // definition then lands above it. The original is deleted only after it has been copied.
    gen_copy(run_, st.gen, arm, first, !(first && first->h.code == kGoSid), true);
    DeleteOperation(run_, home, st.gen, true);
  }
  // The arm's sets, and what it now reads live on the way down to it.
  RecomputeLocalSets(run_, arm);
  {
    BvScratchScope scratch(run_);
    Bvd* w = scratch.take();
    bv_assign(w, bvd(arm->ref));
    if (arm->box) {
      Bvd* x = scratch.take();
      bv_assign(x, bvd(arm->box));
      // Besides the arm's own reads, ids found in both its box and its def set are passed up to
      // the home block.
      b_bvada(run_, x, bvd(arm->def));
      b_bvora(run_, w, x);
    }
    w->flags = 0;
    AddBusyUpTo(run_, arm, home, w);
  }
  // The home block comes last, when its chain operations are gone and its kept temporaries have
  // become variables.
  RecomputeLocalSets(run_, home);
}

void Streamliner::procedure() {
  PudRec* pud = run_.mp.cur_pud;
  auto* root = reinterpret_cast<ScrRec*>(pud->loop_root);
  if (!root || root->h.kind != kKindScr || run_.mp.coord.overflow) return;
  for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s)) {
    Iflbo* list = collect_regions(s);
    if ((run_.mp.sw.mp_if_flags & kIfFlagDumpRegions) && list) DumpIfRecords(&list->h);
    for (Iflbo* i = list; i; i = reinterpret_cast<Iflbo*>(i->h.h.link)) {
      if (!dbr_candidates(i)) continue;
      // The redefinitions must be collected before first_defs runs, because that search uses up
      // dbr_bvd, from which scan_arm takes its candidates.
      Deflbo* d = second_defs(i);
      first_defs(i, d);
      if ((run_.mp.sw.mp_if_flags & kIfFlagDumpDefs) && d) DumpIfRecords(&d->h);
      for (Deflbo* m = d; m; m = reinterpret_cast<Deflbo*>(m->h.h.link)) {
        if (!m->first_defgen) continue;
        // A first definition whose block does not form a closed path with the if block is dropped
        // from its record.
        if (!IsClosedPath(run_, m->first_defoud, i->if_oud)) {
          m->first_defgen = nullptr;
          m->first_defoud = nullptr;
          continue;
        }
        std::vector<ChainStep> plan;
        if (!plan_chain(m, plan) || !ids_left(plan)) continue;
        // Without a pair, a chain bound for the else side gets a block of its own on that edge. It
        // is made only once the plan and the ids have passed, and pair_attr is then set so that
        // later chains of this if use the same block.
        if (!i->pair_attr && m->second_defoud == i->then_oud) {
          i->else_oud = InsertEdgeBlock(run_, i->if_oud, i->then_oud, i->else_oud, m->first_defgen);
          i->pair_attr = 1;
          AddSuccessorsBusy(run_, i->else_oud);
        }
        move_chain(m, plan);
      }
      AddSuccessorsBusy(run_, i->else_oud);
    }
    if (s == root) break;
  }
}

}  // namespace

void Ifopt1(CcRun& run) {
  if (run.mp.sw.mp_uflags & kUSkipIfSteps) return;
  Streamliner(run).procedure();
}

}  // namespace cc
