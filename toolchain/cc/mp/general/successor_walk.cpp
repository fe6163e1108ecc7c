/*
 * Marks block b with m, then works through a stack of blocks still to be expanded. A plain block
 * offers its successor edges; a pre-header treats the loop behind it as one unit and resumes at
 * the loop's exits. The marks in the work words are the only record of progress: they admit a
 * block to the step and keep the successor scan from stepping a marked one again.
 */
#include "toolchain/cc/mp/general/successor_walk.h"

#include <vector>

#include "toolchain/cc/mp/dataflow/bvd.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

bool all_predecessors_marked(const OudRec* y, const GenRec* m) {
  for (IpdRec* q = y->predecessors; q; q = next_ipd(q))
    if (q->block->work != m) return false;
  // An empty predecessor list proves nothing, so such a block is refused.
  return y->predecessors != nullptr;
}

// A negative id has no bit, so the walk then goes no further than the start block's direct
// successors.
bool busy_on_exit(const OudRec* b, int32_t id) { return id >= 0 && b->box && bv_test(bvd(b->box), id); }

// A variable others may reach: a store through memory (id 0) may change
// it where its own id says nothing.
bool reachable_through_memory(const IrRecord* t) {
  if (!is_kind(t, kKindVar)) return false;
  const auto* v = reinterpret_cast<const VarRec*>(t);
  return v->var_kind == kVkExtrCom || v->var_kind == kVkExtrRef || (v->flag_word & kVarWAddressTaken) || v->aliasbvd;
}

bool in_region(const OudRec* y, const ScrRec* l) {
  for (const ScrRec* r = y->region; r; r = r->parent)
    if (r == l) return true;
  return false;
}

class Walk {
 public:
  Walk(GenRec* m, const IrRecord* t, const BlockStep& step)
      : m_(m), id_(operand_cid(t)), shared_(reachable_through_memory(t)), step_(step) {}

  void from(OudRec* start) {
    work_.push_back(start);
    while (!work_.empty()) {
      OudRec* b = work_.back();
      work_.pop_back();
      if (b->flags_b & kBlockPseudo) continue;
      if (b->flags_b & kBlockPreHeader) pre_header(b);
      else successors(b, b, nullptr);
    }
  }

 private:
  // The step on y; marked and walked on when it reached y's end.
  void visit(OudRec* from, OudRec* y) {
    // A false answer leaves y unmarked; y can then be stepped again from another marked
    // predecessor.
    if (step_(y)) y->work = m_;
    if (busy_on_exit(from, id_) && y->work == m_) work_.push_back(y);
  }

  void successors(OudRec* from, OudRec* b, const ScrRec* outside) {
    for (IsdRec* s = b->successors; s; s = next_isd(s)) {
      OudRec* y = s->block;
      // If b leads to p and q and both lead to z, z waits until p and q are marked, since an
      // unmarked path could bring another value. A loop's back edge fails the same test, hence the
      // pre-header case.
      if (!y || y->work == m_ || (outside && in_region(y, outside)) || !all_predecessors_marked(y, m_)) continue;
      visit(from, y);
    }
  }

  void region(ScrRec* l) {
    for (OudRec* y = l->first; y; y = y->region_next)
      if (step_(y)) y->work = m_;
    for (ScrRec* c = l->first_child; c; c = next_sibling(c)) region(c);
  }

  // A loop's pre-header: the loop as a whole when it leaves the operand
  // alone, then the blocks its exits lead to.
  void pre_header(OudRec* b) {
    OudRec* first = b->successors ? b->successors->block : nullptr;
    ScrRec* l = first ? first->region : nullptr;
    if (!l || id_ < 0 || !l->def) return;
    if (bv_test(bvd(l->def), id_) || (shared_ && bv_test(bvd(l->def), 0))) return;
    if (!l->ref || bv_test(bvd(l->ref), id_)) region(l);
    // Passing l keeps edges that stay inside the loop from being followed.
    for (EolRec* e = l->exits; e; e = next_eol(e))
      if (e->block && e->block->work == m_) successors(b, e->block, l);
  }

  GenRec* m_;
  int32_t id_;
  bool shared_;
  const BlockStep& step_;
  std::vector<OudRec*> work_;
};

}  // namespace

void PropagateToSuccessors(CcRun&, OudRec* b, GenRec* m, const IrRecord* t, const BlockStep& step) {
  if (b->flags_b & kBlockPseudo) return;
  b->work = m;
  Walk(m, t, step).from(b);
}

}  // namespace cc
