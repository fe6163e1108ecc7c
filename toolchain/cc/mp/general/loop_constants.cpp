// Loop-entry constants: the constant assignments of the block before a
// loop's back-target block copied into it (and moved when nothing else
// reads them), and the reads inside an innermost loop of a variable that
// the back-target block sets to a constant and the loop never changes.
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool volatile_var(const VarRec* v) { return (v->vflags & kVarVolatile) || v->volatile_mark; }

}  // namespace

void dint_sink_constants(CcRun& run) {
  ScrRec* r = run.mp.mps.region.cur_scr;
  OudRec* t = r ? r->bt : nullptr;
  if (!r || !r->iod || !t || t->predecessor_count != 1 || !t->predecessors) return;
  OudRec* p = t->predecessors->block;
  if (!p || p == t || !first_op(p) || !first_op(t)) return;
  go_set_subphase(run, "Dint");
  BvScratchScope scratch(run);
  BvdRec* e = scratch.take();
  BvdRec* in = scratch.take();
  for (IsdRec* s = p->successors; s; s = next_isd(s)) {
    if (s->block == t || !s->block->box) continue;
    bv_reset(run, in);
    BusyOnEntry(run, s->block, in);
    b_bvora(run, e, in);
  }
  BvdRec* u = scratch.take();
  BvdRec* w = scratch.take();
  BvdRec* d = scratch.take();
  BvdRec* f = scratch.take();
  GenRec* t_first = first_op(t);
  for (GenRec* g = last_op(p); g && g != first_op(p);) {
    GenRec* prev = prev_op(g);
    if (g->h.code == kGoSid) {
      run.mp.mps.region.cur_sid = g;
      g = prev;
      continue;
    }
    if (g->h.code == kGoCont) {
      g = prev;
      continue;
    }
    bv_reset(run, d);
    bv_reset(run, f);
    gen_sets(run, g, d, f);
    IrRecord* x = op_at(g, 0);
    const int32_t k = operand_cid(x);
    if (g->h.code == kGoMove && is_var_or_prg(x) && k > 0 && is_kind(op_at(g, 1), kKindCnt) && !bv_test(u, k) &&
        !(x->kind == kKindVar && volatile_var(reinterpret_cast<VarRec*>(x)))) {
      gen_copy(run, g, t, t_first, false, false);
      b_bvora(run, bvd(t->def), d);
      b_bvora(run, bvd(t->dbr), d);
      if (!bv_test(e, k) && !bv_test(w, k)) {
        gen_unlink(p, g);
        g = prev;
        continue;
      }
    }
    b_bvora(run, u, d);
    b_bvora(run, w, f);
    g = prev;
  }
}

int scon_substitute(CcRun& run) {
  ScrRec* r = run.mp.mps.region.cur_scr;
  if ((run.mp.sw.mp_uflags & 0x04) || !r || r->first_child || !r->bt || !r->def || !r->ref || !r->box) return 0;
  OudRec* t = r->bt;
  go_set_subphase(run, "SCON");
  BvScratchScope scratch(run);
  BvdRec* later = scratch.take();
  BvdRec* d = scratch.take();
  BvdRec* ref = scratch.take();
  int substituted = 0;
  GenRec* first = first_op(t);
  for (GenRec* g = last_op(t); g && g != first;) {
    GenRec* prev = prev_op(g);
    if (g->h.code == kGoSid) {
      g = prev;
      continue;
    }
    g = FoldGen(run, t, g);
    IrRecord* x = op_at(g, 0);
    const int32_t k = operand_cid(x);
    if (g->h.code == kGoMove && is_kind(x, kKindVar) && is_kind(op_at(g, 1), kKindCnt) && k >= 0 &&
        x->data_kind != kDkStruct && op_at(g, 1)->data_kind == x->data_kind) {
      auto* v = reinterpret_cast<VarRec*>(x);
      if (!bv_test(bvd(r->def), k) && !bv_test(later, k) && !v->aliasbvd && !(v->flag_word & kVarWAggregate) &&
          !volatile_var(v) && bv_test(bvd(r->ref), k)) {
        bool complete = true;
        for (OudRec* o = r->first; o; o = o->region_next) {
          if (!o->ref || !bv_test(bvd(o->ref), k)) continue;
          bv_clear(bvd(o->ref), k);
          bool all = true;
          for (GenRec* p = first_op(o); p; p = next_op(p)) {
            if (is_marker(p)) continue;
            bv_reset(run, ref);
            gen_sets(run, p, nullptr, ref);
            if (!bv_test(ref, k)) continue;
            const ReplaceCounts n = ReplaceOperand(run, x, op_at(g, 1), p, p, false);
            if (n.replaced == 0 || n.replaced < n.found) all = false;
            substituted += n.replaced;
          }
          if (!all) {
            bv_set(bvd(o->ref), k);
            complete = false;
          }
        }
        if (complete) {
          bv_clear(bvd(r->ref), k);
          if (!bv_test(bvd(r->box), k)) {
            bv_clear(bvd(t->box), k);
            if (r->work_b) bv_clear(bvd(r->work_b), k);
          }
        }
      }
    }
    bv_reset(run, d);
    gen_sets(run, g, d, nullptr);
    b_bvora(run, later, d);
    g = prev;
  }
  return substituted;
}

}  // namespace cc
