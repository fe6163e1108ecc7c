// Declarations: storage classes, linkage, redeclaration checks and
// merging, object allocation checks, array bounds, enumerators, and the
// end-of-unit pass over tentative definitions and unused statics.
#pragma once

#include "toolchain/cc/common/ir/ir_state.h"

namespace cc {

struct CcRun;
struct TreeNode;

struct DeclarationState {};

// A dimension expression's bound, or nullptr after a message.
CntRec* array_bound(CcRun& run, TreeNode* expression);

}  // namespace cc
