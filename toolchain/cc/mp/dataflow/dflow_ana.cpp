/*
 * Assigns the unit's coordinate ids and computes which of them the blocks and regions of a
 * procedure define, reference and still need afterwards. df_collect does the unit's part;
 * df_analyse then takes the current procedure, where df_local_sets fills the block sets,
 * df_busy_on_exit carries busy sets backwards until they settle, and df_region_summary gathers the
 * results by region. Each step reads vectors the earlier ones left in the blocks. The root
 * region's first block, the anchor, stands for the procedure's exit.
 */
#include "toolchain/cc/mp/dataflow/dflow_ana.h"

#include <algorithm>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/cid/jwdjdair.h"
#include "toolchain/cc/mp/cid/jwdjdbvt.h"
#include "toolchain/cc/mp/cid/jwdjdopn.h"
#include "toolchain/cc/mp/cid/storage_groups.h"
#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/dataflow/dflow_ge.h"
#include "toolchain/cc/mp/driver/mp_timer.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kSid = 176, kEfu = 177, kCont = 181, kMarkAll = 94, kLow9 = 511;
constexpr uint8_t kProcBlockData = 2, kProcModule = 7;

ScrRec* root_region(const CcRun& run) {
  PudRec* p = run.mp.cur_pud;
  return p && p->loop_root && p->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(p->loop_root) : nullptr;
}

BvdRec* vec(IrRecord* r) { return reinterpret_cast<BvdRec*>(r); }

}  // namespace

OudRec* df_anchor(const CcRun& run) {
  ScrRec* root = root_region(run);
  return root ? root->first : nullptr;
}

void df_local_sets(CcRun& run) {
  PudRec* p = run.mp.cur_pud;
  OudRec* anchor = df_anchor(run);
  ScrRec* root = root_region(run);
  if (!p || !anchor || !root) return;
  // The anchor's vectors serve as running totals. The loop below empties the sets of the blocks it
  // visits, so the anchor must not be on that chain or the totals would be lost.
  BvdRec* all_refs = bv_ready(run, anchor->ref);
  BvdRec* all_defs = bv_ready(run, anchor->def);
  bv_ready(run, anchor->dbr);
  for (OudRec* b = first_block(p); b; b = next_block(b)) {
    BvdRec* ref = bv_ready(run, b->ref);
    BvdRec* def = bv_ready(run, b->def);
    BvdRec* dbr = bv_ready(run, b->dbr);
    // The sets of a block without a region are already emptied here, so nothing stale is left in
    // them.
    if (!b->region) continue;
    bool clobbers = false;
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      const unsigned code = g->h.code;
      if (code == kSid || code == kEfu || code == kCont) continue;
      if ((code & kLow9) == kMarkAll) {
        clobbers = true;
        continue;
      }
      dflow_ge(run, g, def, ref, dbr);
    }
    // Goes into def alone, not dbr: such an operation may change a variable but does not stop its
    // earlier value from being busy.
    if (clobbers && run.mp.coord.pv_all_vars) b_bvora(run, def, run.mp.coord.pv_all_vars);
    b_bvora(run, all_refs, ref);
    b_bvora(run, all_defs, def);
  }
  bv_assign(bv_ready(run, root->ref), all_refs);
  bv_assign(bv_ready(run, root->def), all_defs);
  // Emptied after the copy to the root, so that bv_live_in on the anchor yields its box alone, the
  // set busy on exit.
  bv_reset(run, all_refs);
  bv_reset(run, all_defs);
}

void df_block_order(CcRun& run, OudRec* anchor) {
  PudRec* p = run.mp.cur_pud;
  std::vector<OudRec*>& order = run.mp.mps.general.blockorder;
  order.clear();
  for (OudRec* b = first_block(p); b; b = next_block(b)) b->flags_b &= static_cast<uint16_t>(~kBlockVisit);
  anchor->flags_b |= kBlockVisit;
  order.push_back(anchor);
  // Indexed because push_back may move the vector's storage while the loop runs. The blocks come
  // out breadth first, from the exit backwards.
  for (size_t i = 0; i < order.size(); ++i)
    for (IpdRec* q = order[i]->predecessors; q; q = next_ipd(q))
      if (!(q->block->flags_b & kBlockVisit)) {
        q->block->flags_b |= kBlockVisit;
        order.push_back(q->block);
      }
  for (OudRec* b = reinterpret_cast<OudRec*>(p->first_block2); b; b = b->next2)
    if (!(b->flags_b & kBlockVisit)) {
      b->flags_b |= kBlockVisit;
      order.push_back(b);
    }
  // A block from which no path leaves the procedure (a loop without exit)
  // is on no walk back from the anchor; it still has its busy set.
  for (OudRec* b = first_block(p); b; b = next_block(b))
    if (!(b->flags_b & kBlockVisit)) {
      b->flags_b |= kBlockVisit;
      order.push_back(b);
    }
}

void df_busy_on_exit(CcRun& run) {
  MpState& mp = run.mp;
  PudRec* p = mp.cur_pud;
  OudRec* anchor = df_anchor(run);
  ScrRec* root = root_region(run);
  if (!p || !anchor || !root) return;
  const MpCoord& c = mp.coord;
  BvScratchScope scratch(run);
  BvdRec* visible = scratch.take();
  if (c.pv_visible) b_bvora(run, visible, c.pv_visible);
  if (c.pv_extra) b_bvora(run, visible, c.pv_extra);
  // Busy when the procedure returns: what is visible outside, less its
  // own automatic variables, plus what enclosing procedures own.
  BvdRec* exit_busy = bv_ready(run, anchor->box);
  for (IrRecord* r = p->vars; r; r = r->link) {
    if (r->kind != kKindVar) continue;
    auto* v = reinterpret_cast<VarRec*>(r);
    if (v->var_kind != kVkAutomatic || v->cid <= 0) continue;
    bv_set(exit_busy, v->cid);
    if (v->aliasbvd) b_bvora(run, exit_busy, vec(v->aliasbvd));
  }
  b_bvnta(run, exit_busy);
  b_bvada(run, exit_busy, visible);
  if (c.pv_uplevel) b_bvora(run, exit_busy, c.pv_uplevel);
  for (OudRec* b = first_block(p); b; b = next_block(b)) bv_ready(run, b->box);

  df_block_order(run, anchor);
  std::vector<OudRec*>& order = mp.mps.general.blockorder;
  for (size_t i = 0; i < order.size(); ++i) {
    // Numbered from 1, so that lowest can use 0 for no block to go back to. The visit bit changes
    // meaning here, from listed to done.
    order[i]->dfn = static_cast<uint32_t>(i + 1);
    order[i]->flags_b &= static_cast<uint16_t>(~kBlockVisit);  // "done"
  }
  BvdRec* live = scratch.take();
  BvdRec* before = scratch.take();
  const int32_t bytes = c.glgbit_length;
  size_t i = 0;
  // Boxes start empty and only gain ids, so the walk ends. A predecessor with a higher dfn is
  // simply reopened, as the walk has yet to pass it; one at or before b, including b itself in a
  // one-block loop, is compared and pulls the walk back if it grew. If blocks 3 and 5 grew, lowest
  // is 3 and i becomes 2, the index of block 3.
  while (i < order.size()) {
    OudRec* b = order[i];
    if (!b->region || (b->flags_b & kBlockVisit)) {
      ++i;
      continue;
    }
    bv_live_in(live, vec(b->box), vec(b->ref), vec(b->dbr));
    b->flags_b |= kBlockVisit;
    uint32_t lowest = 0;
    for (IpdRec* q = b->predecessors; q; q = next_ipd(q)) {
      OudRec* pb = q->block;
      if (!pb->region || (pb->flags_b & kBlockPseudo)) continue;
      BvdRec* box = vec(pb->box);
      if (b->dfn < pb->dfn) {
        b_bvora(run, box, live);
        pb->flags_b &= static_cast<uint16_t>(~kBlockVisit);
        continue;
      }
      bv_copy(before->bytes(), box->bytes(), static_cast<size_t>(bytes));
      b_bvora(run, box, live);
      if (bv_compare(before->bytes(), box->bytes(), static_cast<size_t>(bytes)) != 0) {
        pb->flags_b &= static_cast<uint16_t>(~kBlockVisit);
        if (lowest == 0 || pb->dfn < lowest) lowest = pb->dfn;
      }
    }
    // An earlier block changed: the walk goes back to it.
    i = lowest ? lowest - 1 : i + 1;
  }
  bv_assign(bv_ready(run, root->box), exit_busy);
}

void df_region_summary(CcRun& run, ScrRec* r) {
  BvdRec* ref = bv_ready(run, r->ref);
  BvdRec* def = bv_ready(run, r->def);
  BvdRec* box = bv_ready(run, r->box);
  for (OudRec* b = r->first; b; b = b->region_next) {
    if (b->ref) b_bvora(run, ref, vec(b->ref));
    if (b->def) b_bvora(run, def, vec(b->def));
  }
  // Child sets are taken as they stand, so the walk in df_analyse has to reach children before
  // their parent.
  for (ScrRec* c = r->first_child; c; c = next_sibling(c)) {
    if (c->ref) b_bvora(run, ref, vec(c->ref));
    if (c->def) b_bvora(run, def, vec(c->def));
  }
  BvScratchScope scratch(run);
  BvdRec* live = scratch.take();
  for (EolRec* e = r->exits; e; e = next_eol(e))
    for (IsdRec* s = e->block->successors; s; s = next_isd(s)) {
      OudRec* t = s->block;
      // Only a target at a lower level counts as outside: for a region of level 2, a successor in
      // level 1 adds its busy set, but one in another level 2 region does not.
      if (!t->region || t->region->level >= r->level || !t->box || !t->ref || !t->dbr) continue;
      bv_live_in(live, vec(t->box), vec(t->ref), vec(t->dbr));
      b_bvora(run, box, live);
    }
}

void df_analyse(CcRun& run) {
  MpTimed timed(run, "dataflow ana start");
  MpState& mp = run.mp;
  PudRec* p = mp.cur_pud;
  if (!p || p->proc_kind == kProcBlockData) return;
  mp.mps.general.dfflags &= static_cast<uint16_t>(~2u);
  if (mp.sw.mp_cid_mode)
    for (BvdRec*& w : mp.dfw) bv_ready(run, w);
  if (p->proc_kind == kProcModule || !root_region(run)) return;
  df_local_sets(run);
  df_busy_on_exit(run);
  ScrRec* root = root_region(run);
  // The root is left out, since df_local_sets and df_busy_on_exit have already set its ref, def
  // and box.
  for (ScrRec* s = scr_next(1, root); s && s != root; s = scr_next(1, s)) df_region_summary(run, s);
}

void df_collect(CcRun& run) {
  MpTimed timed(run, "dataflow collect start");
  MpState& mp = run.mp;
  CudRec* unit = mp.unit;
  if (!unit || !unit->first_procedure) return;
  if (mp.sw.mp_info_level == 9) cid_use_ratio(run);
  // Empties the lists that sg_build and sg_weight walk, so members of an earlier collect are not
  // weighted again.
  mp.mps.collect = MpsCollect{};
  PudRec* saved = mp.cur_pud;
  for (PudRec* p = next_procedure(unit, 1, nullptr); p; p = next_procedure(unit, 1, p)) {
    if (p->proc_kind == kProcBlockData || p->proc_kind == kProcModule) continue;
    const bool has_record = p->cidinfo != nullptr;
    if (has_record) cid_open(run, &p->h);
    auto* root = p->loop_root && p->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(p->loop_root) : nullptr;
    if (root) {
      // With the slots null, the next bv_ready on them allocates at the length then current
      // instead of reusing a vector from the old ids.
      if (OudRec* anchor = root->first) anchor->def = anchor->ref = anchor->dbr = anchor->box = nullptr;
      root->def = root->ref = root->box = nullptr;
    }
    if (has_record) cid_close(run, &p->h);
  }
  mp.cur_pud = saved;
  // The order matters: sg_build reads weights from the id fields, so it precedes cid_assign_unit,
  // and the dfw vectors follow that call because bv_new takes the length in force when it runs.
  bv_collect_begin(run);
  aw_prepare(run);
  sg_build(run);
  cid_assign_unit(run);
  for (BvdRec*& w : mp.dfw) w = bv_new(run);
  av_build(run, 0);
  bv_collect_end(run);
}

}  // namespace cc
