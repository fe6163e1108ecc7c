/*
 * Walks a procedure's region tree and unrolls the innermost loops that pass a chain of structural
 * checks. For each loop, AnalyseLoop fills an UnrollPlan with the body blocks, closing branch,
 * size, trip count and factor, and ReplicateLoop then rewrites the loop from that plan. The checks
 * run in a fixed order because later ones read what earlier ones stored. Whatever the outcome, the
 * loop is reported on request and its count-down branches are lowered, which has to come last
 * because the analysis recognises a counted loop by that branch.
 */
#include "toolchain/cc/mp/unroll/unroll_select.h"

#include <cstdio>
#include <string_view>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/branches/block_merge.h"
#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/bct_lowering.h"
#include "toolchain/cc/mp/unroll/loop_reduction.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// These codes lie outside the ranges vector_code accepts, so operations() tests them one by one.
constexpr uint16_t kOvcr = 178, kCvcr = 179, kVshape = 182, kOvcr2 = 690, kCvcr2 = 691;

bool vector_code(unsigned code) { return (code >= 256 && code < 512) || (code >= 768 && code < 1024); }

bool in_loop(const OudRec* b, const ScrRec* loop) { return b && b->region == loop; }

bool plain_kind(const IrRecord* r) {
  switch (r->kind) {
    case kKindPud: case kKindErd: case kKindInd: case kKindLbd: case kKindVar: case kKindCnt: case kKindPrg:
    case kKindStd: case kKindTed: case kKindOud: case kKindSib: case kKindBtl: case kKindBxd: case kKindAxd:
      return true;
    default: return false;
  }
}

// Narrower than plain_kind: blocks, labels, block tables and position records pass as direct
// operands but not inside an argument list. Entries without a value are skipped.
bool argument_list_allowed(const IrRecord* r) {
  const auto* a = reinterpret_cast<const AadRec*>(r);
  if (a->object || a->head2) return false;
  for (const AaeRec* e = a->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link)) {
    const IrRecord* v = e->value;
    if (!v) continue;
    switch (v->kind) {
      case kKindPud: case kKindErd: case kKindInd: case kKindVar: case kKindCnt: case kKindPrg: case kKindStd:
      case kKindBxd: case kKindAxd: break;
      default: return false;
    }
  }
  return true;
}

bool operands_allowed(const GenRec* g) {
  for (unsigned i = 0; i < op_count(g); ++i) {
    const IrRecord* r = g->operands()[i];
    if (!r || plain_kind(r)) continue;
    if (r->kind == kKindAad && argument_list_allowed(r)) continue;
    return false;
  }
  return true;
}

// A count-down branch holds its counter in operands 0 and 1, so its target is operand 2; the other
// closing branches have it first. Null when that operand is not a block.
OudRec* branch_target(const GenRec* g) {
  IrRecord* r = op_at(g, g->h.code == kGoBct ? 2 : 0);
  return is_kind(r, kKindOud) ? reinterpret_cast<OudRec*>(r) : nullptr;
}

bool closes_loop(const GenRec* g) {
  const unsigned c = g->h.code;
  return c == kGoGoto || (c >= kGoBlt && c <= kGoBne) || c == kGoBct;
}

struct Analysis {
  CcRun& run;
  PudRec* pud;
  UnrollPlan& plan;
  const UnrollSettings& settings;
  ScrRec* loop;

  // Returns false in every case so that a check can return it directly. Code 0 leaves plan.refusal
  // as it was.
  bool fail(int code = 0) {
    if (code) plan.refusal = code;
    return false;
  }

  // The loop's blocks from header to latch in program order, one
  // successor each but the latch, entered only from the block before.
  bool straight_chain() {
    OudRec* h = loop->top;
    unsigned members = 0;
    for (OudRec* b = loop->first; b; b = b->region_next) ++members;
    plan.body.clear();
    // Follows the program order from the header and stops at the first block of another region.
    // The size test ends the walk once it has taken more blocks than the region lists, and equal
    // counts afterwards prove that the loop's blocks lie together.
    for (OudRec* b = h; b && in_loop(b, loop); b = next_block(b)) {
      plan.body.push_back(b);
      if (plan.body.size() > members) return false;
    }
    if (plan.body.size() != members) return false;
    for (size_t i = 0; i + 1 < plan.body.size(); ++i)
      if (plan.body[i]->successor_count > 1) return false;
    // The rising labels are a precondition set up by UnrollLoops, which renumbers the blocks when
    // they are out of order.
    for (size_t i = 1; i < plan.body.size(); ++i)
      if (plan.body[i]->predecessor_count > 1 || plan.body[i]->label <= plan.body[i - 1]->label) return false;
    return true;
  }

  bool latch_and_branch() {
    plan.header = loop->top;
    plan.latch = plan.body.back();
    // The latch must be the only way back to the header from inside the loop.
    for (IpdRec* q = plan.header->predecessors; q; q = next_ipd(q))
      if (in_loop(q->block, loop) && q->block != plan.latch) return false;
    OudRec* pre = loop->bt;
    if (!pre) return false;
    unsigned inside = 0;
    // An edge to the header counts 1 and an edge to another loop block 2, so a sum of 1 means
    // exactly one entry, through the header.
    for (IsdRec* s = pre->successors; s; s = next_isd(s))
      if (in_loop(s->block, loop)) inside += s->block == plan.header ? 1 : 2;
    if (inside != 1) return false;
    GenRec* close = last_real(plan.latch);
    if (!close || !closes_loop(close) || branch_target(close) != plan.header) return false;
    // Besides the closing branch, the latch may hold no other control operation and no call whose
    // first operand is a block table.
    for (GenRec* g = first_op(plan.latch); g; g = next_op(g)) {
      if (g == close || !is_real(g)) continue;
      if (kOperations[g->h.code].flags & kOpBitControl) return false;
      if ((kOperations[g->h.code].flags & kOpBitCall) && op_count(g) && is_kind(op_at(g, 0), kKindBtl)) return false;
    }
    plan.closing_branch = close;
    // Control must fall out of the latch into a block outside the loop; a latch that ends the
    // procedure has no such block and is rejected.
    plan.exit = next_block(plan.latch);
    return plan.exit && !in_loop(plan.exit, loop);
  }

  // Operands are checked on all operations, but only real ones add to plan.size, which the factor
  // is later computed from.
  bool operations() {
    plan.size = 0;
    for (OudRec* b : plan.body)
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        const unsigned c = g->h.code;
        if (c == kOvcr || c == kCvcr || c == kVshape || c == kOvcr2 || c == kCvcr2 || vector_code(c))
          return fail(kRefuseOperation);
        if (!operands_allowed(g)) return fail();
        plan.size += is_real(g);
      }
    return true;
  }

  bool single_exit() {
    const EolRec* e = loop->exits;
    return e && !next_eol(e) && e->block;
  }

  // The counter's last definition on the way into the loop.
  void trip_count(IrRecord* counter) {
    // The default for the early returns below: a count that is defined some other way, or not
    // found, is unknown but still usable. kUnrollNone, by contrast, makes run_all give up.
    plan.kind = kUnrollUnknownCount;
    for (OudRec* b = loop->bt; b;) {
      if (b->predecessor_count)
        for (GenRec* g = last_op(b); g; g = prev_op(g)) {
          if (!op_count(g) || op_at(g, 0) != counter || !is_real(g)) continue;
          // The nearest real definition decides, even if an earlier move of a constant exists,
          // because that constant no longer reaches the loop.
          if (g->h.code != kGoMove) return;
          plan.counter_def = g;
          plan.counter_def_block = b;
          IrRecord* src = op_at(g, 1);
          if (is_kind(src, kKindCnt)) {
            const auto* c = reinterpret_cast<const CntRec*>(src);
            const unsigned k = src->data_kind;
            const bool integral = k == kDkI1 || k == kDkI2 || k == kDkI4 || k == kDkU1 || k == kDkU2 || k == kDkU4;
            const int64_t v = const_int_value(c);
            // A zero or negative constant gives no trip count to split. A move of 12 gives
            // kUnrollFull with 12 trips, and ChooseUnrollFactor may still change the kind.
            if (!integral || v <= 0) {
              plan.kind = kUnrollNone;
              return;
            }
            plan.kind = kUnrollFull;
            plan.trip_count = static_cast<uint32_t>(v);
          } else if (!is_var_or_prg(src) && !is_kind(src, kKindStd)) {
            plan.kind = kUnrollNone;
          }
          return;
        }
      // Going further up is valid only along a single path. At an entry, a join or a fork another
      // definition could reach the loop, so the search ends with the count unknown.
      if ((b->flags_a & kBlockEntry) || b == first_block(pud) || b->predecessor_count != 1 || b->successor_count != 1)
        return;
      b = b->predecessors->block;
    }
  }

  bool run_all() {
    if (!straight_chain()) {
      if (settings.flags & kUnrollStraightOnly) return fail();
      // Only straight bodies are replicated: any other loop stays.
      plan.excluded = true;
      return fail();
    }
    if (!latch_and_branch() || !operations()) return fail();
    // A loop with several exits fails on either path; the switches only decide whether it is also
    // marked excluded.
    if (!single_exit()) {
      if (!(settings.flags & kUnrollSeveralExits)) return fail();
      if (run.mp.sw.mp_unroll_analyse_only) plan.excluded = true;
      return fail();
    }
    GenRec* close = plan.closing_branch;
    IrRecord* counter = op_at(close, 0);
    // Only a count-down branch that reads and writes the same variable makes a counted loop. Any
    // other closing branch skips the trip count and the induction scan.
    if (close->h.code == kGoBct && is_var_or_prg(counter) && counter == op_at(close, 1)) {
      trip_count(counter);
      if (plan.kind == kUnrollNone) return fail();
      if (!ScanInductions(run, plan)) return fail();
    } else {
      plan.kind = kUnrollUncounted;
    }
    const UnrollFactor f = ChooseUnrollFactor(settings, plan.kind, plan.trip_count, plan.size);
    if (!f.ok) return fail(kRefuseTooMuch);
    plan.times = f.times;
    plan.kind = f.kind;
    plan.trip_count = f.trip_count;
    return true;
  }
};

// The loop's source position: the descriptor's block, the pre-header
// chain, then the loop's own blocks.
const SibRec* last_sib(const OudRec* b) {
  const SibRec* found = nullptr;
  if (b)
    for (GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == kGoSid && is_kind(op_at(g, 0), kKindSib)) found = reinterpret_cast<const SibRec*>(op_at(g, 0));
  return found;
}

const SibRec* loop_position(PudRec* pud, const ScrRec* loop) {
  if (loop->iod)
    if (const SibRec* s = last_sib(loop->iod->loopinit)) return s;
  for (OudRec* b = loop->bt; b; b = b->predecessors ? b->predecessors->block : nullptr) {
    if (b->flags_a & kBlockBackTarget) {
      if (const SibRec* s = last_sib(b)) return s;
      break;
    }
    if ((b->flags_a & kBlockEntry) || b == first_block(pud) || b->predecessor_count != 1 || b->successor_count != 1)
      break;
  }
  for (OudRec* b = loop->first; b; b = b->region_next)
    for (GenRec* g = first_op(b); g; g = next_op(g))
      if (g->h.code == kGoSid && is_kind(op_at(g, 0), kKindSib)) return reinterpret_cast<const SibRec*>(op_at(g, 0));
  return nullptr;
}

void ReportLoop(CcRun& run, PudRec* pud, const ScrRec* loop, bool unrolled, const UnrollPlan& plan) {
  if (!run.mp.sw.mp_msg_unroll) return;
  const SibRec* s = loop_position(pud, loop);
  const int line = s ? static_cast<int>(s->line) : 0;
  const std::string_view name = s && s->procedure_name ? s->procedure_name->text() : std::string_view{};
  const int n = static_cast<int>(name.size());
  if (unrolled)
    std::printf("!opt-msg: %d: mpa: unrolled %d times (%d) in %.*s\n", line, plan.times, plan.kind, n, name.data());
  else if (plan.refusal == kRefuseTooMuch)
    std::printf("!opt-msg: %d: mpa: not unrolled (too much) in %.*s\n", line, n, name.data());
  else
    std::printf("!opt-msg: %d: mpa: not unrolled in %.*s\n", line, n, name.data());
}

}  // namespace

bool AnalyseLoop(CcRun& run, PudRec* pud, UnrollPlan& plan, const UnrollSettings& settings) {
  Analysis a{run, pud, plan, settings, plan.loop};
  return a.run_all();
}

void UnrollLoops(CcRun& run, PudRec* pud) {
  auto* root = pud && is_kind(pud->loop_root, kKindScr) ? reinterpret_cast<ScrRec*>(pud->loop_root) : nullptr;
  if (!root || !root->first_child) return;
  // A single label lower than its predecessor's makes the whole procedure get new rising numbers,
  // which straight_chain compares.
  for (OudRec* b = first_block(pud); b; b = next_block(b))
    if (b->prev && b->label < b->prev->label) {
      for (OudRec* x = first_block(pud); x; x = next_block(x)) x->label = ++run.ir.block_number;
      break;
    }
  const UnrollSettings settings = unroll_settings(run.mp.sw);
  for (ScrRec* r = scr_next(1, root), *next; r && r != root; r = next) {
    // Fixed first: the remainder loops made here are not visited.
    next = scr_next(1, r);
    if (r->first_child) continue;
    UnrollPlan plan;
    plan.loop = r;
    // Collected before the analysis and replication, while the body still exists in a single copy.
    std::vector<SumCandidate> reductions = CollectSumCandidates(run, r);
    bool done = AnalyseLoop(run, pud, plan, settings);
    // This overrides a refusal from the factor choice, so an uncounted loop that is not allowed is
    // never reported as too much.
    if (plan.kind == kUnrollUncounted && !(settings.flags & kUnrollAllowUncounted)) {
      plan.refusal = kRefuseUncounted;
      done = false;
    }
    if (plan.excluded) done = false;
    else if (done) done = ReplicateLoop(run, pud, plan);
    if (r->iod && reductions.empty()) r->iod->flags &= static_cast<uint8_t>(~kIodReduced);
    if (done) {
      // With full unrolling no loop of copies is left, and 7 trips with 4 copies pass the group
      // just once, so both kinds are left out of the reduction.
      if (!reductions.empty() && plan.kind != kUnrollFull && plan.kind != kUnrollOnceWithRemainder)
        ApplyLoopReduction(run, pud, plan, reductions);
      if (!(settings.flags & kUnrollNoMerge)) MergeBlocks(run, pud, r);
    }
    ReportLoop(run, pud, r, done, plan);
    for (OudRec* b = r->first; b; b = b->region_next) LowerCountDownBranchesIn(run, b);
  }
  // The stages after this one read no count-down branch, wherever one
  // was left (a loop the region tree does not hold).
  LowerCountDownBranches(run, pud);
}

}  // namespace cc
