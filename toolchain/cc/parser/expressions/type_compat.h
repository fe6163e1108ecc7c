// Type compatibility, prototype comparison and composite types.
//
// A function type's parameter list (its `upper`) is a chain of tree nodes
// through `next`: ident nodes (an old-style identifier list), parameter
// nodes (the parameter's type in `type`, its symbol in `first`) and one
// ellipsis node last.
#pragma once

#include <cstdint>

#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;
struct TreeNode;

// Result bits: 1 compatible, 2 qualifiers differ, 4 far/near differ.
inline constexpr uint32_t kCompatible = 0x1, kCompatQualifiers = 0x2, kCompatFarNear = 0x4;

// Modes: the outermost near/far bits count only in mode 2, where `int'
// and `long' of one size may also meet; 3 assignment, 4 pointees, 5
// parameters.
uint32_t types_compatible(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode);
// types_compatible, with the incompatible-types warning when only the
// qualifiers differ.
bool compatible(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode);
// The same with the diagnostics switched off for the duration.
bool compatible_quiet(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode);
uint32_t compatibility_quiet(FrontRun& run, const TypeRec* a, const TypeRec* b, int mode);
uint32_t prototypes_compatible(FrontRun& run, const TreeNode* a, const TreeNode* b);
// True when every parameter of the list keeps its type under the default
// argument promotions (a prototype meeting a function without one).
bool prototype_keeps_promotions(FrontRun& run, const TreeNode* list);
// Either pointee is void; warning 2431 when the other is a function.
bool void_pointer_compatible(FrontRun& run, const TypeRec* a, const TypeRec* b);
TypeRec* type_composite(FrontRun& run, TypeRec* a, TypeRec* b);

void incompatible_types_error(FrontRun& run, const TypeRec* a, const TypeRec* b);
void incompatible_types_warning(FrontRun& run, const TypeRec* a, const TypeRec* b);

}  // namespace cc
