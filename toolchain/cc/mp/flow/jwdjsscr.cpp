/*
 * Finds the loops of a procedure and builds a tree of regions over them, rooted at a region whose
 * header is the pseudo block. BuildRegionTree runs the steps in a fixed order: headers are found
 * on the breadth-first list, AttachRegions sets parents, levels and membership, ChainRegionBlocks
 * strings the blocks together and gathers call flags, and a last walk works out exits and path
 * marks. Later steps read what earlier ones left in the blocks and regions. Loops are recognised
 * through dominator links, and blocks whose dfn is zero are passed over.
 */
#include "toolchain/cc/mp/flow/jwdjsscr.h"

#include <unordered_map>
#include <vector>

#include "toolchain/cc/mp/driver/mp_stop.h"
#include "toolchain/cc/mp/flow/dominators.h"
#include "toolchain/cc/mp/flow/flow_graph.h"
#include "toolchain/cc/mp/flow/jwdjsfrp.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr const char* kModule = "jwdjsscr";
constexpr uint16_t kSid = 176, kEfu = 177, kCont = 181, kGoto = 152, kNoopt = 180, kCallpe = 96, kVcallpe = 352;
constexpr uint16_t kClearB = kBlockOnExitPaths | kBlockPreHeader | kBlockRegionExit | kBlockExitTarget;
constexpr uint32_t kClearA = kBlockCall | kBlockCallsLbd | kBlockCallsInd;

ScrRec* new_region(CcRun& run) {
  return reinterpret_cast<ScrRec*>(ir_new_record(run.ir, kKindScr, 0, sizeof(ScrRec)));
}

ScrRec* root_of(const CcRun& run) { return reinterpret_cast<ScrRec*>(run.mp.cur_pud->loop_root); }

bool header_of_own_region(const OudRec* b) { return b->region && b->region->top == b; }

void append_child(ScrRec* parent, ScrRec* child) {
  child->parent = parent;
  child->h.link = nullptr;
  ScrRec** at = &parent->first_child;
  while (*at) at = reinterpret_cast<ScrRec**>(&(*at)->h.link);
  *at = child;
}

// The blocks the last collection marked, to clear them without a walk
// over the whole procedure.
std::vector<OudRec*>* g_marked = nullptr;

}  // namespace

// A null inner region gives false, so a block without a region counts as outside.
bool region_within(const ScrRec* inner, const ScrRec* outer) {
  for (const ScrRec* r = inner; r; r = r->parent)
    if (r == outer) return true;
  return false;
}

bool IsLoopHeader(CcRun&, OudRec* b) {
  OudRec* h = b->idom;
  if (b->predecessor_count < 2 || !h) return false;
  bool back_edge = false;
  for (IpdRec* q = b->predecessors; q && !back_edge; q = next_ipd(q)) {
    OudRec* p = q->block;
    if (p == h || p->dfn == 0) continue;
    // Climbing from p, meeting b first means b dominates p, so the edge from p to b closes a loop.
    for (OudRec* d = p; d; d = d->idom) {
      if (d == h) return false;  // entered from outside the loop: no single entry
      if (d == b) {
        back_edge = true;
        break;
      }
    }
  }
  // With one successor, H can only lead to b: any other block there would stand between H and b as
  // a closer dominator.
  if (!back_edge || h->successor_count != 1) return false;
  // H's closing sequence, read back from its last real operation.
  GenRec* last = last_op(h);
  // The codes skipped here decide nothing; the first other operation does. A branch, or a call
  // with a kKindBtl result and a kKindLbd callee, rejects the header.
  for (GenRec* g = last && last->h.code == kEfu ? prev_op(last) : last; g; g = prev_op(g)) {
    const unsigned c = g->h.code;
    if (c == kGoto || c == kSid || c == kNoopt || c == kCont) continue;
    switch (control_class(c)) {
      case kCcBranch:
      case kCcBnpr:
      case kCcGoadr:
      case kCcTable:
      case kCcGoext:
      case kCcBct: return false;
      case kCcCallpe: {
        IrRecord* r = gen_operand(g, 0);
        IrRecord* callee = gen_operand(g, 1);
        return !(r && r->kind == kKindBtl && callee && callee->kind == kKindLbd);
      }
      default: return true;
    }
  }
  return true;
}

OudRec* MakePreheader(CcRun& run, OudRec* b) {
  PudRec* p = run.mp.cur_pud;
  OudRec* h = b->idom;
  auto* n = reinterpret_cast<OudRec*>(ir_new_record(run.ir, kKindOud, 0, sizeof(OudRec)));
  n->label = ++run.ir.block_number;
  n->iod = h->iod;
  GenRec* sid = nullptr;
  // The new block opens with a copy of the last kSid operation in H, so it carries the same
  // operand and data kind.
  for (GenRec* g = last_op(h); g && !sid; g = prev_op(g))
    if (g->h.code == kSid) sid = g;
  GenRec* head = reinterpret_cast<GenRec*>(ir_new_record(run.ir, kKindLgh, 0, sizeof(GenRec) + sizeof(IrRecord*)));
  head->h.code = kSid;
  if (sid) {
    head->h.data_kind = sid->h.data_kind;
    head->operands()[0] = sid->operands()[0];
  }
  n->first_op = n->last_op = &head->h;
  gen_insert(run, n, head, false, kEfu);
  // In the chain after H. When H does not fall into B, H's jump goes to
  // the new block, which jumps on to B.
  OudRec* after = next_block(h);
  n->h.link = after ? &after->h : nullptr;
  n->prev = h;
  h->h.link = &n->h;
  if (after) after->prev = n;
  else p->last_block = &n->h;
  if (after != b) {
    for (GenRec* g = last_op(h); g; g = prev_op(g))
      if (g->h.code == kGoto && gen_operand(g, 0) == &b->h) g->operands()[0] = &n->h;
    GenRec* jump = gen_insert(run, n, last_op(n), true, kGoto);
    jump->operands()[0] = &b->h;
  }
  MoveLink(run, h, b, n);
  oud_link(run, n, b);
  n->idom = h;
  // The number must not be zero, or CollectRegionBlocks would pass over the new block. B keeps its
  // own number.
  n->dfn = h->dfn + 1;
  // Provisional: if the new block lies in an outer loop, CollectRegionBlocks replaces the root
  // with that region.
  n->region = root_of(run);
  // No other block needs a new idom, since IsLoopHeader accepted H only with B as its sole
  // successor.
  b->idom = n;
  return n;
}

// Walks predecessors backwards from the header and never enters stop, the pre-header. With 1 as
// stop, header 2 and edges 2 to 3, 3 to 4 and 4 to 2, it takes 2, 4 and 3, then meets 2 again and
// ends.
void CollectRegionBlocks(CcRun&, OudRec* x, OudRec* stop, ScrRec* r) {
  std::vector<OudRec*> work{x};
  while (!work.empty()) {
    OudRec* b = work.back();
    work.pop_back();
    if ((b->flags_b & kBlockVisit) || b->dfn == 0) continue;
    b->flags_b |= kBlockVisit;
    if (g_marked) g_marked->push_back(b);
    // The header of an inner loop keeps its own region; other inner blocks get r for now and are
    // reassigned when the inner loop is collected.
    if (!header_of_own_region(b)) b->region = r;
    for (IpdRec* q = b->predecessors; q; q = next_ipd(q))
      if (q->block != stop) work.push_back(q->block);
  }
}

void AttachRegions(CcRun& run) {
  std::vector<OudRec*> marked;
  g_marked = &marked;
  // The breadth-first walk left its marks on every listed block.
  for (OudRec* b : run.mp.mps.general.breadth_first) b->flags_b &= static_cast<uint16_t>(~kBlockVisit);
  // Outer headers must come before inner ones: the parent is read from the pre-header's region and
  // its level must be final, and the innermost loop has to assign its blocks last.
  for (OudRec* b : run.mp.mps.general.breadth_first) {
    ScrRec* r = b->region;
    if (!r || r->top != b || !r->bt) continue;
    ScrRec* parent = r->bt->region ? r->bt->region : root_of(run);
    append_child(parent, r);
    r->level = static_cast<uint16_t>(parent->level + 1);
    // An inner loop's blocks still carry the marks of the outer collection; left set, they would
    // stop the inner walk at its header.
    for (OudRec* m : marked) m->flags_b &= static_cast<uint16_t>(~kBlockVisit);
    marked.clear();
    CollectRegionBlocks(run, b, r->bt, r);
  }
  for (OudRec* m : marked) m->flags_b &= static_cast<uint16_t>(~kBlockVisit);
  g_marked = nullptr;
}

void NoteRegionCalls(CcRun& run, OudRec* x, ScrRec* r) {
  for (GenRec* g = first_op(x); g; g = next_op(g)) {
    const unsigned c = g->h.code % kSecondCodeSet;
    if (c != kCallpe && c != kVcallpe) continue;
    IrRecord* callee = gen_operand(g, 1);
    if (!callee) continue;
    switch (callee->kind) {
      case kKindPud:
      case kKindErd:
      case kKindVar:
      case kKindCnt:
      case kKindPrg:
      case kKindStd: x->flags_a |= kBlockCall; break;
      case kKindInd: x->flags_a |= kBlockCallsInd; break;
      case kKindLbd: x->flags_a |= kBlockCallsLbd; break;
      default:
        mp_consistency_stop(run, kModule, 690, "Invalid bo code. callpe op.2:(%#x)\n", static_cast<unsigned>(callee->kind));
    }
  }
  // The block's whole flag word is read, not just the calls found above, so BuildRegionTree clears
  // these bits first; a stale one would spread up the tree.
  if (x->flags_a & kBlockCall) r->call_flags |= kScrCall;
  if (x->flags_a & kBlockCallsInd) r->call_flags |= kScrCallsInd;
  if (x->flags_a & kBlockCallsLbd) r->call_flags |= kScrCallsLbd;
}

// Children must be visited before their parents. If a level 2 region has 0x1 and its level 1
// parent 0x4, the parent becomes 0x5 and then passes 0x5 to the root.
void PropagateRegionCalls(ScrRec* root) {
  for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s))
    if (s->parent) s->parent->call_flags |= s->call_flags;
}

void ChainRegionBlocks(CcRun& run) {
  for (OudRec* b : run.mp.mps.general.breadth_first) {
    // The header is already first and last in its region and must be listed before the other
    // members; resetting its link after they were appended would cut the chain.
    b->region_next = nullptr;
    ScrRec* r = b->region;
    if (!r) continue;
    if (r->top != b) {
      r->last->region_next = b;
      r->last = b;
    }
    b->nest = &r->h;
    NoteRegionCalls(run, b, r);
  }
  PropagateRegionCalls(root_of(run));
}

EolRec* NoteExitBlock(CcRun& run, ScrRec* r, OudRec* b, EolRec* tail) {
  auto* e = reinterpret_cast<EolRec*>(ir_new_record(run.ir, kKindEol, 0, sizeof(EolRec)));
  e->block = b;
  if (tail) tail->h.link = &e->h;
  else r->exits = e;
  b->flags_b |= kBlockRegionExit;
  return e;
}

// Needs the children's exits to be complete, as blocks of inner loops are not on r's own list. An
// exit from level 2 to level 1 leaves only the inner loop; one to level 0 also passes the test for
// the level 1 region.
void CollectRegionExits(CcRun& run, ScrRec* r) {
  if (r->level == 0) return;
  EolRec* tail = nullptr;
  auto leaves = [&](const OudRec* b) {
    for (IsdRec* s = b->successors; s; s = next_isd(s))
      if (!s->block->region || s->block->region->level < r->level) return true;
    return false;
  };
  for (ScrRec* c = r->first_child; c; c = next_sibling(c))
    for (EolRec* e = c->exits; e; e = next_eol(e))
      if (leaves(e->block)) tail = NoteExitBlock(run, r, e->block, tail);
  for (OudRec* b = r->first; b; b = b->region_next)
    if (leaves(b)) tail = NoteExitBlock(run, r, b, tail);
}

// A block is on every path to the exits when it dominates them all.
void MarkAlwaysPassed(CcRun& run, ScrRec* r) {
  std::vector<OudRec*> starts;
  OudRec* until = nullptr;
  if (r->level == 0) {
    OudRec* pseudo = run.mp.mps.general.pseudo;
    for (IpdRec* q = pseudo ? pseudo->predecessors : nullptr; q; q = next_ipd(q))
      if (q->block->dfn) starts.push_back(q->block);
  } else {
    for (EolRec* e = r->exits; e; e = next_eol(e))
      if (e->block != r->bt) starts.push_back(e->block);
    // The climb stops at the pre-header, which lies outside the loop.
    until = r->bt;
  }
  if (starts.empty()) return;
  // Counts, for each block, the exits whose dominator chain holds it. If exits 4 and 5 both have
  // idom 3, then 3 is met twice and marked, while 4 and 5 are met once and are not.
  std::unordered_map<OudRec*, size_t> met;
  for (OudRec* s : starts)
    for (OudRec* d = s; d && d != until; d = d->idom)
      if (region_within(d->region, r)) ++met[d];
  for (auto& [b, n] : met)
    if (n == starts.size()) b->flags_b |= kBlockOnExitPaths;
}

void MarkExitTargets(ScrRec* r) {
  for (EolRec* e = r->exits; e; e = next_eol(e))
    for (IsdRec* s = e->block->successors; s; s = next_isd(s)) {
      bool all = true;
      // A single predecessor outside r withholds the mark, because the block can then be reached
      // without passing through the loop.
      for (IpdRec* q = s->block->predecessors; q && all; q = next_ipd(q))
        all = region_within(q->block->region, r);
      if (all) s->block->flags_b |= kBlockExitTarget;
    }
}

void BuildRegionTree(CcRun& run) {
  MpState& mp = run.mp;
  PudRec* p = mp.cur_pud;
  OudRec* pseudo = mp.mps.general.pseudo;
  ScrRec* root = new_region(run);
  root->top = root->first = root->last = pseudo;
  root->iod = reinterpret_cast<IodRec*>(p->iods);
  if (root->iod) root->iod->scr = root;
  p->loop_root = &root->h;
  pseudo->region = root;
  pseudo->nest = &root->h;
  ListBreadthFirst(run, pseudo);
  std::vector<OudRec*>& list = mp.mps.general.breadth_first;
  std::vector<std::pair<size_t, OudRec*>> inserted;
  uint16_t next_id = 1;
  for (size_t i = 0; i < list.size(); ++i) {
    OudRec* b = list[i];
    // The clearing must precede the marking. A pre-header is its header's idom and so listed
    // earlier, which means its bit is set below only after its own turn here has passed.
    b->flags_b &= static_cast<uint16_t>(~kClearB);
    b->flags_a &= ~kClearA;
    b->region = root;
    if (b == pseudo || !IsLoopHeader(run, b)) continue;
    ScrRec* r = new_region(run);
    r->id = next_id++;
    r->top = r->first = r->last = b;
    OudRec* pre = b->idom;
    if (pre->flags_a & kBlockEntry) {
      pre = MakePreheader(run, b);
      // The list is being walked by index, so the new block is only noted with its header's
      // position and merged in afterwards.
      inserted.push_back({i, pre});
    }
    pre->flags_b |= kBlockPreHeader;
    r->bt = pre;
    IodRec* d = b->iod;
    bool tie = false;
    if (d && (b->flags_a & kBlockLoopTop) &&
        ((pre->flags_a & (kBlockBackTarget | kBlockLoopInit)) || (pre->flags_b & kBlockPreHeader))) {
      tie = true;
      // The loop record is tied to the region only if all predecessors other than the pre-header
      // carry kBlockLoopLast.
      for (IpdRec* q = b->predecessors; q && tie; q = next_ipd(q))
        if (q->block != pre && !(q->block->flags_a & kBlockLoopLast)) tie = false;
    }
    if (tie) {
      r->iod = d;
      d->scr = r;
    }
    b->region = r;
  }
  if (!inserted.empty()) {
    // The new pre-headers take their place in the list, right before
    // their headers.
    std::vector<OudRec*> merged;
    merged.reserve(list.size() + inserted.size());
    // Positions were noted in rising order, so one cursor is enough. A list P, E, B, C with N
    // noted at 2 becomes P, E, N, B, C.
    size_t k = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      while (k < inserted.size() && inserted[k].first == i) merged.push_back(inserted[k++].second);
      merged.push_back(list[i]);
    }
    list.swap(merged);
  }
  // Runs after the merge, because ChainRegionBlocks puts only listed blocks on a region's chain
  // and would miss the new pre-headers.
  AttachRegions(run);
  ChainRegionBlocks(run);
  for (ScrRec* s = scr_next(1, root); s; s = s == root ? nullptr : scr_next(1, s)) {
    CollectRegionExits(run, s);
    MarkAlwaysPassed(run, s);
    MarkExitTargets(s);
  }
}

}  // namespace cc
