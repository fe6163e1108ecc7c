// The checks of declarations: the types their symbols use.
#pragma once

#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun;

// One declaration site of the front end; true when its own report is
// taken over.
bool declaration_check(ChkcomRun& run, const cc::ExprCheck& check);

}  // namespace chk
