// Asm statements: the text with its C-variable operand references
// resolved into operand nodes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cc {

struct FrontRun;
struct TreeNode;

// The operand nodes of an asm-stmt: `first` the variable's symbol (or
// array) node, `second` the IR int constant of the offset in the
// rewritten text at which the reference stood, `third` the operand of
// the previous reference (the list runs newest first).
inline constexpr uint8_t kNodeAsmLoad = 113, kNodeAsmAddr = 114, kNodeAsmStore = 115;

// References one statement may hold.
inline constexpr unsigned kAsmMaxOperands = 16;

// The asm-stmt node (node_kind) of the string, appended at the current
// position: `first` the text without its references (a string-constant
// node), `second` the operand list. Nothing after an error.
void asm_statement_build(FrontRun& run, unsigned node_kind, TreeNode* string);

// A string-constant node of plain char holding the bytes and a
// terminating zero, as an asm-stmt keeps its text.
TreeNode* asm_text_node(FrontRun& run, const char* bytes, size_t length);

}  // namespace cc
