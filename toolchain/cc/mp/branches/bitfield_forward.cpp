/*
 * Replaces a bit-field load or test by a use of the value an earlier store of the same block put
 * into that field. For each candidate, ForwardBitFieldLoads asks forwarding_store for the store,
 * checks kinds and width, and lets forward insert the copy and the shifts and recode the reader in
 * place.
 */
#include "toolchain/cc/mp/branches/bitfield_forward.h"

#include <cstdio>

#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/mp/general/gen_edit.h"
#include "toolchain/cc/mp/general/go_codes.h"
#include "toolchain/cc/mp/ir/mp_lists.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr uint16_t kBstore = 73, kBbtesteq = 77, kBbtestne = 78, kBeq = 162, kBne = 165;

bool is_field_read(const GenRec* g) {
  return g->h.code == kGoBload || g->h.code == kBbtesteq || g->h.code == kBbtestne;
}

const MemRefRec* field_of(const GenRec* g, unsigned i) {
  const IrRecord* r = op_at(g, i);
  return is_memref(r) ? reinterpret_cast<const MemRefRec*>(r) : nullptr;
}

// The parts are compared as pointers, so equal but separate records count as different words. The
// displacement is left to bits_overlap.
bool same_word(const MemRefRec* a, const MemRefRec* b) {
  return a->h.kind == b->h.kind && a->base == b->base && a->index == b->index && a->offset == b->offset;
}

// Both fields are placed in bits from the common address. With displacement 4, bit offset 3 and
// width 5 a field covers bits 35 to 39; one at displacement 4 and bit offset 8 starts at bit 40
// and does not overlap it.
bool bits_overlap(const MemRefRec* a, const MemRefRec* b) {
  const int64_t sa = int64_t{a->displacement} * 8 + a->bit_offset, sb = int64_t{b->displacement} * 8 + b->bit_offset;
  return sa < sb + b->bit_width && sb < sa + a->bit_width;
}

bool meets(const BvdRec* a, const BvdRec* b) {
  // Lengths are in bytes; only the words both vectors have can meet.
  const int32_t n = (a->length < b->length ? a->length : b->length) / 4;
  for (int32_t i = 0; i < n; ++i)
    if (a->words()[i] & b->words()[i]) return true;
  return false;
}

// The bstore whose value x may take: walking back through the block,
// the first operation that writes what x reads must store the same
// field; one storing other bits of the same word is passed over.
GenRec* forwarding_store(CcRun& run, GenRec* x, const MemRefRec* f) {
  BvScratchScope scratch(run);
  BvdRec* reads = scratch.take();
  BvdRec* writes = scratch.take();
  // A load adds its result to the set as well, so an operation in between that writes the same
  // destination also ends the search.
  if (x->h.code == kGoBload) gen_sets(run, x, reads, reads);
  else gen_sets(run, x, nullptr, reads);
  if (reads->flags & kBvdNotExact) return nullptr;
  for (GenRec* p = prev_op(x); p; p = prev_op(p)) {
    if (is_marker(p) || p->h.code == kGoEfu) continue;
    bv_reset(run, writes);
    const bool inexact = gen_sets(run, p, writes, nullptr);
    // An operation whose writes are not known exactly is treated as if it met the reads.
    if (!inexact && !meets(writes, reads)) continue;
    if (p->h.code != kBstore) return nullptr;
    const MemRefRec* pf = field_of(p, 0);
    if (!pf) return nullptr;
    if (op_same(run, &pf->h, &f->h) && pf->bit_offset == f->bit_offset && pf->bit_width == f->bit_width &&
        pf->displacement == f->displacement)
      return p;
    // For a read of bits 0 to 2, a store to bits 3 to 7 of the same word is passed over, while one
    // to bits 0 to 3 ends the search: it is not the same field, yet changes it.
    if (!same_word(pf, f) || bits_overlap(pf, f)) return nullptr;
  }
  return nullptr;
}

StdRec* new_temp(CcRun& run, unsigned type) {
  return reinterpret_cast<StdRec*>(ir_new_record(run.ir, kKindStd, static_cast<uint8_t>(type), sizeof(StdRec)));
}

// The result slot is written directly and the temporary's def set beside it; the source operands
// go through SetOperandSlot. A null c leaves slot 2 alone.
GenRec* emit(CcRun& run, OudRec* b, GenRec* pos, bool before, unsigned code, unsigned type, StdRec* result,
             IrRecord* a, IrRecord* c) {
  GenRec* g = gen_insert(run, b, pos, before, code);
  g->h.data_kind = static_cast<uint8_t>(type);
  op_slot(g, 0) = &result->h;
  result->def = &g->h;
  SetOperandSlot(op_slot(g, 1), a);
  if (c) SetOperandSlot(op_slot(g, 2), c);
  return g;
}

const SibRec* nearest_sib(const GenRec* g) {
  for (; g; g = prev_op(g))
    if (g->h.code == kGoSid && is_kind(op_at(g, 0), kKindSib)) return reinterpret_cast<const SibRec*>(op_at(g, 0));
  return nullptr;
}

// Runs after x was recoded in place, so its serial stands for both the old and the new operation.
// A shift that was not needed prints as 0.
void report(CcRun& run, const GenRec* x, const GenRec* s1, const GenRec* s2) {
  const SibRec* sib = nearest_sib(x);
  const CntRec* name = sib && sib->procedure_name ? sib->procedure_name : run.mp.cur_pud ? run.mp.cur_pud->name : nullptr;
  const std::string_view text = name ? name->text() : std::string_view{};
  std::printf(
      "!opt-msg: mpa: bload/bbtest[eq,ne](%#x) => move(%x) + shift(%#x) + shift(%#x) + move/bbtest[eq,ne] : line %d "
      "in %.*s\n",
      x->h.serial, x->h.serial, s1 ? s1->h.serial : 0u, s2 ? s2->h.serial : 0u, sib ? static_cast<int>(sib->line) : 0,
      static_cast<int>(text.size()), text.data());
}

// x takes the value l stored; the rewritten operation is returned.
GenRec* forward(CcRun& run, OudRec* b, GenRec* x, GenRec* l, const MemRefRec* f, bool messages) {
  const unsigned t0 = l->h.data_kind;
  IrRecord* v = op_at(l, 1);
  const unsigned t = t0 == kDkI1 ? unsigned{kDkI2} : t0 == kDkU1 ? unsigned{kDkU2} : t0;
  // The bits above the field. A 5-bit field in a 4-byte kind gives 27: shifting left and then
  // right by 27 keeps the low five bits. A stored 31 then reads as -1 in a signed kind and as 31
  // in an unsigned one. At 0 the field fills the kind and no shifts are made.
  const int k = 8 * kDataKinds[t].size - f->bit_width;
  StdRec* t1 = new_temp(run, t);
  // The copy is taken right behind the store because v may change before x is reached; the search
  // looked only for writes to what x reads. In both conversions here the operation carries the
  // kind of its source.
  if (t == t0) emit(run, b, l, false, kGoMove, t, t1, v, nullptr);
  else emit(run, b, l, false, kGoConv, t0, t1, v, nullptr);
  IrRecord* r = &t1->h;
  GenRec* s1 = nullptr;
  GenRec* s2 = nullptr;
  if (k != 0) {
    IrRecord* count = &int_const(run.ir, kDkI2, 0, static_cast<uint32_t>(k))->h;
    StdRec* t2 = new_temp(run, t);
    StdRec* t3 = new_temp(run, t);
    s1 = emit(run, b, x, true, kGoShftll, t, t2, r, count);
    s2 = emit(run, b, x, true, dk_is_signed_int(t) ? kGoShftra : kGoShftrl, t, t3, &t2->h, count);
    r = &t3->h;
  }
  if (t != t0) {
    StdRec* t4 = new_temp(run, t0);
    emit(run, b, x, true, kGoConv, t, t4, r, nullptr);
    r = &t4->h;
  }
  const unsigned code = x->h.code == kGoBload ? kGoMove : x->h.code == kBbtesteq ? kBeq : kBne;
  // The same operand count: recoded in place, its type and other
  // operands kept.
  x->h.code = static_cast<uint16_t>(code);
  SetOperandSlot(op_slot(x, 1), r);
  if (messages) report(run, x, s1, s2);
  return x;
}

}  // namespace

int ForwardBitFieldLoads(CcRun& run, OudRec* block, bool messages) {
  int rewritten = 0;
  for (GenRec* x = first_op(block); x; x = next_op(x)) {
    if (!is_field_read(x)) continue;
    const MemRefRec* f = field_of(x, 1);
    if (!f || f->cid <= 0) continue;
    GenRec* l = forwarding_store(run, x, f);
    if (!l) continue;
    const unsigned t0 = l->h.data_kind;
    const IrRecord* v = op_at(l, 1);
    // Store, stored value and reader must share one integer kind, since the rewrite adds no
    // conversion between differing kinds.
    if (!is_integer_kind(t0) || !v || v->data_kind != t0 || x->h.data_kind != t0) continue;
    if (x->h.code == kGoBload && (!op_at(x, 0) || op_at(x, 0)->data_kind != t0)) continue;
    const unsigned t = t0 == kDkI1 ? unsigned{kDkI2} : t0 == kDkU1 ? unsigned{kDkU2} : t0;
    // Guards the shift count in forward: width 0 would shift by the whole kind, and a field wider
    // than the kind would give a negative count.
    if (f->bit_width == 0 || f->bit_width > 8 * kDataKinds[t].size) continue;
    // The new operations lie before x, so the walk goes on behind it without meeting them.
    x = forward(run, block, x, l, f, messages);
    ++rewritten;
  }
  return rewritten;
}

}  // namespace cc
