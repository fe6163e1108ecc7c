/*
 * Answers questions about the block graph around a two-way branch, makes the list records that
 * describe such a branch, and splits its taken edge. IfBranchGen finds the branch, and IsIfShape
 * accepts an if-then or an if-then-else below it. IsClosedPath then climbs the dominator chain,
 * calling SideEntryList at each step and LeavesRegion on what it returns. Those two share state:
 * the list lives in the run state and membership is also kept as the kBlockVisit flag, so both
 * hold only for the latest SideEntryList call. InsertEdgeBlock is the one function here that
 * changes the graph.
 */
#include "toolchain/cc/mp/general/if_regions.h"

#include <cstdio>

#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Two flags_a bits; a then or else block with either one is refused by IsIfShape, but only while
// exclude_marked_blocks is set.
constexpr uint32_t kSpecialBlocks = 0x1000000 | 0x2000000;

// The kind must match T, since the list walkers pick the type to cast to from the kind alone.
template <typename T>
T* new_zeroed(CcRun& run, IflboKind kind) {
  return reinterpret_cast<T*>(ir_new_record(run.ir, kind, 0, sizeof(T)));
}

bool is_transfer(const GenRec* g) { return (kOperations[g->h.code].flags & kOpBitControl) != 0; }

}  // namespace

Iflbo* NewIflbo(CcRun& run) {
  auto* r = new_zeroed<Iflbo>(run, kIflbo);
  r->dbr_bvd = bv_new(run);
  r->path_def_bvd = bv_new(run);
  r->path_ref_bvd = bv_new(run);
  return r;
}

Deflbo* NewDeflbo(CcRun& run) {
  auto* r = new_zeroed<Deflbo>(run, kDeflbo);
  r->bd_def_bvd = bv_new(run);
  r->bd_ref_bvd = bv_new(run);
  return r;
}

Freqlbo* NewFreqlbo(CcRun& run) { return new_zeroed<Freqlbo>(run, kFreqlbo); }

// The branch that makes b an if: the sole transfer from the operation go_bt_last_operation gives
// to the block's end. Two transfers there, a plain goto, or a target that is not a block give
// null.
GenRec* IfBranchGen(OudRec* b) {
  GenRec* from = go_bt_last_operation(b);
  if (!from) return nullptr;
  GenRec* found = nullptr;
  int transfers = 0;
  for (GenRec* g = from; g; g = next_op(g))
    if (is_transfer(g)) {
      ++transfers;
      found = g;
    }
  if (transfers != 1 || found->h.code == kGoGoto || !is_kind(op_at(found, 0), kKindOud)) return nullptr;
  return found;
}

// True when t reaches e by falling through: e comes next in layout and no operation of t transfers
// control.
bool IsIfThenJoin(OudRec* t, OudRec* e) {
  if (next_block(t) != e) return false;
  for (GenRec* g = last_op(t); g; g = prev_op(g))
    if (is_transfer(g)) return false;
  return true;
}

// Tests whether b, t and e form an if. With one predecessor, e is an else arm: both arms must go
// to the same block j, laid out right after e, and pair becomes 1. With two predecessors, e is
// itself the join, t must fall into it, and pair stays 0. In both cases b must immediately
// dominate t and e, so neither can be entered from elsewhere.
bool IsIfShape(CcRun& run, OudRec* b, OudRec* t, OudRec* e, uint32_t& pair) {
  pair = 0;
  if (run.opt.exclude_marked_blocks && ((t->flags_a | e->flags_a) & kSpecialBlocks)) return false;
  if (b->successor_count != 2 || t->predecessor_count != 1 || t->idom != b || e->idom != b) return false;
  if (e->predecessor_count == 1) {
    if (t->successor_count != 1 || e->successor_count != 1) return false;
    OudRec* j = t->successors->block;
    if (e->successors->block != j || next_block(e) != j) return false;
    pair = 1;
    return true;
  }
  if (e->predecessor_count == 2) {
    bool from_t = false;
    for (IpdRec* q = e->predecessors; q; q = next_ipd(q)) from_t = from_t || q->block == t;
    return from_t && IsIfThenJoin(t, e);
  }
  return false;
}

// Walks predecessors backwards from x, never entering x's immediate dominator, which bounds the
// search. The result is one shared vector, overwritten by the next call, so a caller must finish
// with it first. Inside a loop x can appear in its own list.
const std::vector<OudRec*>& SideEntryList(CcRun& run, OudRec* x) {
  std::vector<OudRec*>& list = run.mp.mps.go.side_entries;
  list.clear();
  for (OudRec* b = first_block(run.mp.cur_pud); b; b = next_block(b))
    b->flags_b &= static_cast<uint16_t>(~kBlockVisit);
  auto add = [&](OudRec* y) {
    if (!y || y == x->idom || (y->flags_b & kBlockVisit)) return;
    y->flags_b |= kBlockVisit;
    list.push_back(y);
  };
  for (IpdRec* q = x->predecessors; q; q = next_ipd(q)) add(q->block);
  // The list doubles as the work queue: add appends while the loop runs, so the bound is read
  // afresh and elements are reached by index, which survives a reallocation.
  for (size_t i = 0; i < list.size(); ++i)
    for (IpdRec* q = list[i]->predecessors; q; q = next_ipd(q)) add(q->block);
  return list;
}

// Whether y has a way out to a block that is neither s nor marked kBlockVisit. The marks must come
// from SideEntryList(run, s). A block with one successor is in the list only because that
// successor leads towards s, so it is answered at once.
bool LeavesRegion(CcRun& run, OudRec* y, OudRec* s) {
  if (y->successor_count == 1) return false;
  (void)run;
  for (IsdRec* q = y->successors; q; q = next_isd(q)) {
    OudRec* z = q->block;
    if (z == s) continue;
    if (!(z->flags_b & kBlockVisit)) return true;
  }
  return false;
}

// Whether control that enters d can go nowhere but to s, checked one immediate dominator at a
// time. For d branching to t and e, which both go to s, the list is t and e; each has one
// successor and both successors of d are marked, so the step succeeds and s becomes d.
bool IsClosedPath(CcRun& run, OudRec* d, OudRec* s) {
  while (s && s != d) {
    const std::vector<OudRec*>& list = SideEntryList(run, s);
    for (OudRec* y : list)
      if (LeavesRegion(run, y, s)) return false;
    if (!s->idom || LeavesRegion(run, s->idom, s)) return false;
    s = s->idom;
  }
  return s == d;
}

// Either vector may be null when the caller needs only the other. A block with one predecessor has
// no side entry and adds nothing. The call replaces the shared side-entry list and its marks.
void ExtraUses(CcRun& run, OudRec* b, BvdRec* refs, BvdRec* defs) {
  if (b->predecessor_count <= 1 || !b->idom) return;
  for (OudRec* y : SideEntryList(run, b)) {
    if (refs && y->ref) b_bvora(run, refs, bvd(y->ref));
    if (defs && y->def) b_bvora(run, defs, bvd(y->def));
  }
}

// Clears the work pointer from first to the end of the layout; the kBlockVisit flags are separate
// and stay.
void ClearBlockMarks(OudRec* first) {
  for (OudRec* b = first; b; b = next_block(b)) b->work = nullptr;
}

GenRec* FirstRealGenAfter(GenRec* g) {
  for (GenRec* n = g ? next_op(g) : nullptr; n; n = next_op(n))
    if (!(kOperations[n->h.code].flags & kOpBitMarker)) return n;
  return nullptr;
}

// Meant for the if-then shape, where t falls into j and b branches to j. Layout, region chain,
// edge lists and branch operands must all change together, as each is walked on its own elsewhere.
OudRec* InsertEdgeBlock(CcRun& run, OudRec* b, OudRec* t, OudRec* j, GenRec* branch) {
  PudRec* pud = run.mp.cur_pud;
  auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  n->label = ++run.ir.block_number;
  n->region = b->region;
  n->nest = b->nest;
  n->idom = j->idom;
  // Layout: t, n, j.
  n->prev = t;
  n->h.link = t->h.link;
  // next_block(t) still gives the old follower here, so this has to come before t's link is set to
  // n.
  if (OudRec* after = next_block(t)) after->prev = n;
  else pud->last_block = &n->h;
  t->h.link = &n->h;
  n->region_next = t->region_next;
  t->region_next = n;
  if (n->region && n->region->last == t) n->region->last = n;
  for (IrRecord** v : {&n->def, &n->ref, &n->dbr, &n->box}) *v = &bv_new(run)->h;
  // Its operations: the statement marker nearest the branch, and the end.
  GenRec* sid = nullptr;
  for (GenRec* g = branch; g && !sid; g = prev_op(g))
    if (g->h.code == kGoSid) sid = g;
  auto* efu = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec)));
  efu->h.code = kGoEfu;
  n->first_op = n->last_op = &efu->h;
  if (sid) {
    GenRec* c = gen_copy(run, sid, n, efu, true, false);
    c->prev = nullptr;
    // In debug mode a block-open or block-close marker gets its own copy of the line record, so
    // the two statement markers do not share one.
    if (run.mp.sw.mp_debug_mode) {
      const auto* sib = reinterpret_cast<const SibRec*>(op_at(sid, 0));
      if (sib && sib->h.kind == kKindSib &&
          (sib->line_kind == kSibKindBlockOpen || sib->line_kind == kSibKindBlockClose))
        op_slot(c, 0) = &sib_copy(run.ir, &sid->h)->h;
    }
  }
  // The taken edge b -> j goes through n.
  for (IsdRec* q = b->successors; q; q = next_isd(q))
    if (q->block == j) q->block = n;
  GenRec* last_transfer = nullptr;
  for (GenRec* g = first_op(b); g; g = next_op(g))
    if (is_transfer(g) && op_at(g, 0) == &j->h) last_transfer = g;
  // The successor list and the operand of the branch name the target separately; changing only one
  // would leave the graph and the code in disagreement.
  if (last_transfer) op_slot(last_transfer, 0) = &n->h;
  // Only b's entry is replaced, so j keeps its predecessor count, and t's entry stays because t
  // still goes to j.
  for (IpdRec* q = j->predecessors; q; q = next_ipd(q))
    if (q->block == b) q->block = n;
  auto* ns = reinterpret_cast<IsdRec*>(ir_new_record(run.ir, kKindIsd, 0, sizeof(IsdRec)));
  ns->block = j;
  ns->weight = -1;
  n->successors = ns;
  n->successor_count = 1;
  auto* np = reinterpret_cast<IpdRec*>(ir_new_record(run.ir, kKindIpd, 0, sizeof(IpdRec)));
  np->block = b;
  n->predecessors = np;
  n->predecessor_count = 1;
  // t no longer falls into j.
  GenRec* t_end = last_op(t);
  // With n now laid out between t and j, t needs an explicit goto, or it would run into n. Its
  // successor list already names j.
  GenRec* go = gen_insert(run, t, t_end, t_end && t_end->h.code == kGoEfu, kGoGoto);
  op_slot(go, 0) = &j->h;
  return n;
}

// The list may mix record kinds, so each record is cast by its own kind; kinds other than the
// three handled are passed over.
void DumpIfRecords(const IflboHead* list) {
  for (const IflboHead* r = list; r; r = reinterpret_cast<const IflboHead*>(r->h.link)) {
    const auto a = [](const void* p) { return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)); };
    if (r->h.kind == kIflbo) {
      const auto* i = reinterpret_cast<const Iflbo*>(r);
      std::fprintf(stderr,
                   "\nIFLBO_ADDRESS: %-10lx    BRANCH_GEN: %-10lx        IF_OUD: %-10lx      THEN_OUD: %-10lx "
                   "     ELSE_OUD: %-10lx       DBR_BVD: %-10lx     MEET_ATTR: %-10x     PAIR_ATTR: %-10x \n",
                   a(i), a(i->branch_gen), a(i->if_oud), a(i->then_oud), a(i->else_oud), a(i->dbr_bvd), i->meet_attr,
                   i->pair_attr);
    } else if (r->h.kind == kDeflbo) {
      const auto* d = reinterpret_cast<const Deflbo*>(r);
      std::fprintf(stderr,
                   "\nDEFLBO_ADDRESS: %-10lx      IFLBO_PTR: %-10lx   FIRST_DEFGEN: %-10lx   FIRST_DEFOUD: %-10lx "
                   " SECOND_DEFGEN: %-10lx  SECOND_DEFOUD: %-10lx     BD_DEF_BVD: %-10lx     BD_REF_BVD: %-10lx "
                   "  INVALID_ATTR: %-10x \n",
                   a(d), a(d->iflbo_ptr), a(d->first_defgen), a(d->first_defoud), a(d->second_defgen),
                   a(d->second_defoud), a(d->bd_def_bvd), a(d->bd_ref_bvd), d->invalid_attr);
    } else if (r->h.kind == kFreqlbo) {
      const auto* f = reinterpret_cast<const Freqlbo*>(r);
      // Going through uint16_t keeps a negative count to four hex digits: -1 prints as ffff, not
      // ffffffff.
      std::fprintf(stderr, "\nFREQLBO_ADDRESS: %-10lx        DATA_PTR: %-10lx         REF_NUM: %-10x \n", a(f),
                   a(f->data_ptr), static_cast<unsigned>(static_cast<uint16_t>(f->ref_num)));
    }
  }
}

// Prints the if records only, to stdout, and flushes after each so the text is out before the next
// step runs.
void DumpHoistRegions(const IflboHead* list) {
  for (const IflboHead* r = list; r; r = reinterpret_cast<const IflboHead*>(r->h.link)) {
    if (r->h.kind != kIflbo) continue;
    const auto* i = reinterpret_cast<const Iflbo*>(r);
    const auto a = [](const void* p) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)); };
    std::printf("\nIFLBO_ADDRESS: %-10x    BRANCH_GEN: %-10x        IF_OUD: %-10x      THEN_OUD: %-10x      "
                "ELSE_OUD: %-10x \n",
                a(i), a(i->branch_gen), a(i->if_oud), a(i->then_oud), a(i->else_oud));
    std::fflush(stdout);
  }
}

}  // namespace cc
