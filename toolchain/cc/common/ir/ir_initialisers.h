// The records of static data's initial values: the initialiser entry
// (icd) with its repeat count and value, and the address constant (adc)
// that names an object, a procedure or a literal plus a byte offset.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"
#include "toolchain/cc/common/ir/ir_state.h"

namespace cc {

inline constexpr uint8_t kKindAdc = 114;

// Address constant, kind 114; its data kind is the pointer's.
struct AdcRec {
  IrRecord h;
  IrRecord* target;  // var, pud or erd; none while the records of declarations are not made
  int32_t offset;    // bytes
};

AdcRec* make_adc(IrState& ir, unsigned data_kind, IrRecord* target, int32_t offset);
// An entry repeating the value count times; entries chain through the
// header's link.
IcdRec* make_icd(IrState& ir, uint32_t count, IrRecord* value);

}  // namespace cc
