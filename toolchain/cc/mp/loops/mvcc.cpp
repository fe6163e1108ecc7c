// Invariant movement out of the loop: a computation whose operands the
// loop does not change is done once, at the end of the block through
// which the loop is entered; a variable the loop assigns only there, and
// that is dead on entry, goes with it, else it takes the value by a move.
// Stores nobody reads and results nobody uses go on the way, and a real
// division by an invariant becomes a multiplication by its reciprocal.
// Over the whole procedure only the dead stores and results go.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/general/cmcc.h"
#include "toolchain/cc/mp/general/copy_prop.h"
#include "toolchain/cc/mp/general/dead_sweep.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/general/go_driver.h"
#include "toolchain/cc/mp/general/go_subphases.h"
#include "toolchain/cc/mp/general/simplify.h"
#include "toolchain/cc/mp/general/temp_ids.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kCodeCmove = 64, kCodeBstore = 73, kCodeDivmod = 14;
constexpr int32_t kUNoMvcc = 0x40;
constexpr int kMostPlaced = 256;
constexpr uint8_t kExcludedBlock = 0x02;
constexpr uint32_t kGenSpeculated = 0x80, kGenNoReciprocal = 0x02;

// The codes whose computation may leave the loop: none of them traps,
// writes memory or keeps an old value of its result. Loads, conversions
// and divisions are judged by mvcc_memory_invariant.
constexpr uint16_t kHoistCodes[] = {kGoLoad, kGoAdd, kGoSub, kGoMult, kGoDiv, kGoMod, 16, 17, 18, 19, kGoMax, kGoMin,
                                    kGoSqrt, kGoShftll, kGoShftrl, 34, kGoShftra, kGoConv, kGoAnd, kGoOr, kGoExor,
                                    kGoNot, 56, 57, 58, 59, 60, 61, kGoUmin};
struct HoistTable {
  bool hoist[256] = {};
};
constexpr HoistTable make_hoist_table() {
  HoistTable t;
  for (uint16_t c : kHoistCodes) t.hoist[c] = true;
  return t;
}
constexpr HoistTable kHoist = make_hoist_table();

constexpr uint16_t kCommutative[] = {kGoAdd, kGoMult, 20, kGoMax, kGoMin, kGoAnd, kGoOr, kGoExor};
bool commutative(unsigned code) {
  for (uint16_t c : kCommutative)
    if (c == code) return true;
  return false;
}

void set_bit(IrRecord* v, int32_t c) {
  if (v && c >= 0) bv_set(bvd(v), c);
}
void clear_bit(IrRecord* v, int32_t c) {
  if (v && c >= 0) bv_clear(bvd(v), c);
}

// A variable the data flow sees whole: the loop may keep its value.
bool tracked_variable(const IrRecord* r) {
  if (is_kind(r, kKindPrg)) return reinterpret_cast<const PrgRec*>(r)->cid > 0;
  if (!is_kind(r, kKindVar)) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  if (v->cid <= 0 || v->aliasbvd || (v->vflags & kVarVolatile) || v->volatile_mark) return false;
  if (v->flag_word & kVarWAddressTaken) return false;
  return v->var_kind != kVkExtrCom && v->var_kind != kVkExtrRef;
}

bool real_kind(unsigned k) { return k == kDkR4 || k == kDkR8 || k == kDkR16; }

class Mvcc {
 public:
  explicit Mvcc(CcRun& run) : run_(run), sw_(run.mp.sw), scr_(run.mp.mps.region.cur_scr) {}

  void run() {
    if (!scr_) return;
    if (scr_->level == 0) {
      sweep_root();
      return;
    }
    bt_ = scr_->bt;
    // A loop without a way in, or whose ids ran out, gets no temporaries.
    if (!bt_ || !bt_->def || !bt_->ref || !bt_->dbr || !bt_->box || run_.mp.coord.overflow) return;
    BvScratchScope scratch(run_);
    loop_defs_ = scratch.take();
    exact_defs_ = scan_loop_defs();
    for (OudRec* o = scr_->first; o; o = o->region_next) {
      if (!o->def || !o->ref || !o->dbr || !o->box) continue;
      walk_loop_block(o);
    }
    RefreshLoopBusy(run_);
  }

 private:
  bool speculate() const { return sw_.mp_eopt_a != 0; }
  bool on_exit_paths(const OudRec* o) const { return (o->flags_b & kBlockOnExitPaths) != 0; }

  // A temporary may be shared by blocks of the loop itself: only what
  // names none is judged by its invariance class (a temporary computed
  // before the loop is given a coordinate when it moves there).
  static bool names_temp(const IrRecord* o) {
    if (!o) return false;
    if (is_temp(o) || o->kind == kKindAad) return true;
    if (!is_memref(o)) return false;
    const auto* m = reinterpret_cast<const MemRefRec*>(o);
    return is_temp(m->base) || is_temp(m->index) || is_temp(m->offset) ||
           ((m->flags & kRefHasExtra) && is_temp(m->extra));
  }
  bool invariant(const IrRecord* o) {
    if (!o) return true;
    if (names_temp(o) || InvariantClass(run_, o) != kInvInvariant) return false;
    return !is_var_or_prg(o) || !loop_defs_ || !bv_test(loop_defs_, operand_cid(o));
  }

  // Floating values are left to the code generator's literals: no
  // constant of the optimiser's making may reach an operand.
  static bool foldable(const GenRec* g) { return in_fold_class(g->h.code) && !real_kind(g->h.data_kind); }

  // Each step returns the operation after which the walk goes on, none
  // for the block's start.
  void walk_loop_block(OudRec* o) {
    for (GenRec* g = first_op(o); g && g->h.code != kGoEfu;) {
      if (foldable(g)) g = FoldGen(run_, o, g);
      GenRec* cont = loop_gen(g, o);
      g = cont ? next_op(cont) : first_op(o);
    }
  }

  GenRec* loop_gen(GenRec* g, OudRec* o) {
    const unsigned code = g->h.code;
    if (code >= 256) return g;
    // What a call or an access the data flow cannot pin down may change
    // is not known: nothing leaves such a loop.
    // A fixed number of operations a turn: the back-target block, which
    // later stages read to its end for each of its operations, stays
    // small.
    const bool room = exact_defs_ && placed_ < kMostPlaced;
    if (room && kHoist.hoist[code] && is_invariant(g, o)) {
      ++placed_;
      return hoist(g, o);
    }
    if (room && code == kGoMove && is_invariant_move(g)) {
      IrRecord* r = op_at(g, 0);
      if (is_var_or_prg(r) && PropagateMove(run_, g, o).removable) return DeleteOperation(run_, o, g, true);
      // x := t with x set nowhere else and dead on entry: x too is set once
      // before the loop.
      if (tracked_variable(r) && movable_variable(g, o) && go_bt_last_operation(bt_)) {
        ++placed_;
        return hoist_whole(g, o);
      }
      return g;
    }
    return drop_dead(g, o);
  }

  bool is_invariant_move(const GenRec* g) { return !is_memref(op_at(g, 1)) && invariant(op_at(g, 1)); }

  // What goes whether or not it is invariant: a store nobody reads, a
  // store of the value just loaded from the same place, a result nobody
  // uses. A real division becomes a multiplication on the way.
  GenRec* drop_dead(GenRec* g, OudRec* o) {
    const unsigned code = g->h.code;
    if (code == kGoStore) {
      if (MP_reda(run_, g, o)) return DeleteGenCascade(run_, g, o, true);
      if (store_is_redundant(g)) return DeleteGenCascade(run_, g, o, false);
      return g;
    }
    if (code == kCodeCmove || code == kCodeBstore) {
      if (MP_reda(run_, g, o)) return DeleteGenCascade(run_, g, o, code == kCodeBstore);
      return g;
    }
    if (code == kGoDiv && scr_->level != 0) g = div_to_mult(g, o);
    if (code == kGoAddr || code == kGoSub) return g;
    if (in_result_use(g->h.code) && MP_reds(run_, g, o)) return DeleteGenCascade(run_, g, o, false);
    return g;
  }

  // The variables each operation of o is the last in o to set: such a
  // result busy on exit is used, and the block need not be read again to
  // say so (a back-target block holds many of them).
  void note_last_definitions(OudRec* o) {
    last_def_.clear();
    BvScratchScope scratch(run_);
    BvdRec* later = scratch.take();
    BvdRec* d = scratch.take();
    bool inexact_later = false;
    for (GenRec* g = last_op(o); g; g = prev_op(g)) {
      if (is_marker(g) || g->h.code == kGoEfu) continue;
      bv_reset(run_, d);
      const bool inexact = gen_sets(run_, g, d, nullptr);
      const int32_t c = operand_cid(op_at(g, 0));
      if (!inexact && !inexact_later && is_var_or_prg(op_at(g, 0)) && c > 0 && !bv_test(later, c)) last_def_.insert(g);
      b_bvora(run_, later, d);
      inexact_later |= inexact;
    }
  }

  bool live_at_end(GenRec* g, OudRec* o) {
    const int32_t c = operand_cid(op_at(g, 0));
    if (!is_var_or_prg(op_at(g, 0)) || c <= 0 || !bv_test(bvd(o->box), c)) return false;
    return last_def_.count(g) != 0;
  }

  void sweep_root() {
    for (OudRec* o = scr_->first; o; o = o->region_next) {
      if ((o->marks & kExcludedBlock) || !o->def || !o->ref || !o->dbr || !o->box) continue;
      note_last_definitions(o);
      for (GenRec* g = first_op(o); g && g->h.code != kGoEfu;) {
        GenRec* cont = g->h.code < 256 && !live_at_end(g, o) ? drop_dead(g, o) : g;
        if (cont == g && foldable(g)) cont = FoldGen(run_, o, g);
        g = cont ? next_op(cont) : first_op(o);
      }
    }
  }

  // What the loop's operations define, inner loops included; false when
  // one of them does not tell exactly.
  bool scan_loop_defs() {
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    bool exact = true;
    for (OudRec* b = first_block(run_.mp.cur_pud); b; b = next_block(b)) {
      bool inside = false;
      for (const ScrRec* s = b->region; s && !inside; s = s->parent) inside = s == scr_;
      if (!inside) continue;
      for (GenRec* g = first_op(b); g; g = next_op(g)) {
        if (is_marker(g) || g->h.code == kGoEfu) continue;
        bv_reset(run_, d);
        if (gen_sets(run_, g, d, nullptr)) exact = false;
        b_bvora(run_, loop_defs_, d);
      }
    }
    return exact;
  }

  // Nothing g reads is written in the loop: a memory access is judged by
  // the sets the data flow gives it (a descriptor's own id is not the
  // place it reaches), a variable by its own id.
  bool reads_nothing_written(GenRec* g) {
    bool memory = false;
    for (unsigned i = 1; i < op_count(g); ++i) {
      const IrRecord* x = op_at(g, i);
      if (is_memref(x)) memory = true;
      else if (is_var_or_prg(x) && bv_test(loop_defs_, operand_cid(x))) return false;
    }
    if (!memory) return true;
    BvScratchScope scratch(run_);
    BvdRec* r = scratch.take();
    if (gen_sets(run_, g, nullptr, r)) return false;
    BvdRec* meet = scratch.take();
    bv_and3(meet, r, loop_defs_);
    return bv_empty(meet);
  }

  // A result the split can take: a temporary, or a variable the loop
  // keeps whole.
  bool is_invariant(GenRec* g, OudRec* o) {
    IrRecord* r = op_at(g, 0);
    if (!is_kind(r, kKindStd) && !tracked_variable(r)) return false;
    const unsigned code = g->h.code;
    for (unsigned i = 1; i < op_count(g); ++i)
      if (!invariant(op_at(g, i))) return false;
    if (!reads_nothing_written(g)) return false;
    if (code == kGoLoad || code == kGoConv) return memory_invariant(g, o);
    if (code == kGoDiv || code == kGoMod) return division_invariant(g, o);
    return true;
  }

  // A load reached on some path only moves when the loop may read ahead.
  bool memory_invariant(GenRec* g, OudRec* o) {
    if (g->h.code == kGoLoad && !on_exit_paths(o)) {
      const IrRecord* a = op_at(g, 1);
      bool constant_place = !is_memref(a) || a->kind == kKindAxd;
      if (a && a->kind == kKindAxd) {
        const auto* m = reinterpret_cast<const MemRefRec*>(a);
        constant_place = (!m->index || is_kind(m->index, kKindCnt)) &&
                         (!(m->flags & kRefHasExtra) || is_kind(m->extra, kKindCnt));
      }
      if (!constant_place) {
        if (!speculate()) return false;
        g->flags |= kGenSpeculated;
      }
    }
    return true;
  }

  // A division done before the loop must not trap where the loop would
  // not have divided: an integer division only by a constant that cannot
  // trap, a real one as a read ahead.
  bool division_invariant(GenRec* g, OudRec* o) {
    const IrRecord* d = op_at(g, 2);
    if (is_integer_kind(g->h.data_kind)) {
      if (!is_kind(d, kKindCnt)) return false;
      const auto* c = reinterpret_cast<const CntRec*>(d);
      if (!cnt_nonzero(c)) return false;
      int32_t cls = ConstClass(run_, c);
      return !is_small_signed(g->h.data_kind) || cls > 0;
    }
    if (!on_exit_paths(o)) {
      if (!speculate()) return false;
      g->flags |= kGenSpeculated;
    }
    return true;
  }

  bool same_expr(const GenRec* a, const GenRec* b) {
    if (a->h.code != b->h.code || a->h.data_kind != b->h.data_kind) return false;
    const IrRecord* ra = op_at(a, 0);
    const IrRecord* rb = op_at(b, 0);
    if (!ra || !rb || ra->data_kind != rb->data_kind) return false;
    const unsigned n = op_count(a);
    if (commutative(a->h.code) && n == 3 && op_same(run_, op_at(a, 1), op_at(b, 2)) &&
        op_same(run_, op_at(a, 2), op_at(b, 1)))
      return true;
    for (unsigned i = 1; i < n; ++i)
      if (!op_same(run_, op_at(a, i), op_at(b, i))) return false;
    return true;
  }

  // The same computation already placed in the back-target block by this
  // turn, with a result the loop does not change. Only what this turn
  // placed there is looked at: what else the block holds may be followed
  // by a change of its operands.
  GenRec* hoisted_same(const GenRec* g) {
    auto it = hoisted_.find(expr_key(g));
    if (it == hoisted_.end()) return nullptr;
    for (auto x = it->second.rbegin(); x != it->second.rend(); ++x) {
      if (!same_expr(g, *x)) continue;
      IrRecord* r = op_at(*x, 0);
      if (is_var_or_prg(r) && !bv_test(bvd(scr_->def), operand_cid(r))) return *x;
    }
    return nullptr;
  }

  static uint64_t operand_key(const IrRecord* r) {
    if (!r) return 0;
    if (is_memref(r)) {
      const auto* m = reinterpret_cast<const MemRefRec*>(r);
      return (uint64_t{r->kind} << 40) ^ static_cast<uint32_t>(m->displacement) ^ reinterpret_cast<uintptr_t>(m->base);
    }
    if (is_kind(r, kKindCnt)) return (uint64_t{r->kind} << 8) | r->data_kind;
    return reinterpret_cast<uintptr_t>(r);
  }

  static uint64_t expr_key(const GenRec* g) {
    uint64_t x = operand_key(op_at(g, 1)), y = operand_key(op_at(g, 2));
    if (commutative(g->h.code) && x > y) std::swap(x, y);
    return ((uint64_t{g->h.code} << 8 | g->h.data_kind) * 0x9E3779B97F4A7C15ull) ^ (x * 0x100000001B3ull) ^ y;
  }

  // c holds its value all through the loop from the back-target block on.
  void busy_through_loop(int32_t c, OudRec* o) {
    set_bit(bt_->box, c);
    set_bit(scr_->work_a, c);
    set_bit(scr_->ref, c);
    set_bit(o->ref, c);
    clear_bit(o->dbr, c);
  }

  void defined_in_bt(GenRec* g, int32_t c) {
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    BvdRec* r = scratch.take();
    gen_sets(run_, g, d, r);
    b_bvora(run_, bvd(bt_->def), d);
    b_bvora(run_, bvd(bt_->ref), r);
    set_bit(bt_->def, c);
    if (!bv_test(r, c)) set_bit(bt_->dbr, c);
  }

  // g becomes res := src; the move goes again when copy propagation
  // leaves nothing for it to do.
  GenRec* become_move(GenRec* g, OudRec* o, IrRecord* src) {
    IrRecord* res = op_at(g, 0);
    const uint32_t keep = g->flags;
    AdjustUseCounts(g, -1);
    GenRec* m = gen_recode(run_, o, g, kGoMove);
    m->flags = keep;
    m->h.data_kind = src->data_kind;
    op_slot(m, 0) = res;
    op_slot(m, 1) = src;
    if (is_kind(res, kKindStd)) reinterpret_cast<StdRec*>(res)->def = &m->h;
    AdjustUseCounts(m, 1);
    if (PropagateMove(run_, m, o).removable) {
      GenRec* before = prev_op(m);
      DeleteOperation(run_, o, m, true);
      return before;
    }
    return m;
  }

  bool movable_variable(GenRec* g, OudRec* o) {
    return OnlyDefinitionInRegion(run_, g, o, scr_) && !bv_test(bvd(bt_->box), operand_cid(op_at(g, 0)));
  }

  // g, whose result x the loop sets nowhere else and is dead on entry to
  // it, placed before the loop with its result.
  GenRec* hoist_whole(GenRec* g, OudRec* o) {
    const int32_t x = operand_cid(op_at(g, 0));
    GenRec* before = prev_op(g);
    gen_move_after(o, g, bt_, go_bt_last_operation(bt_));
    if (g->h.code != kGoMove) hoisted_[expr_key(g)].push_back(g);
    defined_in_bt(g, x);
    busy_through_loop(x, o);
    clear_bit(o->def, x);
    clear_bit(o->dbr, x);
    clear_bit(scr_->def, x);
    return before;
  }

  // g's computation placed after the back-target block's last real
  // operation, computing into a generated temporary when its result is
  // not itself movable; the operation after which the walk goes on.
  GenRec* hoist(GenRec* g, OudRec* o) {
    GenRec* pos = go_bt_last_operation(bt_);
    if (!pos) return g;
    IrRecord* r = op_at(g, 0);
    if (GenRec* x = hoisted_same(g)) {
      IrRecord* src = op_at(x, 0);
      busy_through_loop(operand_cid(src), o);
      return become_move(g, o, src);
    }
    if (is_kind(r, kKindStd)) {
      GenRec* before = prev_op(g);
      PrgRec* p = promote_in_place(run_, reinterpret_cast<StdRec*>(r));
      if (!p) return g;
      gen_move_after(o, g, bt_, pos);
      hoisted_[expr_key(g)].push_back(g);
      defined_in_bt(g, p->cid);
      busy_through_loop(p->cid, o);
      clear_bit(o->def, p->cid);
      return before;
    }
    if (movable_variable(g, o)) return hoist_whole(g, o);
    PrgRec* t = NewGeneratedTemp(run_, r->data_kind);
    if (t->cid <= 0) return g;
    GenRec* c = gen_copy(run_, g, bt_, pos, false, true);
    op_slot(c, 0) = &t->h;
    hoisted_[expr_key(c)].push_back(c);
    defined_in_bt(c, t->cid);
    busy_through_loop(t->cid, o);
    return become_move(g, o, &t->h);
  }

  // y := z / d with a real d the loop does not change: y := z * r, with
  // r := 1 / d before the loop.
  GenRec* div_to_mult(GenRec* g, OudRec* o) {
    if (!sw_.mp_eopt_b || sw_.mp_opt_e || !on_exit_paths(o) || (g->flags & kGenNoReciprocal)) return g;
    IrRecord* d = op_at(g, 2);
    if (!d || !real_kind(d->data_kind) || d->data_kind != g->h.data_kind || !bt_) return g;
    IrRecord* one = &one_const(run_.ir, d->data_kind)->h;
    IrRecord* reciprocal = nullptr;
    if (is_kind(d, kKindCnt)) {
      // The reciprocal of a constant would be a floating constant of the
      // optimiser's making, which the code generator cannot place.
      return g;    } else if (is_var_or_prg(d)) {
      if (!exact_defs_ || placed_ >= kMostPlaced || !invariant(d)) return g;
      ++placed_;
      GenRec* pos = go_bt_last_operation(bt_);
      if (!pos) return g;
      PrgRec* r = NewGeneratedTemp(run_, d->data_kind);
      if (r->cid <= 0) return g;
      GenRec* q = gen_insert(run_, bt_, pos, false, kGoDiv);
      q->h.data_kind = d->data_kind;
      op_slot(q, 0) = &r->h;
      op_slot(q, 1) = one;
      op_slot(q, 2) = d;
      AdjustUseCounts(q, 1);
      defined_in_bt(q, r->cid);
      busy_through_loop(r->cid, o);
      reciprocal = &r->h;
    } else {
      return g;
    }
    // Both codes take the same three operands: the record stays.
    g->h.code = kGoMult;
    SetOperandSlot(op_slot(g, 2), reciprocal);
    return g;
  }

  // A store of the value just loaded from the same place.
  bool store_is_redundant(GenRec* s) {
    IrRecord* v = op_at(s, 1);
    if (!is_kind(v, kKindStd)) return false;
    auto* t = reinterpret_cast<StdRec*>(v);
    if (t->uses != 1 || !t->def || t->def->kind != kKindLgh) return false;
    auto* l = reinterpret_cast<GenRec*>(t->def);
    if (l->h.code != kGoLoad || l->h.data_kind != s->h.data_kind) return false;
    IrRecord* a = op_at(l, 1);
    IrRecord* b = op_at(s, 0);
    if (!a || !b || a->kind != b->kind || !op_same(run_, a, b) || operand_cid(a) < 0) return false;
    if (prev_op(s) == l) return true;
    if (!is_memref(a)) return false;
    const auto* m = reinterpret_cast<const MemRefRec*>(a);
    auto temp_or_none = [](const IrRecord* x) { return !x || is_temp(x) || is_kind(x, kKindCnt); };
    if (!temp_or_none(m->index) || !temp_or_none(m->offset) || ((m->flags & kRefHasExtra) && !temp_or_none(m->extra)))
      return false;
    const int32_t c = operand_cid(a);
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    GenRec* p = next_op(l);
    for (; p && p != s; p = next_op(p)) {
      if (is_marker(p)) continue;
      bv_reset(run_, d);
      if (gen_sets(run_, p, d, nullptr) || bv_test(d, c)) return false;
    }
    return p == s;
  }

  CcRun& run_;
  const MpSwitches& sw_;
  ScrRec* scr_;
  OudRec* bt_ = nullptr;
  bool exact_defs_ = false;
  int placed_ = 0;
  std::unordered_set<const GenRec*> last_def_;
  BvdRec* loop_defs_ = nullptr;
  std::unordered_map<uint64_t, std::vector<GenRec*>> hoisted_;
};

}  // namespace

void mvcc_move_invariants(CcRun& run) {
  go_set_subphase(run, "MVCC");
  // Level 4 as well, although the level's own flag would switch the
  // sub-phase off: nothing else takes the invariants out of the loops
  // there, and -O4 ran loops slower than -O3 (a matrix row's base was
  // computed again in the innermost loop).
  if (run.mp.sw.mp_uflags & kUNoMvcc) return;
  Mvcc(run).run();
}

}  // namespace cc
