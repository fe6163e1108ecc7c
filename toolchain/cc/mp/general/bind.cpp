// Back-target binding: the straight-line blocks before a loop's
// back-target block joined with it, so that the block code is hoisted
// into is as large as it can be. Every join keeps the flow graph, the
// region lists and the four data-flow sets exact.
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint32_t kBlockNoBind = 0x400000, kBlockCarried = 0x800 | 0x10, kBlockCarriedEither = 0x400,
                   kBlockStopsMerge = 0x20 | 0x40;
constexpr uint8_t kMarkCarried = 0x04;

bool kept_statement(const GenRec* g) {
  if (g->h.code != kGoSid) return false;
  const auto* sib = reinterpret_cast<const SibRec*>(op_at(g, 0));
  return sib && sib->h.kind == kKindSib &&
         (sib->line_kind == kSibKindBlockOpen || sib->line_kind == kSibKindBlockClose);
}

GenRec* last_real(const OudRec* b) {
  for (GenRec* g = last_op(b); g; g = prev_op(g))
    if (g->h.code != kGoEfu && !is_marker(g)) return g;
  return nullptr;
}

BvdRec* v(IrRecord* r) { return bvd(r); }

// g and the operations after it up to (not including) until, moved in
// order after pos in block to.
GenRec* move_run(OudRec* from, GenRec* g, GenRec* until, OudRec* to, GenRec* pos) {
  while (g && g != until) {
    GenRec* next = next_op(g);
    pos = gen_move_after(from, g, to, pos);
    g = next;
  }
  return pos;
}

void unlink_from_region(OudRec* b) {
  ScrRec* r = b->region;
  if (!r) return;
  OudRec* prev = nullptr;
  for (OudRec* x = r->first; x; prev = x, x = x->region_next) {
    if (x != b) continue;
    if (prev) prev->region_next = b->region_next;
    else r->first = b->region_next;
    if (r->last == b) r->last = prev;
    b->region_next = nullptr;
    return;
  }
}

void unlink_from_chain(PudRec* pud, OudRec* b) {
  OudRec* p = b->prev;
  OudRec* n = next_block(b);
  if (p) p->h.link = &n->h;
  else pud->first_block = n ? &n->h : nullptr;
  if (n) n->prev = p;
  else pud->last_block = p ? &p->h : nullptr;
  b->h.link = nullptr;
  b->prev = nullptr;
}

// Q (falling into P, its only successor) gives P its operations.
void join_before(CcRun& run, OudRec* q, OudRec* p) {
  GenRec* q_end = last_op(q);
  GenRec* from = next_op(first_op(q));
  if (q_end && q_end->h.code == kGoEfu) move_run(q, from, q_end, p, first_op(p));
  else move_run(q, from, nullptr, p, first_op(p));
  p->flags_a |= q->flags_a & kBlockCarried;
  q->flags_a &= ~kBlockCarried;
  if ((q->flags_a | p->flags_a) & kBlockCarriedEither) p->flags_a |= kBlockCarriedEither;
  BvScratchScope scratch(run);
  BvdRec* dbr = scratch.take();
  bv_assign(dbr, v(q->ref));
  b_bvnta(run, dbr);
  b_bvada(run, dbr, v(p->dbr));  // P's dbr minus Q's references
  b_bvora(run, dbr, v(q->dbr));
  bv_assign(v(p->dbr), dbr);
  b_bvora(run, v(p->ref), v(q->ref));
  b_bvora(run, v(p->def), v(q->def));
  bv_reset(run, v(q->dbr));
  bv_reset(run, v(q->ref));
  bv_reset(run, v(q->def));
  BusyOnEntry(run, p, v(q->box));
}

}  // namespace

bool oud_absorb(CcRun& run, OudRec* a, OudRec* b) {
  // One way in (from a) and one way on: no edge is lost.
  if (b->successor_count != 1 || !b->successors || b->predecessor_count != 1 || b->predecessors->block != a)
    return false;
  // A's closing jumps go; a conditional one keeps the blocks apart (and
  // is looked for before anything is deleted).
  for (int pass = 0; pass < 2; ++pass)
    for (GenRec* g = last_op(a); g;) {
      GenRec* prev = prev_op(g);
      const unsigned c = g->h.code;
      if (c == kGoEfu) {
        g = prev;
        continue;
      }
      if (c >= 153 && c <= 174) return false;
      if (run.mp.sw.mp_debug_mode && kept_statement(g) && first_op(b) && first_op(b)->h.code == kGoSid) return false;
      if (c != kGoGoto && c != kGoCont && c != kGoSid) break;
      if (pass == 1) DeleteOperation(run, a, g, true);
      g = prev;
    }
  GenRec* a_end = last_op(a);
  GenRec* pos = a_end && a_end->h.code == kGoEfu ? prev_op(a_end) : a_end;
  if (a_end && a_end->h.code == kGoEfu) gen_unlink(a, a_end);
  if (pos) move_run(b, first_op(b), nullptr, a, pos);
  else {
    a->first_op = b->first_op;
    a->last_op = b->last_op;
  }
  b->first_op = b->last_op = nullptr;
  a->flags_a |= b->flags_a & kBlockCarried;
  a->marks |= b->marks & kMarkCarried;
  {
    BvScratchScope scratch(run);
    BvdRec* dbr = scratch.take();
    bv_assign(dbr, v(a->ref));
    b_bvnta(run, dbr);
    b_bvada(run, dbr, v(b->dbr));  // B's dbr that A does not reference
    b_bvora(run, v(a->dbr), dbr);
    b_bvora(run, v(a->def), v(b->def));
    b_bvora(run, v(a->ref), v(b->ref));
    bv_assign(v(a->box), v(b->box));
  }
  OudRec* f = b->successors->block;
  unlink_from_chain(run.mp.cur_pud, b);
  oud_unlink(a, b);
  oud_unlink(b, f);
  oud_link(run, a, f);
  if (f->idom == b) f->idom = a;
  // A loop entered through b is entered through a now.
  if (b->region)
    for (ScrRec* c = b->region->first_child; c; c = next_sibling(c))
      if (c->bt == b) {
        c->bt = a;
        if (c->iod && c->iod->loopinit == b) c->iod->loopinit = a;
        a->flags_b |= b->flags_b & kBlockPreHeader;
      }
  unlink_from_region(b);
  return true;
}

void bind_back_target(CcRun& run) {
  MpsRegion& m = run.mp.mps.region;
  ScrRec* r = m.cur_scr;
  OudRec* t = r ? r->bt : nullptr;
  if (!t || (t->flags_a & kBlockNoBind)) return;
  if (run.mp.sw.mp_debug_mode)
    for (GenRec* g = first_op(t); g; g = next_op(g))
      if (kept_statement(g)) return;
  go_set_subphase(run, "BIND");
  if (!t->def || !t->ref || !t->dbr || !t->box) return;
  IodRec* iod = r->iod;
  if (iod && (iod->loop_kind == 2 || (iod->loop_kind == 1 && !iod->link2)) && t->predecessor_count == 1) {
    OudRec* p = t->predecessors->block;
    if (p && (p->flags_a & kBlockBackTarget) && p->predecessor_count == 1 && p->def) {
      OudRec* q = p->predecessors->block;
      if (q && q != p && p->prev == q && next_block(q) == p && q->successor_count == 1 && q->def && first_op(q)) {
        GenRec* l = last_real(q);
        if (!l || l->h.code != kGoGoto) join_before(run, q, p);
      }
    }
  }
  if (!(t->flags_a & kBlockBackTarget) || t->predecessor_count != 1) return;
  OudRec* p2 = t->predecessors->block;
  if (!p2 || p2 == t || p2->successor_count != 1 || next_block(p2) != t || p2->region_next != t) return;
  if ((p2->flags_a & kBlockStopsMerge) || (p2->flags_b & kBlockPseudo) || !p2->def) return;
  for (GenRec* g = first_op(p2); g; g = next_op(g)) {
    const unsigned c = g->h.code;
    if ((c >= 153 && c <= 174) || ((c & 511) == kGoCallpe && is_kind(op_at(g, 0), kKindBtl))) return;
  }
  for (IpdRec* q = p2->predecessors; q; q = next_ipd(q))
    if (q->block->region != p2->region) return;
  if (!oud_absorb(run, p2, t)) return;
  r->bt = p2;
  if (iod) iod->loopinit = p2;
  p2->flags_a |= kBlockBackTarget;
  p2->flags_b |= t->flags_b & kBlockPreHeader;
  m.loop_head = p2;
  m.bt_ref = bvd(p2->ref);
  m.bt_def = bvd(p2->def);
  m.bt_box = bvd(p2->box);
  m.bt_dbr = bvd(p2->dbr);
  m.bt_last = go_bt_last_operation(p2);
}

}  // namespace cc
