// Counted innermost loops closed by a count-down branch: the number of
// iterations is computed once before the guard's test, in the unsigned
// type of the counter's width, and the latch's test becomes bct n, n, L.
//
// The count is (b - i - a) / |s| + 1 counting up and (i - b - a) / |s| + 1
// counting down, a being 1 for a strict bound: b - i cannot pass the
// unsigned range where the loop runs at all, which the signed form of the
// same sum can.
#include <cstdlib>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/driver/mp_dump.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/loops/induction.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kBlt = 160, kBle = 161, kBeq = 162, kBge = 163, kBgt = 164, kBne = 165;
constexpr int32_t kDumpBefore = 0x10000, kDumpAfter = 0x20000, kAnyInductionList = 0x4000;
constexpr uint32_t kBlockJoinFlag = 0x40, kBlockNoSearch = 0x20;

bool is_test(const GenRec* g) { return g && g->h.code >= kBlt && g->h.code <= kBne; }
bool transfers(const GenRec* g) {
  if (g->h.code >= kGoGoto && g->h.code <= kGoBct) return true;
  return g->h.code == kGoCallpe && is_kind(op_at(g, 0), kKindBtl);
}

// The same test with its compare operands exchanged.
uint16_t exchanged(uint16_t code) {
  switch (code) {
    case kBlt: return kBgt;
    case kBle: return kBge;
    case kBgt: return kBlt;
    case kBge: return kBle;
    default: return code;
  }
}
uint16_t negated(uint16_t code) {
  switch (code) {
    case kBlt: return kBge;
    case kBge: return kBlt;
    case kBle: return kBgt;
    case kBgt: return kBle;
    case kBeq: return kBne;
    default: return kBeq;
  }
}

unsigned unsigned_of(unsigned k) {
  if (k == kDkI2) return kDkU2;
  if (k == kDkI4) return kDkU4;
  return k;
}

GenRec* last_real(OudRec* b) {
  GenRec* g = last_op(b);
  while (g && (is_marker(g) || g->h.code == kGoEfu)) g = prev_op(g);
  return g;
}

class ChangeBct {
 public:
  ChangeBct(CcRun& run, ScrRec* r) : run_(run), r_(r) {}

  bool run() {
    if (!latch_branch() || !counter() || !guard() || !initial_value() || !types()) return false;
    return rewrite();
  }

 private:
  bool in_loop(const OudRec* b) const { return b && b->region == r_; }

  // A bound the loop does not change: a constant or a variable it does
  // not define.
  bool invariant(const IrRecord* o) {
    if (is_kind(o, kKindCnt)) return true;
    return is_var_or_prg(o) && operand_cid(o) > 0 && !bv_test(bvd(r_->def), operand_cid(o));
  }

  // The header's one predecessor inside the loop ends in the only
  // transfer of its block, a test that goes back to the header; it falls
  // through out of the loop.
  bool latch_branch() {
    header_ = r_->top;
    if (!header_ || r_->first != header_ || !r_->bt) return false;
    for (IpdRec* q = header_->predecessors; q; q = next_ipd(q))
      if (in_loop(q->block)) {
        if (latch_) return false;
        latch_ = q->block;
      }
    if (!latch_) return false;
    int outside = 0;
    for (IsdRec* s = latch_->successors; s; s = next_isd(s))
      if (!in_loop(s->block)) {
        ++outside;
        exit_ = s->block;
      }
    if (outside != 1 || in_loop(next_block(latch_))) return false;
    b_ = last_real(latch_);
    if (!is_test(b_) || op_at(b_, 0) != &header_->h) return false;
    for (GenRec* g = prev_op(b_); g; g = prev_op(g))
      if (transfers(g)) return false;
    return true;
  }

  // c := c + s or c := c - s with a constant s, the counter's only
  // definition in the loop.
  GenRec* single_increment(IrRecord* c, GenRec* from, OudRec* block) {
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    const int32_t id = operand_cid(c);
    GenRec* found = nullptr;
    for (GenRec* g = from; g; g = prev_op(g)) {
      if (is_marker(g)) continue;
      bv_reset(run_, d);
      gen_sets(run_, g, d, nullptr);
      if (!bv_test(d, id)) continue;
      if (found) return nullptr;
      found = g;
    }
    if (!found || (found->h.code != kGoAdd && found->h.code != kGoSub) || op_at(found, 0) != c) return nullptr;
    IrRecord* x = op_at(found, 1);
    IrRecord* y = op_at(found, 2);
    if (x == c && is_kind(y, kKindCnt)) step_ = reinterpret_cast<CntRec*>(y);
    else if (found->h.code == kGoAdd && y == c && is_kind(x, kKindCnt)) step_ = reinterpret_cast<CntRec*>(x);
    else return nullptr;
    if (!OnlyDefinitionInRegion(run_, found, block, r_)) return nullptr;
    return found;
  }

  bool plain_counter(const IrRecord* c) const {
    if (is_kind(c, kKindPrg)) return operand_cid(c) > 0;
    if (!is_kind(c, kKindVar)) return false;
    const auto* v = reinterpret_cast<const VarRec*>(c);
    return v->cid > 0 && !v->aliasbvd && !(v->vflags & kVarVolatile) && !v->volatile_mark &&
           !(v->flag_word & kVarWAddressTaken);
  }

  bool counter() {
    for (unsigned pos : {1u, 2u}) {
      IrRecord* c = op_at(b_, pos);
      IrRecord* b = op_at(b_, pos == 1 ? 2 : 1);
      if (!plain_counter(c) || !invariant(b)) continue;
      inc_ = single_increment(c, prev_op(b_), latch_);
      if (!inc_) {
        for (OudRec* o = r_->first; o && !inc_; o = o->region_next)
          if ((o->flags_b & kBlockOnExitPaths) && o->def && bv_test(bvd(o->def), operand_cid(c)))
            inc_ = single_increment(c, last_op(o), o);
      }
      if (!inc_) continue;
      c_ = c;
      bound_ = b;
      // The test read as c OP b.
      code_ = pos == 1 ? b_->h.code : exchanged(b_->h.code);
      return true;
    }
    return false;
  }

  // The block whose only transfer skips the loop when its test fails on
  // entry, reached from the back-target block through blocks with one way
  // in and out; no definition of c after it.
  bool guard() {
    OudRec* p = r_->bt;
    std::vector<OudRec*> setting_c;
    while (p && p->successor_count == 1 && p->predecessor_count == 1 && p->predecessors) {
      if (p->def && is_var_or_prg(bound_) && bv_test(bvd(p->def), operand_cid(bound_))) return false;
      if (p->def && bv_test(bvd(p->def), operand_cid(c_))) setting_c.push_back(p);
      p = p->predecessors->block;
    }
    if (!p || p->successor_count < 2) return false;
    guard_block_ = p;
    g_ = last_real(p);
    if (!is_test(g_)) return false;
    for (GenRec* g = prev_op(g_); g; g = prev_op(g))
      if (transfers(g)) return false;
    // The loop-entry constants copy the guard's `c = K` on the way in:
    // those give c the value the guard tested; any other definition does
    // not.
    if (!setting_c.empty()) {
      const IrRecord* k = constant_set(prev_op(g_), true);
      if (!k) return false;
      for (OudRec* o : setting_c)
        if (!only_sets_to(o, k)) return false;
    }
    OudRec* t = exit_;
    while (t && t->predecessor_count == 1 && t->successor_count == 1 && !(t->flags_a & kBlockJoinFlag) &&
           t->successors && t->successors->block != exit_)
      t = t->successors->block;
    if (op_at(g_, 0) != &t->h) return false;
    uint16_t gcode = 0;
    IrRecord* other = nullptr;
    if (op_at(g_, 1) == c_) {
      gcode = g_->h.code;
      other = op_at(g_, 2);
    } else if (op_at(g_, 2) == c_) {
      gcode = exchanged(g_->h.code);
      other = op_at(g_, 1);
    } else {
      return false;
    }
    if (!other || !(other == bound_ || op_same(run_, other, bound_))) return false;
    // The guard skips the loop exactly when the latch's test would fail.
    return gcode == negated(code_);
  }

  // Walking back from g, the constant the last definition of c moves into
  // it; none when that definition is anything else (or, with
  // need_definition, when there is none).
  const IrRecord* constant_set(GenRec* from, bool need_definition) {
    const int32_t id = operand_cid(c_);
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    for (GenRec* g = from; g; g = prev_op(g)) {
      if (is_marker(g)) continue;
      bv_reset(run_, d);
      gen_sets(run_, g, d, nullptr);
      if (!bv_test(d, id)) continue;
      if (g->h.code == kGoMove && op_at(g, 0) == c_ && is_kind(op_at(g, 1), kKindCnt)) return op_at(g, 1);
      return nullptr;
    }
    return need_definition ? nullptr : c_;
  }

  // Every definition of c in block o moves k into it.
  bool only_sets_to(OudRec* o, const IrRecord* k) {
    const int32_t id = operand_cid(c_);
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    for (GenRec* g = last_op(o); g; g = prev_op(g)) {
      if (is_marker(g)) continue;
      bv_reset(run_, d);
      gen_sets(run_, g, d, nullptr);
      if (!bv_test(d, id)) continue;
      if (g->h.code != kGoMove || op_at(g, 0) != c_ || !is_kind(op_at(g, 1), kKindCnt)) return false;
      const IrRecord* v = op_at(g, 1);
      if (v->data_kind != k->data_kind ||
          const_int_value(reinterpret_cast<const CntRec*>(v)) != const_int_value(reinterpret_cast<const CntRec*>(k)))
        return false;
    }
    return true;
  }

  // c's value at the guard: a constant moved into it in the blocks from
  // the back-target block up, else c itself.
  bool initial_value() {
    init_ = c_;
    const int32_t id = operand_cid(c_);
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    for (OudRec* o = r_->bt; o;) {
      for (GenRec* g = last_op(o); g; g = prev_op(g)) {
        if (is_marker(g)) continue;
        bv_reset(run_, d);
        gen_sets(run_, g, d, nullptr);
        if (!bv_test(d, id)) continue;
        if (g->h.code == kGoMove && op_at(g, 0) == c_ && is_kind(op_at(g, 1), kKindCnt)) init_ = op_at(g, 1);
        return true;
      }
      if (o == guard_block_) break;
      if (o->predecessor_count != 1 || o->successor_count != 1 || (o->flags_a & kBlockNoSearch) || !o->prev ||
          !o->predecessors)
        break;
      o = o->predecessors->block;
    }
    return true;
  }

  bool types() {
    const unsigned k = c_->data_kind;
    const bool unsigned_ok = run_.mp.sw.mp_eopt_b != 0;
    if (!(k == kDkI2 || k == kDkI4 || (unsigned_ok && (k == kDkU2 || k == kDkU4)))) return false;
    return bound_->data_kind == k && init_->data_kind == k && step_->h.data_kind == k;
  }

  IrRecord* cnt(unsigned kind, int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    return &int_const(run_.ir, kind, static_cast<uint32_t>(u >> 32), static_cast<uint32_t>(u))->h;
  }

  GenRec* emit(unsigned code, unsigned type, IrRecord* result, IrRecord* x, IrRecord* y) {
    GenRec* g = gen_insert(run_, guard_block_, g_, true, code);
    g->h.data_kind = static_cast<uint8_t>(type);
    op_slot(g, 0) = result;
    op_slot(g, 1) = x;
    if (y) op_slot(g, 2) = y;
    if (is_kind(result, kKindStd)) reinterpret_cast<StdRec*>(result)->def = &g->h;
    AdjustUseCounts(g, 1);
    return g;
  }

  IrRecord* temp(unsigned type) {
    return ir_new_record(run_.ir, kKindStd, static_cast<uint8_t>(type), sizeof(StdRec));
  }

  bool rewrite() {
    const int64_t sv = const_int_value(step_);
    if (sv == 0) return false;
    const bool up = (inc_->h.code == kGoAdd) == (sv > 0);
    const int64_t mag = std::llabs(sv);
    if (up ? !(code_ == kBlt || code_ == kBle || code_ == kBne) : !(code_ == kBgt || code_ == kBge || code_ == kBne))
      return false;
    const bool both_constant = is_kind(init_, kKindCnt) && is_kind(bound_, kKindCnt);
    const int64_t a = code_ == kBle || code_ == kBge ? 0 : 1;
    const unsigned t = c_->data_kind;
    const unsigned u = unsigned_of(t);
    const int64_t width = t == kDkI2 || t == kDkU2 ? 16 : 32;
    const uint64_t mask = width == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    IrRecord* p = up ? bound_ : init_;
    IrRecord* q = up ? init_ : bound_;
    if (code_ == kBne) {
      // A count only when the loop meets b exactly.
      if (!both_constant) return false;
      const int64_t span = up ? const_int_value(reinterpret_cast<CntRec*>(bound_)) - const_int_value(reinterpret_cast<CntRec*>(init_))
                              : const_int_value(reinterpret_cast<CntRec*>(init_)) - const_int_value(reinterpret_cast<CntRec*>(bound_));
      if (span <= 0 || span % mag != 0) return false;
    }
    PrgRec* n = NewGeneratedTemp(run_, u);
    if (n->cid <= 0) return false;
    IrRecord* nr = &n->h;
    if (both_constant) {
      const int64_t span = const_int_value(reinterpret_cast<CntRec*>(p)) - const_int_value(reinterpret_cast<CntRec*>(q));
      if (span - a < 0) return false;
      const uint64_t count = ((static_cast<uint64_t>(span - a) & mask) / static_cast<uint64_t>(mag) + 1) & mask;
      emit(kGoMove, u, nr, cnt(u, static_cast<int64_t>(count)), nullptr);
    } else {
      // p - q in c's own type (the bits are those of the unsigned sum),
      // then read as unsigned for the division.
      IrRecord* diff = p;
      if (!(is_kind(q, kKindCnt) && const_int_value(reinterpret_cast<CntRec*>(q)) == 0)) {
        diff = temp(t);
        emit(kGoSub, t, diff, p, q);
      }
      IrRecord* wide = temp(u);
      emit(kGoConv, t, wide, diff, nullptr);
      if (mag == 1) {
        if (a == 1) emit(kGoMove, u, nr, wide, nullptr);
        else emit(kGoAdd, u, nr, wide, cnt(u, 1));
      } else {
        IrRecord* less = wide;
        if (a == 1) {
          less = temp(u);
          emit(kGoSub, u, less, wide, cnt(u, 1));
        }
        IrRecord* quot = temp(u);
        emit(kGoDiv, u, quot, less, cnt(u, mag));
        emit(kGoAdd, u, nr, quot, cnt(u, 1));
      }
    }
    AdjustUseCounts(b_, -1);
    GenRec* bct = gen_recode(run_, latch_, b_, kGoBct);
    bct->h.data_kind = static_cast<uint8_t>(u);
    op_slot(bct, 0) = nr;
    op_slot(bct, 1) = nr;
    op_slot(bct, 2) = &header_->h;
    const int32_t id = n->cid;
    for (IrRecord* v : {guard_block_->def, guard_block_->ref, guard_block_->dbr, guard_block_->box, latch_->def,
                        latch_->ref, r_->def, r_->ref, r_->work_a})
      if (v) bv_set(bvd(v), id);
    // n is busy all through the loop and on its way in.
    for (OudRec* o = r_->bt; o && o != guard_block_; o = o->predecessors ? o->predecessors->block : nullptr)
      if (o->box) bv_set(bvd(o->box), id);
    return true;
  }

  CcRun& run_;
  ScrRec* r_;
  OudRec* header_ = nullptr;
  OudRec* latch_ = nullptr;
  OudRec* exit_ = nullptr;
  OudRec* guard_block_ = nullptr;
  GenRec* b_ = nullptr;
  GenRec* g_ = nullptr;
  GenRec* inc_ = nullptr;
  IrRecord* c_ = nullptr;
  IrRecord* bound_ = nullptr;
  IrRecord* init_ = nullptr;
  CntRec* step_ = nullptr;
  uint16_t code_ = 0;
};

}  // namespace

void change_bct(CcRun& run) {
  ScrRec* r = run.mp.mps.region.cur_scr;
  if (!r || r->level == 0 || r->first_child) return;
  const MpSwitches& sw = run.mp.sw;
  if (sw.mp_unroll_flags & kDumpBefore) mp_dump_proc(run, run.mp.cur_pud, "before change bct");
  if (!(sw.mp_unroll_flags & kAnyInductionList)) {
    InvRec* v = first_inv(r);
    if (v && next_inv(v) && v->init) return;
  }
  if (run.mp.coord.overflow) return;
  if (!ChangeBct(run, r).run()) return;
  RefreshLoopBusy(run);
  if (sw.mp_unroll_flags & kDumpAfter) mp_dump_proc(run, run.mp.cur_pud, "after change bct");
}

}  // namespace cc
