/*
 * Recomputes what the flow graph of a procedure should be and compares it with what the blocks
 * hold, collecting each difference as a line of text. The expected edges come from
 * flow_graph_edges, which scans the operations without changing the blocks; the expected
 * dominators come from a slow set-based computation that shares no code with ComputeDominators. In
 * between, the region tree is walked to check block membership and the shape of each loop. Nothing
 * is repaired, and checking goes on after a difference, so one report can show several.
 */
#include "toolchain/cc/mp/flow/flow_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/flow/jwdjsfrp.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

using Edge = std::pair<const OudRec*, const OudRec*>;

std::string label(const OudRec* b) {
  if (!b) return "none";
  if (b->flags_b & kBlockPseudo) return "pseudo";
  return "$label_" + std::to_string(b->label);
}

// The sink for flow_graph_edges: context is the set to fill, and an edge reported twice is kept
// once.
void collect(void* context, OudRec* from, OudRec* to) { static_cast<std::set<Edge>*>(context)->insert({from, to}); }

// Dom(n) = {n} + the intersection over n's predecessors, from the entry,
// until nothing changes; the immediate dominator is the strict dominator
// that every other strict dominator dominates.
std::unordered_map<const OudRec*, const OudRec*> plain_dominators(const std::vector<const OudRec*>& blocks,
                                                                 const OudRec* entry) {
  const size_t n = blocks.size();
  std::unordered_map<const OudRec*, size_t> index;
  for (size_t i = 0; i < n; ++i) index[blocks[i]] = i;
  // Every set but the entry's starts full and can just shrink. Starting from empty sets would lose
  // dominators around a loop, where a header's back edge is read before its source has been worked
  // out.
  std::vector<std::vector<bool>> dom(n, std::vector<bool>(n, true));
  const size_t e = index[entry];
  dom[e].assign(n, false);
  dom[e][e] = true;
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = 0; i < n; ++i) {
      if (i == e) continue;
      std::vector<bool> d(n, true);
      bool any = false;
      for (const IpdRec* q = blocks[i]->predecessors; q; q = next_ipd(q)) {
        auto it = index.find(q->block);
        // Predecessors outside the given list, such as unreachable blocks, are passed over; they
        // would otherwise have no row in dom.
        if (it == index.end()) continue;
        any = true;
        for (size_t k = 0; k < n; ++k) d[k] = d[k] && dom[it->second][k];
      }
      // Without a listed predecessor the full set would stand for dominated by everything, so it
      // is emptied and just the block itself remains.
      if (!any) d.assign(n, false);
      d[i] = true;
      if (d != dom[i]) {
        dom[i] = d;
        changed = true;
      }
    }
  }
  // The strict dominator with the most dominators of its own is the
  // nearest.
  std::vector<size_t> count(n);
  // The dominators of a block form a chain, so their counts differ: for entry, a, b, n in a line
  // they are 1, 2, 3, 4, and n gets b, whose 3 is the highest among its strict dominators.
  for (size_t k = 0; k < n; ++k) count[k] = static_cast<size_t>(std::count(dom[k].begin(), dom[k].end(), true));
  std::unordered_map<const OudRec*, const OudRec*> idom;
  for (size_t i = 0; i < n; ++i) {
    const OudRec* best = nullptr;
    size_t best_count = 0;
    for (size_t k = 0; k < n; ++k) {
      if (k == i || !dom[i][k]) continue;
      if (count[k] > best_count) best = blocks[k], best_count = count[k];
    }
    idom[blocks[i]] = best;
  }
  return idom;
}

}  // namespace

std::string flow_check_procedure(CcRun& run, PudRec* p) {
  std::string report;
  const std::string where = mp_proc_name(p) + ": ";
  auto fail = [&](const std::string& s) { report += where + s + "\n"; };
  // A procedure without blocks has nothing to check and passes.
  if (!p->first_block) return report;
  auto* root = p->loop_root && p->loop_root->kind == kKindScr ? reinterpret_cast<ScrRec*>(p->loop_root) : nullptr;
  if (!root) {
    fail("no region tree");
    return report;
  }
  // The root region's list begins with the pseudo block, which the block chain of the procedure
  // does not contain.
  OudRec* pseudo = root->first;
  std::vector<const OudRec*> chain;
  for (OudRec* b = first_block(p); b; b = next_block(b)) chain.push_back(b);
  // The edges of the operations, and the kept blocks hung on the first.
  std::set<Edge> want;
  flow_graph_edges(run, p, pseudo, {collect, &want});
  // A kept block that no operation leads to is expected to have an edge from the first block; the
  // comparison below then demands that edge instead of reporting it as extra.
  for (const OudRec* b : chain) {
    if (!(b->flags_a & kBlockKeptAlive)) continue;
    bool reached = false;
    for (const Edge& e : want) reached |= e.second == b;
    if (!reached) want.insert({first_block(p), b});
  }
  std::set<Edge> have, have_back;
  std::vector<const OudRec*> all = chain;
  // The pseudo block is added so that its edges, to the first block and from the leaving blocks,
  // are compared too.
  all.push_back(pseudo);
  for (const OudRec* b : all) {
    unsigned n = 0;
    for (const IsdRec* s = b->successors; s; s = next_isd(s), ++n)
      if (!have.insert({b, s->block}).second) fail(label(b) + " lists " + label(s->block) + " twice");
    if (n != b->successor_count) fail(label(b) + ": successor count " + std::to_string(b->successor_count) + ", list " + std::to_string(n));
    n = 0;
    // Predecessor records are stored turned round, as from and to, so that this set can be
    // compared directly with the one from the successor lists.
    for (const IpdRec* q = b->predecessors; q; q = next_ipd(q), ++n) have_back.insert({q->block, b});
    if (n != b->predecessor_count) fail(label(b) + ": predecessor count " + std::to_string(b->predecessor_count) + ", list " + std::to_string(n));
  }
  for (const Edge& e : want)
    if (!have.count(e)) fail("edge " + label(e.first) + " -> " + label(e.second) + " missing");
  for (const Edge& e : have)
    if (!want.count(e)) fail("edge " + label(e.first) + " -> " + label(e.second) + " not given by the operations");
  if (have != have_back) fail("predecessor lists do not mirror the successor lists");
  // Reached blocks, breadth first from the entry.
  std::vector<const OudRec*> reached{pseudo};
  std::set<const OudRec*> seen{pseudo};
  for (size_t i = 0; i < reached.size(); ++i)
    for (const IsdRec* s = reached[i]->successors; s; s = next_isd(s))
      if (seen.insert(s->block).second) reached.push_back(s->block);
  std::map<const OudRec*, int> listed;
  for (ScrRec* s = root; s; s = scr_next(0, s))
    for (OudRec* b = s->first; b; b = b->region_next) {
      ++listed[b];
      if (b->region != s) fail(label(b) + " is on region " + std::to_string(s->id) + "'s list but names another");
      if (b->nest != &s->h) fail(label(b) + " has not its region as its loop record");
      // The list ends at the region's last block, whatever that block's region_next holds.
      if (b == s->last) break;
    }
  // A loop: entered through its pre-header alone, its blocks dominated by
  // its header, and every edge back to its header from within it.
  for (ScrRec* s = scr_next(0, root); s; s = scr_next(0, s)) {
    const std::string loop = "loop " + std::to_string(s->id) + " (" + label(s->top) + ")";
    if (!s->bt || s->top->idom != s->bt) fail(loop + ": its header's dominator is not its pre-header");
    for (const OudRec* b = s->first; b; b = b->region_next) {
      bool dominated = false;
      // The walk starts at the block itself, so the header counts as dominated by itself.
      for (const OudRec* d = b; d && !dominated; d = d->idom) dominated = d == s->top;
      if (!dominated) fail(loop + ": " + label(b) + " is not dominated by the header");
      if (b == s->last) break;
    }
    for (const IpdRec* q = s->top->predecessors; q; q = next_ipd(q)) {
      if (q->block == s->bt) continue;
      bool inside = false;
      // Climbing through the parents lets an edge from an inner loop count as coming from inside
      // this one.
      for (const ScrRec* r = q->block->region; r && !inside; r = r->parent) inside = r == s;
      if (!inside) fail(loop + ": entered from " + label(q->block) + " outside it");
    }
  }
  for (const OudRec* b : reached)
    if (listed[b] != 1) fail(label(b) + " is on " + std::to_string(listed[b]) + " region lists");
  // The immediate dominators.
  const auto idom = plain_dominators(reached, pseudo);
  for (const OudRec* b : reached) {
    if (b == pseudo) continue;
    const OudRec* expected = idom.at(b);
    // ComputeDominators stores null where the nearest dominator is the entry, so the pseudo block
    // is turned into null before the comparison.
    if (expected == pseudo) expected = nullptr;
    if (b->idom != expected) fail(label(b) + ": dominator " + label(b->idom) + ", the iterative one " + label(expected));
  }
  return report;
}

std::string flow_check_unit(CcRun& run) {
  std::string report;
  for (PudRec* p = next_procedure(run.unit, 0, nullptr); p; p = next_procedure(run.unit, 0, p))
    report += flow_check_procedure(run, p);
  return report;
}

}  // namespace cc
