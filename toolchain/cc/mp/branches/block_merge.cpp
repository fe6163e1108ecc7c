/*
 * Joins a block with the one laid out right after it when the edge between them is the only one
 * out of the first and the only one into the second. MergeBlocks walks the chain, and for each
 * pair that mergeable accepts, merge moves the second block's operations and edges into the first.
 */
#include "toolchain/cc/mp/branches/block_merge.h"

#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/branches/cleared_blocks.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Fewer real operations than these in the joined block; an unrolled
// body may grow larger.
constexpr unsigned kProcedureLimit = 80, kLoopLimit = 150;
constexpr int32_t kOptProtectTargets = 0x4;

constexpr uint32_t kFirstRefused = kBlockEntry | kBlockAddressTaken;
constexpr uint32_t kSecondRefusedA = kBlockAddressTaken | kBlockJoin | kBlockLoopTop;
constexpr uint16_t kSecondRefusedB = kBlockPreHeader | kBlockExitTarget;

bool transfers_control(const OudRec* b) {
  for (GenRec* g = first_op(b); g; g = next_op(g)) {
    if (!is_real(g)) continue;
    if (kOperations[g->h.code].flags & kOpBitControl) return true;
    if (control_class(g->h.code) == kCcCallpe && is_kind(op_at(g, 0), kKindBtl)) return true;
  }
  return false;
}

struct Merger {
  CcRun& run;
  PudRec* pud;
  ScrRec* loop;

  bool mergeable(const OudRec* a, const OudRec* b) const {
    // The last block of the chain is not taken as the second of a pair.
    if (!b || !next_block(b)) return false;
    if (a->successor_count != 1 || a->successors->block != b) return false;
    if (b->predecessor_count != 1 || b->predecessors->block != a) return false;
    if (a->region != b->region || (loop && a->region != loop)) return false;
    if ((b->flags_b & kSecondRefusedB) || (b->flags_a & kSecondRefusedA)) return false;
    if (a->flags_a & kFirstRefused) return false;
    if ((run.mp.sw.mp_cse_flags & kOptProtectTargets) && (b->flags_a & kBlockProtectedTarget)) return false;
    const bool debug = run.mp.sw.mp_debug_mode != 0;
    if (debug && holds_scope_marker(b)) return false;
    if (transfers_control(a)) return false;
    const unsigned limit = loop ? kLoopLimit : kProcedureLimit;
    // Markers are not counted. Two blocks of 40 real operations are refused over a procedure, as
    // 80 is not below 80, but accepted in a loop.
    return real_count(a) + real_count(b) < limit;
  }

  void merge(OudRec* a, OudRec* b) {
    a->flags_a |= b->flags_a & kBlockInheritedA;
    // The joined block ends where b ended, so b's live-on-exit set holds for it.
    a->box = b->box;
    UnlinkBlockFromChain(pud, b);
    if (IsdRec* s = oud_unlink(a, b)) oud_release(run, s, nullptr);
    MovePredecessors(run, b, a);
    // The operations go in behind a's last real one and so ahead of its trailing markers.
    GenRec* pos = last_real(a);
    if (!pos) pos = first_op(a);
    for (GenRec* g = first_op(b); g;) {
      // Taken before the move, which relinks g into a.
      GenRec* n = next_op(g);
      if (is_real(g) || g->h.code == kGoSid) {
        gen_move_after(b, g, a, pos);
        pos = g;
      }
      g = n;
    }
    b->first_op = b->last_op = nullptr;
    LeaveRegion(b, a);
  }
};

}  // namespace

int MergeBlocks(CcRun& run, PudRec* pud, ScrRec* loop) {
  Merger m{run, pud, loop};
  int merged = 0;
  for (OudRec* a = first_block(pud); a; a = next_block(a)) {
    if (loop && a->region != loop) continue;
    // The same block is tried again after a join, so a run of three blocks collapses into its
    // first in one visit and counts as 2.
    while (m.mergeable(a, next_block(a))) {
      m.merge(a, next_block(a));
      ++merged;
    }
  }
  return merged;
}

}  // namespace cc
