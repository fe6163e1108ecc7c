// The value-preserved check: operands of unsigned types narrower than
// `int', which the unsigned-preserving promotion and ANSI C's
// value-preserving rule promote differently.
#pragma once

#include "toolchain/cc/parser/front_run.h"

namespace chk {

struct ChkcomRun;

// Two integral operands of the usual arithmetic conversions, before
// their promotion.
void arithmetic_operands(ChkcomRun& run, const cc::TreeNode* left, const cc::TreeNode* right);

// A simple assignment whose store was accepted.
void assignment_marks(ChkcomRun& run, const cc::TreeNode* target, const cc::TreeNode* source);

}  // namespace chk
