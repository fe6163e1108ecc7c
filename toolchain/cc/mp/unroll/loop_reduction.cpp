/*
 * Splits the running sum of an unrolled loop over several accumulators, so that the additions of
 * different copies no longer depend on one another. CollectSumCandidates walks the loop with a
 * Collector, which turns add-and-move pairs into direct updates and keeps a variable only while a
 * single update is all that names it. ApplyLoopReduction takes that list once the body has been
 * copied: it leaves the first update alone, gives each later one a zeroed temporary, and adds the
 * temporaries back in the one block the exits lead to. The list has to be collected on the
 * uncopied loop, because a second update of a variable strikes it out.
 */
#include "toolchain/cc/mp/unroll/loop_reduction.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_set>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/branches/branch_flow.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/unroll/unroll_plan.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Only a variable nothing else can reach: a compiler variable, or an
// automatic whose address is never taken.
bool private_variable(const IrRecord* r) {
  if (!r || operand_cid(r) <= 0) return false;
  if (r->kind == kKindPrg) return true;
  if (r->kind != kKindVar) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  // A volatile variable must see each write, and an accumulator would hide the writes of the later
  // copies.
  return v->area == kAreaAutomatic && !(v->flag_word & kVarWAddressTaken) && !(v->vflags & kVarVolatile);
}

// A split sum of floats rounds differently: only with the option that
// allows it.
bool splittable_kind(CcRun& run, unsigned k) { return is_integer_kind(k) || (is_float_kind(k) && run.mp.sw.mp_eopt_b); }

// Every variable an operation names, in any slot.
template <typename F>
void each_variable_named(const GenRec* g, F&& f) {
  for (unsigned i = 0; i < op_count(g); ++i) {
    const IrRecord* s = g->operands()[i];
    if (!s) continue;
    // The parts of a descriptor count as uses, so a sum that also serves as an index into memory
    // is found and struck out.
    if (is_memref(s)) {
      const auto* m = reinterpret_cast<const MemRefRec*>(s);
      for (const IrRecord* p : {m->base, m->index, m->offset, m->extra}) if (p) f(p);
    } else if (s->kind == kKindAad) {
      for (const AaeRec* e = reinterpret_cast<const AadRec*>(s)->entries; e; e = reinterpret_cast<const AaeRec*>(e->h.link)) {
        if (e->value) f(e->value);
        if (e->second) f(e->second);
      }
    } else {
      f(s);
    }
  }
}

// Yields the addend r of x = x + r, x = r + x or x = x - r, otherwise null. x = r - x does not
// match: it flips the sign of x each round and cannot be broken into partial sums.
IrRecord* update_operand(const GenRec* g, const IrRecord* x) {
  if ((g->h.code == kGoAdd || g->h.code == kGoSub) && op_at(g, 1) == x) return op_at(g, 2);
  if (g->h.code == kGoAdd && op_at(g, 2) == x) return op_at(g, 1);
  return nullptr;
}

// State of one walk over the loop. A variable already in `named` cannot become a candidate, and a
// candidate that is named again leaves `list`, so the outcome does not depend on whether the other
// use comes before or after the update.
struct Collector {
  CcRun& run;
  std::unordered_set<const IrRecord*> named;  // defined or used so far
  std::vector<SumCandidate> list;

  bool listed(const IrRecord* r) const {
    return std::any_of(list.begin(), list.end(), [r](const SumCandidate& c) { return c.variable == r; });
  }

  // t = y + z; move p, t with p one of the addends: p written at once.
  void normalise(OudRec* b, GenRec* g) {
    // Turns t = p + z; p = t into p = p + z and deletes the move, which gives the shape that
    // candidate() matches. The temporary must have the move as its single use, or another reader
    // would be left without its definition.
    if (g->h.code != kGoAdd && g->h.code != kGoSub) return;
    IrRecord* t = op_at(g, 0);
    IrRecord* y = op_at(g, 1);
    IrRecord* z = op_at(g, 2);
    if (!is_kind(t, kKindStd) || reinterpret_cast<StdRec*>(t)->uses != 1 || t == y || t == z) return;
    GenRec* m = next_op(g);
    if (!m || m->h.code != kGoMove || op_at(m, 1) != t) return;
    IrRecord* p = op_at(m, 0);
    if (!(p == y || (g->h.code == kGoAdd && p == z))) return;
    op_slot(g, 0) = p;
    DeleteOperation(run, b, m, true);
  }

  bool candidate(const GenRec* g) {
    const IrRecord* x = op_at(g, 0);
    if (!private_variable(x) || !splittable_kind(run, g->h.data_kind)) return false;
    IrRecord* r = update_operand(g, x);
    // A constant addend is refused: s = s + 1 has the shape of an induction increment rather than
    // of a sum.
    if (!r || r == x || r->kind == kKindCnt) return false;
    if (is_var_or_prg(r) && operand_cid(r) <= 0) return false;
    // Returning false hands the operation to accumulate(), which strikes every variable in it. If
    // r is itself a listed sum, r leaves the list and x is recorded as named, so neither is split.
    if (named.count(x) || listed(x) || listed(r)) return false;
    list.push_back({const_cast<IrRecord*>(x), false});
    if (is_var_or_prg(r)) named.insert(r);
    return true;
  }

  void accumulate(const GenRec* g) {
    each_variable_named(g, [&](const IrRecord* v) {
      named.insert(v);
      list.erase(std::remove_if(list.begin(), list.end(), [v](const SumCandidate& c) { return c.variable == v; }),
                 list.end());
    });
    // A call or a store through a pointer reaches no candidate: each is
    // a private variable.
  }
};

}  // namespace

std::vector<SumCandidate> CollectSumCandidates(CcRun& run, ScrRec* loop) {
  Collector c{run, {}, {}};
  for (OudRec* b = loop->first; b; b = b->region_next) {
    GenRec* first = first_op(b);
    GenRec* last = last_op(b);
    if (!first || first == last) continue;
    for (GenRec* g = next_op(first); g && g != last; g = next_op(g)) {
      if (!is_real(g)) continue;
      // Only a block on the exit paths may hold a sum. An update in any other block counts as an
      // ordinary use and rules its variable out.
      if (b->flags_b & kBlockOnExitPaths) {
        c.normalise(b, g);
        if (c.candidate(g)) continue;
      }
      c.accumulate(g);
    }
  }
  return c.list;
}

namespace {

// The one block after the loop that only the loop enters.
OudRec* exit_target(const ScrRec* loop) {
  OudRec* target = nullptr;
  for (const EolRec* e = loop->exits; e; e = next_eol(e)) {
    if (!e->block) continue;
    for (IsdRec* s = e->block->successors; s; s = next_isd(s)) {
      if (s->block->region == loop) continue;
      // Exits to two different blocks leave no single place for the final additions, so the loop
      // is left as it is.
      if (target && target != s->block) return nullptr;
      target = s->block;
    }
  }
  if (!target) return nullptr;
  // A way into the target that bypasses the loop would add accumulators that were never zeroed.
  for (IpdRec* q = target->predecessors; q; q = next_ipd(q))
    if (q->block->region != loop) return nullptr;
  return target;
}

}  // namespace

void ApplyLoopReduction(CcRun& run, PudRec* pud, const UnrollPlan& plan, std::vector<SumCandidate>& candidates) {
  (void)pud;
  ScrRec* loop = plan.loop;
  OudRec* target = exit_target(loop);
  OudRec* pre = loop->bt;
  if (!target || !pre || !loop->first || !first_op(target) || !last_op(pre)) return;
  int rewritten = 0;
  for (OudRec* b = loop->first; b; b = b->region_next) {
    if (!(b->flags_b & kBlockOnExitPaths)) continue;
    for (GenRec* g = first_op(b); g; g = next_op(g)) {
      if (g->h.code != kGoAdd && g->h.code != kGoSub) continue;
      auto it = std::find_if(candidates.begin(), candidates.end(),
                             [g](const SumCandidate& c) { return c.variable == op_at(g, 0); });
      if (it == candidates.end()) continue;
      // Copy 0 keeps the variable itself, so the value it had before the loop is counted once.
      // With four copies of s = s + r, the other three add into temporaries of their own and the
      // target adds those three to s.
      if (!it->seen) {
        it->seen = true;
        continue;
      }
      IrRecord* s = it->variable;
      const unsigned type = g->h.data_kind;
      PrgRec* a = NewGeneratedTemp(run, type);
      // The zero is set in the block before the loop, so an exit taken before this copy has run
      // adds nothing to the sum.
      GenRec* init = gen_insert(run, pre, last_op(pre), true, kGoMove);
      init->h.data_kind = static_cast<uint8_t>(type);
      op_slot(init, 0) = &a->h;
      op_slot(init, 1) = &zero_const(run.ir, type)->h;
      for (unsigned i = 0; i < 3; ++i)
        if (op_at(g, i) == s) op_slot(g, i) = &a->h;
      // s - r becomes a - r just as s + r becomes a + r: a is added back.
      GenRec* sum = gen_insert(run, target, first_op(target), false, kGoAdd);
      sum->h.data_kind = static_cast<uint8_t>(type);
      op_slot(sum, 0) = s;
      op_slot(sum, 1) = s;
      op_slot(sum, 2) = &a->h;
      ++rewritten;
    }
  }
  if (!rewritten) return;
  if (loop->iod) loop->iod->flags |= kIodReduced;
  if (run.mp.sw.mp_msg_w) {
    const SibRec* sib = nullptr;
    for (OudRec* b = loop->first; b && !sib; b = b->region_next)
      for (GenRec* g = first_op(b); g; g = next_op(g))
        if (g->h.code == kGoSid && is_kind(op_at(g, 0), kKindSib)) {
          sib = reinterpret_cast<const SibRec*>(op_at(g, 0));
          break;
        }
    const std::string_view name = sib && sib->procedure_name ? sib->procedure_name->text() : std::string_view{};
    std::fprintf(stderr, "!opt-msg: %d: mpa: executed loopreduction in %.*s\n", sib ? static_cast<int>(sib->line) : 0,
                 static_cast<int>(name.size()), name.data());
  }
}

}  // namespace cc
