// Bit fields: loads, stores and tests of a field of a container, its bit
// offset counted from the container's most significant bit.
#include "toolchain/cc/co/driver/co_internal_error.h"
#include "toolchain/cc/co/nodes/n_mdt.h"
#include "toolchain/cc/co/lowering/o_main.h"
#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_constants.h"
#include "toolchain/cc/common/ir/ir_descriptors.h"
#include "toolchain/cc/common/ir/ir_operations.h"
#include "toolchain/cc/run_state.h"

namespace cc {

namespace {

constexpr unsigned kOpBbtesteq = 77;

IrRecord* opnd(const GenRec* g, unsigned i) {
  return i < kOperations[g->h.code].operands ? g->operands()[i] : nullptr;
}

struct Field {
  MemRefRec* ref;
  unsigned type;   // the container's
  unsigned bits;   // of the container
  unsigned offset;  // from the container's top
  unsigned width;
  bool is_signed;
  uint32_t low_mask() const { return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1; }
  unsigned low_bit() const { return bits - offset - width; }  // the field's lowest bit, from the bottom
  uint32_t container_mask() const { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }
  uint32_t field_mask() const { return low_mask() << low_bit(); }
  uint32_t clear_mask() const { return ~field_mask() & container_mask(); }
  // Shifts of an extract or insert work in 16 bits, or 32 for 4-byte containers.
  unsigned work_bits() const { return bits == 32 ? 32 : 16; }
};

Field field_of(CcRun& run, IrRecord* object, const char* function) {
  if (!object || (object->kind != kKindBxd && object->kind != kKindAxd && object->kind != kKindExd))
    co_internal_error(run, kBe1, "o_bitfield", function, 120);
  Field f{};
  f.ref = reinterpret_cast<MemRefRec*>(object);
  f.type = object->data_kind;
  const unsigned size = f.type < sizeof kDataKinds / sizeof kDataKinds[0] ? kDataKinds[f.type].size : 0;
  f.bits = size * 8;
  f.offset = f.ref->bit_offset;
  f.width = f.ref->bit_width;
  if ((size != 1 && size != 2 && size != 4) || f.width == 0 || f.offset + f.width > f.bits)
    co_internal_error(run, kBe1, "o_bitfield", function, 130);
  f.is_signed = dk_is_signed_int(f.type);
  return f;
}

// A one-bit field of a directly addressable variable (a reference to
// the variable itself) is reached by the bit nodes.
bool single_bit(const Field& f) {
  const IrRecord* base = f.ref->base;
  if (f.width != 1 || f.ref->h.kind != kKindBxd || !base || base->kind != kKindVar) return false;
  const uint8_t k = reinterpret_cast<const VarRec*>(base)->var_kind;
  return k == kVkExtrCom || k == kVkExtrRef || k == kVkStatic;
}

Mdt* container(CcRun& run, const Field& f, int def, int32_t extra = 0) {
  f.ref->displacement += extra;
  Mdt* c = o_operand(run, &f.ref->h, def, kModeContent);
  f.ref->displacement -= extra;
  return c;
}

int work_type(const Field& f) {
  if (f.work_bits() == 32) return f.is_signed ? kDkI4 : kDkU4;
  return f.is_signed ? kDkI2 : kDkU2;
}

Mdt* cst(CcRun& run, uint32_t v, int type) { return md_const(run, static_cast<int32_t>(v), type); }

Mdt* binary(CcRun& run, int op, int type, Mdt* a, Mdt* b) { return md_node(run, op, type, type, a, b); }

// The bit node: the container byte's content and the bit number, the
// shape the bit rules match.
Mdt* bit_node(CcRun& run, int op, const Field& f, int def) {
  int32_t extra = 0;
  unsigned bit = f.offset;
  if (run.be.code_flags & kCodeBigEndianBits) {
    bit = f.offset % 8;
    if (f.bits == 16) extra = static_cast<int32_t>((15 - f.offset) / 8);
    else if (f.bits == 32) extra = static_cast<int32_t>((31 - f.offset) / 8);
  }
  Mdt* c = container(run, f, def, extra);
  return md_node(run, op, c->type, c->type, c, cst(run, bit, kDkU2));
}

// The field's value, right-aligned.
Mdt* extract(CcRun& run, const Field& f) {
  Mdt* c = container(run, f, 0);
  const int t = static_cast<int>(f.type);
  const int right = f.is_signed ? kMdShftra : kMdShftrl;
  if (f.width == f.bits) return c;
  if (f.offset == 0) return binary(run, right, t, c, cst(run, f.bits - f.width, kDkU1));
  // A mask keeps the low bits but not the sign: a signed field at the
  // container's bottom takes the two shifts below, as any other field.
  if (f.low_bit() == 0 && !f.is_signed) return binary(run, kMdAnd, t, c, cst(run, f.low_mask(), t));
  const int w = work_type(f);
  const unsigned up = f.offset + (f.bits == 8 ? 8 : 0);
  Mdt* top = binary(run, kMdShftll, w, c, cst(run, up, kDkU1));
  return binary(run, right, w, top, cst(run, f.work_bits() - f.width, kDkU1));
}

Mdt* converted(CcRun& run, Mdt* v, unsigned to) {
  return md_node(run, kMdConv, static_cast<int>(to), v->type, v, md_link_address(run, &var_by_id(run.ir, to)->h));
}

bool size4(unsigned t) { return t < sizeof kDataKinds / sizeof kDataKinds[0] && kDataKinds[t].size == 4; }

int64_t constant_value(const IrRecord* r) { return const_int_value(reinterpret_cast<const CntRec*>(r)); }
bool int_constant(const IrRecord* r) {
  return r && r->kind == kKindCnt && (dk_is_signed_int(r->data_kind) || dk_is_unsigned_int(r->data_kind));
}

}  // namespace

void o_bload(CcRun& run, GenRec* g) {
  IrRecord* to = opnd(g, 0);
  const Field f = field_of(run, opnd(g, 1), "o_bload");
  if (single_bit(f)) {
    o_assign(run, to, bit_node(run, kMdBcont, f, 0), g->h.data_kind);
    return;
  }
  Mdt* v = extract(run, f);
  const unsigned want = to ? to->data_kind : g->h.data_kind;
  if (size4(want) && f.bits < 32) v = converted(run, v, want);
  o_assign(run, to, v, v->type);
}

void o_bstore(CcRun& run, GenRec* g) {
  const Field f = field_of(run, opnd(g, 0), "o_bstore");
  IrRecord* from = opnd(g, 1);
  const int t = static_cast<int>(f.type);
  if (single_bit(f)) {
    Mdt* v = o_operand(run, from, 0, kModeContent);
    Mdt* b = bit_node(run, kMdBcont, f, 1);
    o_emit(run, md_node(run, kMdMove, b->type, v->type, b, v));
    return;
  }
  if (f.width == f.bits) {
    Mdt* v = o_operand(run, from, 0, kModeContent);
    o_emit(run, md_node(run, kMdMove, t, v->type, container(run, f, 1), v));
    return;
  }
  if (int_constant(from)) {
    const uint32_t bits = static_cast<uint32_t>(constant_value(from)) & f.low_mask();
    if (bits == 0 || bits == f.low_mask()) {
      const bool clear = bits == 0;
      const uint32_t mask = clear ? f.clear_mask() : f.field_mask();
      if (f.bits == 8) {
        o_emit(run, md_node(run, clear ? kMdBand : kMdBor, t, t, container(run, f, 1), cst(run, mask, t)));
        return;
      }
      Mdt* old = container(run, f, 0);
      Mdt* v = binary(run, clear ? kMdAnd : kMdOr, t, old, cst(run, mask, t));
      o_emit(run, md_node(run, kMdMove, t, t, container(run, f, 1), v));
      return;
    }
    Mdt* kept = binary(run, kMdAnd, t, container(run, f, 0), cst(run, f.clear_mask(), t));
    Mdt* v = binary(run, kMdOr, t, kept, cst(run, bits << f.low_bit(), t));
    o_emit(run, md_node(run, kMdMove, t, t, container(run, f, 1), v));
    return;
  }
  Mdt* v = o_operand(run, from, 0, kModeContent);
  if (size4(v->type) && f.bits < 32) v = converted(run, v, f.type);
  Mdt* placed;
  if (f.low_bit() == 0) {
    placed = binary(run, kMdAnd, t, v, cst(run, f.low_mask(), t));
  } else {
    const int w = work_type(f);
    const int wu = f.work_bits() == 32 ? kDkU4 : kDkU2;
    Mdt* top = binary(run, kMdShftll, w, v, cst(run, f.work_bits() - f.width, kDkU1));
    const unsigned down = f.work_bits() - f.width - f.low_bit();
    placed = down ? binary(run, kMdShftrl, wu, top, cst(run, down, kDkU1)) : top;
  }
  Mdt* kept = binary(run, kMdAnd, t, container(run, f, 0), cst(run, f.clear_mask(), t));
  o_emit(run, md_node(run, kMdMove, t, t, container(run, f, 1), binary(run, kMdOr, t, kept, placed)));
}

void o_bbtest(CcRun& run, GenRec* g) {
  const bool on_equal = g->h.code == kOpBbtesteq;
  IrRecord* label = opnd(g, 0);
  const Field f = field_of(run, opnd(g, 1), on_equal ? "o_bbtesteq" : "o_bbtestne");
  IrRecord* against = opnd(g, 2);
  const bool constant = int_constant(against);
  const int64_t k = constant ? constant_value(against) : 0;
  const int t = static_cast<int>(f.type);
  if (single_bit(f) && constant && (k == 0 || k == 1 || (k == -1 && f.is_signed))) {
    // Equal to 0 is a clear bit; equal to 1 a set one.
    const bool on_set = on_equal == (k != 0);
    Mdt* test = bit_node(run, on_set ? kMdBbs : kMdBbc, f, 0);
    o_emit(run, md_node(run, kMdGoto, 0, 0, o_operand(run, label, 0, kModeAddress), test));
    return;
  }
  Mdt* left;
  Mdt* right;
  if (constant && k == 0) {
    left = binary(run, kMdAnd, t, container(run, f, 0), cst(run, f.field_mask(), t));
    right = cst(run, 0, t);
  } else {
    left = extract(run, f);
    right = o_operand(run, against, 0, kModeContent);
  }
  Mdt* cc = md_node(run, kMdBcc, left->type, left->type, left, right);
  cc->value = on_equal ? kMdBeq : kMdBne;
  o_emit(run, md_node(run, kMdGoto, 0, 0, o_operand(run, label, 0, kModeAddress), cc));
}

}  // namespace cc
