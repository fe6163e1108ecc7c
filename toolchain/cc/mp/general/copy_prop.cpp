#include "toolchain/cc/mp/general/copy_prop.h"

#include <vector>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/general/successor_walk.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

struct BlockWalk {
  bool removable = false;
  bool replaced = false;
  bool ended = true;  // nothing to carry past the block
};

// A temporary target: its uses after m in the block take the source
// until the source may change. Any operation that may define the source
// other than as its own result ends the walk.
BlockWalk temp_target(CcRun& run, GenRec* m, IrRecord* t, IrRecord* s) {
  BlockWalk w;
  int32_t sid = -1;
  if (is_var_or_prg(s)) {
    sid = operand_cid(s);
    if (sid < 0) return w;
  } else if (!is_kind(s, kKindCnt) && !is_temp(s)) {
    return w;
  }
  auto* temp = reinterpret_cast<StdRec*>(t);
  BvScratchScope scratch(run);
  BvdRec* d = scratch.take();
  for (GenRec* p = next_op(m); p; p = next_op(p)) {
    if (p->h.code == kGoEfu) break;
    if (sid >= 0 && op_at(p, 0) != s) {
      bv_reset(run, d);
      if (gen_sets(run, p, d, nullptr) || bv_test(d, sid) || bv_test(d, 0)) {
        w.removable = temp->uses == 0;
        return w;
      }
    }
    const ReplaceCounts n = ReplaceOperand(run, t, s, p, p, false);
    if (n.found && n.found == n.replaced) w.replaced = true;
    if (temp->uses == 0) {
      w.removable = true;
      return w;
    }
    // Arms joined into one block leave a temporary set twice: from its
    // next definition on, its uses read that one.
    if (op_at(p, 0) == t) return w;
    if (sid >= 0 && op_at(p, 0) == s) return w;
  }
  w.ended = false;
  return w;
}

bool shared_storage(const IrRecord* r) {
  if (!is_kind(r, kKindVar)) return false;
  const uint8_t k = reinterpret_cast<const VarRec*>(r)->var_kind;
  return k == kVkExtrCom || k == kVkExtrRef;
}

// A variable target with id t: its reads after m take the source until
// the target is set again, the source changes or the block ends.
class VarWalk {
 public:
  VarWalk(CcRun& run, GenRec* m, IrRecord* t, IrRecord* s) : run_(run), m_(m), t_(t), s_(s) {}

  // From first (none: the block's first operation) to the block's end.
  BlockWalk walk(OudRec* b, GenRec* first) {
    BlockWalk w;
    const int32_t tid = operand_cid(t_);
    const int32_t sid = is_var_or_prg(s_) ? operand_cid(s_) : -1;
    if (tid < 0 || (is_var_or_prg(s_) && sid < 0)) return w;
    if (!is_var_or_prg(s_) && !is_kind(s_, kKindCnt) && !is_temp(s_)) return w;
    BvScratchScope scratch(run_);
    BvdRec* d = scratch.take();
    BvdRec* u = scratch.take();
    // A store through a pointer (the memory item) may change an external
    // variable, whose address another unit may take.
    const bool t_shared = shared_storage(t_), s_shared = shared_storage(s_);
    bool memory = false;   // t changed other than as a result: only reads end the walk
    bool settled = false;  // s changed: t's later reads cannot take it
    for (GenRec* p = first; p && p->h.code != kGoEfu; p = next_op(p)) {
      if (is_marker(p)) continue;
      bv_reset(run_, d);
      bv_reset(run_, u);
      if (gen_sets(run_, p, d, u)) return w;
      const bool reads = bv_test(u, tid);
      const bool sets = bv_test(d, tid) || (t_shared && bv_test(d, 0));
      if (memory || settled) {
        if (reads) return w;
        if (op_at(p, 0) == t_ && bv_test(d, tid)) {
          w.removable = !failed_;
          return w;
        }
        continue;
      }
      if (bv_test(d, tid) && op_at(p, 0) == t_) {
        if (reads) {
          const ReplaceCounts n = ReplaceOperand(run_, t_, s_, p, p, false);
          if (n.found != n.replaced) return w;
          w.replaced = true;
        }
        w.removable = !failed_;
        return w;
      }
      if (sets) {
        if (reads) return w;
        memory = true;
        continue;
      }
      if (sid >= 0 && (bv_test(d, sid) || (s_shared && bv_test(d, 0)))) {
        const ReplaceCounts n = ReplaceOperand(run_, t_, s_, p, p, false);
        if (n.found != n.replaced) return w;
        if (n.replaced) w.replaced = true;
        settled = true;
        continue;
      }
      if (reads) {
        const ReplaceCounts n = ReplaceOperand(run_, t_, s_, p, p, false);
        if (n.found != n.replaced || n.found == 0) failed_ = true;
        if (n.replaced) w.replaced = true;
      }
    }
    w.removable = !failed_ && !(b->box && bv_test(bvd(b->box), tid));
    w.ended = memory || settled;
    return w;
  }

  bool failed() const { return failed_; }

 private:
  CcRun& run_;
  GenRec* m_;
  IrRecord* t_;
  IrRecord* s_;
  bool failed_ = false;
};

bool plain_operand(const IrRecord* r) {
  if (!r) return false;
  if (r->kind != kKindVar) return true;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return !v->aliasbvd && !(v->vflags & kVarVolatile) && !v->volatile_mark && !(v->flag_word & kVarWAddressTaken);
}

unsigned width(unsigned k) { return is_integer_kind(k) ? 1u << ((k - kDkI1) % 4) : 0; }
bool byte_kind(unsigned k) { return k == kDkI1 || k == kDkU1; }
bool word_kind(unsigned k) { return k == kDkI2 || k == kDkU2; }

// Whether the operation names the temporary in any operand.
bool names(GenRec* g, const IrRecord* t) {
  for (unsigned i = 0; i < op_count(g); ++i)
    if (op_at(g, i) == t) return true;
  return false;
}

// Which (target, source, store) triples may lose their conversion; the
// widths must agree, for a conversion between widths is more than a
// move.
bool narrowing_allowed(unsigned tr, unsigned ts, unsigned tt) {
  if (width(tr) == 0 || width(tr) != width(ts)) return false;
  switch (tr) {
    case kDkI1: return ts == kDkI1 || ((ts == kDkU1) && byte_kind(tt));
    case kDkI2: return ts == kDkI2 || (ts == kDkU2 && word_kind(tt));
    case kDkU1: return ts == kDkU1 || (ts == kDkI1 && byte_kind(tt));
    case kDkU2: return ts == kDkU2 || (ts == kDkI2 && word_kind(tt));
    default: return false;
  }
}

}  // namespace

bool NarrowConvTemp(CcRun&, OudRec*, GenRec* c) {
  if (c->h.code != kGoConv) return false;
  StdRec* r = is_kind(op_at(c, 0), kKindStd) ? reinterpret_cast<StdRec*>(op_at(c, 0)) : nullptr;
  if (!r || r->uses != 1) return false;
  // The temporary's one use comes first after it.
  GenRec* st = nullptr;
  for (GenRec* p = next_op(c); p && p->h.code != kGoEfu; p = next_op(p))
    if (names(p, &r->h)) {
      if (p->h.code == kGoStore && op_at(p, 1) == &r->h) st = p;
      break;
    }
  if (!st) return false;
  const unsigned ts = c->h.data_kind;
  if (!narrowing_allowed(r->h.data_kind, ts, st->h.data_kind)) return false;
  r->h.data_kind = static_cast<uint8_t>(ts);
  c->h.code = kGoMove;
  return true;
}

bool FoldConvIntoLoad(CcRun& run, OudRec* block, GenRec* c) {
  if (c->h.code != kGoConv) return false;
  IrRecord* t = op_at(c, 0);
  StdRec* r = is_kind(op_at(c, 1), kKindStd) ? reinterpret_cast<StdRec*>(op_at(c, 1)) : nullptr;
  if (!t || !r || r->uses != 1 || !byte_kind(r->h.data_kind) || t->data_kind != kDkI2) return false;
  GenRec* l = prev_op(c);
  while (l && is_marker(l)) l = prev_op(l);
  if (!l || l->h.code != kGoLoad || op_at(l, 0) != &r->h) return false;
  // The conversion goes while it is still t's definer, so that only its
  // read of r is uncounted and t keeps the count of its own readers.
  DeleteOperation(run, block, c, true);
  op_slot(l, 0) = t;
  if (is_kind(t, kKindStd)) reinterpret_cast<StdRec*>(t)->def = &l->h;
  r->def = nullptr;
  return true;
}

Propagated PropagateMove(CcRun& run, GenRec* m, OudRec* block) {
  Propagated r;
  IrRecord* t = op_at(m, 0);
  IrRecord* s = op_at(m, 1);
  r.source_is_temp = is_temp(s);
  if (run.mp.sw.mp_uflags & 0x1000) return r;
  if (!t || !s) return r;
  if (t == s) {
    r.removable = true;
    return r;
  }
  if (m->h.code == kGoConv) {
    const unsigned tt = t->data_kind, st = s->data_kind;
    if (tt == kDkChar || tt == kDkNchar || st == kDkChar || st == kDkNchar) return r;
    if (!is_kind(s, kKindCnt)) {
      // The two simplifications; a widening itself is not copied into the
      // uses of its target (they would read the narrower operand).
      if (!(is_var_or_prg(t) || is_temp(t)) || !(is_var_or_prg(s) || is_temp(s))) return r;
      if (NarrowConvTemp(run, block, m)) return r;
      FoldConvIntoLoad(run, block, m);
      return r;
    }
    bool lossy = false;
    CntRec* k = convert_const(run.ir, tt, reinterpret_cast<CntRec*>(s), &lossy);
    if (!k || lossy) return r;
    SetOperandSlot(op_slot(m, 1), &k->h);
    m->h.code = kGoMove;
    m->h.data_kind = static_cast<uint8_t>(tt);
    s = &k->h;
  }
  // A pair and a descriptor target are left to the later stretch of
  // this service; the source must be of the target's type.
  if (m->h.code != kGoMove || s->data_kind != t->data_kind) return r;
  if (t->kind == kKindStd) {
    const BlockWalk w = temp_target(run, m, t, s);
    r.removable = w.removable;
    r.replaced = w.replaced;
    return r;
  }
  if (!is_var_or_prg(t) || !plain_operand(t) || !plain_operand(s) || is_memref(s)) return r;
  // A temporary read again after a move that stays (the variable is live
  // past the block) holds a register beside the variable's own: the code
  // output can no longer step the variable in place (an increment becomes
  // a computation into a scratch register and a copy) and runs short of
  // registers where several such values meet.
  if (is_temp(s) && block->box && bv_test(bvd(block->box), operand_cid(t))) return r;
  VarWalk walk(run, m, t, s);
  BlockWalk w = walk.walk(block, next_op(m));
  r.removable = w.removable;
  r.replaced = w.replaced;
  if (w.ended || !is_kind(s, kKindCnt) || (block->flags_b & kBlockPseudo)) return r;
  // A constant goes on into the blocks that only this block reaches.
  PropagateToSuccessors(run, block, m, t, [&](OudRec* y) {
    const BlockWalk yw = walk.walk(y, first_op(y));
    r.removable = r.removable && yw.removable;
    r.replaced = r.replaced || yw.replaced;
    return !yw.ended;
  });
  if (walk.failed()) r.removable = false;
  return r;
}

}  // namespace cc
