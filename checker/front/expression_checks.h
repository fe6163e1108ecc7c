// The checks that read the expression semantics' own nodes: operators,
// constants, subscripts, comparisons, conversions and value uses.
#pragma once

#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun;

// One expression site of the front end; true when its own report is
// taken over.
bool expression_check(ChkcomRun& run, const cc::ExprCheck& check);

}  // namespace chk
