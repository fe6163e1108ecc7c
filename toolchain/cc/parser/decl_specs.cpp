/*
 * Answers a declarator with nullptr, so callers get no symbol.
 */
#include "toolchain/cc/parser/decl_specs.h"

#include "toolchain/cc/run_state.h"

namespace cc {

SymbolRec* declarator_finish(CcRun&, DeclSpecRec*, TreeNode*) { return nullptr; }

}  // namespace cc
