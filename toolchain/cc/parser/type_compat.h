// Type compatibility, prototype comparison and composite types.
//
// A function type's parameter list (its `upper`) is a chain of tree nodes
// through `next`: ident nodes (an old-style identifier list), parameter
// nodes (the parameter's type in `type`, its symbol in `first`) and one
// ellipsis node last.
#pragma once

#include <cstdint>

#include "toolchain/cc/parser/types.h"

namespace cc {

struct CcRun;
struct TreeNode;

// Result bits: 1 compatible, 2 qualifiers differ, 4 far/near differ.
inline constexpr uint32_t kCompatible = 0x1, kCompatQualifiers = 0x2, kCompatFarNear = 0x4;

uint32_t types_compatible(CcRun& run, const TypeRec* a, const TypeRec* b, int mode);
uint32_t prototypes_compatible(CcRun& run, const TreeNode* a, const TreeNode* b);
TypeRec* type_composite(CcRun& run, TypeRec* a, TypeRec* b);

}  // namespace cc
