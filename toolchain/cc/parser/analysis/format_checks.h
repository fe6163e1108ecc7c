// The warning-level-5 check of the printf and scanf families' calls whose
// format is a string literal.
#pragma once

#include <string>

#include "toolchain/cc/parser/analysis/format_walk.h"

namespace cc {

struct FrontRun;
struct TreeNode;
struct TypeRec;

// A call node whose callee is a function node; calls of other functions
// pass unchecked.
void check_format_call(FrontRun& run, TreeNode* call);
// The format text of a string-literal argument entry, or none.
bool literal_format(FrontRun& run, TreeNode* argument, FormatText* format);
// The kind letter of an argument's type (pointer mode: of what it points
// to; 0 when it is no pointer).
char argument_letter(const TypeRec* type, bool pointer_mode);

}  // namespace cc
