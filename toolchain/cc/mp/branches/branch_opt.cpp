/*
 * Simplifies the branches of one procedure in rounds, until a round finds nothing more to do or
 * the round limit is reached. BranchOpt checks the procedure and hands it to Stage, whose run_all
 * drops unreachable blocks, repeats the peephole rules, sends edges past forwarding blocks and
 * rebuilds the flow graph. The rules change operations first and then have RebuildSuccessors
 * derive the edges of the blocks they touched, so later walks see current edges. The reachability
 * walk and the bypass walk share the visit bit in flags_b and depend on running in that order.
 * Joining blocks comes last, after the rounds.
 */
#include "toolchain/cc/mp/branches/branch_opt.h"

#include <vector>

#include "toolchain/cc/mp/branches/block_merge.h"
#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/branches/branch_relations.h"
#include "toolchain/cc/mp/branches/cleared_blocks.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Each round shrinks or straightens the code, but a rewrite may undo
// another's (two branches threading into each other): the counts bound it.
constexpr int kRounds = 50, kPeepholePasses = 51;
constexpr int32_t kOptSkipStage = 0x10, kOptSkipMerge = 0x40, kOptProtectTargets = 0x4;
constexpr uint16_t kReturn = 138, kGotbl = 154;

// Reduces a code from either code set to its first-set value, so the predicates below recognise
// both forms of an operation.
unsigned low(const GenRec* g) { return g->h.code % kSecondCodeSet; }
bool is_return(const GenRec* g) { return g && low(g) == kReturn; }
bool is_goto(const GenRec* g) { return g && low(g) == kGoGoto; }
bool is_cond(const GenRec* g) { return g && low(g) >= kGoBlt && low(g) <= kGoBne; }
bool first_set_cond(const GenRec* g) { return g && g->h.code >= kGoBlt && g->h.code <= kGoBne; }
// Valid when is_cond holds; another code could give a value outside 0 to 5 and index the relation
// tables out of range.
Relation relation(const GenRec* g) { return static_cast<Relation>(low(g) - kGoBlt); }
OudRec* label(const GenRec* g) {
  IrRecord* r = op_at(g, 0);
  return is_kind(r, kKindOud) ? reinterpret_cast<OudRec*>(r) : nullptr;
}

// The inverse keeps the operation's code set.
void invert(GenRec* g) {
  // The part above the first set is put back: a branch at base + kGoBlt + 0 (lt) becomes base +
  // kGoBlt + 3 (ge).
  const unsigned base = g->h.code - low(g);
  g->h.code = static_cast<uint16_t>(base + kGoBlt + kNegated[relation(g)]);
}

struct Stage {
  CcRun& run;
  PudRec* pud;
  OudRec* exit;
  bool protect;
  bool debug;

  bool is_protected(const OudRec* b) const { return protect && b && (b->flags_a & kBlockProtectedTarget); }

  bool same(const IrRecord* a, const IrRecord* b) const { return op_same(run, a, b) != 0; }

  // B2 is entered only by falling out of B1.
  bool only_from(const OudRec* b1, const OudRec* b2) const {
    // The count is tested first, so an empty predecessor list is not dereferenced. When this
    // fails, other paths may also reach b2, and an operation there must stay for them.
    return b1 == b2 || (b2->predecessor_count == 1 && b2->predecessors->block == b1 && next_block(b1) == b2);
  }

  // Under the run-time library's answer "greater" for an unordered pair,
  // < and >= are complements, but a < b and b <= a are not.
  bool complementary(const GenRec* a, const GenRec* b) const {
    if (!first_set_cond(a) || !first_set_cond(b) || a->h.data_kind != b->h.data_kind) return false;
    if (label(a) != label(b)) return false;
    const Relation ra = relation(a), rb = relation(b);
    if (rb == kNegated[ra] && same(op_at(a, 1), op_at(b, 1)) && same(op_at(a, 2), op_at(b, 2))) return true;
    // With the operands exchanged, lt is negated to ge and mirrored to le, so blt a,b pairs with
    // ble b,a. Floats are left out because an unordered pair would take neither branch.
    return !is_float_kind(a->h.data_kind) && rb == kMirrored[kNegated[ra]] && same(op_at(a, 1), op_at(b, 2)) &&
           same(op_at(a, 2), op_at(b, 1));
  }

  void set_label(GenRec* g, OudRec* to) { op_slot(g, 0) = &to->h; }

  // --- unreachable blocks ---

  int remove_unreachable() {
    for (OudRec* b = first_block(pud); b; b = next_block(b)) b->flags_b &= static_cast<uint16_t>(~kBlockVisit);
    OudRec* first = first_block(pud);
    std::vector<OudRec*> stack{first};
    first->flags_b |= kBlockVisit;
    while (!stack.empty()) {
      OudRec* b = stack.back();
      stack.pop_back();
      for (IsdRec* s = b->successors; s; s = next_isd(s)) {
        OudRec* t = s->block;
        if (!t || (t->flags_b & (kBlockVisit | kBlockPseudo))) continue;
        t->flags_b |= kBlockVisit;
        stack.push_back(t);
      }
    }
    int removed = 0;
    // The exit block stays in the chain even when nothing reaches it. The mark set here keeps the
    // sweep below from removing it, and bypass relies on the same mark.
    if (exit && !(exit->flags_b & kBlockVisit)) {
      removed += empty_exit_block();
      exit->flags_b |= kBlockVisit;
    }
    for (OudRec* b = first; b;) {
      OudRec* n = next_block(b);
      if (!(b->flags_b & kBlockVisit) && !(b->flags_a & kBlockAddressTaken) && !(debug && holds_scope_marker(b))) {
        OudRec* before = b->prev;
        UnlinkBlockFromChain(pud, b);
        LeaveRegion(b, before);
        // Each turn takes one entry off the list, by hand when oud_unlink finds no matching edge,
        // so the loop ends even if the edge lists disagree.
        while (IsdRec* s = b->successors) {
          if (IsdRec* gone = oud_unlink(b, s->block)) oud_release(run, gone, nullptr);
          else {
            b->successors = next_isd(s);
            --b->successor_count;
          }
        }
        ++removed;
      }
      b = n;
    }
    return removed;
  }

  // An endless loop never reaches the exit block: it keeps only what
  // ends the procedure's text.
  int empty_exit_block() {
    // The first and last operations stay, and between them the first closing-brace marker. A
    // second call finds nothing more to delete and returns 0, so an endless loop does not keep
    // run_all going round.
    GenRec* first = first_op(exit);
    GenRec* last = last_op(exit);
    if (!first || first == last) return 0;
    bool kept_end = false;
    int removed = 0;
    for (GenRec* g = next_op(first); g && g != last;) {
      GenRec* n = next_op(g);
      const IrRecord* s = g->h.code == kGoSid ? op_at(g, 0) : nullptr;
      if (!kept_end && is_kind(s, kKindSib) && reinterpret_cast<const SibRec*>(s)->line_kind == kSibKindClosingBrace) {
        kept_end = true;
      } else {
        DeleteOperation(run, exit, g, true);
        ++removed;
      }
      g = n;
    }
    return removed;
  }

  // --- the peephole pass ---

  // Each rule returns the operation to go on after, or none to keep g.
  int changes = 0;

  GenRec* on_return(OudRec* b, GenRec* g) {
    OudRec* in;
    // A return followed by another real return is redundant: without it control runs on into the
    // second. The search crosses block ends, so empty blocks in between do not matter.
    if (!is_return(next_real(b, g, &in))) return nullptr;
    GenRec* p = DeleteOperation(run, b, g, true);
    RebuildSuccessors(run, pud, b);
    ++changes;
    return p ? p : first_op(b);
  }

  GenRec* on_goto(OudRec* b, GenRec* g) {
    OudRec* t = label(g);
    if (!t || last_real(b) != g || !next_block(b)) return nullptr;
    if (real_block(t) != real_block(next_block(b))) return nullptr;
    GenRec* p = DeleteOperation(run, b, g, true);
    RebuildSuccessors(run, pud, b);
    ++changes;
    return p ? p : first_op(b);
  }

  GenRec* delete_branch(OudRec* b, GenRec* g, OudRec* b2) {
    GenRec* p = DeleteOperation(run, b, g, true);
    RebuildSuccessors(run, pud, b);
    if (b2 && b2 != b) RebuildSuccessors(run, pud, b2);
    ++changes;
    return p ? p : first_op(b);
  }

  GenRec* on_branch(OudRec* b1, GenRec* g) {
    OudRec* b2;
    GenRec* other = next_real(b1, g, &b2);
    const bool simple = b2 == b1 || [&] {
      int transfers = 0;
      for (GenRec* x = first_op(b1); x; x = next_op(x))
        transfers += is_real(x) && (kOperations[x->h.code].flags & kOpBitControl);
      return transfers <= 1;
    }();
    if (other && simple) {
      if (complementary(g, other) && !is_protected(label(g))) {
        GenRec* jump = gen_insert(run, b1, g, true, kGoGoto);
        set_label(jump, label(g));
        DeleteOperation(run, b1, g, true);
        // The second branch goes too if b1 is the sole way into its block; otherwise it still
        // decides for the other paths.
        if (only_from(b1, b2)) DeleteOperation(run, b2, other, true);
        RebuildSuccessors(run, pud, b1);
        if (b2 != b1) RebuildSuccessors(run, pud, b2);
        ++changes;
        return jump;
      }
      if (is_goto(other)) {
        if (GenRec* r = over_goto(b1, g, b2, other)) return r;
      }
    }
    if (last_real(b1) == g && next_block(b1) && label(g) && real_block(label(g)) == real_block(next_block(b1)))
      return delete_branch(b1, g, nullptr);
    thread(b1, g);
    return nullptr;
  }

  // if (c) goto T1; goto T2; F:
  GenRec* over_goto(OudRec* b1, GenRec* g, OudRec* b2, GenRec* jump) {
    OudRec* l1 = label(g);
    OudRec* l2 = label(jump);
    if (!l1 || !l2 || is_protected(l1) || is_protected(l2)) return nullptr;
    OudRec* t1 = real_block(l1);
    OudRec* t2 = real_block(l2);
    OudRec* f = next_block(b2) ? real_block(next_block(b2)) : nullptr;
    if (t1 == t2) return delete_branch(b1, g, b2);
    // if (c) goto F; goto T2; F: becomes if (!c) goto T2; F:. The goto must be the last real
    // operation of a block entered from b1 alone, since control now falls through its place into
    // F.
    if (t1 == f && only_from(b1, b2) && last_real(b2) == jump) {
      invert(g);
      set_label(g, l2);
      DeleteOperation(run, b2, jump, true);
      RebuildSuccessors(run, pud, b1);
      if (b2 != b1) RebuildSuccessors(run, pud, b2);
      ++changes;
      return g;
    }
    // The exit of a loop taken by the branch and its staying by the goto
    // are exchanged: the loop's path is the one that branches.
    ScrRec* loop = b2->region;
    // After the exchange the goto's target lies outside the loop, so this condition no longer
    // holds and the rule does not swap the pair straight back.
    if (b1 != b2 && only_from(b1, b2) && loop && loop->level > 0 && (b1->flags_b & kBlockRegionExit) &&
        t2->region == loop && t1->region != loop) {
      invert(g);
      set_label(g, l2);
      set_label(jump, l1);
      RebuildSuccessors(run, pud, b1);
      RebuildSuccessors(run, pud, b2);
      ++changes;
      return jump;
    }
    return nullptr;
  }

  void thread(OudRec* b1, GenRec* g) {
    OudRec* l = label(g);
    if (!l) return;
    GenRec* at = first_real(real_block(l));
    // A blt a,b to L1, where the first real operation is blt a,b to L2, can go to L2 at once,
    // since no real operation in between changes a or b. A branch that reaches itself, or whose
    // target branches to the same label again, is left alone.
    if (!at || at == g || at->h.code != g->h.code || !label(at) || label(at) == l) return;
    if (!same(op_at(g, 1), op_at(at, 1)) || !same(op_at(g, 2), op_at(at, 2))) return;
    if (is_protected(label(at))) return;
    set_label(g, label(at));
    RebuildSuccessors(run, pud, b1);
    ++changes;
  }

  int peephole_pass() {
    changes = 0;
    for (OudRec* b = first_block(pud); b; b = next_block(b)) {
      if (b == exit) continue;
      for (GenRec* g = first_op(b); g;) {
        GenRec* resume = nullptr;
        if (is_return(g)) resume = on_return(b, g);
        else if (is_goto(g) && last_real(b) == g) resume = on_goto(b, g);
        else if (is_cond(g)) resume = on_branch(b, g);
        g = resume ? next_op(resume) : next_op(g);
      }
    }
    return changes;
  }

  // --- forwarding blocks ---

  // The block's only real operation is at most a goto: where it leads.
  OudRec* forwards_to(OudRec* b) const {
    if (b == exit || b == first_block(pud) || !first_op(b)) return nullptr;
    if ((b->flags_b & (kBlockPreHeader | kBlockExitTarget)) || (b->flags_a & kBlockAddressTaken)) return nullptr;
    if (is_protected(b) || (debug && holds_scope_marker(b))) return nullptr;
    GenRec* only = nullptr;
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (!is_real(g)) continue;
      if (only || !is_goto(g)) return nullptr;
      only = g;
    }
    // A block without real operations leads to the next block in program order, one with a goto to
    // its label. A block that jumps to itself gives null, as there is nowhere to go past it.
    OudRec* t = only ? label(only) : next_block(b);
    return t == b ? nullptr : t;
  }

  bool redirect(OudRec* p, OudRec* from, OudRec* to) {
    bool done = false;
    for (GenRec* g = first_op(p); g; g = next_op(g)) {
      if (is_return(g)) return done;
      if (is_goto(g)) {
        if (label(g) == from) {
          set_label(g, to);
          return true;
        }
      } else if (is_cond(g) && label(g) == from) {
        set_label(g, to);
        done = true;
      } else if (low(g) == kGotbl && is_kind(op_at(g, 0), kKindBtl)) {
        auto* t = reinterpret_cast<BtlRec*>(op_at(g, 0));
        // The bound is inclusive: a count of 3 means targets 0 to 3, and several of them may
        // change.
        for (unsigned i = 0; i <= t->count; ++i)
          if (t->targets()[i] == from) {
            t->targets()[i] = to;
            done = true;
          }
      }
    }
    // Falling into the old block needs an explicit goto to skip it. If that block is then removed
    // and the target follows directly, on_goto deletes the goto again.
    if (next_block(p) == from && falls_through(p) && last_op(p)) {
      GenRec* jump = gen_insert(run, p, last_op(p), true, kGoGoto);
      set_label(jump, to);
      done = true;
    }
    return done;
  }

  int bypass() {
    // The exit block keeps the mark remove_unreachable gave it, so the walk below does not take it
    // up.
    for (OudRec* b = first_block(pud); b; b = next_block(b))
      if (b != exit) b->flags_b &= static_cast<uint16_t>(~kBlockVisit);
    int count = 0;
    std::vector<OudRec*> stack;
    auto push_successors = [&](OudRec* b) {
      for (IsdRec* s = b->successors; s; s = next_isd(s)) {
        OudRec* t = s->block;
        if (!t || (t->flags_b & (kBlockVisit | kBlockPseudo))) continue;
        t->flags_b |= kBlockVisit;
        stack.push_back(t);
      }
    };
    first_block(pud)->flags_b |= kBlockVisit;
    push_successors(first_block(pud));
    std::vector<OudRec*> preds;
    while (!stack.empty()) {
      OudRec* b = stack.back();
      stack.pop_back();
      if (OudRec* to = forwards_to(b)) {
        // The predecessors are copied first because rebuilding their successors changes the list
        // being walked.
        preds.clear();
        for (IpdRec* q = b->predecessors; q; q = next_ipd(q))
          if (q->block && oud_has_successor(q->block, b)) preds.push_back(q->block);
        for (OudRec* p : preds)
          if (redirect(p, b, to)) {
            RebuildSuccessors(run, pud, p);
            ++count;
          }
      }
      push_successors(b);
    }
    return count;
  }

  // The flow graph made afresh drops the blocks' loops: they still hold.
  void rebuild_flow_graph() {
    struct Saved {
      OudRec* b;
      ScrRec* region;
      OudRec* next;
    };
    std::vector<Saved> saved;
    for (OudRec* b = first_block(pud); b; b = next_block(b)) saved.push_back({b, b->region, b->region_next});
    PudRec* cur = run.mp.cur_pud;
    run.mp.cur_pud = pud;
    BuildFlowGraph(run);
    run.mp.cur_pud = cur;
    for (const Saved& s : saved) {
      s.b->region = s.region;
      s.b->region_next = s.next;
    }
  }

  // The loop stops when a round's peephole passes, bypass and removal all report 0. The initial
  // removal counts toward the first round: if it drops 3 blocks and nothing else happens, round 0
  // sees 3 and goes on, and round 1 sees 0 and stops.
  void run_all() {
    int counter = remove_unreachable();
    for (int round = 0; round < kRounds; ++round) {
      for (int pass = 0; pass < kPeepholePasses; ++pass) {
        const int n = peephole_pass();
        counter += n;
        if (n == 0) break;
      }
      counter += bypass();
      rebuild_flow_graph();
      if (counter + remove_unreachable() == 0) break;
      counter = 0;
    }
    if (!(run.mp.sw.mp_cse_flags & kOptSkipMerge)) MergeBlocks(run, pud, nullptr);
  }
};

}  // namespace

// An empty procedure is turned away here because remove_unreachable marks the first block without
// testing it for null.
void BranchOpt(CcRun& run, PudRec* pud) {
  if (!pud || !first_block(pud) || (run.mp.sw.mp_cse_flags & kOptSkipStage)) return;
  auto* exit = is_kind(pud->end_block, kKindOud) ? reinterpret_cast<OudRec*>(pud->end_block) : nullptr;
  Stage s{run, pud, exit, (run.mp.sw.mp_cse_flags & kOptProtectTargets) != 0, run.mp.sw.mp_debug_mode != 0};
  s.run_all();
}

}  // namespace cc
