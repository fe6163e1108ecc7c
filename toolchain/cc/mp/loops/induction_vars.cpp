// The loop's induction variables and strength-reduction candidates.
#include <new>
#include <unordered_map>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/common/pools.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/iv_support.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Sorts what the current loop does to its variables into induction records and candidates for
// strength reduction. CollectInductionVars clears the run's shared results, and a Collector then
// walks the blocks of the region. An add or subtract onto its own result is judged as an
// increment; other definitions go into the bit set X. Variables with several increments, or with a
// varying step, are settled after the walk, because both decisions need the finished set and the
// records made on the way. Accepted variables get an INV record on the region's list.
constexpr int32_t kUNoStrength = 0x200;

bool reducible_operand(const IrRecord* r) { return is_var_or_prg(r) || is_kind(r, kKindStd); }

template <typename T>
T* new_record(CcRun& run) {
  // The memory is already zero, but T{} also applies default member values that are not zero.
  return new (perm_zalloc_host(*run.ir.pools, sizeof(T))) T{};
}

// One loop's collection: the set X of variables defined other than by
// an increment, and the lookups that keep thousands of candidates from
// scanning the lists.
class Collector {
 public:
  Collector(CcRun& run, ScrRec* scr, BvdRec* x) : run_(run), scr_(scr), x_(x), ind_(run.mp.mps.go.induction) {
    // Records already on the region's list are entered first, so a variable that has one is not
    // given a second.
    for (InvRec* v = first_inv(scr); v; v = next_inv(v))
      if (v->h.kind == kKindInv) invs_.emplace(v->variable, v);
  }

  void run_blocks() {
    const bool allowed = StrengthCandidatesAllowed(run_);
    for (OudRec* b = scr_->first; b; b = b->region_next) {
      GenRec* last = last_op(b);
      for (GenRec* g = first_op(b); g && g != last; g = next_op(g)) visit(g, b, allowed);
    }
    // What an inner loop defines joins X before the deferred steps run, so a variable that is also
    // set in there fails the X test in several_increments.
    for (ScrRec* c = scr_->first_child; c; c = next_sibling(c))
      if (c->def) b_bvora(run_, x_, bvd(c->def));
    // This must come before varying_steps: for j := j + i, where i has several increments, j is
    // accepted because i has just received its record here.
    several_increments();
    varying_steps();
  }

 private:
  void add_def(const GenRec* g) { gen_sets(run_, g, x_, nullptr); }

  void visit(GenRec* g, OudRec* b, bool allowed) {
    const unsigned code = g->h.code;
    if (code == kGoSid) return;
    IrRecord* o1 = op_at(g, 0);
    IrRecord* o2 = op_at(g, 1);
    IrRecord* o3 = op_at(g, 2);
    const bool integer = is_integer_kind(g->h.data_kind);
    if (code == kGoAdd || code == kGoSub) {
      if (o1 && o1 == o3) {
        NoteIncrement(g, o2, 2, b, allowed);
        return;
      }
      if (o1 && o1 == o2) {
        NoteIncrement(g, o3, 1, b, allowed);
        return;
      }
      // The definition is noted before the early return, since X must be complete even when no
      // candidates may be recorded.
      add_def(g);
      if (!integer || !allowed) return;
      // The order decides the form. For t := n + i with n invariant the first test matches; for t
      // := i + 4 the second does, as a constant is not a reducible operand. The last form is
      // reached with two reducible operands of which neither is invariant.
      if (InvariantClass(run_, o2) == kInvInvariant && reducible_operand(o3))
        candidate(g, b, kFormInvariantFirst);
      else if (InvariantClass(run_, o3) == kInvInvariant && reducible_operand(o2))
        candidate(g, b, kFormInvariantSecond);
      else if (reducible_operand(o2) && reducible_operand(o3))
        candidate(g, b, kFormTwoVariables);
      return;
    }
    add_def(g);
    if (!allowed) return;
    if (code == kGoMult && integer) {
      // A product needs one invariant factor: 4 * i is recorded, but i * j with both varying is
      // not, unlike a sum of the two.
      if (InvariantClass(run_, o3) == kInvInvariant && reducible_operand(o2))
        candidate(g, b, kFormInvariantSecond);
      else if (InvariantClass(run_, o2) == kInvInvariant && reducible_operand(o3))
        candidate(g, b, kFormInvariantFirst);
    } else if (code == kGoConv && integer) {
      NoteConvCandidate(g, b);
    }
  }

  void candidate(GenRec* g, OudRec* b, ReductionForm form) { ind_.candidates.push_back({g, b, form}); }

  void NoteConvCandidate(GenRec* g, OudRec* b) {
    IrRecord* src = op_at(g, 1);
    IrRecord* res = op_at(g, 0);
    const unsigned to = res ? res->data_kind : 0u;
    // The operation's own kind was already found to be an integer kind, so requiring a floating
    // result leaves just the conversions from integer to real.
    if (!is_float_kind(to) || !reducible_operand(src)) return;
    if (to == kDkR4 && !run_.mp.sw.mp_rdconv_i4tor4) return;
    if (!LoopAllowsReduction()) return;
    candidate(g, b, kFormConversion);
  }

  bool LoopAllowsReduction() const {
    const IodRec* l = scr_->iod;
    // This front end makes no control record of another kind; one would
    // decide by a flag this record does not carry, so it allows nothing.
    if (l && l->ocl && l->ocl->kind != kKindOcl) return false;
    return run_.mp.sw.mp_eopt_b != 0;
  }

  InvRec* inv_of(IrRecord* v) const {
    auto it = invs_.find(v);
    return it == invs_.end() ? nullptr : it->second;
  }

  // List and map are updated together, because inv_of looks in the map alone and later steps rely
  // on finding the new record.
  void push_inv(InvRec* inv) {
    PushInv(scr_, inv);
    invs_.emplace(inv->variable, inv);
  }

  // A variable's only definition in the region is settled by its step: an invariant one makes a
  // record at once, a varying one waits for varying_steps, and anything else counts as a plain
  // definition. When there are further definitions, increments by an invariant are grouped for
  // several_increments.
  void NoteIncrement(GenRec* g, IrRecord* s, uint8_t side, OudRec* b, bool allowed) {
    IrRecord* v = op_at(g, 0);
    const int cls = InvariantClass(run_, s);
    if (OnlyDefinitionInRegion(run_, g, b, scr_)) {
      g->flags |= kGenSingleIncrement;
      if (cls == kInvInvariant) {
        InvRec* inv = inv_of(v);
        if (!inv) {
          IvInitRecord* init = NewIvInit(run_);
          init->step = s;
          init->subtract = g->h.code == kGoSub;
          init->flags = InitFlagsFor(v);
          inv = NewInvRecord(run_, v, init,
                             static_cast<uint8_t>((b->flags_b & kBlockOnExitPaths) ? kInvSingleStepFirstBlock : kInvSingleStep));
          push_inv(inv);
        }
        // A real variable such as x := x + 0.5 still gets its INV record above, but no entry among
        // the basic induction variables.
        if (is_integer_kind(g->h.data_kind) && allowed) {
          IvRecord r;
          r.increment = g;
          r.block = b;
          r.side = side;
          r.cid = operand_cid(v);
          r.inv = inv;
          ind_.ivs.push_back(r);
          // The map keeps the element's address, so ivs must be a container whose elements stay in
          // place as it grows.
          ind_.by_cid.emplace(r.cid, &ind_.ivs.back());
        }
      } else if (cls == kInvVarying) {
        ind_.varying.push_back({v, s});
      } else {
        add_def(g);
      }
      return;
    }
    // Entering the variable in X here also rules out any increments of it that were grouped before
    // or are grouped later.
    if (cls != kInvInvariant) {
      add_def(g);
      return;
    }
    // An index is kept rather than a pointer, so the entry stays valid when the vector grows.
    auto [it, made] = multiple_.emplace(v, ind_.multiple.size());
    if (made) {
      MultipleIncrement m;
      m.variable = v;
      m.first_block = b;
      m.first_block_flag = (b->flags_b & kBlockOnExitPaths) != 0;
      m.items.push_back(step_item(g, b, s));
      ind_.multiple.push_back(std::move(m));
      return;
    }
    MultipleIncrement& m = ind_.multiple[it->second];
    if (m.disqualified) return;
    // Increments must share the first one's block, or both blocks must carry kBlockOnExitPaths.
    // With the first in an unflagged block, a second one elsewhere disqualifies the variable even
    // if its own block is flagged.
    if (b == m.first_block || (m.first_block_flag && (b->flags_b & kBlockOnExitPaths)))
      m.items.push_back(step_item(g, b, s));
    else
      m.disqualified = true;
  }

  static IvStepItem step_item(GenRec* g, OudRec* b, IrRecord* s) {
    IvStepItem i;
    i.block = b;
    i.gen = g;
    i.step = s;
    return i;
  }

  void several_increments() {
    for (MultipleIncrement& m : ind_.multiple) {
      const int32_t k = operand_cid(m.variable);
      // X is complete by now, so this test drops a variable that is also set by something other
      // than an invariant increment.
      if (m.disqualified || k < 0 || bv_test(x_, k) || inv_of(m.variable)) continue;
      IvInitRecord* init = NewIvInit(run_);
      init->flags = InitFlagsFor(m.variable);
      for (const IvStepItem& item : m.items) {
        // The collected items are dropped by the next clear, while the init record stays with the
        // region, so the items are copied to the permanent pool.
        auto* s = new_record<IvStepItem>(run_);
        *s = item;
        // Putting new items in front reverses the order: increments met as a, b end up as b, a.
        s->next = init->steps;
        init->steps = s;
        item.gen->flags |= kGenSingleIncrement;
      }
      push_inv(NewInvRecord(run_, m.variable, init, kInvSeveralSteps));
    }
  }

  void varying_steps() {
    for (const VaryingStep& v : ind_.varying) {
      // Records pushed by earlier turns count too. With j := j + i walked before k := k + j, j
      // gets its record first and k can then use it; in the other order k gets none.
      if (inv_of(v.variable) || !inv_of(v.step)) continue;
      IvInitRecord* init = NewIvInit(run_);
      init->step = v.step;
      push_inv(NewInvRecord(run_, v.variable, init, kInvStepIsInduction));
    }
  }

  CcRun& run_;
  ScrRec* scr_;
  BvdRec* x_;
  MpsInduction& ind_;
  std::unordered_map<const IrRecord*, InvRec*> invs_;
  std::unordered_map<const IrRecord*, size_t> multiple_;
};

}  // namespace

// The result points into the collected records and is good until the next collection clears them.
IvRecord* FindBasicIv(CcRun& run, int32_t cid) {
  auto& m = run.mp.mps.go.induction.by_cid;
  auto it = m.find(cid);
  return it == m.end() ? nullptr : it->second;
}

IvInitRecord* NewIvInit(CcRun& run) { return new_record<IvInitRecord>(run); }

InvRec* NewInvRecord(CcRun& run, IrRecord* variable, IvInitRecord* init, uint8_t cls) {
  auto* r = reinterpret_cast<InvRec*>(ir_new_record(run.ir, kKindInv, 0, sizeof(InvRec)));
  r->variable = variable;
  r->init = init;
  r->cls = cls;
  return r;
}

void PushInv(ScrRec* scr, InvRec* inv) {
  inv->h.link = scr->invs;
  scr->invs = &inv->h;
}

uint8_t InitFlagsFor(const IrRecord* variable) {
  if (is_kind(variable, kKindVar) && (reinterpret_cast<const VarRec*>(variable)->flag_word & 0x2000)) return 0;
  return kInitNoAddressFlag;
}

bool StrengthCandidatesAllowed(const CcRun& run) {
  return !(run.mp.sw.mp_uflags & kUNoStrength) && !run.opt.nostrength;
}

int cnt_sign(const CntRec* c) {
  const int64_t v = const_int_value(c);
  return v < 0 ? -1 : v > 0 ? 1 : 0;
}

void CollectInductionVars(CcRun& run) {
  ScrRec* scr = run.mp.mps.region.cur_scr;
  MpsInduction& ind = run.mp.mps.go.induction;
  // Clearing comes before the early return, so a region without a loop does not keep the previous
  // loop's results.
  ind.clear();
  if (!scr || scr->level == 0 || !scr->def) return;
  // The scratch scope must outlive the collector, which holds a pointer to the set taken from it.
  BvScratchScope scratch(run);
  Collector c(run, scr, scratch.take());
  c.run_blocks();
}

}  // namespace cc
