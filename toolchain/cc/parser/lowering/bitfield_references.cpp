// Bit-field references: the containing object's reference with the
// field's bit offset and width, read and written in a kind wide enough
// for the byte that holds the field's last bit.
#include "toolchain/cc/parser/lowering/lower_support.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {
namespace lowx {
namespace {

// The kind by the byte that holds the field's last bit, bytes 0 to 7.
struct BitFieldKindRow {
  uint8_t signed_kind;
  uint8_t unsigned_kind;
};
constexpr BitFieldKindRow kBitFieldKinds[8] = {
    {kDkI1, kDkU1}, {kDkI2, kDkU2}, {kDkI4, kDkU4}, {kDkI4, kDkU4},
    {kDkI8, kDkU8}, {kDkI8, kDkU8}, {kDkI8, kDkU8}, {kDkI8, kDkU8},
};

constexpr uint32_t kErrBitFieldNode = 0x126002;

}  // namespace

unsigned bit_field_kind(bool is_unsigned, unsigned bit_offset, unsigned width) {
  const unsigned last = width ? (bit_offset + width - 1) / 8 : bit_offset / 8;
  const BitFieldKindRow& row = kBitFieldKinds[last < 8 ? last : 7];
  return is_unsigned ? row.unsigned_kind : row.signed_kind;
}

MemRefRec* bit_field_reference(FrontRun& run, TreeNode* node) {
  const auto* member = static_cast<const SymbolRec*>(static_cast<const void*>(node->second));
  TreeNode* address = kid(node);
  if (!member || !address) ir_internal_error(run.ir, kErrBitFieldNode);
  const TypeRec* container = address->type && address->type->base ? address->type->base : node->type;
  MemRefRec* m = memory_reference(run, address, node, container, true);
  m->marks |= kRefBitField;
  m->bit_offset = member->bf_offset;
  m->bit_width = member->bf_width;
  // A plain field reads with the signedness the declaration gave it
  // (bf_type), not that of its declared type.
  const TypeRec* field = member->bf_type ? member->bf_type : member->type ? member->type : container;
  const bool field_unsigned = field && dk_is_unsigned_int(repr_kind(field));
  const unsigned wide = bit_field_kind(field_unsigned, m->bit_offset, m->bit_width);
  const unsigned k = m->h.data_kind;
  if (kDataKinds[wide].size > kDataKinds[k].size)
    m->h.data_kind = static_cast<uint8_t>(wide);
  else if (dk_is_signed_int(k) && field_unsigned)
    m->h.data_kind = static_cast<uint8_t>(k - kDkI1 + kDkU1);
  else if (dk_is_unsigned_int(k) && !field_unsigned)
    m->h.data_kind = static_cast<uint8_t>(k - kDkU1 + kDkI1);
  m->marks |= node->nflags & kFlagS ? kRefS : 0;
  m->marks |= node->nflags & kFlagU ? kRefT : 0;
  return m;
}

}  // namespace lowx
}  // namespace cc
