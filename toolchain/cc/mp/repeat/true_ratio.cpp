#include "toolchain/cc/mp/repeat/true_ratio.h"

#include "toolchain/cc/mp/repeat/true_ratio_loop.h"
#include "toolchain/cc/mp/repeat/true_ratio_preloop.h"

#include <cstdio>
#include <string>

#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/branches/cleared_blocks.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kBeq = 162;

// The block's only real operation, none when it has another.
GenRec* only_real(const OudRec* b) {
  GenRec* g = first_real(b);
  return g && real_count(b) == 1 ? g : nullptr;
}

// Program order and the loop's list agree from b to its next.
bool followed_by(const OudRec* b, const OudRec* n) { return n && next_block(b) == n && b->region_next == n; }

bool targets(const GenRec* g, const OudRec* b) { return op_at(g, 0) == &b->h; }

// move v, K with K a constant.
GenRec* constant_move(const OudRec* b, const IrRecord* v) {
  GenRec* g = only_real(b);
  if (!g || g->h.code != kGoMove || op_at(g, 0) != v || !is_kind(op_at(g, 1), kKindCnt)) return nullptr;
  return g;
}

bool one_in_one_out(const OudRec* b) { return b->predecessor_count == 1 && b->successor_count == 1; }

bool used_in(const IrRecord* vector, const IrRecord* v) {
  const int32_t id = operand_cid(v);
  return id >= 0 && vector && bv_test(reinterpret_cast<const BvdRec*>(vector), id);
}

}  // namespace

bool MatchRatioLoop(ScrRec* r, RatioLoop& m) {
  m.loop = r;
  OudRec** b = m.b;
  b[1] = r->first;
  for (int i = 2; i <= 6; ++i) b[i] = b[i - 1] ? b[i - 1]->region_next : nullptr;
  if (!b[6]) return false;
  // B1: if (a != C) goto B3.
  GenRec* t1 = last_real(b[1]);
  if (b[1]->successor_count != 2 || !t1 || t1->h.code != kGoBne || !followed_by(b[1], b[2])) return false;
  m.a = op_at(t1, 1);
  m.c = op_at(t1, 2);
  if (!is_kind(m.a, kKindVar) || !is_kind(m.c, kKindCnt)) return false;
  // B2: a = K.
  GenRec* mv_a = constant_move(b[2], m.a);
  if (!one_in_one_out(b[2]) || b[2]->predecessors->block != b[1] || !mv_a || !followed_by(b[2], b[3])) return false;
  m.k = op_at(mv_a, 1);
  if (b[2]->successors->block != b[3]) return false;
  // B3: if (b != C) goto B5.
  GenRec* t3 = only_real(b[3]);
  if (b[3]->predecessor_count != 2 || b[3]->successor_count != 2 || b[3]->idom != b[1] || !targets(t1, b[3]) || !t3 ||
      t3->h.code != kGoBne || op_at(t3, 2) != m.c || !followed_by(b[3], b[4]))
    return false;
  m.bv = op_at(t3, 1);
  if (!is_kind(m.bv, kKindVar) || m.bv == m.a) return false;
  // B4: b = K.
  GenRec* mv_b = constant_move(b[4], m.bv);
  if (!one_in_one_out(b[4]) || !mv_b || op_at(mv_b, 1) != m.k || !followed_by(b[4], b[5])) return false;
  // B5: if (a == b) goto B6, an exit of the loop.
  GenRec* t5 = only_real(b[5]);
  if (!(b[5]->flags_b & kBlockRegionExit) || b[5]->predecessor_count != 2 || b[5]->idom != b[3] || !targets(t3, b[5]) ||
      b[5]->successor_count != 2 || !t5 || t5->h.code != kBeq || !targets(t5, b[6]) || op_at(t5, 1) != m.a ||
      op_at(t5, 2) != m.bv)
    return false;
  // B6 or its only successor closes the loop; the replaced values are
  // dead from B6 on, since the rewrite no longer replaces them on the
  // path of equal values.
  OudRec* x = b[6];
  if (!(x->flags_a & kBlockLoopLast)) {
    if (real_count(b[6]) != 0 || b[6]->successor_count != 1) return false;
    x = b[6]->successors->block;
    if (!x || !(x->flags_a & kBlockLoopLast) || x->predecessor_count != 1) return false;
  }
  if (x != r->last || x->predecessor_count != 1 || x->successor_count != 2) return false;
  for (const IrRecord* v : {m.a, m.bv})
    if (used_in(b[6]->ref, v) || used_in(b[6]->box, v)) return false;
  m.latch = x;
  m.test_a = t1;
  m.test_b = t3;
  m.equal = t5;
  return true;
}

OudRec* RatioBlockAfter(CcRun& run, PudRec* pud, OudRec* at) {
  auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  n->label = ++run.ir.block_number;
  n->region = at->region;
  n->nest = at->nest;
  n->iod = at->iod;
  n->idom = at;
  LinkBlockAfter(pud, at, n);
  n->region_next = at->region_next;
  at->region_next = n;
  if (n->region && n->region->last == at) n->region->last = n;
  for (IrRecord** v : {&n->def, &n->ref, &n->dbr, &n->box}) *v = &bv_new(run)->h;
  auto* efu = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec)));
  efu->h.code = kGoEfu;
  n->first_op = n->last_op = &efu->h;
  return n;
}

namespace {

// The line of the pre-header's first line marker; 0 when it has none.
int preheader_line(const ScrRec* r) {
  if (!r->bt) return 0;
  for (GenRec* g = first_op(r->bt); g; g = next_op(g))
    if (g->h.code == kGoSid && is_kind(op_at(g, 0), kKindSib)) return static_cast<int>(reinterpret_cast<const SibRec*>(op_at(g, 0))->line);
  return 0;
}

// A new block after `at` holding beq target, x, y; it reads what `reads`
// names and is busy on exit where `busy_from` is.
OudRec* branch_block(CcRun& run, PudRec* pud, OudRec* at, const GenRec* model, unsigned code, OudRec* target,
                     IrRecord* x, IrRecord* y, std::initializer_list<const IrRecord*> reads, const OudRec* busy_from) {
  OudRec* n = RatioBlockAfter(run, pud, at);
  GenRec* g = gen_copy(run, model, n, last_op(n), true, true);
  if (g->h.code != code) g = gen_recode(run, n, g, code);
  g->h.data_kind = model->h.data_kind;
  op_slot(g, 0) = &target->h;
  op_slot(g, 1) = x;
  op_slot(g, 2) = y;
  bv_assign(bvd(n->box), bvd(busy_from->box));
  for (const IrRecord* v : reads)
    if (int32_t id = operand_cid(v); id >= 0) bv_set(bvd(n->ref), id);
  return n;
}

void rewrite(CcRun& run, PudRec* pud, RatioLoop& m) {
  OudRec** b = m.b;
  // N1: the old first test, now after the test of equal values.
  OudRec* n1 = branch_block(run, pud, b[1], m.test_a, kGoBne, b[3], m.a, m.c, {m.a}, b[1]);
  const uint8_t kind = m.test_a->h.data_kind;
  GenRec* first = gen_recode(run, b[1], m.test_a, kBeq);
  first->h.data_kind = kind;
  op_slot(first, 0) = &b[6]->h;
  op_slot(first, 1) = m.a;
  op_slot(first, 2) = m.bv;
  // N2: a was C, so it becomes K; b equal to K makes them equal.
  OudRec* n2 = branch_block(run, pud, n1, m.test_a, kBeq, b[6], m.bv, m.k, {m.a, m.bv}, b[1]);
  // N3: b was C; a equal to K makes them equal.
  OudRec* n3 = branch_block(run, pud, b[3], m.test_b, kBeq, b[6], m.a, m.k, {m.a, m.bv}, b[3]);
  DeleteOperation(run, b[5], m.equal, true);
  for (OudRec* x : {b[1], n1, n2, b[3], n3, b[5]}) RebuildSuccessors(run, pud, x);
  n2->idom = n1;
  b[2]->idom = n2;
  b[3]->idom = n1;
  b[4]->idom = n3;
  b[6]->idom = b[1];
}

bool tracing(const CcRun& run) { return run.mp.sw.mp_msg_general || run.mp.sw.mp_msg_e; }

}  // namespace

void TrueRatioPrediction(CcRun& run, PudRec* pud) {
  if (!run.mp.sw.mp_branch_ratio) return;
  auto* root = reinterpret_cast<ScrRec*>(pud->loop_root);
  if (!root || root->h.kind != kKindScr) return;
  // Innermost loops only, and each rewritten loop's blocks are its own:
  // the walk's next loop is taken before the rewrite.
  for (ScrRec* r = scr_next(1, root); r && r != root;) {
    ScrRec* next = scr_next(1, r);
    RatioLoop m;
    if (!r->first_child && MatchRatioLoop(r, m)) {
      if (tracing(run)) {
        const std::string name = mp_proc_name(pud);
        std::fprintf(stderr, "! OPT MESSAGE. True Ratio Prediction in %s : line %d\n", name.c_str(), preheader_line(r));
      }
      // The loop after the pre-loop still decides the pairs the chunks
      // leave (misaligned arrays, the last few elements) one at a time,
      // so it is reordered too.
      PreloopShape shape;
      const int chunks = run.mp.sw.mp_opt_Q;
      if (chunks > 0 && chunks <= kMaxPreloopChunks && MatchFastPreloop(m, shape))
        BuildFastPreloop(run, pud, m, shape, chunks);
      rewrite(run, pud, m);
    }
    r = next;
  }
}

}  // namespace cc
