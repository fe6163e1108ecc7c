// The checks of stores (assignments, initializations, arguments and
// returns) and of calls, and the constant fit they share.
#pragma once

#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun;

// A constant's value survives its conversion to `target' (width: a
// bit-field's, or -1). The store's context decides the last resort.
bool constant_fits(const ChkcomRun& run, unsigned context, const cc::TypeRec* target, int width,
                   const cc::TreeNode* constant);

// One store or call site of the front end; true when its own report is
// taken over.
bool store_check(ChkcomRun& run, const cc::ExprCheck& check);

}  // namespace chk
