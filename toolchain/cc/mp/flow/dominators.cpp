/*
 * Computes breadth-first depths and then immediate dominators for the blocks reachable from the
 * root, which is the top of the region tree or, without a tree, the pseudo block.
 * ComputeDominators runs NumberDepths first, because its last step reads the depths. The walks
 * share the kBlockVisit flag, so it is cleared, on the pseudo block too, before each of them.
 */
#include "toolchain/cc/mp/flow/dominators.h"

#include <unordered_map>
#include <vector>

#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

void clear_marks(PudRec* p, OudRec* pseudo) {
  for (OudRec* b = first_block(p); b; b = next_block(b)) b->flags_b &= static_cast<uint16_t>(~kBlockVisit);
  if (pseudo) pseudo->flags_b &= static_cast<uint16_t>(~kBlockVisit);
}

OudRec* root_header(const CcRun& run) {
  const PudRec* p = run.mp.cur_pud;
  if (p->loop_root && p->loop_root->kind == kKindScr) return reinterpret_cast<ScrRec*>(p->loop_root)->top;
  return run.mp.mps.general.pseudo;
}

}  // namespace

void ListBreadthFirst(CcRun& run, OudRec* s) {
  std::vector<OudRec*>& list = run.mp.mps.general.breadth_first;
  list.clear();
  clear_marks(run.mp.cur_pud, run.mp.mps.general.pseudo);
  if (!s) return;
  s->flags_b |= kBlockVisit;
  list.push_back(s);
  // The list is its own queue: it grows while it is read, so the loop goes by index, as iterators
  // would not survive push_back.
  for (size_t i = 0; i < list.size(); ++i)
    for (IsdRec* e = list[i]->successors; e; e = next_isd(e))
      if (!(e->block->flags_b & kBlockVisit)) {
        e->block->flags_b |= kBlockVisit;
        list.push_back(e->block);
      }
}

void NumberDepths(CcRun& run, OudRec* s) {
  PudRec* p = run.mp.cur_pud;
  for (OudRec* b = first_block(p); b; b = next_block(b)) b->dfn = 0;
  if (!s) return;
  s->dfn = 0;
  ListBreadthFirst(run, s);
  for (IsdRec* e = s->successors; e; e = next_isd(e))
    if (e->block != s) e->block->dfn = 1;
  // A block takes its depth from the first listed block that leads to it, plus one: entry 0, its
  // successors 1, theirs 2. Zero also means not yet numbered, hence the separate tests for the
  // entry and the pseudo block.
  for (OudRec* b : run.mp.mps.general.breadth_first)
    for (IsdRec* e = b->successors; e; e = next_isd(e))
      if (e->block->dfn == 0 && e->block != s && !(e->block->flags_b & kBlockPseudo)) e->block->dfn = b->dfn + 1;
}

// The immediate dominators by the iterative scheme over a reverse
// postorder (Cooper, Harvey and Kennedy), from the entry.
void ComputeDominators(CcRun& run) {
  PudRec* p = run.mp.cur_pud;
  OudRec* start = root_header(run);
  NumberDepths(run, start);
  clear_marks(p, run.mp.mps.general.pseudo);
  for (OudRec* b = first_block(p); b; b = next_block(b)) b->idom = nullptr;
  if (!start) return;
  start->idom = nullptr;
  // Postorder by an explicit stack.
  std::vector<OudRec*> order;
  std::unordered_map<const OudRec*, int> number;
  // Each entry holds a block and the next successor edge to try; a block is numbered once its
  // edges are used up.
  std::vector<std::pair<OudRec*, IsdRec*>> stack;
  start->flags_b |= kBlockVisit;
  stack.push_back({start, start->successors});
  while (!stack.empty()) {
    auto& [b, next] = stack.back();
    if (next) {
      OudRec* s = next->block;
      next = next_isd(next);
      if (!(s->flags_b & kBlockVisit)) {
        s->flags_b |= kBlockVisit;
        stack.push_back({s, s->successors});
      }
      continue;
    }
    number[b] = static_cast<int>(order.size());
    order.push_back(b);
    stack.pop_back();
  }
  clear_marks(p, run.mp.mps.general.pseudo);
  std::vector<int> idom(order.size(), -1);
  const int root = number[start];
  idom[static_cast<size_t>(root)] = root;
  // Postorder numbers rise towards the entry, which has the highest, so the lower side climbs
  // until both meet. With idom[0] = 2 and idom[1] = 2, intersect(0, 1) moves 0 to 2, then 1 to 2.
  auto intersect = [&](int a, int b) {
    while (a != b) {
      while (a < b) a = idom[static_cast<size_t>(a)];
      while (b < a) b = idom[static_cast<size_t>(b)];
    }
    return a;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t k = order.size(); k-- > 0;) {
      OudRec* b = order[k];
      if (b == start) continue;
      int d = -1;
      for (IpdRec* q = b->predecessors; q; q = next_ipd(q)) {
        auto it = number.find(q->block);
        // An unreachable predecessor has no number and one not yet processed has -1; neither may
        // take part in the meet.
        if (it == number.end() || idom[static_cast<size_t>(it->second)] < 0) continue;
        d = d < 0 ? it->second : intersect(it->second, d);
      }
      if (d >= 0 && idom[k] != d) {
        idom[k] = d;
        changed = true;
      }
    }
  }
  // A block right after the entry (depth 1) has no dominator of its own.
  for (size_t k = 0; k < order.size(); ++k) {
    OudRec* b = order[k];
    if (b == start || b->dfn <= 1 || idom[k] < 0) continue;
    OudRec* d = order[static_cast<size_t>(idom[k])];
    // The entry is stored as null, so a walk up the idom chain ends there.
    b->idom = d == start ? nullptr : d;
  }
}

}  // namespace cc
