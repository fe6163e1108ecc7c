#include "toolchain/cc/parser/type_sizes.h"

#include "toolchain/cc/run_state.h"

namespace cc {

CntRec* size_of(CcRun&, const TypeRec*, const SymbolRec*, int, int) { return nullptr; }
long alignment_of(CcRun&, const TypeRec* type) { return type ? type->align : -1; }

}  // namespace cc
