// Sizes and alignments of types.
#pragma once

#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/parser/scopes.h"
#include "toolchain/cc/parser/types.h"

namespace cc {

struct CcRun;

// A constant of the sizeof type, or nullptr after a message (context: the
// %Z code; op: the operator's node kind, 0 for none).
CntRec* size_of(CcRun& run, const TypeRec* type, const SymbolRec* object, int context, int op);
// Bytes, or -1 when the type has no alignment.
long alignment_of(CcRun& run, const TypeRec* type);

}  // namespace cc
