// Machine type descriptors under the alignment policies, unique name
// records and the walk over the procedure tree.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_units.h"

namespace cc {

// default_align is the target description's byte (0 counts as 1);
// switch_1 and switch_2 the two alignment switches of policy 4.
void types_ir_init(IrState& ir, uint8_t default_align, bool switch_1, bool switch_2);
TedRec* var_by_id(IrState& ir, unsigned data_kind);
TedRec* ted_for(IrState& ir, unsigned data_kind, CntRec* size, uint8_t alignment);
// Policy 1 to 6, from the first table for basic kinds and the second for
// aggregates; size and alignment are those of an aggregate.
TedRec* ted_by_policy(IrState& ir, unsigned policy, unsigned data_kind, CntRec* size, uint8_t alignment);

IfnRec* intern_name(IrState& ir, const char* chars, uint16_t length);
void release_name_table(IrState& ir);

// Order 0 pre-order, 1 post-order; null at the end.
PudRec* next_procedure(const CudRec* unit, int order, const PudRec* current);

}  // namespace cc
