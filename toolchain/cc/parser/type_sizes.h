// Sizes and alignments of types.
//
// A struct or union is sized through its tag symbol (the type's `upper`):
// the layout leaves the total size constant in the tag's `size` and the
// alignment in the `align` of the tag's own type (`tag->type`); a tag
// without a size is incomplete. An enum's tag is complete once it has its
// body (kSymTagBody).
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_state.h"
#include "toolchain/cc/parser/declarations/scopes.h"
#include "toolchain/cc/parser/declarations/types.h"

namespace cc {

struct FrontRun;

// A tag symbol's flag: its body has been read.
inline constexpr uint32_t kSymTagBody = 1u << 3;

// An array's dimension when it is an integer constant (a constant record or
// an integer-constant node), else nullptr.
const CntRec* array_dimension(const TypeRec* array);

// A constant of the sizeof type (an array's size takes the type its
// element size and dimension meet in), or nullptr after a message
// (context: the %Z code; op: the operator's node kind, 0 for none; object:
// the declaration the messages stand at, or nullptr).
CntRec* size_of(FrontRun& run, const TypeRec* type, const SymbolRec* object, int context, int op);
// The object's size, computed from its type once and kept on the symbol.
CntRec* variable_size(FrontRun& run, SymbolRec* sym);
// Bytes, or -1 when the type has no alignment.
long alignment_of(FrontRun& run, const TypeRec* type);

}  // namespace cc
