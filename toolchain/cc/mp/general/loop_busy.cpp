// The loops' busy-on-exit sets kept right after the per-loop rewrites:
// each loop's extra busy set and busy mask applied to its blocks, pushed
// down into the inner loops once per procedure, and each loop's
// busy-on-exit set recomputed from the blocks its exits lead to.
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

void apply(CcRun& run, OudRec* b, const BvdRec* extra, const BvdRec* mask) {
  if (!b || !b->box) return;
  if (extra) b_bvora(run, bvd(b->box), extra);
  if (mask) b_bvada(run, bvd(b->box), mask);
}

void reset_below(CcRun& run, ScrRec* s) {
  const BvdRec* extra = bvd(s->work_a);
  const BvdRec* mask = bvd(s->work_b);
  for (ScrRec* c = s->first_child; c; c = next_sibling(c)) {
    for (OudRec* b = c->first; b; b = b->region_next) apply(run, b, extra, mask);
    if (extra && c->work_a) b_bvora(run, bvd(c->work_a), extra);
    if (mask && c->work_b) b_bvada(run, bvd(c->work_b), mask);
    reset_below(run, c);
  }
  s->work_a = s->work_b = nullptr;
}

}  // namespace

void RefreshLoopBusy(CcRun& run) {
  ScrRec* s = run.mp.mps.region.cur_scr;
  if (!s) return;
  for (OudRec* b = s->first; b; b = b->region_next) apply(run, b, bvd(s->work_a), bvd(s->work_b));
  apply(run, s->bt, bvd(s->work_a), bvd(s->work_b));
}

void ResetScrBusy(CcRun& run) {
  go_set_subphase(run, "REBV");
  auto* root = reinterpret_cast<ScrRec*>(run.mp.cur_pud->loop_root);
  if (!root) return;
  for (ScrRec* s = root->first_child; s; s = next_sibling(s)) reset_below(run, s);
}

void ScrBusyOnExit(CcRun& run, ScrRec* s) {
  go_set_subphase(run, "BYSC");
  if (!s->box) return;
  BvScratchScope scratch(run);
  BvdRec* in = scratch.take();
  for (EolRec* e = s->exits; e; e = next_eol(e)) {
    if (!e->block) continue;
    for (IsdRec* q = e->block->successors; q; q = next_isd(q)) {
      OudRec* t = q->block;
      if (!t || t->region == s || !t->region || t->region->level > s->level) continue;
      if (!t->box || !t->ref || !t->dbr) continue;
      bv_reset(run, in);
      BusyOnEntry(run, t, in);
      b_bvora(run, bvd(s->box), in);
    }
  }
}

}  // namespace cc
