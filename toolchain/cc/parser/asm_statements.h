// Asm statements: the text with its C-variable operand references
// resolved into operand nodes.
#pragma once

namespace cc {

struct CcRun;
struct TreeNode;

// The asm-stmt node (node_kind) of the string, appended at the current
// position; nothing after an error.
void asm_statement_build(CcRun& run, unsigned node_kind, TreeNode* string);

}  // namespace cc
