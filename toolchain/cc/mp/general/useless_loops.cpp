// A loop whose results nobody reads after it is taken out: its exit test
// and the updates only that test reads go, the exit block goes straight
// on to the code after the loop, and the loop's blocks join the enclosing
// region (the sweep that follows removes what is left of the body).
#include <cstdint>

#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kMarkAll = 94, kLow9 = 511;
constexpr unsigned kScrCallMarks = 0x7;

bool is_test_branch(const GenRec* g) { return g && g->h.code >= kGoBlt && g->h.code <= kGoBne; }
bool is_cond_branch(const GenRec* g) { return g && (is_test_branch(g) || g->h.code == kGoBct); }
OudRec* branch_target(const GenRec* g) {
  IrRecord* t = op_at(g, g->h.code == kGoBct ? 2 : 0);
  return is_kind(t, kKindOud) ? reinterpret_cast<OudRec*>(t) : nullptr;
}

bool in_region(const OudRec* b, const ScrRec* s) {
  for (const ScrRec* r = b ? b->region : nullptr; r; r = r->parent)
    if (r == s) return true;
  return false;
}

bool sid_informs(const GenRec* g) {
  const auto* sib = reinterpret_cast<const SibRec*>(op_at(g, 0));
  return sib && sib->h.kind == kKindSib && sib->line_kind != kSibKindLine;
}
bool sid_of_kind(const GenRec* g, uint8_t a, uint8_t b) {
  const auto* sib = reinterpret_cast<const SibRec*>(op_at(g, 0));
  return sib && sib->h.kind == kKindSib && (sib->line_kind == a || sib->line_kind == b);
}

// The region's loop record; a loop this front end shapes with its test
// first is not tied to one, so its header's nest stands in.
IodRec* loop_record(const ScrRec* s) {
  if (s->iod) return s->iod;
  IodRec* l = s->top ? s->top->iod : nullptr;
  return l && l->parent && l->loop_kind ? l : nullptr;
}

bool enabled(CcRun& run, const ScrRec* s) {
  const IodRec* l = loop_record(s);
  if (!l) return false;
  // This front end makes no other optimisation-control record.
  if (!l->ocl || l->ocl->kind == kKindOcl) return run.mp.sw.mp_empty != 0;
  return false;
}

// Only the loop statement itself: its sids and nothing informative.
bool bare_loop(const ScrRec* s) {
  int sids = 0, informing = 0;
  for (OudRec* b = s->first; b; b = b->region_next)
    for (GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == kGoSid) {
        ++sids;
        if (sid_informs(g)) ++informing;
      }
  const uint8_t form = loop_record(s)->loop_kind;
  return (form == 3 && sids == 2 && informing == 0) || (form == 1 && sids == 1);
}

// The last operation before the closing efu and the markers.
GenRec* last_real(OudRec* b) {
  GenRec* g = last_op(b);
  while (g && (g->h.code == kGoEfu || is_marker(g))) g = prev_op(g);
  return g;
}

// X's exit test: a conditional branch just before efu, or (the shape of
// this front end's loops) one followed by a goto, one of the two leading
// into the loop and the other out of it. back is the edge into the
// loop, out the other; jump the goto, if any.
struct ExitTest {
  GenRec* branch = nullptr;
  GenRec* jump = nullptr;
  OudRec* back = nullptr;
  OudRec* out = nullptr;
};
bool exit_test(const ScrRec* s, OudRec* x, ExitTest& t) {
  if (x->successor_count != 2) return false;
  GenRec* g = last_real(x);
  if (g && g->h.code == kGoGoto) {
    t.jump = g;
    for (g = prev_op(g); g && is_marker(g); g = prev_op(g)) {
    }
  }
  if (!is_cond_branch(g)) return false;
  for (GenRec* p = prev_op(g); p; p = prev_op(p))
    if (is_cond_branch(p) || p->h.code == kGoGoto) return false;
  t.branch = g;
  OudRec* k = branch_target(g);
  if (!k) return false;
  OudRec* other = nullptr;
  for (IsdRec* q = x->successors; q; q = next_isd(q))
    if (q->block != k) other = q->block;
  if (!other) return false;
  if (t.jump && branch_target(t.jump) != other) return false;
  const bool k_in = in_region(k, s), other_in = in_region(other, s);
  if (k_in == other_in) return false;
  // Without a goto the fall-through leaves the loop.
  if (!t.jump && !k_in) return false;
  t.back = k_in ? k : other;
  t.out = k_in ? other : k;
  return true;
}

void block_sets(CcRun& run, OudRec* b) {
  BvdRec* def = bv_ready(run, b->def);
  BvdRec* ref = bv_ready(run, b->ref);
  BvdRec* dbr = bv_ready(run, b->dbr);
  bv_reset(run, def);
  bv_reset(run, ref);
  bv_reset(run, dbr);
  bool clobbers = false;
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    if (g->h.code == kGoSid || g->h.code == kGoEfu || g->h.code == kGoCont) continue;
    if ((g->h.code & kLow9) == kMarkAll) {
      clobbers = true;
      continue;
    }
    dflow_ge(run, g, def, ref, dbr);
  }
  if (clobbers && run.mp.coord.pv_all_vars) b_bvora(run, def, run.mp.coord.pv_all_vars);
}

bool meets(const BvdRec* a, const BvdRec* b, BvdRec* scratch) {
  bv_and3(scratch, a, b);
  return !bv_empty(scratch);
}

void drop_edge(CcRun&, OudRec* a, OudRec* b) { oud_unlink(a, b); }

}  // namespace

void DeleteNullScr(CcRun& run) {
  ScrRec* s = run.mp.mps.region.cur_scr;
  if (!s || !enabled(run, s)) return;
  if (run.mp.sw.mp_opt_l && bare_loop(s)) return;
  const uint8_t form = loop_record(s)->loop_kind;
  ScrRec* parent = s->parent;
  if (!parent || (s->call_flags & kScrCallMarks) || s->first_child || !s->exits) return;
  if (form < 1 || form > 3) return;
  BvdRec* def = bvd(s->def);
  BvdRec* ref = bvd(s->ref);
  BvdRec* box = bvd(s->box);
  if (!def || !ref || !box) return;
  if ((def->flags | ref->flags | box->flags) & kBvdNotExact) return;
  BvScratchScope scratch(run);
  BvdRec* tmp = scratch.take();
  if (meets(def, box, tmp)) return;
  // One exit, its block ending in the exit test.
  if (next_eol(s->exits) || !s->exits->block) return;
  OudRec* x = s->exits->block;
  ExitTest test;
  if (!exit_test(s, x, test)) return;
  // No goto (the exit test's own aside) and, in debug mode, no
  // block-scope marker.
  for (OudRec* b = s->first; b; b = b->region_next)
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (g->h.code == kGoGoto && g != test.jump) return;
      if (g->h.code == kGoSid && run.mp.sw.mp_debug_mode &&
          sid_of_kind(g, kSibKindBlockOpen, kSibKindBlockClose))
        return;
    }
  OudRec* pre = s->bt;
  if (!pre) return;
  OudRec* p = pre;
  // This front end marks its pre-headers with the loop-init flag.
  if (!(p->flags_a & (kBlockBackTarget | kBlockLoopInit))) {
    p = pre->idom;
    if (!p || !(p->flags_a & kBlockBackTarget) || next_block(p) != pre || !oud_has_successor(p, pre)) return;
  }
  // A guard around the loop at its entry: its target U is reached from
  // P and from the loop's exit; the loop's exit alone will do.
  if (form == 1 || form == 3) {
    GenRec* guard = last_real(p);
    if (guard && guard->h.code >= kGoGoto && guard->h.code <= kGoBct && !is_test_branch(guard)) return;
    if (is_test_branch(guard)) {
      OudRec* u = branch_target(guard);
      // U must follow P in its region's list: the same region is enough
      // for the edges tested next.
      if (!u || u->region != p->region || u->predecessor_count != 2) return;
      OudRec* other = nullptr;
      for (IpdRec* q = u->predecessors; q; q = next_ipd(q))
        if (q->block != p) other = q->block;
      if (!other || !oud_has_successor(x, other)) return;
      drop_edge(run, p, u);
      u->idom = other;
      DeleteGenCascade(run, guard, p, false);
    }
  }
  if (bv_empty(def)) return;

  BvdRec* reads = scratch.take();
  gen_sets(run, test.branch, nullptr, reads);
  // P's own definitions that only the test read are no longer busy.
  if (p->box && p->def) {
    bv_and3(tmp, bvd(p->def), reads);
    bv_and3(tmp, tmp, bvd(p->box));
    b_bveoa(run, bvd(p->box), tmp);
  }
  BvdRec* gdef = scratch.take();
  for (OudRec* b = s->first; b; b = b->region_next) {
    if (!b->def || !meets(bvd(b->def), reads, tmp)) continue;
    for (GenRec* g = last_op(b); g;) {
      GenRec* before = prev_op(g);
      if (g != test.branch && g != test.jump && g->h.code != kGoSid) {
        bv_reset(run, gdef);
        gen_sets(run, g, gdef, nullptr);
        if (meets(gdef, reads, tmp)) before = DeleteGenCascade(run, g, b, false);
      }
      g = before;
    }
  }
  DeleteGenCascade(run, test.branch, x, false);
  if (test.jump) SetOperandSlot(op_slot(test.jump, 0), &test.out->h);
  drop_edge(run, x, test.back);
  if (s->iod) s->iod->scr = nullptr;

  // S out of its parent's list; its own sibling link stays for the walk
  // that is visiting it.
  if (parent->first_child == s) {
    parent->first_child = next_sibling(s);
  } else {
    for (ScrRec* c = parent->first_child; c; c = next_sibling(c))
      if (next_sibling(c) == s) {
        c->h.link = s->h.link;
        break;
      }
  }
  const uint16_t on_exit = p->flags_b & kBlockOnExitPaths;
  auto mark = [on_exit](OudRec* b) { b->flags_b = static_cast<uint16_t>((b->flags_b & ~kBlockOnExitPaths) | on_exit); };
  for (OudRec* b = s->first; b; b = b->region_next) {
    block_sets(run, b);
    mark(b);
    b->region = parent;
  }
  p->flags_a &= ~kBlockBackTarget;
  pre->flags_a &= ~kBlockLoopInit;
  pre->flags_b &= static_cast<uint16_t>(~kBlockPreHeader);
  x->flags_a &= ~kBlockLoopLast;
  x->flags_b &= static_cast<uint16_t>(~kBlockRegionExit);
  if (s->top) s->top->flags_a &= ~kBlockLoopTop;
  if (form == 3) {
    mark(pre);
    mark(test.out);
  }
  if (s->first) {
    if (parent->last)
      parent->last->region_next = s->first;
    else
      parent->first = s->first;
    parent->last = s->last;
  }
}

}  // namespace cc
