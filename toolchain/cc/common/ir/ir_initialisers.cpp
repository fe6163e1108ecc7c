/*
 * Both makers take a record from ir_new_record and fill in its own fields; an entry copies its
 * value's data kind, or uses 0 when the value is null.
 */
#include "toolchain/cc/common/ir/ir_initialisers.h"

namespace cc {

AdcRec* make_adc(IrState& ir, unsigned data_kind, IrRecord* target, int32_t offset) {
  auto* a = reinterpret_cast<AdcRec*>(ir_new_record(ir, kKindAdc, static_cast<uint8_t>(data_kind), sizeof(AdcRec)));
  a->target = target;
  a->offset = offset;
  return a;
}

IcdRec* make_icd(IrState& ir, uint32_t count, IrRecord* value) {
  auto* c = reinterpret_cast<IcdRec*>(
      ir_new_record(ir, kKindIcd, value ? value->data_kind : uint8_t{0}, sizeof(IcdRec)));
  c->count = count;
  c->value = value;
  return c;
}

}  // namespace cc
