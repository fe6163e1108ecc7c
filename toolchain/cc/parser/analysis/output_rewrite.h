// The rewriting of simple printf and fprintf statements into the cheaper
// built-in output calls (the optimisation letter f).
#pragma once

namespace cc {

struct FrontRun;
struct TreeNode;

// An expression statement calling printf or fprintf, just before it is
// lowered: its arguments go through temporaries and, when the format is
// plain text with %s and %c only, the call becomes fputs, fputc and
// putchar calls. True when the call was replaced.
bool rewrite_output_statement(FrontRun& run, TreeNode* stmt);

}  // namespace cc
