// Struct and union members: the checks of each member declarator and
// bit-field, and the layout that gives members their offsets and the
// tag its size and alignment.
#pragma once

#include "toolchain/cc/parser/scopes.h"
#include "toolchain/cc/parser/trees.h"

namespace cc {

struct CcRun;

// nullptr when the member was dropped.
SymbolRec* member_enter(CcRun& run, SymbolRec* sym);
// The member, or the error node's stand-in nullptr after a message.
SymbolRec* bitfield_check(CcRun& run, TreeNode* width, SymbolRec* member, bool unnamed);
long struct_layout(CcRun& run, SymbolRec* tag);
long union_layout(CcRun& run, SymbolRec* tag);
TypeRec* strip_quals(CcRun& run, TypeRec* type, uint32_t bits);

}  // namespace cc
