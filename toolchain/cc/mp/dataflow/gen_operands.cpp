#include "toolchain/cc/mp/dataflow/gen_operands.h"

#include <algorithm>
#include <array>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/mp/dataflow/jwdicsbv.h"
#include "toolchain/cc/mp/ir/mp_lists.h"

namespace cc {

namespace {

constexpr uint16_t kCodeMask = 511;

constexpr std::array<int16_t, kSecondCodeSet> make_role_index() {
  std::array<int16_t, kSecondCodeSet> t{};
  for (auto& e : t) e = -1;
  for (size_t i = 0; i < sizeof kOperandRoles / sizeof kOperandRoles[0]; ++i)
    t[kOperandRoles[i].code] = static_cast<int16_t>(i);
  return t;
}
constexpr std::array<int16_t, kSecondCodeSet> kRoleIndex = make_role_index();

// Without a row: an operation that gives a result defines its first
// operand completely and references the others; any other references
// them all.
OperandRoleRow default_roles(unsigned code) {
  const unsigned n = gen_operand_count(code);
  const uint8_t all = static_cast<uint8_t>((1u << n) - 1);
  if (kOperations[code].flags & kOpBitResult) return {static_cast<uint16_t>(code), 1, static_cast<uint8_t>(all & ~1u), 1};
  return {static_cast<uint16_t>(code), 0, all, 0};
}

constexpr uint8_t kAsmRead = 1, kAsmWrite = 2;

}  // namespace

void GenOperandDescriptor(CcRun&, const GenRec* g, GenDesc& d) {
  const unsigned code = g->h.code;
  const int16_t row = kRoleIndex[code & kCodeMask];
  const OperandRoleRow roles = row >= 0 ? kOperandRoles[row] : default_roles(code);
  d.code = static_cast<uint16_t>(code);
  d.count = static_cast<uint8_t>(std::min<size_t>(gen_operand_count(code), kMaxOperands));
  d.flags = static_cast<uint8_t>(((g->flags & kGenCallForm) ? 1 : 0) | ((g->flags & kGenCallThroughList) ? 2 : 0));
  for (unsigned i = 0; i < d.count; ++i) {
    OperandDesc& o = d.op[i];
    o.object = g->operands()[i];
    o.kind = o.object ? o.object->kind : 0;
    o.flags = 0;
    if (!o.object || operand_class(o.kind) == kOcNone) continue;
    const uint8_t bit = static_cast<uint8_t>(1u << i);
    if (roles.defined & bit) o.flags |= kOdDefined;
    if (roles.referenced & bit) o.flags |= kOdReferenced;
    if (roles.exact & bit) o.flags |= kOdExact;
    if (o.flags) o.flags |= kOdActive;
  }
}

void CompoundDataFlow(CcRun& run, const GenRec* g, IrRecord* aad, BvdRec* def, BvdRec* ref, BvdRec* exact) {
  if (!aad || aad->kind != kKindAad) return;
  auto* a = reinterpret_cast<AadRec*>(aad);
  auto visit = [&](IrRecord* object, uint8_t flags) {
    if (!object || operand_class(object->kind) == kOcNone) return;
    if (object->kind == kKindAad) {
      CompoundDataFlow(run, g, object, def, ref, exact);
      return;
    }
    const OperandDesc d{object->kind, static_cast<uint8_t>(flags | kOdActive), object};
    AddOperandBits(run, g, d, def, ref, exact);
  };
  visit(a->object, kOdReferenced);
  visit(a->head2, kOdReferenced);
  for (AaeRec* e = a->entries; e; e = reinterpret_cast<AaeRec*>(e->h.link)) {
    // A value argument and an asm input are read, an asm output written;
    // an address operand may be both. None is a complete definition.
    uint8_t flags = kOdReferenced;
    if (e->mode == kAsmWrite) flags = kOdDefined;
    else if (e->mode != kAsmRead && e->mode != 0) flags = kOdDefined | kOdReferenced;
    visit(e->value, flags);
    visit(e->second, kOdReferenced);
    visit(e->nested, kOdReferenced);
  }
}

bool extra_exactness(const GenRec* g, uint8_t* parts) {
  if (g->h.code < kSecondCodeSet || !g->extra || !(g->extra->data_kind & kGenExtraExactness)) return false;
  *parts = static_cast<uint8_t>(g->extra->code & 0xff);
  return true;
}

void MarkAadUsed(IrRecord* aad) {
  if (aad && aad->kind == kKindAad) reinterpret_cast<AadRec*>(aad)->use |= 0x02;
}

}  // namespace cc
