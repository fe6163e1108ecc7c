// The local pass's bit-field rules: the container shrunk to the byte or
// word that holds the field, the bit offset counted from the container's
// top, and the address of an indexed store computed once.
#include "toolchain/cc/co/lowering/o_local.h"
#include "toolchain/cc/co/lowering/o_local_internal.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

unsigned container_of(bool is_signed, unsigned bytes) {
  if (bytes == 1) return is_signed ? kDkI1 : kDkU1;
  return is_signed ? kDkI2 : kDkU2;
}

// The field moves into the piece of `bytes` that holds it, when it fits;
// pieces count from the low address (little-endian numbering) or from the
// top of the container (big-endian numbering, which a byte-addressed
// little-endian memory holds last).
bool into_piece(MemRefRec* m, unsigned bytes, bool big_endian, unsigned& offset) {
  const unsigned size = kDataKinds[m->h.data_kind].size;
  const unsigned bits = 8 * bytes;
  if (size <= bytes || offset % bits + m->bit_width > bits) return false;
  const unsigned piece = offset / bits;
  m->displacement += static_cast<int32_t>(big_endian ? size - bytes * (piece + 1) : bytes * piece);
  offset %= bits;
  m->h.data_kind = static_cast<uint8_t>(container_of(dk_is_signed_int(m->h.data_kind), bytes));
  if (m->align > bytes) m->align = static_cast<uint8_t>(bytes);
  m->misalign = static_cast<uint8_t>(m->align ? static_cast<uint32_t>(m->displacement) % m->align : 0);
  return true;
}

void shrink(CcRun& run, MemRefRec* m) {
  const bool big_endian = (run.be.code_flags & kCodeBigEndianBits) != 0;
  const unsigned kind = m->h.data_kind;
  if (!register_type(kind) && kind != kDkI8 && kind != kDkU8) return;
  unsigned offset = m->bit_offset;
  if (run.be.code_flags & kCodeShrinkFields) {
    const unsigned size = kDataKinds[kind].size;
    if (!big_endian) {
      if (!into_piece(m, 1, false, offset)) into_piece(m, 2, false, offset);
    } else if (m->bit_width > 1 && (size == 2 || size == 4)) {
      if (!into_piece(m, 1, true, offset)) into_piece(m, 2, true, offset);
    }
  }
  if (!big_endian) {
    const unsigned bits = 8u * kDataKinds[m->h.data_kind].size;
    offset = offset + m->bit_width <= bits ? bits - offset - m->bit_width : 0;
  }
  m->bit_offset = static_cast<uint8_t>(offset);
  m->flags |= kRefBitsFromTop;
}

bool unshrunk_field(const IrRecord* r) {
  if (!is_memref(r)) return false;
  const auto* m = reinterpret_cast<const MemRefRec*>(r);
  return (m->marks & kRefBitField) && !(m->flags & kRefBitsFromTop);
}

// The kind of the container's address: a data object's by its address
// class, a pointer's its own.
unsigned address_kind(const MemRefRec* m) {
  const IrRecord* base = m->base;
  if (base && base->kind == kKindVar && m->h.kind == kKindBxd)
    return reinterpret_cast<const VarRec*>(base)->address_class == 2 ? kDkU4 : kDkU2;
  if (base && (base->data_kind == kDkU4 || base->data_kind == kDkI4)) return kDkU4;
  return kDkU2;
}

}  // namespace

// Rule 8.
bool rule_shrink_field(LocalStatement& s) {
  const unsigned n = s.op->h.code < kOperationCodes ? kOperations[s.op->h.code].operands : 0;
  bool changed = false;
  for (unsigned i = 0; i < n; ++i) {
    IrRecord* r = operand(s.op, static_cast<int>(i));
    if (!unshrunk_field(r)) continue;
    shrink(s.run, reinterpret_cast<MemRefRec*>(r));
    changed = true;
  }
  return changed;
}

// Rule 9: the read-modify-write of the store computes the index once.
bool rule_indexed_field_store(LocalStatement& s) {
  IrRecord* r = operand(s.op, 0);
  if (!is_memref(r)) return false;
  auto* m = reinterpret_cast<MemRefRec*>(r);
  if (!(m->marks & kRefBitField) || !m->index) return false;
  auto* field = reinterpret_cast<MemRefRec*>(ir_new_record(s.run.ir, kKindAxd, m->h.data_kind, sizeof(MemRefRec)));
  field->marks = m->marks;
  field->flags = static_cast<uint8_t>(m->flags & ~kRefHasExtra);
  field->bit_offset = m->bit_offset;
  field->bit_width = m->bit_width;
  field->align = m->align;
  field->access = m->access;
  field->alias = m->alias;
  // The old reference names the container's address now.
  m->marks &= static_cast<uint8_t>(~kRefBitField);
  m->flags &= static_cast<uint8_t>(~kRefBitsFromTop);
  m->bit_offset = m->bit_width = 0;
  const unsigned kind = address_kind(m);
  StdRec* t = new_temporary(s.run, kind);
  t->flags |= kStdAddress;
  statement_before(s, kLoAddr, kind, &t->h, &m->h, nullptr);
  field->base = &t->h;
  operand(s.op, 0) = &field->h;
  return true;
}

}  // namespace cc
