// The subscript walk of a region: temporaries tied to their defining
// operations, a sum followed by a copy into one of its operands computed
// straight into it, and every array element's index split into its
// constant part (into the displacement), its loop-invariant terms and its
// varying terms, summed apart so that the invariant sum can leave the loop.
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/phases.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/adjacent_moves.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr size_t kMaxAdds = 30, kMaxTerms = 60;
constexpr int32_t kDispLow = -4096, kDispHigh = 4095;
constexpr uint8_t kExcludedBlock = 0x02;
constexpr uint32_t kGenIndexSum = 0x01;
constexpr int kLookThroughDepth = 8;

StdRec* as_std(IrRecord* r) { return is_kind(r, kKindStd) ? reinterpret_cast<StdRec*>(r) : nullptr; }
CntRec* as_cnt(IrRecord* r) { return is_kind(r, kKindCnt) ? reinterpret_cast<CntRec*>(r) : nullptr; }

StdRec* new_std(CcRun& run, unsigned type) {
  return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(type), sizeof(StdRec)));
}

// A new operation dst := a op b after pos, its temporaries counted.
GenRec* emit_after(CcRun& run, OudRec* o, GenRec* pos, unsigned code, unsigned type, IrRecord* dst, IrRecord* a,
                   IrRecord* b, bool before = false) {
  GenRec* g = gen_insert(run, o, pos, before, code);
  g->h.data_kind = static_cast<uint8_t>(type);
  op_slot(g, 0) = dst;
  op_slot(g, 1) = a;
  op_slot(g, 2) = b;
  AdjustUseCounts(g, 1);
  if (StdRec* s = as_std(dst)) s->def = &g->h;
  return g;
}

struct Terms {
  std::vector<GenRec*> adds;
  std::vector<IrRecord*> invariant;
  std::vector<IrRecord*> varying;
  std::vector<StdRec*> pending;
  std::vector<GenRec*> identities;  // multiplications by 1 looked through
  // A conversion between integers of one width that the index is made
  // of (the signed sums of this front end's index as unsigned): the sums
  // are rebuilt under it, in its source's type.
  GenRec* conv = nullptr;
  bool constant = false;
  bool limit = false;
  bool usable = false;
};

class Subscripts {
 public:
  Subscripts(CcRun& run, ScrRec* r) : run_(run), region_(r) {}

  void walk() {
    for (OudRec* o = region_->first; o; o = o->region_next) {
      if (o->marks & kExcludedBlock) continue;
      for (GenRec* g = first_op(o); g;) {
        if (g->h.code == kGoEfu) break;
        if (g->h.code == kGoSid) {
          run_.mp.mps.region.cur_sid = g;
          g = next_op(g);
          continue;
        }
        run_.mp.mps.region.cur_gen = g;
        tie_result(g);
        if (g->h.code == kGoAdd || g->h.code == kGoSub) FoldAdjacentMoves(run_, o, g);
        for (unsigned i = 0; i < op_count(g); ++i) examine(o, g, op_slot(g, i));
        g = next_op(g);
      }
    }
  }

 private:
  // The shared mark of a temporary stays: the code output reads it.
  static void tie_result(GenRec* g) {
    IrRecord* r = op_at(g, 0);
    if (!r || !(kOperations[g->h.code].flags & kOpBitResult)) return;
    if (r->kind == kKindStd) {
      reinterpret_cast<StdRec*>(r)->def = &g->h;
    } else if (r->kind == kKindCtd) {
      auto* c = reinterpret_cast<CtdRec*>(r);
      if (!c->first_std || !c->second_std) return;
      c->s.def = c->first_std->def = c->second_std->def = &g->h;
    }
  }

  void examine(OudRec* o, GenRec* g, IrRecord* operand) {
    if (!operand) return;
    if (operand->kind == kKindAad) {
      auto* a = reinterpret_cast<AadRec*>(operand);
      for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
        examine(o, g, e->value);
        examine(o, g, e->nested);
      }
      return;
    }
    if (!is_memref(operand)) return;
    auto* m = reinterpret_cast<MemRefRec*>(operand);
    split_index(m, g, o);
    if (is_kind(m->base, kKindVar)) reinterpret_cast<VarRec*>(m->base)->flag_word &= ~kVarWRegister;
  }

  // Whether every operand of the arithmetic that computes r is
  // invariant, looking through single-use temporaries.
  bool invariant_value(IrRecord* r, int depth) {
    if (!r) return true;
    if (InvariantClass(run_, r) == kInvInvariant) return true;
    StdRec* s = as_std(r);
    if (!s || depth == 0 || s->uses > 1 || !s->def || s->def->kind != kKindLgh) return false;
    auto* d = reinterpret_cast<GenRec*>(s->def);
    const unsigned c = d->h.code;
    if (c != kGoAdd && c != kGoSub && c != kGoMult && c != kGoMove && c != kGoShftla && c != kGoShftll) return false;
    for (unsigned i = 1; i < op_count(d); ++i)
      if (!invariant_value(op_at(d, i), depth - 1)) return false;
    return true;
  }

  bool add_term(std::vector<IrRecord*>& list, IrRecord* r, Terms& c) {
    if (list.size() >= kMaxTerms) {
      c.limit = true;
      return false;
    }
    list.push_back(r);
    return true;
  }

  bool take_pending(Terms& c, StdRec* s) {
    for (size_t i = 0; i < c.pending.size(); ++i)
      if (c.pending[i] == s) {
        c.pending.erase(c.pending.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    return false;
  }

  // c1 * (x ± c2) as (c1 * x) ± (c1 * c2), the product in a new
  // operation before g; g is then a sum.
  bool distribute(OudRec* o, GenRec* g) {
    if (run_.mp.sw.mp_opt_v) return false;
    CntRec* c1 = as_cnt(op_at(g, 1));
    StdRec* u = as_std(op_at(g, 2));
    if (!c1) {
      c1 = as_cnt(op_at(g, 2));
      u = as_std(op_at(g, 1));
    }
    if (!c1 || !u || !is_integer_kind(c1->h.data_kind) || !u->def || u->def->kind != kKindLgh) return false;
    auto* d = reinterpret_cast<GenRec*>(u->def);
    if (d->h.code != kGoAdd && d->h.code != kGoSub) return false;
    IrRecord* x = op_at(d, 1);
    CntRec* c2 = as_cnt(op_at(d, 2));
    if (!c2 || !(is_var_or_prg(x) || is_kind(x, kKindStd)) || x->data_kind != g->h.data_kind) return false;
    const unsigned type = g->h.data_kind;
    CntRec* prod = FoldConverted(run_, kFoldMul, type, c1, c2);
    if (!prod) return false;
    StdRec* t = new_std(run_, type);
    emit_after(run_, o, g, kGoMult, type, &t->h, &c1->h, x, true);
    AdjustUseCounts(g, -1);
    g->h.code = d->h.code;
    op_slot(g, 1) = &t->h;
    op_slot(g, 2) = &prod->h;
    AdjustUseCounts(g, 1);
    if (u->uses == 0) {
      for (GenRec* p = prev_op(g); p; p = prev_op(p))
        if (p == d) {
          DeleteOperation(run_, o, d, true);
          break;
        }
    }
    return true;
  }

  // t := s * 1 (or 1 * s) of one type: s.
  static StdRec* scaled_by_one(GenRec* g) {
    if (g->h.code != kGoMult) return nullptr;
    for (unsigned i = 1; i < 3; ++i) {
      CntRec* one = as_cnt(op_at(g, i));
      StdRec* s = as_std(op_at(g, 3 - i));
      if (one && s && is_integer_kind(one->h.data_kind) && const_int_value(one) == 1 &&
          s->h.data_kind == g->h.data_kind)
        return s;
    }
    return nullptr;
  }

  // t := conv s between integers of one width, t used once: s.
  static StdRec* same_width_source(GenRec* g, StdRec* t) {
    if (g->h.code != kGoConv || t->uses != 1) return nullptr;
    StdRec* s = as_std(op_at(g, 1));
    if (!s || s->uses != 1) return nullptr;
    const unsigned a = t->h.data_kind, b = s->h.data_kind;
    if (!is_integer_kind(a) || !is_integer_kind(b) || (a - kDkI1) % 4 != (b - kDkI1) % 4) return nullptr;
    return s;
  }

  // A sub of a constant as the sum of its negation.
  void sub_as_add(GenRec* g) {
    CntRec* c = as_cnt(op_at(g, 2));
    StdRec* r = as_std(op_at(g, 0));
    if (!c || !r || r->uses != 1 || c->h.data_kind < kDkI1 || c->h.data_kind > kDkI8) return;
    CntRec* neg = fold_const(run_.ir, kFoldNeg, c, nullptr);
    if (!neg || arith_status) return;
    op_slot(g, 2) = &neg->h;
    g->h.code = kGoAdd;
  }

  Terms collect(StdRec* index, GenRec* g, bool again) {
    Terms c;
    c.pending.push_back(index);
    for (GenRec* p = prev_op(g); p && !c.pending.empty() && !c.limit; p = prev_op(p)) {
      StdRec* r = as_std(op_at(p, 0));
      if (!r || !(kOperations[p->h.code].flags & kOpBitResult) || !take_pending(c, r)) continue;
      if (StdRec* through = scaled_by_one(p)) {
        // The scaling of a byte element: the index is its operand.
        c.identities.push_back(p);
        c.pending.push_back(through);
        continue;
      }
      if (again && c.adds.empty() && !c.conv) {
        if (StdRec* through = same_width_source(p, r)) {
          // What was looked through above it stays as it is.
          c.conv = p;
          c.identities.clear();
          c.pending.push_back(through);
          continue;
        }
      }
      if (p->h.code == kGoSub) sub_as_add(p);
      if (p->h.code == kGoMult && distribute(owner_, p)) {
        // p is a sum now; its product was put before it.
      }
      if (p->h.code == kGoAdd && c.adds.size() < kMaxAdds) {
        c.adds.push_back(p);
        for (unsigned i = 1; i < 3; ++i) {
          IrRecord* x = op_at(p, i);
          if (!x) continue;
          if (InvariantClass(run_, x) == kInvInvariant) {
            if (x->kind == kKindCnt) c.constant = true;
            add_term(c.invariant, x, c);
          } else if (StdRec* s = as_std(x)) {
            if (c.pending.size() >= kMaxTerms) c.limit = true;
            else c.pending.push_back(s);
          } else {
            add_term(c.varying, x, c);
          }
        }
        continue;
      }
      if (c.adds.empty()) return c;  // not a sum: nothing to split
      add_term(invariant_value(&r->h, kLookThroughDepth) ? c.invariant : c.varying, &r->h, c);
    }
    for (StdRec* s : c.pending) add_term(c.varying, &s->h, c);
    c.pending.clear();
    // The second look, through the conversion, groups the invariant terms
    // apart without a constant (the first one took it), when there are
    // two of them beside a varying one.
    const bool grouping = again && c.conv && c.invariant.size() >= 2 && !c.varying.empty();
    c.usable = !c.adds.empty() && !c.invariant.empty() && (c.constant || grouping) && !c.limit;
    return c;
  }

  // The terms chained into sums after pos; the last sum (or the only
  // term) is returned.
  IrRecord* chain(OudRec* o, GenRec*& pos, const std::vector<IrRecord*>& terms, unsigned type) {
    if (terms.empty()) return nullptr;
    IrRecord* sum = terms[0];
    for (size_t i = 1; i < terms.size(); ++i) {
      StdRec* t = new_std(run_, type);
      pos = emit_after(run_, o, pos, kGoAdd, type, &t->h, sum, terms[i]);
      sum = &t->h;
    }
    return sum;
  }

  // The sums are rebuilt after the last of the old ones: every variable
  // term must still hold the value the old sums read, and every sum be of
  // the index's type.
  bool terms_still_valid(const Terms& c, unsigned type) {
    for (GenRec* a : c.adds)
      if (a->h.data_kind != type) return false;
    for (GenRec* a : c.identities)
      if (a->h.data_kind != type) return false;
    std::vector<int32_t> ids;
    for (const auto* list : {&c.invariant, &c.varying})
      for (IrRecord* x : *list) {
        if (is_kind(x, kKindCnt) || is_kind(x, kKindStd)) continue;
        const int32_t id = operand_cid(x);
        if (id < 0) return false;
        ids.push_back(id);
      }
    if (ids.empty()) return true;
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    for (GenRec* p = next_op(c.adds.back()); p && p != c.adds.front(); p = next_op(p)) {
      if (is_marker(p)) continue;
      bv_reset(run_, d);
      if (gen_sets(run_, p, d, nullptr)) return false;
      for (int32_t id : ids)
        if (bv_test(d, id)) return false;
    }
    return true;
  }

  // A second look when the first one leaves an index made of a sum under
  // a same-width conversion.
  void split_index(MemRefRec* m, GenRec* g, OudRec* o) {
    if (g->h.code >= 256 || (run_.mp.sw.mp_uflags & 0x8000) || !region_->bt) return;
    if (split_once(m, g, o, false)) split_once(m, g, o, true);
  }

  bool split_once(MemRefRec* m, GenRec* g, OudRec* o, bool again) {
    StdRec* index = as_std(m->index);
    if (!index) return false;
    owner_ = o;
    if (again && index->uses != 1) return false;
    Terms c = collect(index, g, again);
    if (!c.usable) return false;
    IrRecord*& anchor = c.conv ? op_slot(c.conv, 1) : m->index;
    const unsigned type = anchor->data_kind;
    const bool is_signed = type == kDkI1 || type == kDkI2 || type == kDkI4 || type == kDkI8;
    // The constant terms summed in the index's type.
    CntRec* sum = nullptr;
    std::vector<IrRecord*> rest;
    bool folded_all = true;
    for (IrRecord* x : c.invariant) {
      CntRec* k = as_cnt(x);
      if (!k || !is_integer_kind(k->h.data_kind)) {
        rest.push_back(x);
        continue;
      }
      CntRec* s = sum ? FoldConverted(run_, kFoldAdd, type, sum, k) : FoldConverted(run_, kFoldAdd, type, k,
                                                                                     zero_const(run_.ir, type));
      if (!s) {
        folded_all = false;
        rest.push_back(x);
        continue;
      }
      sum = s;
    }
    if (!folded_all && !sum) return false;
    bool into_displacement = !sum;
    if (sum) {
      const int64_t v = static_cast<int64_t>(m->displacement) + const_int_value(sum);
      // An unsigned index with a negative displacement keeps its constant
      // as a term; every displacement stays within its range.
      const bool allowed = (is_signed || m->displacement >= 0) && v >= kDispLow && v <= kDispHigh;
      if (allowed) {
        m->displacement = static_cast<int32_t>(v);
        into_displacement = true;
      } else {
        rest.push_back(&sum->h);
      }
    }
    if (!into_displacement || !terms_still_valid(c, type)) {
      if (into_displacement && sum) m->displacement -= static_cast<int32_t>(const_int_value(sum));
      return false;
    }
    GenRec* pos = c.adds.front();
    IrRecord* inv = chain(o, pos, rest, type);
    IrRecord* var = chain(o, pos, c.varying, type);
    IrRecord* result = nullptr;
    if (!inv) {
      result = var;
    } else if (!var) {
      result = inv;
    } else {
      StdRec* t = new_std(run_, type);
      pos = emit_after(run_, o, pos, kGoAdd, type, &t->h, inv, var);
      pos->flags |= kGenIndexSum;
      result = &t->h;
    }
    SetOperandSlot(anchor, result);
    // The old sums and scalings by 1 read each other either way round:
    // whatever is left unused goes, until nothing more does.
    std::vector<GenRec*> old(c.adds);
    old.insert(old.end(), c.identities.begin(), c.identities.end());
    for (bool again_ = true; again_;) {
      again_ = false;
      for (GenRec*& a : old) {
        StdRec* r = a ? as_std(op_at(a, 0)) : nullptr;
        if (!r || r->uses != 0) continue;
        DeleteOperation(run_, o, a, true);
        a = nullptr;
        again_ = true;
      }
    }
    return true;
  }

  CcRun& run_;
  ScrRec* region_;
  OudRec* owner_ = nullptr;
};

}  // namespace

void subx_rewrite_subscripts(CcRun& run, int) {
  ScrRec* r = run.mp.mps.region.cur_scr;
  if (!r) return;
  Subscripts(run, r).walk();
}

}  // namespace cc
