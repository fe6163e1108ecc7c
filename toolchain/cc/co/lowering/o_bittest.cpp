#include "toolchain/cc/co/lowering/o_bittest.h"

#include <utility>
#include <vector>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kIrLoad = 1, kIrMove = 8, kIrConv = 43, kIrAnd = 48, kIrOr = 49, kIrBbtesteq = 77,
                   kIrBbtestne = 78, kIrBeq = 162, kIrBne = 165, kIrCont = 181;
constexpr uint32_t kTestFlag = 0x08, kSetFlag = 0x02, kLoadFlag = 0x01, kCompareFlag = 0x04;
constexpr uint16_t kIrEq = 58, kIrNe = 61, kIrBload = 72;
constexpr uint16_t kIrStore = 2, kIrBstore = 73;

IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

bool volatile_var(const IrRecord* r) {
  if (!r || r->kind != kKindVar) return false;
  const auto* v = reinterpret_cast<const VarRec*>(r);
  return (v->vflags & kVarVolatile) || v->volatile_mark;
}

// A variable the bit instructions reach by its name: storage class 1-3.
bool direct_variable(const IrRecord* r) {
  if (!r || r->kind != kKindVar || volatile_var(r)) return false;
  const uint8_t k = reinterpret_cast<const VarRec*>(r)->var_kind;
  return k == kVkExtrCom || k == kVkExtrRef || k == kVkStatic;
}

bool integer(unsigned k) { return (k >= kDkI1 && k <= kDkI4) || (k >= kDkU1 && k <= kDkU4); }

// The single bit of m (for and) or of its complement within the type
// (for or); -1 for none.
int single_bit(bool is_and, const IrRecord* m, unsigned type) {
  if (!m || m->kind != kKindCnt || !integer(m->data_kind)) return -1;
  const unsigned bits = kDataKinds[type].size * 8;
  if (bits == 0 || bits > 32) return -1;
  const uint64_t width_mask = bits >= 32 ? 0xFFFFFFFFull : (1ull << bits) - 1;
  uint64_t v = static_cast<uint64_t>(const_int_value(reinterpret_cast<const CntRec*>(m))) & width_mask;
  if (!is_and) v = ~v & width_mask;
  if (v == 0 || (v & (v - 1))) return -1;
  int k = 0;
  while (!(v & 1)) v >>= 1, ++k;
  return k;
}

struct Place {
  IrRecord* var = nullptr;  // the variable itself
  int32_t displacement = 0;
};

// A reference to a directly addressable variable at a fixed
// displacement: no index, no offset, no bit field.
bool plain_reference(const IrRecord* r, Place& p) {
  if (!r || r->kind != kKindBxd) return false;
  const auto* m = reinterpret_cast<const MemRefRec*>(r);
  if (m->index || m->offset || (m->flags & kRefHasExtra) || (m->marks & (kRefBitField | kRefV)) ||
      !direct_variable(m->base))
    return false;
  p.var = m->base;
  p.displacement = m->displacement;
  return true;
}

// Where x was read from: the variable itself, or a once-used temporary
// moved, converted or loaded from it (a reference with no index).
bool place_of(IrRecord* x, Place& p) {
  if (direct_variable(x)) {
    p.var = x;
    return true;
  }
  if (!x || x->kind != kKindStd) return false;
  const auto* t = reinterpret_cast<const StdRec*>(x);
  if (t->uses != 1 || !t->def || t->def->kind != kKindLgh) return false;
  const auto* d = reinterpret_cast<const GenRec*>(t->def);
  IrRecord* s = opnd(d, 1);
  if ((d->h.code == kIrMove || d->h.code == kIrConv) && direct_variable(s)) {
    p.var = s;
    return true;
  }
  return d->h.code == kIrLoad && plain_reference(s, p);
}

// The place a store writes: the variable itself, or a reference to it
// with no index.
bool store_place(const IrRecord* r, Place& p) {
  if (direct_variable(r)) {
    p.var = const_cast<IrRecord*>(r);
    return true;
  }
  return plain_reference(r, p);
}

bool used_once(const IrRecord* r) {
  return r && r->kind == kKindStd && reinterpret_cast<const StdRec*>(r)->uses == 1;
}

GenRec* next_gen(const GenRec* g) {
  IrRecord* n = g->h.link;
  return n && n->kind == kKindLgh ? reinterpret_cast<GenRec*>(n) : nullptr;
}

// Bit k of the variable as a one-bit field of its byte k / 8, counted
// from the byte's top; a scalar is seen through a copy typed union.
MemRefRec* bit_field(CcRun& run, const Place& p, int k) {
  IrRecord* base = p.var;
  const unsigned vk = base->data_kind;
  if (vk != kDkStruct && vk != kDkUnion && !(vk >= kDkC8 && vk <= kDkC32)) {
    auto* copy = reinterpret_cast<VarRec*>(ir_new_record(run.ir, kKindVar, kDkUnion, sizeof(VarRec)));
    const IrRecord h = copy->h;
    *copy = *reinterpret_cast<const VarRec*>(base);
    copy->h = h;
    copy->h.link = nullptr;
    base = &copy->h;
  }
  auto* f = reinterpret_cast<MemRefRec*>(ir_new_record(run.ir, kKindBxd, kDkU1, sizeof(MemRefRec)));
  f->base = base;
  f->displacement = p.displacement + k / 8;
  f->bit_offset = static_cast<uint8_t>(7 - k % 8);
  f->bit_width = 1;
  f->marks = kRefBitField;
  f->align = 1;
  return f;
}

}  // namespace

bool o_recognise_bit_set(CcRun& run, OudRec*, GenRec* g) {
  if (!(run.be.bit_operation_flags & kSetFlag)) return false;
  if (g->h.code != kIrAnd && g->h.code != kIrOr) return false;
  const bool is_and = g->h.code == kIrAnd;
  IrRecord* t = opnd(g, 0);
  IrRecord* x = opnd(g, 1);
  IrRecord* m = opnd(g, 2);
  if (x && x->kind == kKindCnt) std::swap(x, m);
  if (!t || !x || !integer(x->data_kind)) return false;
  Place from;
  if (!place_of(x, from)) return false;
  GenRec* load = x->kind == kKindStd ? reinterpret_cast<GenRec*>(reinterpret_cast<StdRec*>(x)->def) : nullptr;
  // The bit set by or, or the one that and clears, within the width of
  // what was read (a byte read into a word still has eight bits).
  const IrRecord* read = load ? opnd(load, 1) : x;
  const int k = single_bit(!is_and, m, read && integer(read->data_kind) ? read->data_kind : x->data_kind);
  if (k < 0) return false;
  // Where the value goes: the variable itself, or a store (after at most
  // one conversion of a once-used temporary) back into it.
  std::vector<GenRec*> gone;
  Place to;
  if (!store_place(t, to)) {
    if (!used_once(t)) return false;
    GenRec* n = next_gen(g);
    IrRecord* value = t;
    if (n && n->h.code == kIrConv && opnd(n, 1) == t && used_once(opnd(n, 0))) {
      gone.push_back(n);
      value = opnd(n, 0);
      n = next_gen(n);
    }
    if (!n || n->h.code != kIrStore || opnd(n, 1) != value || !store_place(opnd(n, 0), to)) return false;
    gone.push_back(n);
  }
  if (to.var != from.var || to.displacement != from.displacement) return false;
  if (load && load->h.code != kIrCont) load->h.code = kIrCont;
  for (GenRec* d : gone) d->h.code = kIrCont;
  g->h.code = kIrBstore;
  g->h.data_kind = kDkU1;
  g->operands()[0] = &bit_field(run, from, k)->h;
  g->operands()[1] = &int_const(run.ir, kDkU1, 0, is_and ? 0u : 1u)->h;
  return true;
}

namespace {

// t = x & 2^k (or x | ~2^k) with x read from a directly addressable
// variable, t read once: the bit and where x came from.
struct BitSource {
  int k = -1;
  bool is_and = false;
  IrRecord* t = nullptr;
  IrRecord* m = nullptr;
  Place place;
};

bool bit_source(GenRec* g, BitSource& s) {
  if (g->h.code != kIrAnd && g->h.code != kIrOr) return false;
  s.is_and = g->h.code == kIrAnd;
  s.t = opnd(g, 0);
  if (!used_once(s.t)) return false;
  IrRecord* x = opnd(g, 1);
  s.m = opnd(g, 2);
  if (x && x->kind == kKindCnt) std::swap(x, s.m);
  if (!x || !integer(x->data_kind) || !place_of(x, s.place)) return false;
  s.k = single_bit(s.is_and, s.m, x->data_kind);
  return s.k >= 0;
}

int64_t value_of(const IrRecord* c) { return const_int_value(reinterpret_cast<const CntRec*>(c)); }

// The compare right after g that gives 1 exactly when the bit is set
// (set) or clear: ne t, 0 and eq t, m for and; ne t, m (set) or eq t, m
// (clear) for or.
GenRec* bit_compare(GenRec* g, const BitSource& s, bool& on_set) {
  GenRec* c = next_gen(g);
  if (!c || (c->h.code != kIrEq && c->h.code != kIrNe)) return nullptr;
  IrRecord* a = opnd(c, 1);
  IrRecord* b = opnd(c, 2);
  if (a != s.t) std::swap(a, b);
  if (a != s.t || !b || b->kind != kKindCnt || !integer(b->data_kind)) return nullptr;
  const int64_t v = value_of(b), mv = value_of(s.m);
  if (s.is_and) {
    if (!((c->h.code == kIrNe && v == 0) || (c->h.code == kIrEq && v == mv))) return nullptr;
    on_set = true;
  } else {
    if (v != mv) return nullptr;
    on_set = c->h.code == kIrNe;
  }
  IrRecord* r = opnd(c, 0);
  return r && integer(r->data_kind) && dk_is_signed_int(r->data_kind) ? c : nullptr;
}

void drop_copy(const BitSource& s, GenRec* g) {
  IrRecord* x = opnd(g, 1)->kind == kKindCnt ? opnd(g, 2) : opnd(g, 1);
  if (x && x->kind == kKindStd) {
    auto* d = reinterpret_cast<StdRec*>(x)->def;
    if (d && d->kind == kKindLgh) reinterpret_cast<GenRec*>(d)->h.code = kIrCont;
  }
  (void)s;
}

}  // namespace

bool o_recognise_bit_test(CcRun& run, OudRec*, GenRec* g) {
  if (!(run.be.bit_operation_flags & kTestFlag)) return false;
  BitSource s;
  if (!bit_source(g, s)) return false;
  auto* br = reinterpret_cast<GenRec*>(g->h.link);
  if (!br || br->h.kind != kKindLgh || (br->h.code != kIrBeq && br->h.code != kIrBne)) return false;
  IrRecord* a = opnd(br, 1);
  IrRecord* c = opnd(br, 2);
  if (a != s.t) std::swap(a, c);
  if (a != s.t || !c || c->kind != kKindCnt || !integer(c->data_kind)) return false;
  const int64_t tested = value_of(c);
  if (tested != 0 && tested != value_of(s.m)) return false;
  // t & 2^k is 2^k exactly when the bit is set; t | ~2^k is m exactly
  // when it is clear.
  const uint32_t bit = s.is_and && tested != 0 ? 1 : 0;
  br->h.code = br->h.code == kIrBeq ? kIrBbtesteq : kIrBbtestne;
  br->h.data_kind = kDkU1;
  br->operands()[1] = &bit_field(run, s.place, s.k)->h;
  br->operands()[2] = &int_const(run.ir, kDkU1, 0, bit)->h;
  g->h.code = kIrCont;
  return true;
}

bool o_recognise_bit_compare(CcRun& run, OudRec*, GenRec* g) {
  if (!(run.be.bit_operation_flags & kCompareFlag)) return false;
  BitSource s;
  bool on_set = false;
  if (!bit_source(g, s)) return false;
  GenRec* c = bit_compare(g, s, on_set);
  if (!c || !used_once(opnd(c, 0))) return false;
  GenRec* br = next_gen(c);
  if (!br || (br->h.code != kIrBeq && br->h.code != kIrBne)) return false;
  IrRecord* a = opnd(br, 1);
  IrRecord* v = opnd(br, 2);
  if (a != opnd(c, 0)) std::swap(a, v);
  if (a != opnd(c, 0) || !v || v->kind != kKindCnt || !integer(v->data_kind)) return false;
  const int64_t w = value_of(v);
  if (w != 0 && w != 1) return false;
  // The compare is 1 on a set bit (on_set) or a clear one: the branch's
  // constant names the bit value it tests.
  const bool bit_one = (w == 1) == on_set;
  br->h.code = br->h.code == kIrBeq ? kIrBbtesteq : kIrBbtestne;
  br->h.data_kind = kDkU1;
  br->operands()[1] = &bit_field(run, s.place, s.k)->h;
  br->operands()[2] = &int_const(run.ir, kDkU1, 0, bit_one ? 1u : 0u)->h;
  c->h.code = kIrCont;
  g->h.code = kIrCont;
  return true;
}

bool o_recognise_bit_load(CcRun& run, OudRec*, GenRec* g) {
  if (!(run.be.bit_operation_flags & kLoadFlag)) return false;
  BitSource s;
  bool on_set = false;
  if (!bit_source(g, s)) return false;
  GenRec* c = bit_compare(g, s, on_set);
  // A load gives the bit itself: only a compare that is 1 on a set bit.
  if (!c || !on_set) return false;
  IrRecord* r = opnd(c, 0);
  drop_copy(s, g);
  g->h.code = kIrBload;
  g->h.data_kind = r->data_kind;
  g->operands()[0] = r;
  g->operands()[1] = &bit_field(run, s.place, s.k)->h;
  if (r->kind == kKindStd) reinterpret_cast<StdRec*>(r)->def = &g->h;
  c->h.code = kIrCont;
  return true;
}

}  // namespace cc
