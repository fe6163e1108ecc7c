/*
 * Hands an argument's type back unchanged, without consulting the run.
 */
#include "toolchain/cc/parser/conversions.h"

#include "toolchain/cc/run_state.h"

namespace cc {

TypeRec* argument_promotion(CcRun&, TypeRec* type) { return type; }

}  // namespace cc
