/*
 * Runs the general optimiser over one procedure: constants first, then every region from the
 * innermost outwards, then branches, hoisting and empty regions. The steps take no region argument
 * for the most part but read the shared region state, which has to be filled before they run. Each
 * finished region adds its references and definitions to its parent's, so the outer region is
 * worked on with sets that cover the inner one. Use counts are in compound form from the first
 * step to the last and are recounted at the end.
 */
#include "toolchain/cc/mp/general/go_driver.h"

#include <cstring>

#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/driver/mp_timer.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// The codes that close a block or mark a position, which code appended
// to a back-target block goes before.
bool closing_code(const GenRec* g) {
  const unsigned c = g->h.code;
  if (c >= 152 && c <= 174) return true;
  switch (c) {
    case 77: case 78: case 122: case kGoSid: case kGoCont: case 216: case 224: case 225: return true;
    // A call with a kKindBtl record as operand 1 closes the block like a branch does.
    case kGoCallpe: return is_kind(op_at(g, 0), kKindBtl);
    default: return false;
  }
}

BvdRec* all_ones(CcRun& run) {
  BvdRec* v = bv_new(run);
  bv_fill(v->bytes(), 0xFF, static_cast<size_t>(v->length));
  return v;
}

}  // namespace

void go_region_work(CcRun& run, ScrRec* r) {
  r->work_a = &bv_new(run)->h;
  r->work_b = &all_ones(run)->h;
}

void go_region_fields(CcRun& run, ScrRec* r) {
  MpsRegion& m = run.mp.mps.region;
  // The visible set belongs to the whole procedure and is carried over the reset. All else returns
  // to its defaults, so a region without a back target does not see the previous region's.
  const BvdRec* keep_visible = m.visible;
  m = MpsRegion{};
  m.visible = const_cast<BvdRec*>(keep_visible);
  m.cur_scr = r;
  m.scrdef = bvd(r->def);
  m.scrref = bvd(r->ref);
  m.scrbox = bvd(r->box);
  m.loop_body = r->first;
  if (OudRec* b = r->bt) {
    m.loop_head = b;
    m.bt_ref = bvd(b->ref);
    m.bt_def = bvd(b->def);
    m.bt_box = bvd(b->box);
    m.bt_dbr = bvd(b->dbr);
    m.bt_last = go_bt_last_operation(b);
  }
}

namespace {

void dump_region(CcRun& run, int32_t bit, const char* title) {
  if (run.mp.sw.mp_subdump & bit) mp_dump_region(run, run.mp.cur_pud, run.mp.mps.region.cur_scr, title);
}

// The common-expression group of one region: every step with its timer
// and its dump.
void region_group(CcRun& run, ScrRec* r) {
  MpSwitches& sw = run.mp.sw;
  MpsGeneralOpt& go = run.mp.mps.go;
  opcc_reorder(run);
  dump_region(run, kSubOpcc, "Operand reordering for CMCC");
  // The pass number is 0 for the first elimination only; the second one, at the end of the group,
  // runs with 1.
  go.cse_pass = 0;
  {
    MpTimed timed(run, "common exp elm");
    cmcc_eliminate(run);
  }
  go.cse_pass = 1;
  dump_region(run, kSubCmcc, "Common expression-1");
  // Only for a region with no inner region.
  if (sw.mp_unroll && !r->first_child) {
    change_bct(run);
    dump_region(run, kSubBct, "Change BCT");
  }
  kicc_reorder(run);
  dump_region(run, kSubKicc, "Operand reordering for MVCC");
  {
    MpTimed timed(run, "invar mov");
    mvcc_move_invariants(run);
  }
  dump_region(run, kSubMvcc, "Invariant movement");
  {
    MpTimed timed(run, "strength recuction ");
    CollectInductionVars(run);
    srcc_reduce(run);
  }
  dump_region(run, kSubStrength, "Strength Reduction");
  {
    MpTimed timed(run, "induction var elm");
    InductionVarElim(run);
  }
  dump_region(run, kSubTestExchange, "Test Exchange");
  {
    MpTimed timed(run, "array to scaler");
    ArrayToScalar(run);
  }
  dump_region(run, kSubAegt, "Generate VAR from Sub GEN");
  // Run again because the steps since the first pass have rewritten operations in the region.
  cmcc_eliminate(run);
  dump_region(run, kSubCmcc, "Common subexpression elimination-2");
}

void dump_proc(CcRun& run, int32_t bit, const char* title) {
  if (run.mp.sw.mp_subdump & bit) mp_dump_proc(run, run.mp.cur_pud, title);
}

}  // namespace

void go_set_subphase(CcRun& run, const char* code) {
  char* s = run.mp.mps.go.subphase;
  std::strncpy(s, code, 4);
  // strncpy adds no terminator when the code has four characters or more, so the buffer needs five
  // bytes.
  s[4] = '\0';
}

GenRec* go_bt_last_operation(OudRec* b) {
  GenRec* g = last_op(b);
  if (!g) return nullptr;
  while (prev_op(g) && (closing_code(g) || g->h.code == kGoEfu)) g = prev_op(g);
  // Having stepped back over closing codes, go forward again over markers. For add, sid, goto the
  // first loop stops at add and this one moves to sid, so appended code lands between sid and
  // goto.
  while (GenRec* n = next_op(g)) {
    if (n->h.code != kGoSid && n->h.code != kGoCont) break;
    g = n;
  }
  return g;
}

void go_region_summary(CcRun& run, ScrRec* r) {
  ScrRec* p = r->parent;
  // The outermost region has no parent to pass anything to.
  if (!p || r->level == 0) return;
  BvdRec* pref = bvd(p->ref);
  BvdRec* pdef = bvd(p->def);
  if (!pref || !pdef) return;
  b_bvora(run, pref, bvd(r->ref));
  b_bvora(run, pdef, bvd(r->def));
  if (OudRec* b = r->bt) {
    b_bvora(run, pref, bvd(b->ref));
    b_bvora(run, pdef, bvd(b->def));
  }
  for (EolRec* e = r->exits; e; e = next_eol(e)) {
    if (!e->block) continue;
    for (IsdRec* s = e->block->successors; s; s = next_isd(s)) {
      OudRec* t = s->block;
      // A block entered only from this exit is counted with the loop, provided it lies in the
      // parent or a region around it.
      if (!t || t->predecessor_count != 1) continue;
      bool inside = false;
      for (ScrRec* q = p; q && !inside; q = q->parent) inside = t->region == q;
      if (!inside) continue;
      b_bvora(run, pref, bvd(t->ref));
      b_bvora(run, pdef, bvd(t->def));
    }
  }
}

void go_bt_constant_cleanup(CcRun& run) {
  ScrRec* r = run.mp.mps.region.cur_scr;
  OudRec* b = r ? r->bt : nullptr;
  if (!b || b->predecessor_count != 1 || !b->predecessors) return;
  OudRec* p = b->predecessors->block;
  if (!p) return;
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  BvdRec* f_def = scratch.take();
  for (GenRec* g = first_op(b); g;) {
    // Taken first, since g may be deleted below.
    GenRec* next = next_op(g);
    IrRecord* dest = op_at(g, 0);
    const int32_t k = operand_cid(dest);
    // d holds what earlier operations of b set, so only the first setting of the variable in b
    // qualifies. If x = 1 stands in both blocks the one in b goes; x = 2 in b stays.
    if (g->h.code == kGoMove && is_var_or_prg(dest) && k >= 0 && is_kind(op_at(g, 1), kKindCnt) && !bv_test(d, k) &&
        (p->flags_a & kBlockBackTarget) && bv_test(bvd(p->def), k)) {
      // Backwards, so that the last setting in p decides: it either matches or ends the search.
      for (GenRec* f = last_op(p); f; f = prev_op(f)) {
        if (f->h.code == kGoSid) continue;
        bv_reset(run, f_def);
        gen_sets(run, f, f_def, nullptr);
        if (!bv_test(f_def, k)) continue;
        // Constants are compared as records, not by value.
        if (f->h.code == kGoMove && op_at(f, 0) == dest && op_at(f, 1) == op_at(g, 1)) {
          // No count adjustment is needed, as a move of a constant to a variable names no
          // temporary.
          DeleteOperation(run, b, g, false);
          // The value now has to survive from p into b, so p's busy set must show it.
          bv_set(bvd(p->box), k);
          bv_clear(bvd(b->dbr), k);
          g = nullptr;
        }
        break;
      }
      if (!g) {
        g = next;
        continue;
      }
    }
    // d is not reset between operations, so it gathers all that b has set so far.
    if (g->h.code != kGoSid) gen_sets(run, g, d, nullptr);
    g = next;
  }
}

void GeneralOptimize(CcRun& run) {
  MpState& mp = run.mp;
  PudRec* pud = mp.cur_pud;
  auto* root = reinterpret_cast<ScrRec*>(pud->loop_root);
  if (!root || root->h.kind != kKindScr) return;
  MpsGeneralOpt& go = mp.mps.go;
  go = MpsGeneralOpt{};
  for (BvdRec*& v : go.gv) v = bv_new(run);
  mp.mps.region = MpsRegion{};
  mp.mps.region.visible = mp.coord.pv_visible;
  // The counts are kept exact over every slot while the sub-phases run,
  // and given back in the code output's form at the end.
  RecountTempUses(pud, true);

  pcon_propagate(run);
  dump_proc(run, kSubPcon, "Constant propagation");

  for (ScrRec* r = scr_next(1, root); r; r = r == root ? nullptr : scr_next(1, r)) {
    go_region_work(run, r);
    // With this switch, regions that contain others get their work vectors but no sub-phases and
    // no summary.
    if (!(mp.sw.mp_innermost_only && r->first_child)) {
      go_region_fields(run, r);
      bind_back_target(run);
      dump_region(run, kSubBind, "Bind BT and its IP");
      dint_sink_constants(run);
      const int scon = scon_substitute(run);
      subx_rewrite_subscripts(run, scon);
      dump_region(run, kSubSubscript, "subscript exchange");
      if (!(mp.sw.mp_xflags & kXNoRegionGroup)) region_group(run, r);
      // Has to follow the region's last change and precede the visit to its parent, which reads
      // the merged sets.
      go_region_summary(run, r);
    }
    if (r == root) break;
  }

  {
    MpTimed timed(run, "constant fold for if");
    ConstFoldIf(run);
  }
  DeleteClearedBlocksGo(run);
  dump_proc(run, kSubClearBranch, "Delete clear branch");
  if (mp.sw.mp_if_opt) {
    MpTimed timed(run, "if-opt");
    Ifopt1(run);
    dump_proc(run, kSubIf, "Streamline if statement");
    Ifopt2(run);
    dump_proc(run, kSubIf, "Combine same if statement");
    DeleteClearedBlocksGo(run);
  }
  CodeHoisting(run);
  dump_proc(run, kSubIf, "Code Hoisting");
  ResetScrBusy(run);
  // The root is left out here, and only cur_scr is set; the other region fields are not refilled
  // for this walk.
  for (ScrRec* r = scr_next(1, root); r && r != root; r = scr_next(1, r)) {
    mp.mps.region.cur_scr = r;
    ScrBusyOnExit(run, r);
    DeleteNullScr(run);
    go_bt_constant_cleanup(run);
    dump_region(run, kSubNullScr, "Delete null scr");
  }
  RecountTempUses(pud, false);
}

}  // namespace cc
