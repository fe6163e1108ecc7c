/*
 * Two types or prototypes match only when both pointers are the same record, and the composite is
 * simply the second type.
 */
#include "toolchain/cc/parser/type_compat.h"

#include "toolchain/cc/run_state.h"

namespace cc {

uint32_t types_compatible(CcRun&, const TypeRec* a, const TypeRec* b, int) { return a == b ? kCompatible : 0; }
uint32_t prototypes_compatible(CcRun&, const TreeNode* a, const TreeNode* b) { return a == b ? kCompatible : 0; }
TypeRec* type_composite(CcRun&, TypeRec*, TypeRec* b) { return b; }

}  // namespace cc
