/*
 * Simplifies how memory operations form their addresses, changing the block's operations in place.
 * FoldAddressArithmetic looks backwards from an access to the copy, addition or subtraction that
 * made its pointer and takes the parts into the access's descriptor. PropagateAddress looks
 * forwards from an addr operation and turns accesses through the pointer into accesses to the
 * object itself, going on into later blocks when the pointer is a variable. Both leave the
 * defining operation standing, and give back an operation's use counts before an operand changes
 * and take them again afterwards.
 */
#include "toolchain/cc/mp/peephole/address_rewrites.h"

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/mp/peephole/peephole_support.h"
#include "toolchain/cc/mp/general/successor_walk.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

// Both ends are allowed: 4090 plus 5 gives 4095 and folds, 4090 plus 6 does not.
constexpr int64_t kLowestDisplacement = -4096, kHighestDisplacement = 4095;
constexpr uint16_t kStore = 2;

// The slot of the descriptor a memory operation reads or writes through.
IrRecord** access_slot(GenRec* g) {
  switch (g->h.code) {
    case kGoLoad:
    case kGoAddr:
    case kGoBload: return &op_slot(g, 1);
    case kStore:
    case kPhBstore: return &op_slot(g, 0);
    default: return nullptr;
  }
}

MemRefRec* as_memref(IrRecord* r) { return is_memref(r) ? reinterpret_cast<MemRefRec*>(r) : nullptr; }

bool displacement_fits(int64_t d) { return d >= kLowestDisplacement && d <= kHighestDisplacement; }

// A pointer-based descriptor (its base the pointer) with no index part.
MemRefRec* through_pointer(IrRecord* r) {
  MemRefRec* m = as_memref(r);
  // An index, offset or extra part rules the descriptor out: fold may have to fill the index
  // itself and does not carry the others along.
  if (!m || m->h.kind != kKindAxd || !m->base || m->index || m->offset || (m->flags & kRefHasExtra)) return nullptr;
  return m;
}

// The operation of the block before g that defines the temporary.
GenRec* definer_before(GenRec* g, IrRecord* t) {
  GenRec* d = std_definer(t);
  if (!d) return nullptr;
  for (GenRec* p = prev_op(g); p; p = prev_op(p))
    if (p == d) return d;
  return nullptr;
}

int64_t constant_value(const IrRecord* r) { return const_int_value(reinterpret_cast<const CntRec*>(r)); }
bool integer_constant(const IrRecord* r) { return is_kind(r, kKindCnt) && is_integer_kind(r->data_kind); }

void set_part(GenRec* g, IrRecord*& part, IrRecord* value) {
  AdjustUseCounts(g, -1);
  part = value;
  AdjustUseCounts(g, 1);
}

void fold(CcRun& run, GenRec* g, MemRefRec* m) {
  // A pointer copied by the operation just before: its source.
  if (run.mp.sw.mp_popt_b)
    if (GenRec* p = prev_op(g); p && p->h.code == kGoMove && op_at(p, 0) == m->base && is_temp(m->base)) {
      // Nothing stands between the copy and g, so the source still holds the same value and needs
      // no changed_between test.
      IrRecord* s = op_at(p, 1);
      if (s && s->data_kind == m->base->data_kind && (is_temp(s) || is_var_or_prg(s))) set_part(g, m->base, s);
    }
  if (!is_temp(m->base)) return;
  GenRec* d = definer_before(g, m->base);
  if (!d || (d->h.code != kGoAdd && d->h.code != kGoSub)) return;
  IrRecord* a = op_at(d, 1);
  IrRecord* b = op_at(d, 2);
  // The access will read a and b at g instead of at d, so neither may change in between.
  if (!a || !b || changed_between(run, d, g, a) || changed_between(run, d, g, b)) return;
  // With t = a - 8 and a displacement of 20, the access becomes a with 12. A constant minus a
  // value has no such form.
  if (d->h.code == kGoSub) {
    if (!integer_constant(b) || integer_constant(a)) return;
    const int64_t disp = m->displacement - constant_value(b);
    if (!displacement_fits(disp)) return;
    m->displacement = static_cast<int32_t>(disp);
    set_part(g, m->base, a);
    return;
  }
  // With t = 16 + p and a displacement of 4, the access becomes p with 20; the constant may stand
  // on either side.
  if (integer_constant(a) || integer_constant(b)) {
    IrRecord* c = integer_constant(b) ? b : a;
    IrRecord* other = c == b ? a : b;
    const int64_t disp = m->displacement + constant_value(c);
    if (integer_constant(other) || !displacement_fits(disp)) return;
    m->displacement = static_cast<int32_t>(disp);
    set_part(g, m->base, other);
    return;
  }
  // Two values: the pointer stays the base, the other becomes the index.
  const unsigned pointer = d->h.data_kind;
  // The operand of the sum's own kind becomes the base; when both have it, a stays the base.
  if (b->data_kind == pointer && a->data_kind != pointer) std::swap(a, b);
  if (a->data_kind != pointer || is_memref(a) || is_memref(b)) return;
  AdjustUseCounts(g, -1);
  m->base = a;
  m->index = b;
  AdjustUseCounts(g, 1);
}

// --- addr propagation ---

bool ordinary_scalar(const IrRecord* x, unsigned kind) {
  if (!is_kind(x, kKindVar)) return false;
  const auto* v = reinterpret_cast<const VarRec*>(x);
  return x->data_kind == kind && is_integer_kind(kind) && !(v->vflags & (kVarVolatile | kVarA)) && !v->volatile_mark;
}

class AddressCarry {
 public:
  AddressCarry(CcRun& run, IrRecord* t, IrRecord* x) : run_(run), t_(t), x_(x) {
    // The index is read again at every rewritten access, so walk must also stop when it changes.
    if (MemRefRec* m = as_memref(x)) index_ = m->index;
  }

  // From p to the block's end; whether t and x's parts stayed.
  bool walk(OudRec* b, GenRec* p) {
    for (; p; p = next_op(p)) {
      if (p->h.code == kGoEfu) break;
      // Rewriting comes before the test, since an operation reads t before it writes it: a load of
      // t through t can still be rewritten.
      rewrite(b, p);
      if (changes(run_, p, t_) || (index_ && changes(run_, p, index_))) return false;
    }
    return true;
  }

 private:
  MemRefRec* direct(const MemRefRec* m) {
    int64_t disp = m->displacement;
    IrRecord* base = x_;
    IrRecord* index = m->index;
    if (const MemRefRec* xm = as_memref(x_)) {
      // A descriptor has one index, so two cannot be merged. Otherwise the displacements add: t as
      // the address of v + 8 and an access at t + 4 give v + 12.
      if (m->index && xm->index) return nullptr;
      disp += xm->displacement;
      base = xm->base;
      if (xm->index) index = xm->index;
    }
    if (!displacement_fits(disp)) return nullptr;
    auto* n = reinterpret_cast<MemRefRec*>(ir_new_record(run_.ir, kKindBxd, m->h.data_kind, sizeof(MemRefRec)));
    // The struct copy overwrites the header too; the new record's own is put back so that it stays
    // a kKindBxd record.
    const IrRecord h = n->h;
    *n = *m;
    n->h = h;
    n->base = base;
    n->index = index;
    n->displacement = static_cast<int32_t>(disp);
    return n;
  }

  void rewrite(OudRec*, GenRec* p) {
    const unsigned code = p->h.code;
    if (code == kGoMove && op_at(p, 1) == t_) {
      IrRecord* x = x_;
      // Each operation gets its own descriptor, because fold changes descriptors in place.
      if (MemRefRec* xm = as_memref(x_)) {
        auto* c = reinterpret_cast<MemRefRec*>(ir_new_record(run_.ir, xm->h.kind, xm->h.data_kind, sizeof(MemRefRec)));
        const IrRecord h = c->h;
        *c = *xm;
        c->h = h;
        x = &c->h;
      }
      AdjustUseCounts(p, -1);
      p->h.code = kGoAddr;
      op_slot(p, 1) = x;
      AdjustUseCounts(p, 1);
      return;
    }
    // Operand 0 is the place written, operand 1 the place read; a kPhCmove can have both replaced.
    for (unsigned i : {0u, 1u}) {
      const bool target = i == 0;
      if (target ? !(code == kStore || code == kPhCmove) : !(code == kGoLoad || code == kGoAddr || code == kPhCmove))
        continue;
      MemRefRec* m = as_memref(op_at(p, i));
      if (!m || m->h.kind != kKindAxd || m->base != t_ || m->offset || (m->flags & kRefHasExtra)) continue;
      MemRefRec* n = direct(m);
      if (!n) continue;
      AdjustUseCounts(p, -1);
      op_slot(p, i) = &n->h;
      // A whole scalar read or written: the variable itself.
      if ((code == kGoLoad || code == kStore) && !n->index && n->displacement == 0 && ordinary_scalar(n->base, p->h.data_kind))
        op_slot(p, i) = n->base, p->h.code = kGoMove;
      AdjustUseCounts(p, 1);
    }
  }

  CcRun& run_;
  IrRecord* t_;
  IrRecord* x_;
  IrRecord* index_ = nullptr;
};

}  // namespace

GenRec* FoldAddressArithmetic(CcRun& run, OudRec*, GenRec* g) {
  if (run.mp.sw.mp_xflags & kXNoAddressFold) return g;
  IrRecord** slot = access_slot(g);
  if (!slot) return g;
  if (MemRefRec* m = through_pointer(*slot)) fold(run, g, m);
  return g;
}

GenRec* PropagateAddress(CcRun& run, OudRec* b, GenRec* g) {
  if (g->h.code != kGoAddr || (run.mp.sw.mp_xflags & kXNoAddrProp)) return g;
  IrRecord* t = op_at(g, 0);
  IrRecord* x = op_at(g, 1);
  if (!t || !x) return g;
  if (MemRefRec* m = as_memref(x); m && m->h.kind == kKindBxd && !m->index && !m->offset && !m->displacement &&
                                   !m->flags && is_kind(m->base, kKindVar))
    x = m->base;
  const MemRefRec* xm = as_memref(x);
  if (!is_kind(x, kKindVar) && !(xm && xm->h.kind == kKindBxd && is_kind(xm->base, kKindVar) && !xm->offset &&
                                  !(xm->flags & kRefHasExtra)))
    return g;
  if (!is_temp(t) && !(is_var_or_prg(t) && operand_cid(t) > 0)) return g;
  AddressCarry carry(run, t, x);
  // A temporary is followed in its own block only; a variable goes on to the successors if it
  // reached the block's end unchanged.
  if (!carry.walk(b, next_op(g)) || is_temp(t)) return g;
  PropagateToSuccessors(run, b, g, t, [&carry](OudRec* y) { return carry.walk(y, first_op(y)); });
  return g;
}

}  // namespace cc
