// Operand preparation, promotions and conversions.
#pragma once

#include "toolchain/cc/parser/types.h"

namespace cc {

struct CcRun;

// The type an argument takes under the default argument promotions.
TypeRec* argument_promotion(CcRun& run, TypeRec* type);

}  // namespace cc
